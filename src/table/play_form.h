// The game table's window: it paints the table's TableScreen and hands clicks, keys,
// ticks and close requests to the table. No rule of the game is decided here.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QHash>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <array>
#include <memory>

#include "advice/hint.h"
#include "advice/review.h"
#include "match/match_contract.h"
#include "match/play_table.h"
#include "match/table_ui.h"
#include "module/resource_module.h"

namespace orv {

class Advisor;
class CardImage;
class EsLabel;
class HintRunner;
class MarkFrame;
class NamePlate;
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

  // The texts, the names and the settings come with the setup; the pictures and the
  // random source must outlive the form.
  PlayForm(const ResourceModule& pictures, Random& random, MatchSetup setup,
           Ports ports = PlayFormPorts());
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
  // Around the original's controls: the computer players' names on their portraits,
  // the turn mark round the human's hand, the match score in numbers under each side's
  // score cards.
  std::array<NamePlate*, 4> NamePlates{};  // [seat 1..3]
  MarkFrame* HandFrame = nullptr;
  EsLabel* Penalty13 = nullptr;
  EsLabel* Penalty24 = nullptr;
  QFrame* TrickBox = nullptr;  // Bevel3: a click shows the last trick

  // The human's card chosen by the keys (framed and lifted), 0 for none.
  int SelectedSlot() const { return selectedSlot; }

  // The hint for the human's turn (key H): computed off the GUI thread.
  void AskHint();
  HintRunner& Hints() { return *hints; }
  // How much work a hint may take (tests make it small).
  void SetHintBudget(const HintBudget& budget) { hintBudget = budget; }
  // The review of the deal just scored, in a message over `parent` (key F2 on the
  // deal's result).
  void ShowReview(QWidget* parent);
  // The review's lines for the deal in the table's record.
  QStringList ReviewLines();
  // How long the review may take before the status bar says it is working.
  static constexpr int kReviewNoteDelayMs = 100;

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
  void ShowHint();
  void ShowMarks();
  void ShowAccessibleTexts();
  void Select(int slot);
  bool HandleTableKey(int key);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void HintReady(const Hint& hint);
  DealReview ReviewOffTheGuiThread();
  QString Text(int id) const;

  const LanguageTexts texts;
  const ResourceModule& pictures;
  Random& random;
  const CardColours colours;
  std::unique_ptr<Timer> ownTimer1, ownClearTimer, ownNewGameTimer;
  std::unique_ptr<Ui> ui;
  std::unique_ptr<PlayTable> table;
  QHash<int, QPixmap> cardCache;
  QHash<int, QPixmap> playerCache;
  HintRunner* hints = nullptr;
  std::unique_ptr<Advisor> reviewer;
  bool reviewing = false;
  Card hintCard = kNoCard;
  HintBudget hintBudget;
  int selectedSlot = 0;
  Seat shownTurn = 0;
  QString shownNotice;
  QTimer* noticeTimer = nullptr;
  QString hintText;
  bool activationQueued = false;
  bool closeAllowed = false;
};

}  // namespace orv
