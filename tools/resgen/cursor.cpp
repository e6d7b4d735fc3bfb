/*
 * Draws the game's pointer picture. HandOutline builds the hand as one merged path in 1x pixel
 * units. DrawCursor scales the painter so those same units fill a picture kCursorSize times
 * `scale` wide. It paints the cuff, then the hand over it, then the lines between the fingers, and
 * stores the hot spot as image text.
 */
#include "cursor.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QPainterPath HandOutline() {
  QPainterPath hand;
  hand.addRoundedRect(QRectF(7.5, 0.5, 5.5, 17), 2.75, 2.75);  // index finger
  hand.addRoundedRect(QRectF(12.6, 8.5, 4.8, 11), 2.4, 2.4);   // middle finger
  hand.addRoundedRect(QRectF(16.9, 10, 4.6, 10), 2.3, 2.3);    // ring finger
  hand.addRoundedRect(QRectF(21.1, 11.8, 4.2, 9), 2.1, 2.1);   // little finger
  hand.addRoundedRect(QRectF(7.5, 14, 17.8, 12.5), 4, 4);      // palm
  QPainterPath thumb;
  thumb.moveTo(8.5, 24);
  thumb.cubicTo(6, 21.5, 3.5, 18.5, 2.6, 16.8);
  thumb.cubicTo(1.8, 15.2, 3.6, 13.6, 5.2, 14.8);
  thumb.lineTo(8.5, 17.5);
  thumb.closeSubpath();
  hand.addPath(thumb);
  // Winding fill plus simplified() merges the overlapping finger, palm and thumb shapes into a
  // single outline, so the pen strokes only the outer edge and not the seams between parts.
  hand.setFillRule(Qt::WindingFill);
  return hand.simplified();
}

}  // namespace

QImage DrawCursor(int scale) {
  QImage image(kCursorSize * scale, kCursorSize * scale, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  {
    // The painter lives in its own block so it is destroyed, and painting has ended, before the
    // text is set and the image is returned.
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(scale, scale);
    const QPen ink(QColor(20, 20, 24), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // The gold cuff first, so the hand overlaps it.
    painter.setPen(ink);
    painter.setBrush(QColor(222, 176, 60));
    painter.drawRoundedRect(QRectF(8.5, 25, 16, 6), 1.5, 1.5);
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPath(HandOutline());
    // The lines between the fingers.
    painter.setPen(QPen(QColor(20, 20, 24), 0.8, Qt::SolidLine, Qt::RoundCap));
    constexpr QPointF kNotches[] = {{12.8, 11}, {17.1, 12.5}, {21.3, 14}};
    for (QPointF notch : kNotches) painter.drawLine(notch, QPointF(notch.x(), 16.5));
    painter.setPen(QPen(QColor(150, 110, 30), 0.7));
    painter.drawLine(QPointF(9.5, 28), QPointF(23.5, 28));
  }
  image.setText(QStringLiteral("HotSpot"),
                QStringLiteral("%1,%2").arg(kCursorHotSpot.x()).arg(kCursorHotSpot.y()));
  return image;
}
