// The game table of one match: the deal, the tricks, the scoring and the timers that
// drive them, with no window of its own. The table window (or a test, or the tool)
// builds it from the ports, forwards clicks, keys, timer ticks and the close query, and
// paints Screen() whenever TableUi::ScreenChanged is called.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match/deal_log.h"
#include "match/match_contract.h"
#include "match/strong_seat.h"
#include "match/table_screen.h"
#include "match/table_ui.h"
#include "rules/ports.h"
#include "rules/table_state.h"
#include "rules/text_ids.h"
#include "rules/trick.h"

namespace orv {

struct GameRecord;

// The table's word list: [0..3] the names of seats 1..4, [4..11] texts 32..39.
using PlayStrings = std::array<std::string, 12>;
enum PlayStringIndex {
  kLeaderPrefix = 4,   // entry 4, followed by the leading seat's name
  kGroupNames = 5,     // entries 5..8: trumps, suits 1, 2, 3
  kNextPrefix = 9,     // entry 9, followed by the seat that plays next
  kHumanPrefix = 10,   // entry 10, followed by the human's name
  kWinnerPrefix = 11,  // entry 11, followed by the trick's winner
};

// The word list of a match: the four names, then texts 32..39.
PlayStrings MakePlayStrings(const LanguageTexts& texts, const std::array<std::string, 4>& names);

// The three timers of the table; the table sets their intervals and callbacks.
struct TableTimers {
  Timer& Timer1;        // the move delay
  Timer& ClearTimer;    // 2000 ms: clears a completed trick
  Timer& NewGameTimer;  // 110 ms: deals again after a throw-in
};

enum class PlayKey { Escape, F12, F1 };
enum class CloseAnswer { Allow, Refuse };

// Why a hand was thrown in: the text id the card dialog shows.
// Each reason is the id of the text that names it.
enum class ThrowInReason {
  TooFewPoints = kTextThrowsCardsIn + 1,
  FourQueens = kTextThrowsCardsIn + 2,
  EightTrumps = kTextThrowsCardsIn + 3,
};

// Watches the match from outside (the tool's checks and counts). Every call comes
// after the table state has been brought up to date for that step.
class PlayObserver {
 public:
  virtual ~PlayObserver() = default;
  // A fresh deal is on the table (before the throw-in checks).
  virtual void Dealt(const TableState&) {}
  virtual void ThrownIn(const TableState&, Seat, ThrowInReason) {}
  virtual void Exchanged(const TableState&, Seat /*giver*/, Seat /*receiver*/) {}
  // A card has left `seat`'s hand into the trick at `position`, before a full trick is
  // collected; `legal` is the rule's verdict taken before the card was played.
  virtual void CardPlayed(const TableState&, Seat /*seat*/, int /*position*/, Card,
                          bool /*legal*/) {}
  virtual void TrickCollected(const TableState&, const TrickResult&) {}
  // A played-out deal has been scored (Penalty13/24 are the new match score).
  virtual void DealScored(const TableState&, bool /*matchOver*/) {}
  // A strong seat has decided its card, from that situation and seed, before it is played.
  virtual void StrongCardChosen(const TableState&, const StrongSituation&, std::uint32_t /*seed*/,
                                Card) {}
};

class PlayTable {
 public:
  // Timer1's interval comes from the setup's move delay; the ports must outlive the
  // table.
  PlayTable(Random& random, TableTimers timers, TableUi& ui, MatchSetup setup);
  ~PlayTable();
  PlayTable(const PlayTable&) = delete;
  PlayTable& operator=(const PlayTable&) = delete;

  // Before the table is shown: a picture of computer player `player` at seat 1..3.
  void ShowPlayerPicture(Seat seat, int player);

  // The window is shown for the first time: restores the saved game or starts a new
  // one. Later calls do nothing.
  void FormActivate();

  // A click on Image1..Image8 (slot 1..8); ignored unless the human is to play and the
  // card is not marked.
  void ImageClick(int slot);
  void KeyDown(PlayKey key);

  // The seat whose turn it is now (the turn mark), 0 between turns: while a trick is
  // cleared, a deal is dealt again, a dialog or message is up, or the table is closed.
  Seat TurnSeat() const;
  // The last complete trick of the deal in the trick area, or back to the table; before
  // the deal's first trick only a notice says there is none. A computer seat's move
  // that falls due meanwhile waits until it is closed.
  void ToggleLastTrick();
  // Why the human's card at `slot` may not be played now ("" when it may).
  std::string BlockReason(int slot) const;
  // A click on a blocked card: its reason as the notice.
  void ExplainBlocked(int slot);
  void ClearNotice();
  // The window is asked to close (close box, system menu).
  CloseAnswer CloseQuery();

  // The timers' handlers (also connected as the timers' callbacks).
  void Timer1Timer();
  void ClearTimerTimer();
  void NewGameTimerTimer();

  const TableState& State() const { return state; }
  const TableScreen& Screen() const { return screen; }
  const PlayStrings& Strings() const { return strings; }
  const MatchSetup& Setup() const { return setup; }
  // What the lobby takes back once the table has closed.
  const MatchOutcome& Outcome() const { return outcome; }
  // The deal in play (or the one just scored), as the review and the hint read it.
  const DealLog& Log() const { return log; }
  // Every deal played from its start at this table, in order, the last one included once
  // it is scored.
  const std::vector<DealLog>& PlayedDeals() const { return playedDeals; }
  // The table plays deals again (MatchSetup::Replay) instead of a match.
  bool Replaying() const { return !setup.Replay.empty(); }
  // True once the table has asked its window to close.
  bool Closed() const { return closed; }

  void SetObserver(PlayObserver* observer) { this->observer = observer; }
  // The strong seats of the settings (none: every computer seat plays by the rule lists).
  const StrongSeats* Strong() const { return strong.get(); }
  // A strong decision's budget in place of the one that fits the move delay.
  void SetStrongBudget(StrongBudget budget);

 private:
  std::string Text(int id) const;
  const std::string& Name(Seat seat) const { return strings[seat - 1]; }
  std::string Prefixed(int entry, Seat seat) const;
  void Finish();
  void Enable(Timer& timer);
  void ResumeMoves();

  void OpenTable();
  void StartNewGame();
  void Deal();
  bool CheckRedeal(Seat seat);
  void ShowHand(int textId, Seat seat);
  void TryExchange(Seat giver, Seat receiver);
  void PassSingleTrump(Seat giver, Seat receiver);
  int HumanChoosesCardToGive(Card received);
  Card ComputerGivesBack(Seat giver, Seat receiver);
  void ShowHumanHand();
  bool ScoreDeal();
  void EndOfDeal();
  void StartNextDeal(Seat firstLeader);
  void StartReplayDeal();
  void EndOfReplayDeal();
  void DealReplayHands();
  Card RecordedReturn(Seat giver, Seat receiver);
  void WriteLeaderPanels();
  void StartTurn();
  void HumanTurn();
  bool HumanCardForced();
  void MarkIllegalCards();
  void PlayToTrick(Card card);
  void PlaceHumanCard(int slot);
  int HumanSlotOf(Card card);
  void ShowLedGroup(std::size_t maxChars);
  void CollectTrick();
  void PrepareStrongMove();
  Card ComputerCard(Seat seat);
  std::uint32_t StrongSeed();
  void SaveGameAndLeave();
  std::string EncodeGameRecord() const;
  bool RestoreSavedGame();
  void RestoreHumanHand(int humanCards);
  void RestoreTrick(const GameRecord& record);
  void SetRestoredBestOutstanding();
  Seat FirstLeaderFromPanel() const;

  Random& random;
  TableTimers timers;
  TableUi& ui;
  const MatchSetup setup;
  PlayStrings strings;
  MatchOutcome outcome;
  TableState state;
  TableScreen screen;
  DealLog log;
  std::vector<DealLog> playedDeals;
  std::size_t replayNext = 0;      // the deal of setup.Replay on the table
  std::size_t replayExchange = 0;  // its next recorded exchange
  DealResultMessage result;        // the last deal's, built as it is scored
  PlayObserver* observer = nullptr;
  std::unique_ptr<StrongSeats> strong;  // null while no seat plays strong
  int dealsPlayed = 0;
  bool activated = false;
  bool closed = false;
  bool moveWaiting = false;  // Timer1 fell due while the last trick was shown
};

}  // namespace orv
