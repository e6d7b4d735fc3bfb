// A player's statistics, opened from the records (Enter or a double-click on his row): his
// matches, won and lost, his side's average penalty points, his best and worst partners
// among the computer players, how he did against the rule-list and the strong computer
// players, and a chart of the penalty difference of his last matches.
#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "lobby/player_statistics.h"
#include "rules/language_texts.h"

class QLabel;
class QPushButton;

namespace orv {

// The bars of the penalty differences, oldest at the left: above the middle line a match
// won, below it one lost, as high as the difference.
class PenaltyChart : public QWidget {
  Q_OBJECT

 public:
  explicit PenaltyChart(std::vector<int> differences, QWidget* parent = nullptr);
  QSize sizeHint() const override { return {420, 150}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<int> differences;
};

class StatisticsWindow : public QDialog {
  Q_OBJECT

 public:
  // `roster`: the computer players' names 1..25 at [0..24] in the interface's language.
  StatisticsWindow(QWidget* parent, const QString& name, const PlayerStatistics& statistics,
                   const LanguageTexts& texts, const std::vector<std::string>& roster);

  QLabel* Figures = nullptr;  // the captions and their values, one a line
  PenaltyChart* Chart = nullptr;
  QPushButton* CloseButton = nullptr;
};

}  // namespace orv
