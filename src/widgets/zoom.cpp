/*
 * Keeps a window's zoom as a dynamic property of its top-level window, so every child reads the
 * same zoom through ZoomOf. Painting and sizes divide by it, and ZoomFixedWindow scales a dialog
 * laid out at zoom 1 by moving each child with ZoomedRect and then recording the zoom.
 */
#include "widgets/zoom.h"

#include <QPainter>
#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <cmath>

#include "widgets/window_look.h"

namespace orv {

namespace {

const char* const kZoomProperty = "orvZoom";

}  // namespace

double ZoomOf(const QWidget* widget) {
  if (!widget) return 1.0;
  const QVariant zoom = widget->window()->property(kZoomProperty);
  return zoom.isValid() ? zoom.toDouble() : 1.0;
}

void SetZoom(QWidget* window, double zoom) {
  window->setProperty(kZoomProperty, zoom);
}

QRectF ZoomPainter(QPainter& painter, const QWidget* widget) {
  const double zoom = ZoomOf(widget);
  if (zoom == 1.0) return QRectF(widget->rect());
  painter.scale(zoom, zoom);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  return QRectF(0, 0, widget->width() / zoom, widget->height() / zoom);
}

QSize UnzoomedSize(const QWidget* widget) {
  const double zoom = ZoomOf(widget);
  if (zoom == 1.0) return widget->size();
  return QSize(int(std::lround(widget->width() / zoom)), int(std::lround(widget->height() / zoom)));
}

void ZoomFixedWindow(QWidget* window, double zoom) {
  // Only an unzoomed window is scaled, so a second call cannot scale it twice.
  if (zoom == 1.0 || ZoomOf(window) != 1.0) return;
  const QSize size = ZoomedRect(QRect(QPoint(), window->size()), zoom, QPoint()).size();
  // findChildren reaches nested controls too; child windows keep their own geometry.
  for (QWidget* control : window->findChildren<QWidget*>())
    if (!control->isWindow()) control->setGeometry(ZoomedRect(control->geometry(), zoom, QPoint()));
  SetZoom(window, zoom);
  window->setFixedSize(size);
  if (const QScreen* screen = window->screen()) {
    QRect frame(QPoint(), size + QSize(kFrameWidth, kFrameHeight));
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
  }
}

QRect ZoomedRect(const QRect& place, double zoom, QPoint origin) {
  if (zoom == 1.0) return place.translated(origin);
  const auto at = [zoom](int x) { return int(std::lround(x * zoom)); };
  const int left = at(place.left()), top = at(place.top());
  // Edges are rounded separately: at zoom 1.5 a rect at x 1 of width 1 becomes x 2 width 1 (right
  // edge at 3), and its neighbour at x 2 starts at 3, so no gap or overlap appears.
  const int right = at(place.left() + place.width()), bottom = at(place.top() + place.height());
  return QRect(left + origin.x(), top + origin.y(), right - left, bottom - top);
}

}  // namespace orv
