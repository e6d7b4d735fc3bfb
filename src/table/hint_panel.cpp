#include "table/hint_panel.h"

#include <QMouseEvent>
#include <QPainter>

#include "widgets/window_look.h"
#include "widgets/zoom.h"

namespace orv {

namespace {

constexpr int kCardWidth = 40;
constexpr int kCardHeight = 54;
constexpr int kStep = 52;
constexpr int kCardTop = 42;
const QColor kBack(0, 70, 35);
const QColor kEdge(255, 215, 90);
const QColor kTextColour(255, 255, 230);
const QColor kHintedColour(255, 215, 90);

}  // namespace

HintPanel::HintPanel(QWidget* parent, Pictures pictures)
    : QWidget(parent), pictures(std::move(pictures)) {
  setObjectName(QStringLiteral("HintPanel"));
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void HintPanel::Show(const std::vector<HintPanelCard>& newCards, const QString& newTitle,
                     const QString& newClose) {
  cards = newCards;
  title = newTitle;
  close = newClose;
  setAccessibleName(title);
  update();
}

QRect HintPanel::CardBox(int index, int count) {
  const int left = (kWidth - (count - 1) * kStep - kCardWidth) / 2;
  return QRect(left + index * kStep, kCardTop, kCardWidth, kCardHeight);
}

void HintPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRectF area = ZoomPainter(painter, this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kEdge, 2));
  painter.setBrush(kBack);
  painter.drawRoundedRect(area.adjusted(1, 1, -1, -1), 8, 8);
  painter.setPen(kTextColour);
  painter.setFont(SerifFont(17, true, true));
  painter.drawText(QRectF(area.left() + 8, 8, area.width() - 16, 26), Qt::AlignCenter,
                   painter.fontMetrics().elidedText(title, Qt::ElideRight, int(area.width()) - 16));
  const int count = int(cards.size());
  for (int k = 0; k < count; ++k) {
    const HintPanelCard& card = cards[std::size_t(k)];
    const QRect box = CardBox(k, count);
    painter.drawPixmap(box, pictures(card.Shown));
    if (card.Hinted) {
      painter.setPen(QPen(kHintedColour, 2));
      painter.setBrush(Qt::NoBrush);
      painter.drawRoundedRect(QRectF(box).adjusted(-2, -2, 2, 2), 3, 3);
    }
    painter.setPen(card.Hinted ? kHintedColour : kTextColour);
    painter.setFont(SerifFont(14, true));
    painter.drawText(QRect(box.center().x() - kStep / 2, box.bottom() + 4, kStep, 20),
                     Qt::AlignCenter, QString::number(card.Points, 'f', 1));
  }
  painter.setPen(kTextColour);
  painter.setFont(SerifFont(12, true));
  painter.drawText(area.adjusted(0, 0, 0, -6), Qt::AlignHCenter | Qt::AlignBottom, close);
}

void HintPanel::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) emit Clicked();
}

}  // namespace orv
