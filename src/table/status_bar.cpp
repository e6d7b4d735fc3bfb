#include "table/status_bar.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace orv {

StatusBar::StatusBar(QWidget* parent, std::array<int, 4> widths)
    : QWidget(parent), widths(widths) {}

void StatusBar::SetPanelText(int panel, const QString& text) {
  if (texts[panel] == text) return;
  texts[panel] = text;
  update();
}

// The last panel takes whatever width is left.
QRect StatusBar::PanelBox(int panel) const {
  int left = 0;
  for (int k = 0; k < panel; ++k) left += widths[k];
  const int width = panel == 3 ? std::max(widths[3], this->width() - left) : widths[panel];
  return QRect(left, 2, width - 2, height() - 3);
}

// A long name is shortened with an ellipsis rather than cut mid-letter.
QString StatusBar::ShownPanelText(int panel) const {
  const int room = PanelBox(panel).width() - 4;
  return QFontMetrics(font()).elidedText(texts[panel], Qt::ElideRight, room);
}

void StatusBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  for (int panel = 0; panel < 4; ++panel) {
    const QRect box = PanelBox(panel);
    painter.setPen(QColor(100, 100, 108));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(QColor(235, 235, 240));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
    painter.setPen(Qt::black);
    painter.drawText(box.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextSingleLine,
                     ShownPanelText(panel));
  }
}

}  // namespace orv
