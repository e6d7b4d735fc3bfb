// The deal with its throw-ins and single-trump exchanges, and the scoring between deals.
#include <bitset>

#include "match/deal_file.h"
#include "match/play_table.h"
#include "match/result_texts.h"
#include "players/choosers.h"
#include "rules/scoring.h"

namespace orv {
namespace {

constexpr int kMinHandPoints = 12;
constexpr int kMatchLost = 5;  // more penalty points than this lose the match

}  // namespace

void PlayTable::WriteLeaderPanels() {
  screen.StatusPanels[0] = std::to_string(state.Leader);
  screen.StatusPanels[1] = Prefixed(kLeaderPrefix, state.Leader);
}

void PlayTable::StartNewGame() {
  state.BestOutstanding = 1;
  random.Reseed();
  state.Leader = Seat(1 + random.Next(kSeats));
  WriteLeaderPanels();
  state.OpeningTeam13 = IsTeam13(state.Leader) ? 1 : 0;
  state.CardsLeft = kHandSize;
  Deal();
}

void PlayTable::Deal() {
  screen.LastTrick = {};
  screen.LastTrickShown = false;
  screen.Notice.clear();
  moveWaiting = false;
  screen.Score1 = std::to_string(0);
  screen.Score2 = std::to_string(0);
  state.CurrentSeat = state.Leader;
  if (Replaying()) {
    DealReplayHands();
  } else {
    random.Reseed();
    std::bitset<kDeckSize + 1> dealt;
    for (int k = 0; k < kDeckSize; ++k) {
      Card card;
      do {
        card = Card(1 + random.Next(kDeckSize));
      } while (dealt[card]);
      dealt[card] = true;
      state.Hands[k % 4 + 1][k / 4 + 1] = card;
    }
  }
  for (Seat seat = 1; seat <= kSeats; ++seat) CountGroups(state, seat);
  for (Seat seat = 1; seat <= kSeats; ++seat) SortHand(state, seat);
  if (state.GroupCount[kTrumpGroup][2] != 1 && state.GroupCount[kTrumpGroup][4] != 1)
    screen.LayOutHand(state);
  for (int slot = 1; slot <= kHandSize; ++slot)
    screen.ShowCard(state.Hands[kHumanSeat][slot], slot);
  log.Begin(state);
  if (strong) log.RuleSeats = strong->RuleSeats();
  if (observer) observer->Dealt(state);
  // A deal played again keeps its hands: they were played once already.
  for (Seat seat = 1; seat <= kSeats && !Replaying(); ++seat) {
    if (!CheckRedeal(seat)) {
      Enable(timers.NewGameTimer);
      return;
    }
  }
  TryExchange(1, 3);
  TryExchange(2, 4);
  TryExchange(3, 1);
  TryExchange(4, 2);
  log.HandsReady(state);
  StartTurn();
}

bool PlayTable::CheckRedeal(Seat seat) {
  LoadWorkHand(state, seat);
  const auto& hand = state.WorkHand;
  int points = 0;
  for (int slot = 1; slot <= kHandSize && points < kMinHandPoints; ++slot)
    points += CardPoints(hand[slot]);
  auto throwIn = [&](ThrowInReason reason) {
    ShowHand(int(reason), seat);
    if (observer) observer->ThrownIn(state, seat, reason);
    return false;
  };
  if (points < kMinHandPoints) {
    if (seat != kHumanSeat) {
      // A weak hand is kept when it holds four trumps, the best queen or three queens.
      if (hand[4] > 14 && hand[1] != 1 && hand[3] > 4) return throwIn(ThrowInReason::TooFewPoints);
    } else {
      const WeakHandQuestion question{Text(kTextMessageTitle), Text(kTextWeakHand1),
                                      Text(kTextWeakHand2), Text(kTextFirstYes),
                                      Text(kTextKeepCards)};
      ui.ScreenChanged();
      if (ui.AskWeakHand(question) != WeakHandAnswer::Keep)
        return throwIn(ThrowInReason::TooFewPoints);
    }
  }
  if (hand[4] == 4) return throwIn(ThrowInReason::FourQueens);
  if (hand[8] < 15) return throwIn(ThrowInReason::EightTrumps);
  return true;
}

void PlayTable::ShowHand(int textId, Seat seat) {
  CardDialogRequest request;
  request.ViewOnly = true;
  request.Caption = Text(kTextCardsInHand);
  request.PlayerName = Name(seat);
  request.Verb =
      Text(textId == int(ThrowInReason::TooFewPoints) ? kTextAsksForNewDeal : kTextThrowsCardsIn);
  request.What = Text(textId);
  request.Ok = Text(kTextDealAgain);
  for (int slot = 1; slot <= kHandSize; ++slot) request.Cards[slot] = state.Hands[seat][slot];
  ui.ScreenChanged();
  ui.ShowCardDialog(request);
}

void PlayTable::TryExchange(Seat giver, Seat receiver) {
  if (state.GroupCount[kTrumpGroup][giver] != 1) return;
  const auto& g = state.Hands[giver];
  const auto& r = state.Hands[receiver];
  // The sum is 10 only for the four queens: a receiver that would hold them all keeps
  // its hand as it is.
  const bool fourQueens = g[1] + r[1] + r[2] + r[3] == 10;
  if (state.GroupCount[kTrumpGroup][receiver] != 7 && !fourQueens) {
    PassSingleTrump(giver, receiver);
    if (observer) observer->Exchanged(state, giver, receiver);
  } else if (giver == 2 || giver == kHumanSeat) {
    screen.LayOutHand(state);
  }
}

void PlayTable::PassSingleTrump(Seat giver, Seat receiver) {
  ui.ScreenChanged();
  ui.ShowMessageDialog(Name(giver), Text(kTextPassesSingleTrump));
  int slot = 0;
  if (receiver == kHumanSeat) {
    slot = HumanChoosesCardToGive(state.Hands[giver][1]);
  } else {
    const Card given = ComputerGivesBack(giver, receiver);
    for (int s = 1; s <= kHandSize && slot == 0; ++s)
      if (state.Hands[receiver][s] == given && !IsTrump(given)) slot = s;
    // A chooser that named no plain card of the hand: its last plain card.
    for (int s = kHandSize; s >= 1 && slot == 0; --s)
      if (!IsTrump(state.Hands[receiver][s])) slot = s;
  }
  if (receiver == kHumanSeat) RecordedReturn(giver, receiver);  // his choice is his again
  const Card trump = state.Hands[giver][1];
  const Card chosen = state.Hands[receiver][slot];
  state.Hands[receiver][slot] = trump;
  state.Hands[giver][1] = chosen;
  log.AddExchange(giver, receiver, trump, chosen);
  SortHand(state, giver);
  SortHand(state, receiver);
  --state.GroupCount[kTrumpGroup][giver];
  ++state.GroupCount[kTrumpGroup][receiver];
  --state.GroupCount[CardGroup(chosen)][receiver];
  ++state.GroupCount[CardGroup(chosen)][giver];
  if (giver == kHumanSeat || receiver == kHumanSeat) ShowHumanHand();
}

// The card a computer seat gives back for the trump: in a deal played again, what it gave
// the first time; otherwise what its kind of player (strong or the rule list) chooses.
Card PlayTable::ComputerGivesBack(Seat giver, Seat receiver) {
  if (const Card recorded = RecordedReturn(giver, receiver); recorded != kNoCard) return recorded;
  if (strong && strong->IsStrong(receiver)) {
    CardSet hand = 0;
    for (int s = 1; s <= kHandSize; ++s) hand |= CardBit(state.Hands[receiver][s]);
    return strong->GiveBack(receiver, hand, state.Hands[giver][1], state.Leader,
                            state.OpeningTeam13, StrongSeed());
  }
  return CardToGive(state, receiver, true, random);
}

// The card dialog in choice mode, shown again until a card that is not a trump is
// chosen; returns its slot.
int PlayTable::HumanChoosesCardToGive(Card received) {
  const int trumps = state.GroupCount[kTrumpGroup][kHumanSeat];
  CardDialogRequest request;
  request.ViewOnly = false;
  request.Caption = Text(kTextCardsInHand);
  request.PlayerName = Name(kHumanSeat);
  request.Verb = Text(kTextGetsPartnersTrump);
  request.VerbSteel = true;
  request.What = Text(kTextGiveBackPlainCard);
  const ResultTexts words(setup.Texts);
  request.Note = FillText(words.Text(kTextYouReceive), {words.CardName(received)});
  for (int slot = 1; slot <= kHandSize; ++slot) {
    request.Cards[slot] = state.Hands[kHumanSeat][slot];
    request.SeeThrough[slot] = slot <= trumps;
  }
  for (;;) {
    ui.ScreenChanged();
    const int slot = ui.ShowCardDialog(request);
    if (slot > trumps && slot <= kHandSize) return slot;
    // A trump was clicked (or none): the dialog opens again saying why.
    if (slot >= 1) request.Note = words.Text(kTextTrumpNotGiven);
  }
}

void PlayTable::ShowHumanHand() {
  screen.LayOutHand(state);
  for (int slot = 1; slot <= state.CardsLeft; ++slot)
    screen.ShowCard(state.Hands[kHumanSeat][slot], slot);
}

bool PlayTable::ScoreDeal() {
  const DealPenalties penalties = PenaltiesForDeal(state.DealPoints13);
  state.Penalty13 = std::uint8_t(state.Penalty13 + penalties.Team13);
  state.Penalty24 = std::uint8_t(state.Penalty24 + penalties.Team24);
  ++dealsPlayed;
  screen.ShowPenalties(state.Penalty13, state.Penalty24);
  const ResultTexts words(setup.Texts);
  result = DealResultMessage();
  result.Details.push_back(words.DealLine(state.DealPoints24, state.DealPoints13, penalties.Team24,
                                          penalties.Team13, state.Penalty24, state.Penalty13));
  result.Review = true;  // a continued deal too, from where it was continued
  if (log.FromStart) playedDeals.push_back(log);
  if (state.Penalty13 <= kMatchLost && state.Penalty24 <= kMatchLost) return false;
  const bool humanTeamWon = state.Penalty13 > kMatchLost;
  outcome.Finished = MatchResult{humanTeamWon, humanTeamWon ? state.Penalty24 : state.Penalty13,
                                 state.Penalty13, state.Penalty24, dealsPlayed};
  result.Line1 = setup.Texts.Common(kTextGameOver);
  result.Details.push_back(
      words.MatchLine(humanTeamWon, Name(2), Name(1), Name(3), state.Penalty24, state.Penalty13));
  if (result.Review) result.Details.push_back(words.Text(kTextReviewKey));
  ui.ScreenChanged();
  ui.ShowDealResult(result);
  return true;
}

Seat PlayTable::FirstLeaderFromPanel() const {
  const std::string& panel = screen.StatusPanels[0];
  if (panel.size() == 1 && panel[0] >= '1' && panel[0] <= '4') return Seat(panel[0] - '0');
  return 1;
}

void PlayTable::EndOfDeal() {
  const Seat firstLeader = FirstLeaderFromPanel();
  for (auto& panel : screen.StatusPanels) panel.clear();
  ui.ShowPointer();
  state.CardsLeft = kHandSize;
  if (Replaying()) return EndOfReplayDeal();
  const bool matchOver = ScoreDeal();
  if (observer) observer->DealScored(state, matchOver);
  if (matchOver) {
    state.CloseGuard = 0;
    Finish();
    return;
  }
  random.Reseed();
  // The remarks hold both languages already: they are used without the offset.
  const int remark = setup.Texts.Lang() == Language::Russian
                         ? kTextFirstRussianRemark + random.Next(kRussianRemarks)
                         : kTextFirstEnglishRemark + random.Next(kEnglishRemarks);
  result.Line1 = setup.Texts.Common(remark);
  if (result.Review) result.Details.push_back(ResultTexts(setup.Texts).Text(kTextReviewKey));
  ui.ScreenChanged();
  ui.ShowDealResult(result);
  StartNextDeal(firstLeader);
}

void PlayTable::StartNextDeal(Seat firstLeader) {
  state.Leader = NextSeat(firstLeader);
  state.BestOutstanding = 1;
  state.OpeningTeam13 ^= 1;
  state.DealPoints13 = 0;
  state.DealPoints24 = 0;
  screen.ResetHandImages();
  for (int slot = 1; slot <= kHandSize; ++slot) {
    screen.Images[slot].Marked = false;
    screen.Images[slot].Visible = true;
  }
  WriteLeaderPanels();
  Deal();
}

// A deal played again: its first leader, then its hands as dealt.
void PlayTable::StartReplayDeal() {
  const DealLog& deal = setup.Replay[replayNext];
  replayExchange = 0;
  state.Leader = deal.FirstLeader;
  state.OpeningTeam13 = IsTeam13(state.Leader) ? 1 : 0;
  state.BestOutstanding = 1;
  state.CardsLeft = kHandSize;
  state.DealPoints13 = 0;
  state.DealPoints24 = 0;
  WriteLeaderPanels();
  Deal();
}

void PlayTable::DealReplayHands() {
  const auto dealt = DealtHands(setup.Replay[replayNext]);
  for (Seat seat = 1; seat <= kSeats; ++seat) {
    int slot = 0;
    for (Card card = 1; card <= kDeckSize && slot < kHandSize; ++card)
      if (dealt[seat] & CardBit(card)) state.Hands[seat][++slot] = card;
  }
}

// The card the receiver gave back in this exchange the first time, when the exchanges
// have gone as they did and it still holds that card as a plain one; kNoCard otherwise.
// Each exchange takes its record's place, whoever chooses.
Card PlayTable::RecordedReturn(Seat giver, Seat receiver) {
  if (!Replaying()) return kNoCard;
  const auto& recorded = setup.Replay[replayNext].Exchanges;
  if (replayExchange >= recorded.size()) return kNoCard;
  const DealLog::Exchange& e = recorded[replayExchange];
  if (e.Giver != giver || e.Receiver != receiver) return kNoCard;
  ++replayExchange;
  return !IsTrump(e.Returned) && HandHolds(state, receiver, e.Returned) ? e.Returned : kNoCard;
}

// The end of a deal played again: its result (not added to the match score), then the
// next deal to play again or the table closes.
void PlayTable::EndOfReplayDeal() {
  const DealPenalties penalties = PenaltiesForDeal(state.DealPoints13);
  const ResultTexts words(setup.Texts);
  result = DealResultMessage();
  result.Line1 = Text(kTextReplayOver);
  result.Details.push_back(words.DealLine(state.DealPoints24, state.DealPoints13, penalties.Team24,
                                          penalties.Team13, penalties.Team24, penalties.Team13));
  result.Review = log.FromStart;
  if (log.FromStart) playedDeals.push_back(log);
  if (result.Review) result.Details.push_back(words.Text(kTextReviewKey));
  ui.ScreenChanged();
  ui.ShowDealResult(result);
  if (closed) return;
  if (++replayNext < setup.Replay.size()) {
    screen.ResetHandImages();
    for (int slot = 1; slot <= kHandSize; ++slot) {
      screen.Images[slot].Marked = false;
      screen.Images[slot].Visible = true;
    }
    return StartReplayDeal();
  }
  state.CloseGuard = 0;
  Finish();
}

}  // namespace orv
