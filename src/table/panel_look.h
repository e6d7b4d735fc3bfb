// The look the table's small panels share (the hint's list of cards, the whole deal):
// their colours, the size of a card on them, and the click that closes them.
#pragma once

#include <QColor>
#include <QWidget>

namespace orv {

inline constexpr int kPanelCardWidth = 40;  // a card at half size
inline constexpr int kPanelCardHeight = 54;
inline const QColor kPanelBack(0, 70, 35);
inline const QColor kPanelText(255, 255, 230);
inline const QColor kPanelGold(255, 215, 90);  // the marked card, the taker, the edge

// A panel over the table that a left click closes: it says so with Clicked, and the
// table hides it. It never takes the focus and starts hidden.
class ClosingPanel : public QWidget {
  Q_OBJECT

 public:
  ClosingPanel(QWidget* parent, const QString& objectName);

 signals:
  void Clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace orv
