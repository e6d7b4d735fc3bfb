#include <gtest/gtest.h>

#include <cstring>

#include "players/choosers.h"
#include "support/deal_flow.h"

namespace orv {
namespace {

// Every hand holds CardsLeft cards, strictly ascending, counted right by GroupCount.
void ExpectHandsInOrder(const TableState& t) {
  for (Seat s = 1; s <= kSeats; ++s) {
    std::array<int, kGroups> counts{};
    for (int slot = 1; slot <= t.CardsLeft; ++slot) {
      const Card c = t.Hands[s][slot];
      ASSERT_TRUE(c >= 1 && c <= kDeckSize) << "seat " << int(s) << " slot " << slot;
      if (slot > 1) {
        ASSERT_LT(t.Hands[s][slot - 1], c) << "seat " << int(s);
      }
      ++counts[CardGroup(c)];
    }
    for (int g = 0; g < kGroups; ++g) ASSERT_EQ(t.GroupCount[g][s], counts[g]) << "seat " << int(s);
  }
}

bool SameApartFromWorkHand(TableState a, const TableState& b) {
  a.WorkHand = b.WorkHand;
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// Choosers in all four seats over many seeded deals: each card is legal, nothing but
// WorkHand changes while choosing, WorkHand is left holding the seat's hand, and every
// deal ends after eight tricks with its 120 points shared out.
TEST(PlayOut, ChoosersPlayLegalCardsThroughWholeDeals) {
  std::mt19937 shuffle(20261216);
  const auto random = MakeSeededRandom(7);
  int deals = 0;
  for (int attempt = 0; deals < 3000; ++attempt) {
    const auto dealt = test::DealtFrom(shuffle, Seat(attempt % 4 + 1));
    if (!dealt) continue;
    TableState t = *dealt;
    ++deals;
    while (t.CardsLeft > 0) {
      if (TrickPosition(t) == 1) {
        ASSERT_NO_FATAL_FAILURE(ExpectHandsInOrder(t));
      }
      const TableState before = t;
      const Card card = ChooseCard(t, *random);
      ASSERT_TRUE(IsLegalCard(t, card))
          << "deal " << deals << " seat " << int(t.CurrentSeat) << " position " << TrickPosition(t)
          << " card " << int(card);
      ASSERT_TRUE(SameApartFromWorkHand(before, t)) << "deal " << deals;
      for (int slot = 1; slot <= t.CardsLeft; ++slot)
        ASSERT_EQ(t.WorkHand[slot], t.Hands[t.CurrentSeat][slot]);
      PlayInTurn(t, card);
    }
    ASSERT_EQ(t.DealPoints13 + t.DealPoints24, kDeckPoints) << "deal " << deals;
  }
}

}  // namespace
}  // namespace orv
