/*
 * Paints two marks laid over the table, both letting clicks through and drawing at the window's
 * zoom through ZoomPainter.
 */
#include "table/table_marks.h"

#include <QFontMetrics>
#include <QPainter>

#include "widgets/zoom.h"

namespace orv {

NamePlate::NamePlate(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void NamePlate::SetName(const QString& text) {
  if (text == name) return;
  name = text;
  setAccessibleName(text);
  update();
}

QString NamePlate::ShownName() const {
  // The room is the unzoomed width less 10, since the text is drawn in the unzoomed area
  // ZoomPainter gives back.
  return QFontMetrics(font()).elidedText(name, Qt::ElideRight, UnzoomedSize(this).width() - 10);
}

void NamePlate::paintEvent(QPaintEvent*) {
  // An empty name paints no band at all.
  if (name.isEmpty()) return;
  QPainter painter(this);
  const QRectF area = ZoomPainter(painter, this);
  painter.fillRect(area, QColor(0, 0, 0, 150));
  painter.setPen(Qt::white);
  painter.setFont(font());
  painter.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, ShownName());
}

MarkFrame::MarkFrame(QWidget* parent, const QColor& colour) : QWidget(parent), colour(colour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void MarkFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRectF area = ZoomPainter(painter, this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, 3));
  // The 1.5 inset is half the 3-unit pen, so the whole stroke stays inside the widget.
  painter.drawRoundedRect(area.adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
}

}  // namespace orv
