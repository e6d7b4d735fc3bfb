// The game table's window: it paints the table's TableScreen and hands clicks, keys,
// ticks and close requests to the table. No rule of the game is decided here.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QStringList>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

#include "advice/hint.h"
#include "advice/review.h"
#include "match/match_contract.h"
#include "match/play_table.h"
#include "match/table_ui.h"
#include "module/resource_module.h"
#include "module/sounds.h"

namespace orv {

class Advisor;
class CardImage;
class CardMotion;
class DealPanel;
class EsLabel;
class HintPanel;
class HintRunner;
class MarkFrame;
class NamePlate;
class ResultPanel;
class SoundPlayer;
class StatusBar;

// Stand-ins a test can give for the timers and the modal steps (messages, the weak-hand
// question, the card dialog); null ones are the real ones.
struct PlayFormPorts {
  Timer* Timer1 = nullptr;
  Timer* ClearTimer = nullptr;
  Timer* NewGameTimer = nullptr;
  TableUi* ModalSteps = nullptr;
  Timer* MotionFrames = nullptr;  // the frames of the cards' slides
  SoundPlayer* Sounds = nullptr;  // null: the system's own (with the Sound setting on)
};

// The settings the table's look and pace follow, read once as the table opens.
struct TableLook {
  bool FourColourDeck = false;
  bool Motion = false;
  bool QuickPace = false;
  bool Sound = true;
  float MoveDelay = 1.0f;  // seconds between the computer seats' cards
  QSize WindowSize;        // the window's inside when the table last closed; empty: 100 %
  bool Maximised = false;
};
TableLook TableLookOf(const MatchSetup& setup);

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
  // What the lobby takes back: the table's outcome, with the window's size at its close.
  MatchOutcome Outcome() const;
  // Starts or restores the game; run once, just after the window is first shown.
  void Activate();
  // Paints TableScreen into the controls.
  void ShowScreen();

  // The controls the tests and the tools click or read, as a player finds them.
  CardImage* HandCard(int slot) const { return Images[slot]; }        // Image1..Image8
  CardImage* TrickCard(int seat) const { return TrickCards[seat]; }   // Card1..Card4
  CardImage* Portrait(int seat) const { return PlayerImages[seat]; }  // PlayerOne..Three
  EsLabel* NameLabel(int seat) const { return NameLabels[seat]; }     // Label1..Label4
  StatusBar* Status() const { return StatusBar1; }
  DealPanel* WholeDealPanel() const { return WholeDeal; }
  ResultPanel* ResultOnTable() const { return DealResult; }  // at quick pace
  HintPanel* HintCards() const { return HintCardsPanel; }    // key S
  // Any other control by its object name ("Score1", "Score24Up", "Bevel3").
  template <class T>
  T* Control(const char* objectName) const {
    return findChild<T*>(QString::fromLatin1(objectName));
  }

  // The human's card chosen by the keys (framed and lifted), 0 for none.
  int SelectedSlot() const { return selectedSlot; }

  // The hint for the human's turn (key H): computed off the GUI thread.
  void AskHint();
  HintRunner& Hints() { return *hints; }
  // How much work a hint may take (tests make it small).
  void SetHintBudget(const HintBudget& budget) { hintBudget = budget; }
  // Makes a table for `setup`, shows it modally and returns what it hands back once it
  // has closed: the program's tables, a deal played again from the review.
  static MatchOutcome PlayModally(const ResourceModule& pictures, Random& random,
                                  const MatchSetup& setup);

  // The review of the deal just scored, in a message over `parent` (key F2 on the
  // deal's result). In it F3 plays the deal again, F4 saves it to a file and F5 saves
  // every deal of the match played here (none of these for a deal continued from a saved
  // game, reviewed from where it was continued). True when the deal was played again:
  // the review has closed, and the deal's result is to go on to the next deal.
  bool ShowReview(QWidget* parent);
  // The deal just scored played again at a table of its own, counted nowhere; false when
  // it cannot be (a deal continued from a saved game).
  bool PlayDealAgain();
  // The deal just scored (not a continued one), or every deal played from its start at
  // this table, to a deal file named in the file dialog; the user is told where it went
  // or why it did not.
  void SaveDeals(bool wholeMatch);
  // The review's lines for the deal in the table's record.
  QStringList ReviewLines();
  // How long the review may take before the status bar says it is working.
  static constexpr int kReviewNoteDelayMs = 100;

  const TableLook& Look() const { return look; }
  // The cards' slides at their ends at once, as the table will rest (pictures of it).
  void SettleMotion();
  bool Moving() const;
  // The whole deal's panel opened or closed.
  void ShowWholeDeal(bool open);
  // M at the table: the sounds off for the rest of the match, or on again.
  bool Muted() const { return muted; }

  // The table's contents at 100 %; the window may be larger and zooms them to fit.
  static QSize UnzoomedSize();
  // The zoom the window's size gives its contents, and where their corner lies.
  double Zoom() const { return zoom; }
  QPoint ZoomOrigin() const { return origin; }
  // Where a control lies at 100 %, whatever the zoom.
  QRect UnzoomedPlace(const QWidget* control) const { return places.value(control); }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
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

  DealPanel* WholeDeal = nullptr;       // key T, a click on the card points
  ResultPanel* DealResult = nullptr;    // the deal's result at quick pace
  HintPanel* HintCardsPanel = nullptr;  // key S: every card's average with the hint

  class Ui;
  void CreateControls();
  // Puts a control at its place at 100 %, zoomed with the window.
  void Place(QWidget* control, const QRect& place);
  void MoveTo(QWidget* control, QPoint topLeft);
  void Rezoom();
  void RestoreSize();
  void SlideTrickCards(const TableScreen& screen);
  QPoint SeatPlace(Seat seat, Card card) const;
  void FillWholeDeal();
  void ShowResultOnTable(const DealResultMessage& message);
  void AskSound(Sound sound);
  void SoundTrickChanges(const TableScreen& screen);
  void SoundDealEnd();
  void ToggleMute();
  DealPanel* NewWholeDealPanel(QWidget* dialog);
  void FillDealPanel(DealPanel* panel);
  void ImageClick(int slot);
  QPixmap CardPicture(int number);
  QPixmap PlayerPicture(int player, int variant);
  void ShowScoreCard(CardImage* image, const ScoreCard& card);
  void ShowHint();
  // Every legal card's average points from the hint shown (asked for first when there
  // is none yet), or closed.
  void ShowHintCards(bool open);
  void ShowMarks();
  void ShowAccessibleTexts();
  void Select(int slot);
  bool HandleTableKey(int key);
  bool eventFilter(QObject* watched, QEvent* event) override;
  void HintReady(const Hint& hint);
  // Runs `work` on a worker thread while the table goes on painting (no input is taken
  // meanwhile); once it takes longer than a moment the status bar says the table is
  // working. What `work` throws is thrown again here.
  void RunOffTheGuiThread(const std::function<void()>& work);
  DealReview ReviewOffTheGuiThread();
  QString Text(int id) const;

  const LanguageTexts texts;
  const ResourceModule& pictures;
  Random& random;
  const TableLook look;
  TableWindow windowAtClose;
  std::unique_ptr<Timer> ownTimer1, ownClearTimer, ownNewGameTimer, ownMotionFrames;
  Timer* clearTimer = nullptr;
  std::unique_ptr<CardMotion> motion;  // none with motion off
  std::array<Card, 5> shownTrick{kNoCard, kNoCard, kNoCard, kNoCard, kNoCard};
  std::array<Card, 9> shownHand{};
  std::unique_ptr<Ui> ui;
  std::unique_ptr<PlayTable> table;
  QHash<const QWidget*, QRect> places;
  double zoom = 1.0;
  QPoint origin;
  QHash<int, QPixmap> cardCache;
  QHash<int, QPixmap> playerCache;
  HintRunner* hints = nullptr;
  std::unique_ptr<Advisor> reviewer;
  bool reviewing = false;
  bool resultReview = false;  // F2 on the result panel opens the review
  DealReview lastReview;      // the review shown last
  QString matchDate;          // the day the table opened, for the deal files
  Card hintCard = kNoCard;
  // H came while the turn was still on its way to the human: answered when it arrives.
  bool hintWanted = false;
  bool hintCardsWanted = false;  // S asked for the panel before the hint was ready
  Hint shownHint;                // the hint whose card is framed
  HintBudget hintBudget;
  int selectedSlot = 0;
  Seat shownTurn = 0;
  QString shownNotice;
  QTimer* noticeTimer = nullptr;
  QString hintText;
  bool activationQueued = false;
  bool closeAllowed = false;
  std::unique_ptr<SoundPlayer> ownSounds;
  SoundPlayer* sounds = nullptr;  // null with the Sound setting off
  bool soundsPrepared = false;
  bool muted = false;
  QString soundNote;  // "sound off" or "on" after M, for a moment
  QTimer* soundNoteTimer = nullptr;
};

}  // namespace orv
