// The game table's window: it paints the table's TableScreen and hands clicks, keys,
// ticks and close requests to the table. No rule of the game is decided here.
#pragma once

#include <QDialog>
#include <QHash>
#include <QPixmap>
#include <array>
#include <memory>

#include "match/play_table.h"
#include "match/shared_state.h"
#include "match/table_ui.h"

namespace orv {

class CardImage;
class EsLabel;
class ResourceModule;
class StatusBar;

// Stand-ins a test can give for the timers and the modal steps (messages, the weak-hand
// question, the card dialog); null ones are the real ones.
struct PlayFormPorts {
  Timer* Timer1 = nullptr;
  Timer* ClearTimer = nullptr;
  Timer* NewGameTimer = nullptr;
  TableUi* ModalSteps = nullptr;
};

class PlayForm : public QDialog {
  Q_OBJECT

 public:
  using Ports = PlayFormPorts;

  PlayForm(const Texts& texts, const ResourceModule& pictures, Random& random, SharedState& shared,
           const PlayStrings& strings, Ports ports = PlayFormPorts());
  ~PlayForm() override;

  PlayTable& Table() { return *table; }
  // Starts or restores the game; run once, just after the window is first shown.
  void Activate();
  // Paints TableScreen into the controls.
  void ShowScreen();

  std::array<CardImage*, 9> Images{};        // Image1..Image8
  std::array<CardImage*, 5> TrickCards{};    // Card1..Card4
  std::array<CardImage*, 4> PlayerImages{};  // PlayerOne..PlayerThree
  std::array<EsLabel*, 5> NameLabels{};      // Label1..Label4
  EsLabel* Score1 = nullptr;
  EsLabel* Score2 = nullptr;
  CardImage* Score13Up = nullptr;
  CardImage* Score24Up = nullptr;
  CardImage* Score13Down = nullptr;
  CardImage* Score24Down = nullptr;
  StatusBar* StatusBar1 = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  class Ui;
  void CreateControls();
  void ImageClick(int slot);
  QPixmap CardPicture(int number);
  QPixmap PlayerPicture(int player, int variant);
  void ShowScoreCard(CardImage* image, const ScoreCard& card);

  const Texts& texts;
  const ResourceModule& pictures;
  SharedState& shared;
  std::unique_ptr<Timer> ownTimer1, ownClearTimer, ownNewGameTimer;
  std::unique_ptr<Ui> ui;
  std::unique_ptr<PlayTable> table;
  QHash<int, QPixmap> cardCache;
  QHash<int, QPixmap> playerCache;
  bool activationQueued = false;
  bool closeAllowed = false;
};

}  // namespace orv
