// The zoom of a window's contents. A zoomed window places its controls at its zoom and
// each control paints in its unzoomed coordinates through a scaled painter, so text and
// lines are drawn at the zoomed size rather than as an enlarged bitmap. At zoom 1 nothing
// differs from a window that knows no zoom.
#pragma once

#include <QRect>
#include <QRectF>
#include <QSize>

class QPainter;
class QWidget;

namespace orv {

// The zoom of the widget's window (1 for a window that set none).
double ZoomOf(const QWidget* widget);
void SetZoom(QWidget* window, double zoom);

// Scales the painter to the zoom of the widget's window (and smooths its pictures);
// returns the widget's rectangle in unzoomed coordinates.
QRectF ZoomPainter(QPainter& painter, const QWidget* widget);
// The widget's size in unzoomed coordinates, rounded.
QSize UnzoomedSize(const QWidget* widget);

// The place of an unzoomed rectangle in a window at `zoom` whose unzoomed content's
// top-left corner lies at `origin`: edges rounded on their own, so neighbours meet.
QRect ZoomedRect(const QRect& place, double zoom, QPoint origin);

// A fixed-size window laid out at 100 % (a dialog) brought to `zoom`: its size and every
// control's place scaled, the window centred on the screen again. Once only; nothing at 1.
// Dialogs opened over a zoomed window take its zoom this way.
void ZoomFixedWindow(QWidget* window, double zoom);

// Pictures drawn at this zoom or more take their twice-as-large version.
inline constexpr double kLargePicturesZoom = 1.25;

}  // namespace orv
