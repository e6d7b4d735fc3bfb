/*
 * Builds the four suit signs as outlines one unit high and centred on the origin, picks their fill
 * colour for a two- or four-colour deck, and paints them scaled onto a card. SuitPath hands each
 * suit to its own builder, and spades and clubs both get the stem merged in by AddStem. PaintPip
 * builds all four paths once and reuses them on every call.
 */
#include "suit_pips.h"

#include <QPainter>

namespace {

// Drawn from the bottom point at y 0.47 up the left lobe to the notch at (0, -0.3), then down the
// right lobe as its mirror.
QPainterPath Heart() {
  QPainterPath path;
  path.moveTo(0, 0.47);
  path.cubicTo(-0.16, 0.3, -0.5, 0.08, -0.5, -0.2);
  path.cubicTo(-0.5, -0.4, -0.36, -0.5, -0.25, -0.5);
  path.cubicTo(-0.11, -0.5, -0.02, -0.41, 0, -0.3);
  path.cubicTo(0.02, -0.41, 0.11, -0.5, 0.25, -0.5);
  path.cubicTo(0.36, -0.5, 0.5, -0.4, 0.5, -0.2);
  path.cubicTo(0.5, 0.08, 0.16, 0.3, 0, 0.47);
  path.closeSubpath();
  return path;
}

QPainterPath Diamond() {
  QPainterPath path;
  path.moveTo(0, -0.5);
  path.quadTo(0.16, -0.2, 0.39, 0);
  path.quadTo(0.16, 0.2, 0, 0.5);
  path.quadTo(-0.16, 0.2, -0.39, 0);
  path.quadTo(-0.16, -0.2, 0, -0.5);
  path.closeSubpath();
  return path;
}

// The stem shared by spades and clubs, flaring into a foot at the bottom.
void AddStem(QPainterPath& path) {
  // The stem starts at y 0.12, inside the body it joins, so united() yields one outline without a
  // seam.
  QPainterPath stem;
  stem.moveTo(-0.045, 0.12);
  stem.quadTo(-0.05, 0.38, -0.2, 0.5);
  stem.lineTo(0.2, 0.5);
  stem.quadTo(0.05, 0.38, 0.045, 0.12);
  stem.closeSubpath();
  path = path.united(stem);
}

QPainterPath Spade() {
  QPainterPath path;
  path.moveTo(0, -0.5);
  path.cubicTo(0.14, -0.3, 0.5, -0.1, 0.5, 0.13);
  path.cubicTo(0.5, 0.31, 0.37, 0.39, 0.26, 0.39);
  path.cubicTo(0.14, 0.39, 0.05, 0.32, 0.02, 0.24);
  path.lineTo(-0.02, 0.24);
  path.cubicTo(-0.05, 0.32, -0.14, 0.39, -0.26, 0.39);
  path.cubicTo(-0.37, 0.39, -0.5, 0.31, -0.5, 0.13);
  path.cubicTo(-0.5, -0.1, -0.14, -0.3, 0, -0.5);
  path.closeSubpath();
  AddStem(path);
  return path;
}

QPainterPath Club() {
  QPainterPath path;
  // Three lobes of radius 0.215; the small centre circle reaches down to y 0.15, filling the gap
  // between the lobes and overlapping the stem's top at 0.12.
  constexpr qreal r = 0.215;
  path.addEllipse(QPointF(0, -0.285), r, r);
  path.addEllipse(QPointF(-0.27, 0.1), r, r);
  path.addEllipse(QPointF(0.27, 0.1), r, r);
  path.addEllipse(QPointF(0, 0.02), 0.13, 0.13);
  // Winding fill and simplified() merge the overlapping circles into one shape; under odd-even
  // filling, the overlaps would paint as holes.
  path.setFillRule(Qt::WindingFill);
  path = path.simplified();
  AddStem(path);
  return path;
}

}  // namespace

QPainterPath SuitPath(Suit suit) {
  switch (suit) {
    case Suit::Clubs:
      return Club();
    case Suit::Spades:
      return Spade();
    case Suit::Hearts:
      return Heart();
    case Suit::Diamonds:
      return Diamond();
  }
  // Reached only by a value outside the four suits, which gets an empty path.
  return {};
}

bool IsRedSuit(Suit suit) {
  return suit == Suit::Hearts || suit == Suit::Diamonds;
}

QColor SuitColor(Suit suit, DeckColours colours) {
  // Only diamonds and clubs change in the four-colour deck; hearts and spades fall through to the
  // two-colour choice.
  if (colours == DeckColours::Four && suit == Suit::Diamonds) return QColor(26, 79, 208);
  if (colours == DeckColours::Four && suit == Suit::Clubs) return QColor(19, 138, 54);
  return IsRedSuit(suit) ? QColor(200, 16, 46) : QColor(22, 22, 26);
}

void PaintPip(QPainter& painter, Suit suit, QPointF centre, qreal height, bool upsideDown,
              DeckColours colours) {
  // Indexed by int(suit), so the order here must follow the enum: Clubs, Spades, Hearts, Diamonds.
  static const QPainterPath paths[] = {SuitPath(Suit::Clubs), SuitPath(Suit::Spades),
                                       SuitPath(Suit::Hearts), SuitPath(Suit::Diamonds)};
  painter.save();
  painter.translate(centre);
  // Both axes scale by height, keeping the sign's shape, and a negative y flips it about the
  // centre. With height 20, a heart's point sits 9.4 below the centre, or above it when upside
  // down.
  painter.scale(height, upsideDown ? -height : height);
  painter.setPen(Qt::NoPen);
  painter.setBrush(SuitColor(suit, colours));
  painter.drawPath(paths[int(suit)]);
  painter.restore();
}
