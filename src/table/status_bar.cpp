#include "table/status_bar.h"

#include <QPainter>

#include <algorithm>

namespace orv {

StatusBar::StatusBar(QWidget* parent, std::array<int, 4> widths) : QWidget(parent), widths(widths) {}

void StatusBar::SetPanelText(int panel, const QString& text) {
  if (texts[panel] == text) return;
  texts[panel] = text;
  update();
}

void StatusBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setFont(font());
  int left = 0;
  for (int panel = 0; panel < 4; ++panel) {
    const int width = panel == 3 ? std::max(widths[3], this->width() - left) : widths[panel];
    const QRect box(left, 2, width - 2, height() - 3);
    painter.setPen(QColor(100, 100, 108));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(QColor(235, 235, 240));
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
    painter.setPen(Qt::black);
    painter.drawText(box.adjusted(2, 0, -2, 0), Qt::AlignCenter, texts[panel]);
    left += width;
  }
}

}  // namespace orv
