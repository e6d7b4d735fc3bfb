/*
 * Holds what the game table shows and works out where the human's hand pictures stand. Hand images
 * first go to base places kHandStep apart, starting at HandLeft's edge; LayOutHand then moves them
 * in kGroupShift steps so that each suit group closes up. UpdateHumanHand runs the whole sequence
 * after a card is played: clear the marks, hide the last image, recount and sort the hand, lay it
 * out and show it.
 */
#include "match/table_screen.h"

#include <cassert>

namespace orv {
namespace {

// Index 0 is never read, since HandLeft clamps the count to at least 1. Eight cards put Image1 at
// 24 and Image8 at 24 + 89*7 = 647.
constexpr int kHandLeft[9] = {0, 336, 292, 247, 202, 158, 113, 69, 24};  // L(m) by m

// The left edge of Score13Down / Score24Down for 0..7 penalty points.
constexpr int kLower13Left[8] = {17, 49, 77, 17, 49, 77, 120, 120};
constexpr int kLower24Left[8] = {628, 596, 568, 628, 596, 568, 525, 525};

}  // namespace

// All eight images start at their base places, and both penalties start at zero, so both upper
// score cards show the back.
TableScreen::TableScreen() {
  ResetHandImages();
  ShowPenalties(0, 0);
}

int TableScreen::HandLeft(int cards) {
  if (cards < 1) cards = 1;
  if (cards > kHandSize) cards = kHandSize;
  return kHandLeft[cards];
}

void TableScreen::ShowCard(int number, int place) {
  if (place >= 1 && place <= kHandSize) {
    Images[place].Picture = Card(number);
    return;
  }
  // The score cards only change their picture number here; their left edges stay where
  // ShowPenalties put them.
  switch (place) {
    case 61:
      Score13Up.Picture = number;
      break;
    case 62:
      Score24Up.Picture = number;
      break;
    case 63:
      Score13Down.Picture = number;
      break;
    case 64:
      Score24Down.Picture = number;
      break;
    default:
      break;
  }
}

void TableScreen::ShowTrickCard(Seat seat, Card card) {
  assert(seat >= 1 && seat <= kSeats && TrickArea[seat] == kNoCard &&
         "each seat's trick cell is filled once a trick, in turn");
  // Release builds drop the assert, but the bounds check still keeps the index inside the array.
  if (seat >= 1 && seat <= kSeats) TrickArea[seat] = card;
}

void TableScreen::ClearTrickArea() {
  TrickArea.fill(kNoCard);
}

void TableScreen::ResetHandImages() {
  PlaceHandImages(kHandSize);
}

void TableScreen::PlaceHandImages(int cards) {
  const int left = HandLeft(cards);
  for (int k = 1; k <= cards && k <= kHandSize; ++k) Images[k].Left = left + kHandStep * (k - 1);
}

void TableScreen::LayOutHand(int trumps, int suit1, int suit2, int suit3) {
  const int n = trumps + suit1 + suit2 + suit3;
  if (n < 1 || n > kHandSize) return;
  PlaceHandImages(n);
  // Moving image k by d steps to the left; a negative d moves it to the right.
  auto shift = [this](int k, int d) {
    if (k >= 1 && k <= kHandSize) Images[k].Left -= kGroupShift * d;
  };
  // One or two cards, or a hand of trumps only, stay at their base places. Otherwise trump image
  // j+1 moves j steps left, so three trumps in eight cards go from 24, 113, 202 to 24, 97, 170.
  if (n < 3 || n == trumps) return;
  for (int j = 1; j <= trumps - 1; ++j) shift(j + 1, j);

  if (n == suit1) return;
  if (suit1 == 1 && suit2 + suit3 > 2) shift(n - suit2 - suit3, 2 - suit2 - suit3);
  if (suit1 >= 2 && suit1 <= 6) {
    // Each card of the group moves right by fewer steps the further right it lies, so every gap
    // shrinks by one step. The second loop then shifts the whole group right.
    for (int j = suit1 - 1; j >= 1; --j) shift(n - suit3 - suit2 - j, -j);
    if (suit2 + suit3 > 2)
      for (int j = suit1; j >= 1; --j) shift(n + 1 - suit3 - suit2 - j, 2 - suit2 - suit3);
  }

  if (n == suit2) return;
  if (suit2 == 1 && suit3 > 1) shift(n - suit3, 1 - suit3);
  if (suit2 >= 2 && suit2 <= 6) {
    for (int j = suit2 - 1; j >= 1; --j) shift(n - suit3 - j, -j);
    if (suit3 > 1)
      for (int j = suit2; j >= 1; --j) shift(n + 1 - suit3 - j, 1 - suit3);
  }

  if (suit3 == n || suit3 <= 1) return;
  for (int j = suit3 - 1; j >= 1; --j) shift(n - j, -j);
}

void TableScreen::LayOutHand(const TableState& t) {
  LayOutHand(t.GroupCount[0][kHumanSeat], t.GroupCount[1][kHumanSeat], t.GroupCount[2][kHumanSeat],
             t.GroupCount[3][kHumanSeat]);
}

void TableScreen::ClearMarks(int n) {
  // Image n is left alone because UpdateHumanHand hides it right after.
  for (int k = 1; k < n && k <= kHandSize; ++k) Images[k].Marked = false;
}

void TableScreen::UpdateHumanHand(TableState& t, int cardsBefore) {
  // A restored game calls this with one card more than the human holds, which is nine
  // for a full hand: there is no ninth image to hide then.
  if (cardsBefore < 1 || cardsBefore > kHandSize + 1) return;
  // With eight cards before, Image8 is hidden, and the other seven are placed, counted and sorted
  // as a seven-card hand.
  ClearMarks(cardsBefore);
  if (cardsBefore <= kHandSize) Images[cardsBefore].Visible = false;
  const int m = cardsBefore - 1;
  PlaceHandImages(m);
  // The hand is sorted and counted over its remaining cards while CardsLeft still
  // counts the trick being played.
  const std::uint8_t cardsLeft = t.CardsLeft;
  t.CardsLeft = std::uint8_t(m);
  CountGroups(t, kHumanSeat);
  SortHand(t, kHumanSeat);
  // The restore has to come after both CountGroups and SortHand, since both run on the shortened
  // count.
  t.CardsLeft = cardsLeft;
  LayOutHand(t);
  for (int k = 1; k <= m; ++k) ShowCard(t.Hands[kHumanSeat][k], k);
}

void TableScreen::ShowPenalties(int penalty13, int penalty24) {
  // Only the clamped copies index the lower-edge tables; Penalty13 and Penalty24 keep the values
  // as given. A penalty of 9 puts the lower card at 120 and shows the upper card's face, since 9
  // is at least 3.
  const int p13 = penalty13 < 0 ? 0 : (penalty13 > 7 ? 7 : penalty13);
  const int p24 = penalty24 < 0 ? 0 : (penalty24 > 7 ? 7 : penalty24);
  Penalty13 = penalty13;
  Penalty24 = penalty24;
  Score13Up = {p13 >= 3 ? kScore13Upper : kScoreBack, kScore13Left};
  Score24Up = {p24 >= 3 ? kScore24Upper : kScoreBack, kScore24Left};
  Score13Down = {kScore13Lower, kLower13Left[p13]};
  Score24Down = {kScore24Lower, kLower24Left[p24]};
}

void TableScreen::ShowPlayerPicture(Seat seat, int player, Random& random) {
  if (seat < 1 || seat > 3) return;
  PlayerPicture& picture = Players[seat];
  random.Reseed();
  int variant = 0;
  // Draws repeat until the variant differs from the one shown for that seat.
  do {
    variant = 1 + random.Next(3);
  } while (variant == picture.Variant);
  picture = {player, variant};
}

}  // namespace orv
