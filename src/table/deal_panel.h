// The whole deal on one panel over the table: every trick so far, who led it, its four
// cards at their seats, who took it and its points. Key T or a click on the card points
// opens it; T, Esc or a click closes it. It paints at the window's zoom.
#pragma once

#include <QPixmap>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "rules/cards.h"
#include "table/panel_look.h"

namespace orv {

struct DealPanelTrick {
  std::array<Card, 5> Cards{kNoCard, kNoCard, kNoCard, kNoCard, kNoCard};  // [seat 1..4]
  int Leader = 0;                                                          // seat
  int Taker = 0;  // seat, 0 while the trick is being played
  int Points = 0;
};

struct DealPanelTexts {
  QString Title, Empty, Close;
  std::function<QString(int number)> TrickNumber;
  std::function<QString(int seat)> LedBy;
  std::function<QString(int seat, int points)> TakenBy;
};

class DealPanel : public ClosingPanel {
  Q_OBJECT

 public:
  using Pictures = std::function<QPixmap(Card)>;
  DealPanel(QWidget* parent, Pictures pictures);

  void Show(const std::vector<DealPanelTrick>& tricks, const DealPanelTexts& texts);
  const std::vector<DealPanelTrick>& Tricks() const { return tricks; }

  // A trick's box at 100 % (0-based), and its card at a seat within the box.
  static QRect TrickBox(int index);
  static QRect CardBox(int seat);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Pictures pictures;
  std::vector<DealPanelTrick> tricks;
  DealPanelTexts texts;
};

}  // namespace orv
