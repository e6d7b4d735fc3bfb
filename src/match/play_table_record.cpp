// Leaving a match with Esc and continuing it later: the saved-game record the table
// hands back, and the one it is given to continue.
#include "match/game_record.h"
#include "match/play_table.h"

namespace orv {
namespace {

constexpr std::size_t kRestoredLedGroupChars = 15;

}  // namespace

void PlayTable::SaveGameAndLeave() {
  outcome.Finished.reset();
  // A deal played again is kept nowhere.
  if (!Replaying()) outcome.SavedRecord = EncodeGameRecord();
  state.CloseGuard = 0;
  Finish();
}

std::string PlayTable::EncodeGameRecord() const {
  GameRecord r;
  for (Seat seat = 1; seat <= kSeats; ++seat) r.Hands[seat] = state.Hands[seat];
  r.Penalty13 = state.Penalty13;
  r.Penalty24 = state.Penalty24;
  r.DealPoints13 = state.DealPoints13;
  r.DealPoints24 = state.DealPoints24;
  r.CardsLeft = state.CardsLeft;
  r.CurrentSeat = state.CurrentSeat;
  r.Leader = state.Leader;
  const std::string& panel = screen.StatusPanels[0];
  r.FirstLeader = panel.empty() ? ' ' : panel[0];
  for (Seat seat = 1; seat <= 3; ++seat) r.SeatPlayers[seat] = outcome.SeatPlayers[seat];
  const int toPlay = TrickPosition(state);
  for (int position = 1; position < toPlay; ++position)
    r.Trick[position] = state.TrickCards[position];
  for (int group = 0; group < kGroups; ++group)
    for (Seat seat = 1; seat <= 3; ++seat)
      r.GroupCount[group][seat] = state.GroupCount[group][seat];
  // His last live picture is hidden exactly when he has played to this trick.
  const int cardsLeft = state.CardsLeft;
  const bool shown = cardsLeft >= 1 && cardsLeft <= kHandSize && screen.Images[cardsLeft].Visible;
  r.HumanCards = shown ? cardsLeft : cardsLeft - 1;
  return orv::EncodeGameRecord(r);
}

// Restores the saved game of the setup and hands the turn on. A record that is not
// sound is consumed all the same (the lobby has taken it from its player): the human is
// told, and the caller starts a new game.
bool PlayTable::RestoreSavedGame() {
  const std::optional<GameRecord> record = DecodeGameRecord(*setup.SavedRecord);
  if (!record) {
    ui.ShowMessageDialog(Text(kTextSavedGameDamaged1), Text(kTextSavedGameDamaged2));
    return false;
  }
  const GameRecord& r = *record;

  for (Seat seat = 1; seat <= kSeats; ++seat) state.Hands[seat] = r.Hands[seat];
  RestoreHumanHand(r.HumanCards);

  state.Penalty13 = std::uint8_t(r.Penalty13);
  state.Penalty24 = std::uint8_t(r.Penalty24);
  state.CardsLeft = std::uint8_t(r.CardsLeft);
  state.Leader = r.Leader;
  screen.StatusPanels[0] = std::string(1, r.FirstLeader);
  state.OpeningTeam13 = IsTeam13(Seat(r.FirstLeader - '0')) ? 1 : 0;
  for (Seat seat = 1; seat <= 3; ++seat) {
    outcome.SeatPlayers[seat] = std::uint8_t(r.SeatPlayers[seat]);
    ShowPlayerPicture(seat, r.SeatPlayers[seat]);
  }
  RestoreTrick(r);
  screen.ShowPenalties(state.Penalty13, state.Penalty24);
  state.DealPoints13 = std::uint8_t(r.DealPoints13);
  state.DealPoints24 = std::uint8_t(r.DealPoints24);
  screen.Score1 = std::to_string(r.DealPoints13);
  screen.Score2 = std::to_string(r.DealPoints24);
  for (int group = 0; group < kGroups; ++group)
    for (Seat seat = 1; seat <= 3; ++seat)
      state.GroupCount[group][seat] = std::uint8_t(r.GroupCount[group][seat]);
  screen.StatusPanels[1] = Prefixed(kLeaderPrefix, state.Leader);
  SetRestoredBestOutstanding();
  log.BeginRestored(state);
  if (strong) log.RuleSeats = strong->RuleSeats();

  if (state.CurrentSeat != kHumanSeat) {
    Enable(timers.Timer1);
    ui.HidePointer();
  } else {
    HumanTurn();
  }
  return true;
}

// The human's hand of `humanCards` cards, laid out as after his last play.
void PlayTable::RestoreHumanHand(int humanCards) {
  for (int slot = humanCards + 1; slot <= kHandSize; ++slot) screen.Images[slot].Visible = false;
  state.CardsLeft = std::uint8_t(humanCards + 1);
  screen.UpdateHumanHand(state, humanCards + 1);
  for (int slot = 1; slot <= humanCards; ++slot)
    screen.ShowCard(state.Hands[kHumanSeat][slot], slot);
}

// The cards already played to the trick, each at its seat's place.
void PlayTable::RestoreTrick(const GameRecord& r) {
  for (int position = 1; position <= 3; ++position) {
    const Card card = r.Trick[position];
    if (card == kNoCard) continue;
    state.CurrentSeat = SeatAtPosition(state.Leader, position);
    state.TrickCards[position] = card;
    if (position == 1) {
      state.LedGroup = std::uint8_t(CardGroup(card));
      ShowLedGroup(kRestoredLedGroupChars);
    }
    screen.ShowTrickCard(state.CurrentSeat, card);
  }
  state.CurrentSeat = r.CurrentSeat;
}

// Before the trick is complete the cards on the table are still outstanding.
void PlayTable::SetRestoredBestOutstanding() {
  Card best = SmallestLeadingCard(state);
  for (int position = 1; position <= 3; ++position) {
    const Card card = state.TrickCards[position];
    if (card != kNoCard && card < best) best = card;
  }
  state.BestOutstanding = best;
}

}  // namespace orv
