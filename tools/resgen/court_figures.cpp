/*
 * Paints the picture of a court card, king, queen or jack, in a given frame, as a double-headed
 * figure: one half is drawn in a 43 by 39 unit box, then drawn again turned half round, and the
 * frame gets a midline and a double border. PaintCourtFrame is the one entry point; it sizes the
 * box to each half of the frame and calls PaintHalf, which paints robe, head, headwear, attribute
 * and a suit pip in that order, each later layer covering the earlier ones. Every part takes its
 * colours from the one Palette that PaletteOf picks for the figure and suit.
 */
#include "court_figures.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

// The figure is drawn in a 43x39 box: the upper half of the frame, the midline at y 39.
constexpr qreal kHalfWidth = 43, kHalfHeight = 39;
// The figure's vertical centre line, half of kHalfWidth; head, band, collar and crown are placed
// symmetrically about it.
constexpr qreal kAxis = 21.5;

struct Palette {
  QColor robe, trim, accent, hair;
};

// Hair depends on figure and suit, for example grey for the king of spades or clubs and blond for
// the queen of a red suit; the robe, trim and accent follow the suit, with only the spade jack and
// the diamond king changing the robe colour.
Palette PaletteOf(CourtFigure figure, Suit suit) {
  const QColor red(196, 22, 42), blue(36, 64, 150), gold(226, 170, 40), green(38, 110, 64);
  const QColor black(30, 30, 34), brown(110, 62, 28), blond(214, 160, 60), grey(150, 150, 156);
  const QColor hair = figure == CourtFigure::King
                          ? (suit == Suit::Spades || suit == Suit::Clubs ? grey : brown)
                      : figure == CourtFigure::Queen ? (IsRedSuit(suit) ? blond : brown)
                                                     : (suit == Suit::Hearts ? blond : black);
  switch (suit) {
    case Suit::Clubs:
      return {blue, gold, red, hair};
    case Suit::Spades:
      return {figure == CourtFigure::Jack ? green : black, gold, blue, hair};
    case Suit::Hearts:
      return {red, gold, blue, hair};
    case Suit::Diamonds:
      return {figure == CourtFigure::King ? red : gold, figure == CourtFigure::King ? gold : red,
              blue, hair};
  }
  // Reached only for a suit value outside the four cases, which then gets the clubs colours.
  return {blue, gold, red, hair};
}

const QColor kSkin(247, 215, 178);
const QColor kLine(40, 30, 30);

QPen LinePen(qreal width = 0.6) {
  return QPen(kLine, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The robe spans y 25 down to the midline, so its bottom edge runs into the turned-round half.
void PaintRobe(QPainter& painter, CourtFigure figure, const Palette& palette) {
  QPainterPath robe;
  robe.moveTo(5, kHalfHeight);
  robe.lineTo(8.5, 29);
  robe.cubicTo(9.5, 26, 12, 25, 15, 25);
  robe.lineTo(28, 25);
  robe.cubicTo(31, 25, 33.5, 26, 34.5, 29);
  robe.lineTo(38, kHalfHeight);
  robe.closeSubpath();
  painter.setPen(LinePen());
  painter.setBrush(palette.robe);
  painter.drawPath(robe);
  // A woven pattern of small dots over the cloth.
  painter.save();
  // Clipping to the robe lets the dot rows run past its slanted sides without spilling onto the
  // background.
  painter.setClipPath(robe);
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette.trim);
  // Rows sit at y 27.5, 30.5, 33.5 and 36.5; fmod(y, 6) / 2 gives a start of 7.75 on the first and
  // third rows and 6.25 on the others, so alternate rows are staggered by 1.5 units.
  for (qreal y = 27.5; y < kHalfHeight; y += 3)
    for (qreal x = 6 + std::fmod(y, 6.0) / 2; x < 38; x += 4)
      painter.drawEllipse(QPointF(x, y), 0.45, 0.45);
  painter.restore();
  // The hem band, which meets the turned-round half at the midline.
  painter.setPen(LinePen(0.5));
  painter.setBrush(palette.accent);
  QPainterPath hem;
  // The band is 3.5 units deep, so with the turned half's band it forms one 7-unit band across the
  // midline.
  hem.moveTo(5.6, kHalfHeight - 3.5);
  hem.lineTo(37.4, kHalfHeight - 3.5);
  hem.lineTo(38, kHalfHeight);
  hem.lineTo(5, kHalfHeight);
  hem.closeSubpath();
  painter.drawPath(hem);
  // A band of the trim colour down the front, and the collar.
  painter.setPen(LinePen());
  painter.setBrush(palette.trim);
  // The front band is drawn before the collar so the collar covers its top end.
  painter.drawRect(QRectF(kAxis - 2.8, 29, 5.6, kHalfHeight - 29));
  QPainterPath collar;
  collar.moveTo(13, 25.2);
  collar.cubicTo(15, 28.5, 18, 31, kAxis, 31.5);
  collar.cubicTo(25, 31, 28, 28.5, 30, 25.2);
  collar.closeSubpath();
  painter.setBrush(figure == CourtFigure::King ? QColor(250, 250, 246) : palette.accent);
  painter.drawPath(collar);
  painter.setPen(Qt::NoPen);
  if (figure == CourtFigure::King) {  // ermine spots on the collar
    painter.setBrush(kLine);
    for (QPointF spot : {QPointF(16.5, 27), QPointF(kAxis, 29.5), QPointF(26.5, 27)})
      painter.drawEllipse(spot, 0.55, 0.55);
  }
  painter.setBrush(palette.accent);  // buttons on the band
  for (qreal y : {32.8, 35.3}) painter.drawEllipse(QPointF(kAxis, y), 0.9, 0.9);
}

// The hand that holds the figure's attribute, with the end of its sleeve.
void PaintHand(QPainter& painter, QPointF hand, const Palette& palette) {
  painter.setPen(LinePen(0.5));
  painter.setBrush(palette.trim);
  painter.drawRoundedRect(QRectF(hand.x() - 2.2, hand.y() + 1.2, 4.4, 2.4), 0.8, 0.8);
  painter.setBrush(kSkin);
  painter.drawEllipse(hand, 1.9, 1.7);
}

// Called after PaintRobe, so the neck, which reaches y 25.5, overlaps the top of the robe and
// collar.
void PaintHead(QPainter& painter, CourtFigure figure, const Palette& palette) {
  painter.setPen(LinePen());
  painter.setBrush(palette.hair);
  // Drawn before the face so only the falling sides show beside it.
  if (figure == CourtFigure::Queen) {  // long hair falling to the shoulders
    QPainterPath hair;
    hair.moveTo(kAxis - 6.5, 12);
    hair.cubicTo(kAxis - 9, 18, kAxis - 9, 24, kAxis - 6, 27);
    hair.lineTo(kAxis + 6, 27);
    hair.cubicTo(kAxis + 9, 24, kAxis + 9, 18, kAxis + 6.5, 12);
    hair.closeSubpath();
    painter.drawPath(hair);
  }
  painter.setBrush(kSkin);
  painter.drawRect(QRectF(kAxis - 2, 21, 4, 4.5));  // neck
  painter.drawEllipse(QPointF(kAxis, 16), 5.2, 6.2);
  painter.setBrush(palette.hair);
  QPainterPath fringe;  // hair over the forehead
  fringe.moveTo(kAxis - 5.3, 15);
  // Two curves make a crescent: up over the top of the head at y 10 and back along a lower arc at
  // 12.5.
  fringe.cubicTo(kAxis - 5.5, 10, kAxis + 5.5, 10, kAxis + 5.3, 15);
  fringe.cubicTo(kAxis + 3, 12.5, kAxis - 3, 12.5, kAxis - 5.3, 15);
  painter.drawPath(fringe);
  // The beard covers the lower face; the features below are painted afterwards so the mouth at y
  // 19.8 stays visible over it.
  if (figure == CourtFigure::King) {  // beard and moustache
    QPainterPath beard;
    beard.moveTo(kAxis - 5, 17);
    beard.cubicTo(kAxis - 4.5, 24, kAxis - 1.5, 26, kAxis, 26.5);
    beard.cubicTo(kAxis + 1.5, 26, kAxis + 4.5, 24, kAxis + 5, 17);
    beard.cubicTo(kAxis + 3, 19.5, kAxis - 3, 19.5, kAxis - 5, 17);
    painter.drawPath(beard);
  }
  // Eyes, brows, nose and mouth.
  painter.setPen(Qt::NoPen);
  painter.setBrush(kLine);
  painter.drawEllipse(QPointF(kAxis - 2.1, 15.6), 0.65, 0.6);
  painter.drawEllipse(QPointF(kAxis + 2.1, 15.6), 0.65, 0.6);
  painter.setPen(LinePen(0.45));
  painter.drawLine(QPointF(kAxis - 3.1, 14.2), QPointF(kAxis - 1.1, 14));
  painter.drawLine(QPointF(kAxis + 1.1, 14), QPointF(kAxis + 3.1, 14.2));
  painter.drawLine(QPointF(kAxis, 16), QPointF(kAxis - 0.6, 18.2));
  painter.setPen(QPen(QColor(190, 40, 50), 0.7, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(kAxis - 1.2, 19.8), QPointF(kAxis + 1.2, 19.8));
}

void PaintHeadwear(QPainter& painter, CourtFigure figure, const Palette& palette) {
  painter.setPen(LinePen());
  // The jack returns early, so the crown below is drawn only for the king and the queen.
  if (figure == CourtFigure::Jack) {  // a beret with a feather
    painter.setBrush(palette.robe);
    painter.drawEllipse(QPointF(kAxis, 10.2), 7.5, 3.2);
    QPainterPath feather;
    feather.moveTo(kAxis + 4, 9);
    feather.cubicTo(kAxis + 9, 5, kAxis + 12, 2, kAxis + 14, 1.5);
    feather.cubicTo(kAxis + 12, 5, kAxis + 9, 8, kAxis + 5, 10);
    feather.closeSubpath();
    painter.setBrush(palette.trim);
    painter.drawPath(feather);
    return;
  }
  // A crown: tall points for the king, rounded ones with pearls for the queen.
  const bool king = figure == CourtFigure::King;
  // For the king the side points reach y 3.5, the middle one 2.7 and the notches 7.35 (base minus
  // 0.45 of the height); the queen's are lower with height 5.
  const qreal base = 10.5, height = king ? 7 : 5;
  QPainterPath crown;
  crown.moveTo(kAxis - 6, base);
  crown.lineTo(kAxis - 6.5, base - height);
  crown.lineTo(kAxis - 3.2, base - height * 0.45);
  crown.lineTo(kAxis, base - height - 0.8);
  crown.lineTo(kAxis + 3.2, base - height * 0.45);
  crown.lineTo(kAxis + 6.5, base - height);
  crown.lineTo(kAxis + 6, base);
  crown.closeSubpath();
  painter.setBrush(QColor(236, 190, 50));
  painter.drawPath(crown);
  painter.setPen(Qt::NoPen);
  painter.setBrush(king ? palette.accent : QColor(255, 255, 255));
  // A ball caps each of the three points; the middle one is raised by the same 0.8 as its point.
  for (qreal x : {-6.5, 0.0, 6.5})
    painter.drawEllipse(QPointF(kAxis + x, base - height - (x == 0 ? 0.8 : 0)), 1, 1);
  painter.setBrush(palette.accent);
  painter.drawEllipse(QPointF(kAxis, base - 1.6), 1, 1);
}

// The king holds a sword, the queen a flower, the jack a halberd.
void PaintAttribute(QPainter& painter, CourtFigure figure, const Palette& palette) {
  painter.setPen(LinePen());
  switch (figure) {
    case CourtFigure::King:
      painter.setBrush(QColor(210, 214, 222));
      // The blade stands at the right, x 34.6 to 36.4, with its crossguard at y 28.5 just above
      // the hand.
      painter.drawRect(QRectF(34.6, 5, 1.8, 24));
      painter.setBrush(QColor(236, 190, 50));
      painter.drawRect(QRectF(32, 28.5, 7, 1.8));
      PaintHand(painter, QPointF(35.5, 31.8), palette);
      break;
    case CourtFigure::Queen:
      painter.setPen(QPen(QColor(40, 120, 50), 0.9));
      painter.drawLine(QPointF(8, 31), QPointF(8, 18));
      PaintHand(painter, QPointF(8, 31.5), palette);
      painter.setPen(LinePen(0.4));
      painter.setBrush(palette.accent);
      // Five petals turned 72 degrees apart about the flower's centre; each ellipse is centred 1.8
      // above the pivot with a 1.8 radius, so every petal starts at the centre, which the gold
      // disc then covers.
      for (int petal = 0; petal < 5; ++petal) {
        painter.save();
        painter.translate(8, 16.5);
        painter.rotate(72 * petal);
        painter.drawEllipse(QPointF(0, -1.8), 1.3, 1.8);
        painter.restore();
      }
      painter.setBrush(QColor(236, 190, 50));
      painter.drawEllipse(QPointF(8, 16.5), 1, 1);
      break;
    case CourtFigure::Jack: {
      painter.setBrush(QColor(140, 90, 40));
      // The shaft runs to the midline so it continues into the turned-round half.
      painter.drawRect(QRectF(6.2, 5, 1.6, kHalfHeight - 5));
      QPainterPath blade;
      blade.moveTo(7.8, 6);
      blade.cubicTo(13, 6, 13, 12, 7.8, 13);
      blade.closeSubpath();
      // The spike is a second closed subpath of the same path, so both blade parts are filled in
      // one draw.
      blade.moveTo(7, 1.5);
      blade.lineTo(8.2, 5);
      blade.lineTo(5.8, 5);
      blade.closeSubpath();
      painter.setBrush(QColor(210, 214, 222));
      painter.drawPath(blade);
      PaintHand(painter, QPointF(7, 30.5), palette);
      break;
    }
  }
}

void PaintHalf(QPainter& painter, CourtFigure figure, Suit suit, DeckColours colours) {
  const Palette palette = PaletteOf(figure, suit);
  PaintRobe(painter, figure, palette);
  PaintHead(painter, figure, palette);
  PaintHeadwear(painter, figure, palette);
  PaintAttribute(painter, figure, palette);
  // The pip takes the top corner away from the attribute: left for the king, whose sword is on the
  // right, and right for the queen and jack, whose flower and halberd are on the left.
  const bool pipOnLeft = figure != CourtFigure::Queen && figure != CourtFigure::Jack;
  PaintPip(painter, suit, QPointF(pipOnLeft ? 6 : 37, 6), 7.5, false, colours);
}

}  // namespace

void PaintCourtFrame(QPainter& painter, const QRectF& frame, CourtFigure figure, Suit suit,
                     DeckColours colours) {
  painter.save();
  painter.setClipRect(frame);
  // The second pass turns 180 degrees about the frame's centre before moving to the top-left
  // corner, so its half lands in the lower part of the frame.
  for (int turn = 0; turn < 2; ++turn) {
    painter.save();
    if (turn == 1) {
      painter.translate(frame.center());
      painter.rotate(180);
      painter.translate(-frame.center());
    }
    painter.translate(frame.topLeft());
    // Maps the box onto half the frame; for a 41 by 76 frame that is 41/43, about 0.95, across and
    // 38/39, about 0.97, down.
    painter.scale(frame.width() / kHalfWidth, frame.height() / 2 / kHalfHeight);
    PaintHalf(painter, figure, suit, colours);
    painter.restore();
  }
  // Clipping is lifted before the lines so that strokes centred on the frame edge are not cut in
  // half.
  painter.setClipping(false);
  painter.setPen(QPen(SuitColor(suit, colours), 0.6));
  const qreal middle = frame.center().y();
  painter.drawLine(QPointF(frame.left(), middle), QPointF(frame.right(), middle));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(60, 60, 70), 0.9));
  painter.drawRect(frame);
  painter.setPen(QPen(QColor(210, 170, 60), 0.6));
  painter.drawRect(frame.adjusted(1.3, 1.3, -1.3, -1.3));
  painter.restore();
}
