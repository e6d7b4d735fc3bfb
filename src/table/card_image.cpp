/*
 * Draws one picture in a widget and reports a finished left click as Clicked with the widget's
 * tag. The picture is kept as given. When see-through is on, a copy with the key colour made
 * transparent is built on the first paint and reused until the picture changes. Stretched pictures
 * fill the zoomed area, others are centred at their own size, and either may carry a frame.
 */
#include "table/card_image.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/zoom.h"

namespace orv {

QPixmap SeeThroughOf(const QPixmap& picture) {
  if (picture.isNull()) return picture;
  QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  // Pixels are compared as whole ARGB32 values, alpha included, so only exact matches of the
  // lower-left colour become fully transparent.
  const QRgb key = image.pixel(0, image.height() - 1);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (line[x] == key) line[x] = qRgba(0, 0, 0, 0);
    }
  }
  QPixmap result = QPixmap::fromImage(image);
  // The copy keeps the original's device pixel ratio, so both are drawn at the same size.
  result.setDevicePixelRatio(picture.devicePixelRatio());
  return result;
}

CardImage::CardImage(QWidget* parent, int tag) : QWidget(parent), tag(tag) {
  setAttribute(Qt::WA_TranslucentBackground);
}

void CardImage::SetPicture(const QPixmap& newPicture) {
  // An equal cache key means the same pixmap data, so calling this again with the same picture
  // costs no repaint and keeps the see-through copy.
  if (newPicture.cacheKey() == picture.cacheKey()) return;
  picture = newPicture;
  // The old see-through copy belongs to the replaced picture; clearing it makes the next paint
  // rebuild it.
  seeThroughPicture = QPixmap();
  update();
}

void CardImage::Clear() {
  SetPicture(QPixmap());
}

void CardImage::SetSeeThrough(bool on) {
  if (on == seeThrough) return;
  seeThrough = on;
  update();
}

void CardImage::paintEvent(QPaintEvent*) {
  if (picture.isNull()) return;
  if (seeThrough && seeThroughPicture.isNull()) seeThroughPicture = SeeThroughOf(picture);
  const QPixmap& shown = seeThrough ? seeThroughPicture : picture;
  QPainter painter(this);
  const QRectF area = ZoomPainter(painter, this);
  if (stretched) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // A null source rectangle takes the whole pixmap, scaled into the area.
    painter.drawPixmap(area, shown, QRectF());
    if (frame.isValid()) {
      painter.setPen(QPen(frame, 4));
      // Insetting by half the 4-pixel pen keeps the whole stroke inside the area.
      painter.drawRect(area.adjusted(2, 2, -2, -2));
    }
    return;
  }
  const QSizeF size = shown.deviceIndependentSize();
  // For example, a 71-wide picture in a 71-wide area gets corner x 0.
  const QPointF corner((area.width() - size.width()) / 2, (area.height() - size.height()) / 2);
  painter.drawPixmap(corner, shown);
  if (frame.isValid()) {
    painter.setPen(QPen(frame, 3));
    painter.drawRoundedRect(QRectF(corner, size).adjusted(1.5, 1.5, -1.5, -1.5), 4, 4);
  }
}

void CardImage::SetFrame(const QColor& colour) {
  if (colour == frame) return;
  frame = colour;
  update();
}

void CardImage::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed = true;
  event->accept();
}

void CardImage::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasPressed = pressed;
  pressed = false;
  event->accept();
  // A press that was not a left press, or a release outside the widget, emits nothing.
  if (wasPressed && event->button() == Qt::LeftButton &&
      rect().contains(event->position().toPoint()))
    emit Clicked(tag);
}

}  // namespace orv
