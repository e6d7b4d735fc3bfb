/*
 * Checks the card tables and the seat arithmetic. It also checks how SortHand and CountGroups
 * treat the marker value 33, and how LanguageTexts picks a noun form for a count, using a stub
 * Texts.
 */
#include <gtest/gtest.h>

#include "rules/language_texts.h"
#include "rules/table_state.h"
#include "rules/text_ids.h"

namespace orv {
namespace {

// Every card from 1 to 32 adds its points, and the total must equal kDeckPoints. Card 0, the
// unused slot 0 of a hand, scores nothing.
TEST(Cards, PointsOfTheDeckAddUpTo120) {
  int sum = 0;
  for (Card c = 1; c <= 32; ++c) sum += CardPoints(c);
  EXPECT_EQ(sum, kDeckPoints);
  EXPECT_EQ(CardPoints(0), 0);
}

TEST(Cards, GroupsAndPointsAtTheirEdges) {
  struct Case {
    Card card;
    int group;
    int points;
  };
  // The cases sit on group boundaries: group 0 runs 1..14, group 1 15..20, group 2 21..26 and
  // group 3 27..32.
  const Case kCases[] = {{1, 0, 3},   {4, 0, 3},  {5, 0, 2},   {8, 0, 2},   {9, 0, 11}, {10, 0, 10},
                         {11, 0, 4},  {14, 0, 0}, {15, 1, 11}, {16, 1, 10}, {17, 1, 4}, {20, 1, 0},
                         {21, 2, 11}, {26, 2, 0}, {27, 3, 11}, {29, 3, 4},  {32, 3, 0}};
  for (const auto& c : kCases) {
    EXPECT_EQ(CardGroup(c.card), c.group) << int(c.card);
    EXPECT_EQ(CardPoints(c.card), c.points) << int(c.card);
  }
}

// Seats run 1..4 and wrap from 4 to 1. Partners sit two apart, and seats 1 and 3 form team 13.
TEST(Cards, SeatsPartnersAndTeams) {
  EXPECT_EQ(NextSeat(4), 1);
  EXPECT_EQ(NextSeat(1), 2);
  EXPECT_EQ(PartnerOf(1), 3);
  EXPECT_EQ(PartnerOf(2), 4);
  EXPECT_EQ(PartnerOf(3), 1);
  EXPECT_EQ(PartnerOf(4), 2);
  EXPECT_TRUE(IsTeam13(3));
  EXPECT_FALSE(IsTeam13(4));
}

// Cards fill slots from 1 upward, slot 0 stays unused, and CardsLeft is the number of cards given.
TableState WithHand(Seat seat, std::initializer_list<Card> cards) {
  TableState t;
  t.CardsLeft = std::uint8_t(cards.size());
  int slot = 1;
  for (Card c : cards) t.Hands[seat][slot++] = c;
  return t;
}

// In {4,18,18,30} the second 18 is dropped, the three remaining cards move up, and the freed last
// slot gets 33.
TEST(HandOps, SortHandOrdersAndMarksADuplicateWith33) {
  struct Case {
    std::vector<Card> in, out;
  };
  const Case kCases[] = {
      {{20, 3, 27, 9, 15, 5, 32, 11}, {3, 5, 9, 11, 15, 20, 27, 32}},
      {{4, 18, 18, 30}, {4, 18, 30, 33}},
      {{7}, {7}},
  };
  for (const auto& c : kCases) {
    TableState t;
    t.CardsLeft = std::uint8_t(c.in.size());
    for (size_t i = 0; i < c.in.size(); ++i) t.Hands[2][i + 1] = c.in[i];
    SortHand(t, 2);
    for (size_t i = 0; i < c.out.size(); ++i) EXPECT_EQ(t.Hands[2][i + 1], c.out[i]) << i;
  }
}

TEST(HandOps, CountGroupsIgnoresTheEmptyMarks) {
  // The hand counts six slots, one of them holding 33. Cards 1 and 14 fall in group 0, 15 in group
  // 1, and 22 and 23 in group 2, while 33 is counted nowhere. Seat 1 is left at zero.
  TableState t = WithHand(3, {1, 14, 15, 22, 23, 33});
  CountGroups(t, 3);
  EXPECT_EQ(t.GroupCount[0][3], 2);
  EXPECT_EQ(t.GroupCount[1][3], 1);
  EXPECT_EQ(t.GroupCount[2][3], 2);
  EXPECT_EQ(t.GroupCount[3][3], 0);
  EXPECT_EQ(t.GroupCount[0][1], 0);
}

}  // namespace
}  // namespace orv

namespace orv {
namespace {

// A number and its noun in the interface's language: English has one form for 1 and one
// for the rest; Russian counts by the last two digits (1, 21, 101 / 2..4, 22 / 5..20, 25).
TEST(LanguageTexts, ANumberTakesTheFormOfItsNoun) {
  // The stub returns the three space-separated noun forms for the point-words id in each language
  // and an empty string for any other id.
  class PointWords : public Texts {
   public:
    std::string LoadText(int id) const override {
      if (id == TextIdIn(Language::Russian, kTextPointWords)) return "очко очка очков";
      if (id == TextIdIn(Language::English, kTextPointWords)) return "point points points";
      return {};
    }
  } words;
  struct Case {
    Language language;
    long long n;
    const char* shown;
  };
  // The number and the noun are joined by a no-break space, U+00A0. In Russian, 11, 12 and 111
  // take the third form although they end in 1 or 2, because their last two digits fall in 5..20.
  const Case kCases[] = {
      {Language::English, 1, "1\u00a0point"},     {Language::English, 0, "0\u00a0points"},
      {Language::English, 21, "21\u00a0points"},  {Language::Russian, 1, "1\u00a0очко"},
      {Language::Russian, 3, "3\u00a0очка"},      {Language::Russian, 5, "5\u00a0очков"},
      {Language::Russian, 11, "11\u00a0очков"},   {Language::Russian, 12, "12\u00a0очков"},
      {Language::Russian, 21, "21\u00a0очко"},    {Language::Russian, 22, "22\u00a0очка"},
      {Language::Russian, 111, "111\u00a0очков"}, {Language::Russian, 0, "0\u00a0очков"},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(LanguageTexts(words, c.language).Count(c.n, kTextPointWords), c.shown) << c.n;
}

}  // namespace
}  // namespace orv
