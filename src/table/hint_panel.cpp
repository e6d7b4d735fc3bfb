/*
 * Paints a rounded panel with the title, a row of card pictures kStep apart and centred across
 * kWidth, and each card's points below it with one decimal. The hinted card is framed and its
 * points are in gold. The close line sits at the bottom. Show copies the cards and texts and asks
 * for a repaint.
 */
#include "table/hint_panel.h"

#include <QPainter>

#include "widgets/window_look.h"
#include "widgets/zoom.h"

namespace orv {

namespace {

constexpr int kStep = 52;
constexpr int kCardTop = 42;

}  // namespace

HintPanel::HintPanel(QWidget* parent, Pictures pictures)
    : ClosingPanel(parent, QStringLiteral("HintPanel")), pictures(std::move(pictures)) {}

void HintPanel::Show(const std::vector<HintPanelCard>& newCards, const QString& newTitle,
                     const QString& newClose) {
  cards = newCards;
  title = newTitle;
  close = newClose;
  setAccessibleName(title);
  update();
}

QRect HintPanel::CardBox(int index, int count) {
  // For example, 3 cards give left (440 - 104 - 40) / 2 = 148, so the cards sit at 148, 200 and
  // 252. Since kStep is wider than a card, the cards never overlap.
  const int left = (kWidth - (count - 1) * kStep - kPanelCardWidth) / 2;
  return QRect(left + index * kStep, kCardTop, kPanelCardWidth, kPanelCardHeight);
}

void HintPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRectF area = ZoomPainter(painter, this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kPanelGold, 2));
  painter.setBrush(kPanelBack);
  painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 8, 8);
  painter.setPen(kPanelText);
  painter.setFont(SerifFont(17, true, true));
  painter.drawText(QRectF(area.left() + 8, 8, area.width() - 16, 26), Qt::AlignCenter,
                   painter.fontMetrics().elidedText(title, Qt::ElideRight, int(area.width()) - 16));
  const int count = int(cards.size());
  for (int k = 0; k < count; ++k) {
    const HintPanelCard& card = cards[std::size_t(k)];
    const QRect box = CardBox(k, count);
    painter.drawPixmap(box, pictures(card.Shown));
    if (card.Hinted) {
      painter.setPen(QPen(kPanelGold, 2));
      painter.setBrush(Qt::NoBrush);
      painter.drawRoundedRect(QRectF(box).adjusted(-2, -2, 2, 2), 3, 3);
    }
    painter.setPen(card.Hinted ? kPanelGold : kPanelText);
    painter.setFont(SerifFont(14, true));
    // Each number is centred under its card in a kStep-wide box, so neighbouring numbers do not
    // overlap.
    painter.drawText(QRect(box.center().x() - kStep / 2, box.bottom() + 4, kStep, 20),
                     Qt::AlignCenter, QString::number(card.Points, 'f', 1));
  }
  painter.setPen(kPanelText);
  painter.setFont(SerifFont(12, true));
  // The pen and font are set again because the loop may have left them gold.
  painter.drawText(area.adjusted(0, 0, 0, -6), Qt::AlignHCenter | Qt::AlignBottom, close);
}

}  // namespace orv
