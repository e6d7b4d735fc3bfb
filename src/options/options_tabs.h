// The options screen's three tabs, each a widget that lays out its controls and shows
// what the lobby model gives it: the players, the settings, the records. The frame
// (OptionsForm) wires their clicks and keys to the model and keeps Start.
#pragma once

#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "lobby/lobby_model.h"
#include "lobby/lobby_state.h"
#include "lobby/records_table.h"

class QCheckBox;
class QComboBox;
class QTableWidget;

namespace orv {

class EsLabel;

// The first tab: the three computer players, the human's name and Start. Key events of
// the editable boxes are shown to `keyWatcher` first.
class PlayersTab : public QWidget {
  Q_OBJECT

 public:
  explicit PlayersTab(QObject* keyWatcher);

  void ShowCaptions(const LanguageCaptions& captions, const QStringList& roster);
  // The texts of the three player boxes ([1..3]).
  void ShowSeatPlayers(const std::array<std::string, 4>& boxes);
  void ShowNameList(const std::vector<std::string>& names, const std::string& current);

  QComboBox* Player1 = nullptr;
  QComboBox* Player2 = nullptr;
  QComboBox* Player3 = nullptr;
  QComboBox* HumanName = nullptr;
  EsLabel* Partner = nullptr;
  EsLabel* Opponents = nullptr;
  EsLabel* YourNameLabel = nullptr;
  EsLabel* StartLabel = nullptr;

 private:
  QComboBox* MakePlayerBox(int tag, QRect place, const QColor& colour, QObject* keyWatcher);
};

// The second tab: the language, auto game, the computer players' speed, picture change
// and the four-colour deck.
class SettingsTab : public QWidget {
  Q_OBJECT

 public:
  SettingsTab();

  void ShowCaptions(const LanguageCaptions& captions);
  // The on/off labels and the check boxes in their settings' states.
  void ShowSettings(const GameSettings& settings);
  void ShowSpeed(const QString& caption);

  EsLabel* LangLabel = nullptr;
  EsLabel* RusLabel = nullptr;
  EsLabel* EngLabel = nullptr;
  EsLabel* AutoGameLabel = nullptr;
  EsLabel* SpeedLabel = nullptr;
  EsLabel* ChangePicLabel = nullptr;
  std::vector<QCheckBox*> AddedSettingBoxes;  // one a row of kAddedSettings
};

// The third tab: the records grid under its two titles. Clicks on the column titles
// are shown to `titleWatcher`.
class RecordsTab : public QWidget {
  Q_OBJECT

 public:
  explicit RecordsTab(QObject* titleWatcher);

  void ShowCaptions(const LanguageCaptions& captions);
  // The rows, with `selected` (1-based) selected and scrolled to, or none.
  void ShowRecords(const std::vector<RecordsRow>& rows, std::optional<std::size_t> selected);

  EsLabel* Table1Label = nullptr;
  EsLabel* Table2Label = nullptr;
  QTableWidget* SortGrid1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool gridColoured = false;
};

}  // namespace orv
