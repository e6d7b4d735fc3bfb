#include "cards.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <vector>

#include "court_figures.h"
#include "suit_pips.h"

namespace {

enum class Rank { Ace, Ten, King, Nine, Eight, Seven, Queen, Jack };

struct CardFace {
  Rank rank;
  Suit suit;
  DeckColours colours = DeckColours::Two;
};

// Queens and jacks run clubs, spades, hearts, diamonds; then diamonds, clubs, spades
// and hearts from the ace down to the seven.
CardFace FaceOf(int number) {
  constexpr Suit kCourtSuits[4] = {Suit::Clubs, Suit::Spades, Suit::Hearts, Suit::Diamonds};
  constexpr Suit kGroupSuits[4] = {Suit::Diamonds, Suit::Clubs, Suit::Spades, Suit::Hearts};
  constexpr Rank kRanks[6] = {Rank::Ace,  Rank::Ten,   Rank::King,
                              Rank::Nine, Rank::Eight, Rank::Seven};
  if (number <= 4) return {Rank::Queen, kCourtSuits[number - 1]};
  if (number <= 8) return {Rank::Jack, kCourtSuits[number - 5]};
  const int fromNine = number - 9;
  return {kRanks[fromNine % 6], kGroupSuits[fromNine / 6]};
}

const char* RankLabel(Rank rank) {
  switch (rank) {
    case Rank::Ace:
      return "A";
    case Rank::Ten:
      return "10";
    case Rank::King:
      return "K";
    case Rank::Nine:
      return "9";
    case Rank::Eight:
      return "8";
    case Rank::Seven:
      return "7";
    case Rank::Queen:
      return "Q";
    case Rank::Jack:
      return "J";
  }
  return "";
}

constexpr QPointF kCentre(35.5, 48);
constexpr qreal kPipHeight = 14;
constexpr qreal kLeftColumn = 23, kRightColumn = 48;

// The face runs to the card's edge; its fine frame line lies just inside, so the face
// colour of the lower-left pixel joins the white rim instead of standing apart.
void PaintFace(QPainter& painter) {
  // Drawn without smoothing: every rim pixel is either the face colour or clear, so a
  // marked card leaves no pale corners behind.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(CardFaceColor());
  painter.drawRoundedRect(QRectF(0, 0, kCardWidth, kCardHeight), 4.5, 4.5);
  painter.restore();
  painter.setPen(QPen(QColor(128, 128, 138), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(QRectF(1.5, 1.5, kCardWidth - 3, kCardHeight - 3), 3.5, 3.5);
}

// Rank and a small pip in the upper-left corner, and the same turned round in the
// lower-right one.
void PaintIndices(QPainter& painter, const CardFace& face) {
  QFont font(QStringLiteral("Liberation Serif"));
  font.setPixelSize(14);
  font.setBold(true);
  const bool ten = face.rank == Rank::Ten;
  if (ten) font.setStretch(78);
  font.setLetterSpacing(QFont::PercentageSpacing, ten ? 88 : 100);
  for (int turn = 0; turn < 2; ++turn) {
    painter.save();
    if (turn == 1) {
      painter.translate(kCardWidth, kCardHeight);
      painter.rotate(180);
    }
    painter.setFont(font);
    painter.setPen(SuitColor(face.suit, face.colours));
    painter.drawText(QRectF(0, 2.5, 15, 15), Qt::AlignHCenter | Qt::AlignTop,
                     QString::fromLatin1(RankLabel(face.rank)));
    PaintPip(painter, face.suit, QPointF(7.5, 23.5), 8.5, false, face.colours);
    painter.restore();
  }
}

struct PipPlace {
  qreal x, y;
};

// Pip places of the seven to the ten, as printed decks lay them out.
std::vector<PipPlace> PipPlaces(Rank rank) {
  constexpr qreal top = 18, bottom = 78, middle = 48;
  constexpr qreal third = top + (bottom - top) / 3, twoThirds = top + 2 * (bottom - top) / 3;
  std::vector<PipPlace> places;
  const bool fourRows = rank == Rank::Nine || rank == Rank::Ten;
  const std::vector<qreal> rows = fourRows ? std::vector<qreal>{top, third, twoThirds, bottom}
                                           : std::vector<qreal>{top, middle, bottom};
  for (qreal y : rows) {
    places.push_back({kLeftColumn, y});
    places.push_back({kRightColumn, y});
  }
  const qreal x = kCentre.x();
  switch (rank) {
    case Rank::Seven:
      places.push_back({x, (top + middle) / 2});
      break;
    case Rank::Eight:
      places.push_back({x, (top + middle) / 2});
      places.push_back({x, (middle + bottom) / 2});
      break;
    case Rank::Nine:
      places.push_back({x, middle});
      break;
    case Rank::Ten:
      places.push_back({x, (top + third) / 2});
      places.push_back({x, (twoThirds + bottom) / 2});
      break;
    default:
      break;
  }
  return places;
}

void PaintPips(QPainter& painter, const CardFace& face) {
  for (const PipPlace& place : PipPlaces(face.rank))
    PaintPip(painter, face.suit, QPointF(place.x, place.y), kPipHeight, place.y > kCentre.y() + 0.5,
             face.colours);
}

// One large pip in a fine oval cartouche.
void PaintAce(QPainter& painter, const CardFace& face) {
  painter.save();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(196, 160, 60), 0.8));
  painter.drawEllipse(kCentre, 22, 29);
  painter.setPen(QPen(QColor(196, 160, 60), 0.5));
  painter.drawEllipse(kCentre, 20, 27);
  painter.restore();
  PaintPip(painter, face.suit, kCentre, 34, false, face.colours);
}

void PaintCourt(QPainter& painter, const CardFace& face) {
  const QRectF frame(15, 10, 41, 76);
  CourtFigure figure = face.rank == Rank::Queen  ? CourtFigure::Queen
                       : face.rank == Rank::Jack ? CourtFigure::Jack
                                                 : CourtFigure::King;
  PaintCourtFrame(painter, frame, figure, face.suit, face.colours);
}

// The lower-left pixel carries the face colour even where the rounded corner leaves
// the rest of the corner transparent.
void MarkFacePixel(QImage& image) {
  image.setPixelColor(0, image.height() - 1, CardFaceColor());
}

}  // namespace

QImage DrawCard(int number, int scale, DeckColours colours) {
  QImage image(kCardWidth * scale, kCardHeight * scale, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  CardFace face = FaceOf(number);
  face.colours = colours;
  {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    painter.scale(scale, scale);
    PaintFace(painter);
    PaintIndices(painter, face);
    if (face.rank == Rank::Ace)
      PaintAce(painter, face);
    else if (face.rank == Rank::King || face.rank == Rank::Queen || face.rank == Rank::Jack)
      PaintCourt(painter, face);
    else
      PaintPips(painter, face);
  }
  MarkFacePixel(image);
  return image;
}
