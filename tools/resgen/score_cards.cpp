/*
 * Paints the score-card pictures into transparent ARGB images at an integer scale. DrawScoreCard
 * scales the painter once and then picks a painter by card number, so every helper draws in
 * unscaled card units. Lower cards get a frame, two tokens and a goat, mirrored per team by one
 * edge-distance function. Covers reuse the lattice back and add either a rosette or three tokens.
 * PaintToken and PaintGoat save and restore the painter, so their pen, brush and transforms never
 * leak into the caller.
 */
#include "score_cards.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "suit_pips.h"

namespace {

const QColor kTeam13(168, 28, 40);  // the left side of the table
const QColor kTeam24(28, 70, 150);  // the right side
const QColor kGold(222, 176, 60);
const QColor kInk(50, 36, 28);
// Inset by half a pixel and shrunk by one so a 1-pixel outline falls on pixel centres and stays
// wholly inside the image.
const QRectF kCard(0.5, 0.5, kScoreCardWidth - 1, kScoreCardHeight - 1);
constexpr qreal kMiddleY = kScoreCardHeight / 2.0;

// The lattice back shared by the covers.
void PaintBack(QPainter& painter) {
  painter.setPen(QPen(QColor(110, 110, 120), 1));
  painter.setBrush(QColor(250, 248, 240));
  painter.drawRoundedRect(kCard, 4, 4);
  const QRectF field(4, 4, kScoreCardWidth - 8, kScoreCardHeight - 8);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(30, 52, 110));
  painter.drawRoundedRect(field, 2.5, 2.5);
  // The clip is saved and restored so the gold frame drawn afterwards is not cut by it.
  painter.save();
  painter.setClipRect(field);
  painter.setPen(QPen(QColor(78, 104, 170), 0.7));
  // Each pass draws one line of each diagonal direction, 6 units apart. Starting at minus the
  // height and running to width plus height lets slanted lines that begin off the card still cross
  // every corner of the clipped field.
  for (qreal d = -kScoreCardHeight; d < kScoreCardWidth + kScoreCardHeight; d += 6) {
    painter.drawLine(QPointF(d, 0), QPointF(d + kScoreCardHeight, kScoreCardHeight));
    painter.drawLine(QPointF(d, kScoreCardHeight), QPointF(d + kScoreCardHeight, 0));
  }
  painter.restore();
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kGold, 0.8));
  painter.drawRoundedRect(field.adjusted(2.5, 2.5, -2.5, -2.5), 1.5, 1.5);
}

// The plain cover's centre: the four suits round a gold ring.
void PaintRosette(QPainter& painter) {
  const QPointF centre(kScoreCardWidth / 2.0, kMiddleY);
  painter.setPen(QPen(kGold, 1.2));
  painter.setBrush(QColor(248, 241, 220));
  painter.drawEllipse(centre, 17, 17);
  constexpr Suit kSuits[4] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};
  const QPointF offsets[4] = {{0, -8}, {8, 0}, {0, 8}, {-8, 0}};
  for (int i = 0; i < 4; ++i) PaintPip(painter, kSuits[i], centre + offsets[i], 8.5);
}

// A penalty token: an enamel disc in the team's colour with a gold rim and a star.
void PaintToken(QPainter& painter, QPointF centre, qreal radius, const QColor& team) {
  painter.save();
  painter.setPen(QPen(QColor(120, 84, 20), 0.8));
  painter.setBrush(kGold);
  painter.drawEllipse(centre, radius, radius);
  painter.setBrush(team);
  painter.setPen(QPen(QColor(255, 236, 170), 0.6));
  painter.drawEllipse(centre, radius * 0.78, radius * 0.78);
  QPainterPath star;
  for (int corner = 0; corner < 10; ++corner) {
    // Even corners sit on the outer radius (0.5) and odd ones on the inner (0.2), giving a
    // five-pointed star from 10 corners.
    const qreal r = (corner % 2 ? 0.2 : 0.5) * radius;
    // Corners are 36 degrees apart, and the minus 90 degree offset puts corner 0 straight above
    // the centre.
    const qreal angle = corner * 3.14159265358979 / 5 - 3.14159265358979 / 2;
    const QPointF point = centre + QPointF(r * std::cos(angle), r * std::sin(angle));
    corner == 0 ? star.moveTo(point) : star.lineTo(point);
  }
  star.closeSubpath();
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(255, 240, 190));
  painter.drawPath(star);
  painter.restore();
}

// The goat, the loser of the match: a goat's head in front view.
void PaintGoat(QPainter& painter, QPointF centre, qreal scale, const QColor& team) {
  painter.save();
  painter.translate(centre);
  painter.setBrush(QColor(255, 250, 236));
  painter.setPen(QPen(team, 1.2));
  // This oval is drawn before the scale call, so its size stays fixed whatever `scale` is passed;
  // only the head drawn after it grows.
  painter.drawEllipse(QPointF(0, 0), 16.5, 28);
  painter.scale(scale, scale);
  const QPen outline(kInk, 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  painter.setPen(outline);
  painter.setBrush(QColor(176, 136, 80));
  for (int side : {-1, 1}) {  // horns sweeping back
    QPainterPath horn;
    horn.moveTo(side * 2.5, -11);
    horn.cubicTo(side * 5, -19, side * 11, -22, side * 13, -17);
    horn.cubicTo(side * 10, -18.5, side * 7, -15, side * 6, -10);
    horn.closeSubpath();
    painter.drawPath(horn);
  }
  painter.setBrush(QColor(226, 220, 206));
  for (int side : {-1, 1}) {  // ears
    painter.save();
    painter.translate(side * 8.5, -7);
    painter.rotate(side * 20);
    painter.drawEllipse(QPointF(0, 0), 5, 2);
    painter.restore();
  }
  QPainterPath head;
  head.moveTo(-6, -11);
  head.cubicTo(-7.5, -3, -5.5, 6, -3, 11);
  head.quadTo(0, 13.5, 3, 11);
  head.cubicTo(5.5, 6, 7.5, -3, 6, -11);
  head.quadTo(0, -14, -6, -11);
  painter.setBrush(QColor(242, 238, 226));
  painter.drawPath(head);
  QPainterPath beard;
  beard.moveTo(-2.5, 11.5);
  beard.lineTo(0, 21);
  beard.lineTo(2.5, 11.5);
  painter.setBrush(QColor(200, 192, 176));
  painter.drawPath(beard);
  painter.setPen(QPen(kInk, 1.4, Qt::SolidLine, Qt::RoundCap));
  for (int side : {-1, 1}) painter.drawLine(QPointF(side * 4.2, -4), QPointF(side * 2.4, -4));
  painter.setPen(Qt::NoPen);
  painter.setBrush(kInk);
  for (int side : {-1, 1}) painter.drawEllipse(QPointF(side * 1.3, 8.5), 0.7, 0.7);
  painter.restore();
}

// A team's lower card. The left team's card shows from its right edge, the right
// team's from its left edge: token 1 in the outer 32 pixels, token 2 in the next 28.
void PaintLowerCard(QPainter& painter, bool leftTeam) {
  const QColor team = leftTeam ? kTeam13 : kTeam24;
  painter.setPen(QPen(QColor(110, 110, 120), 1));
  painter.setBrush(QColor(248, 241, 220));
  painter.drawRoundedRect(kCard, 4, 4);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(team, 1.2));
  painter.drawRoundedRect(kCard.adjusted(2.5, 2.5, -2.5, -2.5), 2.5, 2.5);
  // Converts a distance from the team's outer edge to an x position; for the left team with width
  // 97, place(16) gives 81.
  auto place = [leftTeam](qreal fromOuterEdge) {
    return leftTeam ? kScoreCardWidth - fromOuterEdge : fromOuterEdge;
  };
  // The x offsets 16 and 46 centre the tokens in the 0 to 32 and 32 to 60 strips.
  PaintToken(painter, QPointF(place(16), kMiddleY), 12, team);
  PaintToken(painter, QPointF(place(46), kMiddleY), 12, team);
  // Faint dotted lines (alpha 90) mark the strip edges at 32 and 60.
  painter.setPen(QPen(QColor(team.red(), team.green(), team.blue(), 90), 0.8, Qt::DotLine));
  for (qreal edge : {32.0, 60.0})
    painter.drawLine(QPointF(place(edge), 8), QPointF(place(edge), kScoreCardHeight - 8));
  // 79 is roughly the middle of what is left from 60 to the far edge, (60 + 97) / 2 = 78.5.
  PaintGoat(painter, QPointF(place(79), kMiddleY), 1.15, team);
}

// The cover from three penalty points on: the back with three of the team's tokens.
void PaintThreeCover(QPainter& painter, bool leftTeam) {
  const QColor team = leftTeam ? kTeam13 : kTeam24;
  PaintBack(painter);
  const QRectF plate(13, 17, kScoreCardWidth - 26, kScoreCardHeight - 34);
  painter.setPen(QPen(kGold, 1.2));
  painter.setBrush(QColor(248, 241, 220));
  painter.drawRoundedRect(plate, 7, 7);
  for (int token = 0; token < 3; ++token)
    PaintToken(painter, QPointF(plate.center().x() + (token - 1) * 22, kMiddleY), 9.5, team);
}

}  // namespace

QImage DrawScoreCard(int number, int scale) {
  QImage image(kScoreCardWidth * scale, kScoreCardHeight * scale, QImage::Format_ARGB32);
  // The transparent fill keeps the area outside the rounded corners see-through.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  // A single scale here lets the helpers use card coordinates at any output size.
  painter.scale(scale, scale);
  switch (number) {
    case 61:
      PaintLowerCard(painter, true);
      break;
    case 62:
      PaintLowerCard(painter, false);
      break;
    case 63:
      PaintThreeCover(painter, true);
      break;
    case 64:
      PaintThreeCover(painter, false);
      break;
    // Card 0 and any other number not listed above fall through to the plain cover.
    default:
      PaintBack(painter);
      PaintRosette(painter);
      break;
  }
  return image;
}
