// The table's flow from trick to trick: the timers, the human's turn and click, the
// keys and the close query. The deal and scoring are in play_table_deal.cpp, the saved
// game in play_table_record.cpp.
#include "match/play_table.h"

#include <cassert>
#include <cmath>

#include "match/result_texts.h"
#include "players/choosers.h"

namespace orv {
namespace {

// How long, in milliseconds, a completed trick stays on the table before ClearTimerTimer clears it
// and the next trick or the end of the deal follows.
constexpr int kClearInterval = 2000;
// The pause, in milliseconds, before NewGameTimerTimer deals a thrown-in deal again.
constexpr int kNewGameInterval = 110;
// ShowLedGroup cuts the led group's name in status panel 2 to this many characters, counted as
// UTF-8 characters rather than bytes.
constexpr std::size_t kLedGroupChars = 11;

// The first `count` characters of a UTF-8 text.
std::string Utf8Left(const std::string& text, std::size_t count) {
  // Counts character starts, which are bytes that are not continuation bytes (10xxxxxx). When the
  // start of character count+1 is reached, the text is cut just before it. For example, "Trümpfe"
  // with count 2 cuts at byte 2 and gives "Tr", and the two-byte ü is never split.
  std::size_t chars = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool starts = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
    if (starts && chars++ == count) return text.substr(0, i);
  }
  // The text has no more than `count` characters, so it is returned whole.
  return text;
}

}  // namespace

PlayStrings MakePlayStrings(const LanguageTexts& words, const std::array<std::string, 4>& names) {
  PlayStrings strings;
  for (int i = 0; i < 4; ++i) strings[i] = names[i];
  // Entries 4..11 take eight consecutive texts from kTextFirstPlayString on, in the order
  // PlayStringIndex names them.
  for (int i = 4; i < 12; ++i) strings[i] = words.Text(kTextFirstPlayString + (i - 4));
  return strings;
}

PlayTable::PlayTable(Random& random, TableTimers timers, TableUi& ui, MatchSetup matchSetup)
    : random(random),
      timers(timers),
      ui(ui),
      setup(std::move(matchSetup)),
      strings(MakePlayStrings(setup.Texts, setup.Names)) {
  // The outcome reports the setup's computer players unless a restored game changes them.
  outcome.SeatPlayers = setup.SeatPlayers;
  // The timers are stopped before their intervals and callbacks are set, so none fires halfway
  // through construction.
  for (Timer* t : {&timers.Timer1, &timers.ClearTimer, &timers.NewGameTimer}) t->Stop();
  // The move delay is converted from seconds to rounded milliseconds, so 0.11 s becomes 110 ms.
  // The strong budget below is derived from the same value.
  timers.Timer1.SetInterval(int(std::lround(setup.Settings.MoveDelay * 1000.0f)));
  timers.ClearTimer.SetInterval(kClearInterval);
  timers.NewGameTimer.SetInterval(kNewGameInterval);
  timers.Timer1.SetCallback([this] { Timer1Timer(); });
  timers.ClearTimer.SetCallback([this] { ClearTimerTimer(); });
  timers.NewGameTimer.SetCallback([this] { NewGameTimerTimer(); });
  // Clicks stay ignored until HumanTurn unlocks input.
  state.InputLocked = 1;
  // The partner is seat 2 and the opponents are seats 1 and 3. With neither setting on, `strong`
  // stays null and every computer seat uses ChooseCard.
  const SeatMask strongSeats =
      SeatMask((setup.Settings.StrongPartner ? SeatBit(2) : 0) |
               (setup.Settings.StrongOpponents ? SeatBit(1) | SeatBit(3) : 0));
  if (strongSeats != 0)
    strong = std::make_unique<StrongSeats>(
        strongSeats, StrongBudgetForPause(int(std::lround(setup.Settings.MoveDelay * 1000.0f))));
}

PlayTable::~PlayTable() {
  // The callbacks capture `this`, so they are cleared as well as stopped, in case a timer outlives
  // the table.
  for (Timer* t : {&timers.Timer1, &timers.ClearTimer, &timers.NewGameTimer}) {
    t->Stop();
    t->SetCallback(nullptr);
  }
}

std::string PlayTable::Text(int id) const {
  return setup.Texts.Text(id);
}

std::string PlayTable::Prefixed(int entry, Seat seat) const {
  return strings[entry] + " " + Name(seat);
}

void PlayTable::SetStrongBudget(StrongBudget budget) {
  if (strong) strong->SetBudget(budget);
}

std::uint32_t PlayTable::StrongSeed() {
  return std::uint32_t(random.Next(1 << 30));
}

// A strong seat that is to move starts deciding now, so its decision runs during the
// pause before its move falls due.
void PlayTable::PrepareStrongMove() {
  // A decision is started only for a strong seat that is due to move in a live deal. It is skipped
  // when the trick is already full or the seat's decision for this log is already prepared.
  if (!strong || closed || state.CardsLeft == 0 || !strong->IsStrong(state.CurrentSeat)) return;
  if (TrickPosition(state) > 4 || strong->Prepared(log, state.CurrentSeat)) return;
  strong->Prepare(log, state.CurrentSeat, StrongSeed());
}

Card PlayTable::ComputerCard(Seat seat) {
  if (!strong || !strong->IsStrong(seat)) return ChooseCard(state, random);
  // A decision prepared during the pause is taken with seed 0. Otherwise a fresh seed is drawn,
  // and the observer receives whichever seed was used.
  const std::uint32_t seed = strong->Prepared(log, seat) ? 0 : StrongSeed();
  const StrongSeats::Decision d = strong->Take(log, seat, seed);
  if (observer) observer->StrongCardChosen(state, d.Situation, d.Seed, d.Played);
  return d.Played;
}

void PlayTable::Enable(Timer& timer) {
  // A timer that is already running is left alone.
  if (!timer.IsActive()) timer.Start();
}

// Lets the computer seats move on. While a trick is being cleared or a thrown-in deal
// waits to be dealt again, the timer that runs then hands the turn on itself; a move
// before it would play into a finished trick or a discarded deal.
void PlayTable::ResumeMoves() {
  if (timers.ClearTimer.IsActive() || timers.NewGameTimer.IsActive()) return;
  Enable(timers.Timer1);
}

void PlayTable::Finish() {
  for (Timer* t : {&timers.Timer1, &timers.ClearTimer, &timers.NewGameTimer}) t->Stop();
  // `closed` is set before the window is told to close, so a handler that runs afterwards returns
  // at its `closed` check.
  closed = true;
  ui.ScreenChanged();
  ui.CloseTable();
}

void PlayTable::ShowPlayerPicture(Seat seat, int player) {
  screen.ShowPlayerPicture(seat, player, random);
}

void PlayTable::FormActivate() {
  // Only the first activation opens the table. The screen is not repainted if opening closed it.
  if (activated || closed) return;
  activated = true;
  OpenTable();
  if (!closed) ui.ScreenChanged();
}

void PlayTable::OpenTable() {
  state.QuitRequested = 0;
  // While CloseGuard is set, CloseQuery refuses the close box.
  state.CloseGuard = 1;
  state.Paused = 0;
  state.InputLocked = 1;
  screen.ShowPenalties(0, 0);
  for (Seat seat = 1; seat <= kSeats; ++seat) screen.Labels[seat] = Name(seat);
  state.AutoGame = setup.Settings.AutoGame ? 1 : 0;
  state.PictureChange = setup.Settings.PictureChange ? 1 : 0;
  // A replay takes precedence over a saved record. A record that fails to restore falls through to
  // a new game.
  if (Replaying()) return StartReplayDeal();
  if (setup.SavedRecord && RestoreSavedGame()) return;
  StartNewGame();
}

void PlayTable::StartTurn() {
  // Called when a trick is about to be led, with CurrentSeat already set to Leader.
  if (state.Leader != kHumanSeat) {
    Enable(timers.Timer1);
    ui.HidePointer();
    PrepareStrongMove();
  } else {
    HumanTurn();
  }
}

void PlayTable::HumanTurn() {
  screen.StatusPanels[3] = Prefixed(kHumanPrefix, kHumanSeat);
  // Esc pressed while the last trick was being cleared has found no computer move to
  // save at; the human's turn is the moment.
  if (state.QuitRequested) {
    SaveGameAndLeave();
    return;
  }
  // In an auto game, a human turn with exactly one legal card is played by Timer1, as a computer
  // move would be.
  if (state.AutoGame && HumanCardForced()) {
    Enable(timers.Timer1);
    ui.HidePointer();
    return;
  }
  // Marked cards are the ones ImageClick refuses. Timer1 is stopped so that no move fires while
  // the human chooses.
  MarkIllegalCards();
  ui.ShowPointer();
  state.InputLocked = 0;
  timers.Timer1.Stop();
}

bool PlayTable::HumanCardForced() {
  return CountLegalCards(state, kHumanSeat, TrickPosition(state)) == 1;
}

void PlayTable::MarkIllegalCards() {
  const int position = TrickPosition(state);
  for (int slot = 1; slot <= state.CardsLeft; ++slot)
    screen.Images[slot].Marked =
        !IsLegalCard(state, kHumanSeat, position, state.Hands[kHumanSeat][slot]);
}

void PlayTable::ShowLedGroup(std::size_t maxChars) {
  // LedGroup 0, the trumps, selects entry 5. Suits 1..3 select entries 6..8.
  screen.StatusPanels[2] = Utf8Left(strings[kGroupNames + state.LedGroup], maxChars);
}

// The human's card of `slot` goes into the trick and his hand closes up; collecting a
// full trick is left to the caller.
void PlayTable::PlaceHumanCard(int slot) {
  const Card card = state.Hands[kHumanSeat][slot];
  screen.ShowTrickCard(kHumanSeat, card);
  // The position is read before the card enters the trick. Position 1 means the card leads, so the
  // leader and the led group are shown.
  const int position = TrickPosition(state);
  PutCardInTrick(state, card);
  if (position == 1) {
    screen.StatusPanels[1] = Prefixed(kLeaderPrefix, state.Leader);
    ShowLedGroup(kLedGroupChars);
  }
  // The hand closes up by moving the last live card into the played slot. With 5 cards, playing
  // slot 2 moves the card in slot 5 to slot 2.
  if (slot != state.CardsLeft)
    state.Hands[kHumanSeat][slot] = state.Hands[kHumanSeat][state.CardsLeft];
  screen.UpdateHumanHand(state, state.CardsLeft);
}

// The slot of the human's live card, or of his first legal card when he does not hold
// it (a chooser that answered wrongly still leaves a sound hand).
int PlayTable::HumanSlotOf(Card card) {
  for (int slot = 1; slot <= state.CardsLeft; ++slot)
    if (state.Hands[kHumanSeat][slot] == card) return slot;
  assert(false && "the card played for the human is in his hand");
  // This fallback is reached only in builds without asserts. If no legal card is found, the last
  // live slot is used.
  for (int slot = 1; slot <= state.CardsLeft; ++slot)
    if (IsLegalCard(state, state.Hands[kHumanSeat][slot])) return slot;
  return state.CardsLeft;
}

void PlayTable::PlayToTrick(Card card) {
  const Seat seat = state.CurrentSeat;
  const int position = TrickPosition(state);
  // The legality verdict is taken before the card is played, as PlayObserver::CardPlayed requires.
  const bool legal = IsLegalCard(state, card);
  log.AddPlay(seat, card);
  if (seat == kHumanSeat) {
    PlaceHumanCard(HumanSlotOf(card));
  } else {
    // A chooser's card the seat does not hold would go into the trick all the same and
    // leave its hand as it was (the Release build's repair); the Debug build stops.
    assert(HandHolds(state, seat, card) && "a computer seat plays a card it holds");
    PutCardInTrick(state, card);
    if (position == 1) {
      screen.StatusPanels[1] = Prefixed(kLeaderPrefix, state.Leader);
      ShowLedGroup(kLedGroupChars);
    }
    screen.ShowTrickCard(seat, card);
    RemovePlayedCard(state, card);
  }
  if (observer) observer->CardPlayed(state, seat, position, state.TrickCards[position], legal);
  // The fourth card completes the trick, and collecting it hands control to ClearTimer.
  if (position == 4) CollectTrick();
}

void PlayTable::CollectTrick() {
  // Timer1 stops so that no move falls into the full trick.
  timers.Timer1.Stop();
  TableScreen::TrickView last;
  // Trick positions are mapped to seats from the trick's leader before the trick is collected.
  for (int position = 1; position <= kSeats; ++position)
    last.Cards[SeatAtPosition(state.Leader, position)] = state.TrickCards[position];
  const TrickResult result = CollectTrickState(state);
  last.Taker = result.Winner;
  screen.LastTrick = last;
  screen.StatusPanels[3] = Prefixed(kWinnerPrefix, result.Winner);
  if (state.PictureChange && result.Winner != kHumanSeat)
    screen.ShowPlayerPicture(result.Winner, outcome.SeatPlayers[result.Winner], random);
  // Only the winning side's score label changes.
  if (IsTeam13(result.Winner))
    screen.Score1 = std::to_string(state.DealPoints13);
  else
    screen.Score2 = std::to_string(state.DealPoints24);
  if (observer) observer->TrickCollected(state, result);
  Enable(timers.ClearTimer);
}

void PlayTable::Timer1Timer() {
  if (closed) return;
  // The checks run in this order: a pending Esc saves and leaves; a pause stops Timer1 until F12
  // calls ResumeMoves; a shown last trick parks the move in moveWaiting until ToggleLastTrick
  // closes the view.
  if (state.QuitRequested) {
    timers.Timer1.Stop();
    SaveGameAndLeave();
    return;
  }
  if (state.Paused) {
    timers.Timer1.Stop();
    ui.ScreenChanged();
    return;
  }
  if (screen.LastTrickShown) {
    timers.Timer1.Stop();
    moveWaiting = true;
    return;
  }
  const Seat seat = state.CurrentSeat;
  // Seats 1 and 2 announce the seat after them. When seat 3 has played, HumanTurn writes the
  // human's own panel.
  if (seat == 1 || seat == 2) screen.StatusPanels[3] = Prefixed(kNextPrefix, NextSeat(seat));
  // The position is read before the card is played. At position 4 the trick has been collected, so
  // no turn is handed on here.
  const int position = TrickPosition(state);
  PlayToTrick(ComputerCard(seat));
  if (seat != kHumanSeat) {
    state.CurrentSeat = NextSeat(seat);
    if (state.CurrentSeat == kHumanSeat && position < 4) HumanTurn();
  } else if (position < 4) {
    // This branch is reached only when the human's forced card was played by Timer1, and seat 1
    // plays next.
    state.CurrentSeat = 1;
    screen.StatusPanels[3] = Prefixed(kNextPrefix, 1);
  }
  if (position < 4) PrepareStrongMove();
  if (!closed) ui.ScreenChanged();
}

void PlayTable::ClearTimerTimer() {
  if (closed) return;
  // ClearTimer fires once per trick. If no cards are left, the deal ends; otherwise the trick's
  // taker, now in Leader, leads.
  timers.ClearTimer.Stop();
  screen.ClearTrickArea();
  if (state.CardsLeft == 0) {
    EndOfDeal();
  } else {
    screen.StatusPanels[1] = Prefixed(kLeaderPrefix, state.Leader);
    screen.StatusPanels[2].clear();
    screen.StatusPanels[3].clear();
    state.CurrentSeat = state.Leader;
    StartTurn();
  }
  if (!closed) ui.ScreenChanged();
}

void PlayTable::NewGameTimerTimer() {
  if (closed) return;
  timers.NewGameTimer.Stop();
  screen.ResetHandImages();
  Deal();
  if (!closed) ui.ScreenChanged();
}

void PlayTable::ImageClick(int slot) {
  // A click counts only when input is unlocked, the slot holds a live card, and that card is
  // visible and unmarked. Input is locked at once, so a second click is ignored.
  if (closed || state.InputLocked || slot < 1 || slot > state.CardsLeft) return;
  if (!screen.Images[slot].Visible || screen.Images[slot].Marked) return;
  if (screen.LastTrickShown) ToggleLastTrick();
  screen.Notice.clear();
  state.InputLocked = 1;
  ui.HidePointer();
  const int position = TrickPosition(state);
  const Card card = state.Hands[kHumanSeat][slot];
  const bool legal = IsLegalCard(state, card);
  log.AddPlay(kHumanSeat, card);
  PlaceHumanCard(slot);
  if (observer) observer->CardPlayed(state, kHumanSeat, position, card, legal);
  // As in Timer1Timer, a fourth card collects the trick. Otherwise seat 1 is next and Timer1
  // drives its move.
  if (position == 4) {
    CollectTrick();
  } else {
    state.CurrentSeat = 1;
    screen.StatusPanels[3] = Prefixed(kNextPrefix, 1);
    Enable(timers.Timer1);
    PrepareStrongMove();
  }
  ui.ScreenChanged();
}

void PlayTable::KeyDown(PlayKey key) {
  if (closed) return;
  switch (key) {
    case PlayKey::Escape:
      if (screen.LastTrickShown) ToggleLastTrick();
      // Esc saves at once only on the human's turn. Otherwise the request waits for the next
      // Timer1 tick or HumanTurn, and a pause is lifted so that tick comes.
      state.QuitRequested = 1;
      if (state.Paused) {
        state.Paused = 0;
        ResumeMoves();
      }
      if (state.InputLocked == 0) SaveGameAndLeave();
      break;
    case PlayKey::F12:
      // F12 pauses only while input is locked, which is during computer moves. Resuming restarts
      // moves only if it is not the human's turn.
      if (state.Paused) {
        state.Paused = 0;
        screen.StatusPanels[3] = Text(kTextPlayGoesOn);
        if (state.InputLocked) ResumeMoves();
      } else if (state.InputLocked) {
        state.Paused = 1;
        screen.StatusPanels[3] = Text(kTextPaused);
      }
      break;
    case PlayKey::F1:
      ui.ShowHelp("Intro");
      break;
  }
  if (!closed) ui.ScreenChanged();
}

Seat PlayTable::TurnSeat() const {
  // The order matters: a paused or parked computer move still shows its seat, while a clearing
  // trick or a redeal shows none.
  if (closed || !activated) return 0;
  if (timers.ClearTimer.IsActive() || timers.NewGameTimer.IsActive()) return 0;
  if (state.InputLocked == 0) return kHumanSeat;
  if (timers.Timer1.IsActive() || state.Paused || moveWaiting) return state.CurrentSeat;
  return 0;
}

void PlayTable::ToggleLastTrick() {
  if (closed) return;
  if (screen.LastTrickShown) {
    screen.LastTrickShown = false;
    screen.Notice.clear();
    if (moveWaiting) {
      moveWaiting = false;
      // A move that fell due while the view was open is resumed here, unless the table is paused,
      // in which case F12 resumes it.
      if (!state.Paused) ResumeMoves();
    }
  } else if (screen.LastTrick.Taker == 0) {
    screen.Notice = Text(kTextNoTrickYet);
  } else {
    screen.LastTrickShown = true;
    screen.Notice = FillText(Text(kTextLastTrickTaker), {Name(screen.LastTrick.Taker)});
  }
  ui.ScreenChanged();
}

std::string PlayTable::BlockReason(int slot) const {
  if (closed || state.InputLocked || slot < 1 || slot > state.CardsLeft) return std::string();
  const Card card = state.Hands[kHumanSeat][slot];
  switch (WhyNotLegal(state, kHumanSeat, TrickPosition(state), card)) {
    case CardBlock::MustFollow:
      // Trumps have their own text. Led suits 1..3 map to kTextMustFollowFirst + 0..2.
      return Text(state.LedGroup == kTrumpGroup ? kTextMustPlayTrump
                                                : kTextMustFollowFirst + state.LedGroup - 1);
    case CardBlock::NoTrumpLead:
      return Text(kTextNoTrumpLead);
    case CardBlock::None:
    case CardBlock::NotHeld:
      break;
  }
  return std::string();
}

void PlayTable::ExplainBlocked(int slot) {
  const std::string reason = BlockReason(slot);
  if (reason.empty()) return;
  screen.Notice = reason;
  ui.ScreenChanged();
}

void PlayTable::ClearNotice() {
  // The notice that names the last trick's taker stays while the trick is shown.
  if (screen.LastTrickShown || screen.Notice.empty()) return;
  screen.Notice.clear();
  ui.ScreenChanged();
}

CloseAnswer PlayTable::CloseQuery() {
  // OpenTable sets the guard, so the close box is refused and the human is told to leave with Esc.
  if (!state.CloseGuard) return CloseAnswer::Allow;
  screen.StatusPanels[3] = Text(kTextLeaveWithEsc);
  ui.ScreenChanged();
  return CloseAnswer::Refuse;
}

}  // namespace orv
