// Every card the human may play with the hint's average points for it (key S, or H again
// while the hint is shown): a small panel over the table's middle, the hinted card framed.
// Any key or a click closes it. It paints at the window's zoom.
#pragma once

#include <QPixmap>
#include <QString>
#include <functional>
#include <vector>

#include "rules/cards.h"
#include "table/panel_look.h"

namespace orv {

struct HintPanelCard {
  Card Shown = kNoCard;
  double Points = 0;
  bool Hinted = false;
};

class HintPanel : public ClosingPanel {
  Q_OBJECT

 public:
  using Pictures = std::function<QPixmap(Card)>;
  static constexpr int kWidth = 440;
  static constexpr int kHeight = 172;

  HintPanel(QWidget* parent, Pictures pictures);

  void Show(const std::vector<HintPanelCard>& cards, const QString& title, const QString& close);
  const std::vector<HintPanelCard>& Cards() const { return cards; }
  // The card's picture at 100 % (0-based, of `count`).
  static QRect CardBox(int index, int count);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Pictures pictures;
  std::vector<HintPanelCard> cards;
  QString title, close;
};

}  // namespace orv
