/*
 * Paints the tricks as boxes in a fixed grid at 100 %, four to a row. Each box holds the trick's
 * number, its leader, its cards at their seats, a gold frame on the taker's card, and a line
 * saying who took it and for how many points. Show copies the tricks and texts and asks for a
 * repaint. A text function may be empty: the number and leader lines are then blank, and the taker
 * line is skipped.
 */
#include "table/deal_panel.h"

#include <QPainter>

#include "widgets/window_look.h"
#include "widgets/zoom.h"

namespace orv {

namespace {

// Four boxes a row, two rows: a deal's eight tricks.
constexpr int kColumns = 4;
constexpr int kBoxWidth = 176;
constexpr int kBoxHeight = 214;
constexpr int kTop = 36;
const QColor kBoxColour(255, 255, 255, 28);

}  // namespace

DealPanel::DealPanel(QWidget* parent, Pictures pictures)
    : ClosingPanel(parent, QStringLiteral("WholeDeal")), pictures(std::move(pictures)) {}

void DealPanel::Show(const std::vector<DealPanelTrick>& newTricks, const DealPanelTexts& newTexts) {
  tricks = newTricks;
  texts = newTexts;
  setAccessibleName(texts.Title);
  update();
}

QRect DealPanel::TrickBox(int index) {
  // For example, index 5 is column 1, row 1, so the box is at left 8 + 182 = 190 and top 36 + 220
  // = 256.
  const int left = 8 + (index % kColumns) * (kBoxWidth + 6);
  const int top = kTop + (index / kColumns) * (kBoxHeight + 6);
  return QRect(left, top, kBoxWidth, kBoxHeight);
}

// Left, top, right and bottom around the box's middle, under the trick's number.
QRect DealPanel::CardBox(int seat) {
  const int middleX = kBoxWidth / 2, middleY = 106;
  // Index 0 is unused. Seats 1 to 4 are offset left, up, right and down from the middle.
  static constexpr int kDx[5] = {0, -1, 0, 1, 0};
  static constexpr int kDy[5] = {0, 0, -1, 0, 1};
  // With 40×54 cards: seat 1 at x 88 - 20 - 48 = 20, seats 2 and 4 at x 68, seat 3 at x 116.
  const int x = middleX - kPanelCardWidth / 2 + kDx[seat] * (kPanelCardWidth + 8);
  // y is 79 for seats 1 and 3, 79 - 35 = 44 for seat 2, and 79 + 35 = 114 for seat 4.
  const int y = middleY - kPanelCardHeight / 2 + kDy[seat] * (kPanelCardHeight / 2 + 8);
  return QRect(x, y, kPanelCardWidth, kPanelCardHeight);
}

void DealPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRectF area = ZoomPainter(painter, this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(area, kPanelBack);
  painter.setPen(kPanelText);
  painter.setFont(SerifFont(20, true, true));
  painter.drawText(QRectF(area.left(), 4, area.width(), 28), Qt::AlignCenter, texts.Title);
  painter.setFont(SerifFont(13, true));
  painter.drawText(area.adjusted(0, 0, -10, -4), Qt::AlignRight | Qt::AlignBottom, texts.Close);
  // With no tricks, only the Empty text is shown, centred.
  if (tricks.empty()) {
    painter.setFont(SerifFont(17, true));
    painter.drawText(area, Qt::AlignCenter, texts.Empty);
    return;
  }
  for (int index = 0; index < int(tricks.size()); ++index) {
    const DealPanelTrick& trick = tricks[index];
    const QRect box = TrickBox(index);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kBoxColour);
    painter.drawRoundedRect(box, 6, 6);
    painter.setPen(kPanelText);
    painter.setFont(SerifFont(15, true));
    painter.drawText(QRect(box.left(), box.top() + 2, box.width(), 22), Qt::AlignCenter,
                     texts.TrickNumber ? texts.TrickNumber(index + 1) : QString());
    painter.setFont(SerifFont(12, true));
    const QRect led(box.left() + 3, box.top() + 22, box.width() - 6, 18);
    // A leader of 0 gives an empty line.
    const QString leader = texts.LedBy && trick.Leader ? texts.LedBy(trick.Leader) : QString();
    painter.drawText(led, Qt::AlignCenter,
                     painter.fontMetrics().elidedText(leader, Qt::ElideRight, led.width()));
    for (int seat = 1; seat <= 4; ++seat) {
      // A trick still being played leaves the places of its missing cards empty.
      if (trick.Cards[seat] == kNoCard) continue;
      const QRect card = CardBox(seat).translated(box.topLeft());
      painter.drawPixmap(card, pictures(trick.Cards[seat]));
      // Taker is 0 until the trick is finished, so no card is framed before then.
      if (seat == trick.Taker) {
        painter.setPen(QPen(kPanelGold, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(card).adjusted(-1, -1, 1, 1), 3, 3);
      }
    }
    // Without a taker, or without a TakenBy text, the box has no bottom line.
    if (trick.Taker != 0 && texts.TakenBy) {
      painter.setPen(kPanelGold);
      painter.setFont(SerifFont(12, true));
      painter.drawText(QRect(box.left() + 2, box.bottom() - 34, box.width() - 4, 32),
                       Qt::AlignCenter | Qt::TextWordWrap,
                       texts.TakenBy(trick.Taker, trick.Points));
    }
  }
}

}  // namespace orv
