#include "table/status_bar.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "widgets/zoom.h"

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
  const QSize size = UnzoomedSize(this);
  const int width = panel == 3 ? std::max(widths[3], size.width() - left) : widths[panel];
  return QRect(left, 2, width - 2, size.height() - 3);
}

namespace {

QFont NoteFont(QFont font) {
  font.setPixelSize(12);
  return font;
}

}  // namespace

void StatusBar::SetNote(const QString& text, const QColor& colour) {
  if (note == text && noteColour == colour) return;
  note = text;
  noteColour = colour;
  update();
}

// The note's box at the right end of the last panel; empty without a note. A note too
// long for half the panel takes all of it, in two lines if need be.
QRect StatusBar::NoteBox() const {
  if (note.isEmpty()) return QRect();
  const QRect panel = PanelBox(3);
  const int wanted = QFontMetrics(NoteFont(font())).horizontalAdvance(note) + 8;
  const int width = wanted <= panel.width() / 2 ? wanted : panel.width();
  return QRect(panel.right() - width, panel.top(), width, panel.height());
}

// A long name is shortened with an ellipsis rather than cut mid-letter.
QString StatusBar::ShownPanelText(int panel) const {
  int room = PanelBox(panel).width() - 4;
  if (panel == 3) room -= NoteBox().width();
  return QFontMetrics(font()).elidedText(texts[panel], Qt::ElideRight, room);
}

void StatusBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  ZoomPainter(painter, this);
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
    const int noteWidth = panel == 3 ? NoteBox().width() : 0;
    painter.drawText(box.adjusted(2, 0, -2 - noteWidth, 0), Qt::AlignCenter | Qt::TextSingleLine,
                     ShownPanelText(panel));
  }
  if (!note.isEmpty()) {
    const QRect box = NoteBox();
    painter.setFont(NoteFont(font()));
    painter.setPen(noteColour);
    const QRect room = box.adjusted(2, 0, -4, 0);
    if (QFontMetrics(painter.font()).horizontalAdvance(note) <= room.width())
      painter.drawText(room, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, note);
    else
      painter.drawText(room, Qt::AlignCenter | Qt::TextWordWrap, note);
  }
}

}  // namespace orv
