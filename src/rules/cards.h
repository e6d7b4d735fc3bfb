// Card numbers, groups, seats and teams: the vocabulary of the whole game.
//
// A card is a number 1..32; within a group a lower number is the stronger card.
//   1..4   queens (trumps)      5..8   jacks (trumps)     9..14  trump suit A 10 K 9 8 7
//   15..20 plain suit 1         21..26 plain suit 2      27..32 plain suit 3
// 0 means "no card"; 33 is what SortHand leaves in the last slot when a hand briefly
// holds a card twice (see SortHand).
#pragma once

#include <cstdint>

namespace orv {

using Card = std::uint8_t;
using Seat = std::uint8_t;

constexpr Card kNoCard = 0;
constexpr Card kSortedOut = 33;  // "no card" written by SortHand for a duplicate
constexpr int kDeckSize = 32;
constexpr int kSeats = 4;
constexpr int kHandSize = 8;
constexpr Seat kHumanSeat = 4;
constexpr int kTrumpGroup = 0;
constexpr int kGroups = 4;
constexpr int kDeckPoints = 120;

// Group 0..3 of a card 1..32.
constexpr int CardGroup(Card card) {
  if (card <= 14) return 0;
  if (card <= 20) return 1;
  if (card <= 26) return 2;
  return 3;
}

constexpr bool IsTrump(Card card) {
  return card >= 1 && card <= 14;
}

// Card points: queens 3, jacks 2, aces 11, tens 10, kings 4, the rest 0 (and 0 for card 0).
constexpr int CardPoints(Card card) {
  if (card == 0 || card > 32) return 0;
  if (card <= 4) return 3;
  if (card <= 8) return 2;
  // From 9 on every group runs ace, ten, king, nine, eight, seven.
  const int rank = card <= 14 ? card - 9 : (card - 15) % 6;
  constexpr int kRankPoints[6] = {11, 10, 4, 0, 0, 0};
  return kRankPoints[rank];
}

// The strongest card of a plain group 1..3 (its ace); the weakest is six cards on.
constexpr Card GroupFirstCard(int group) {
  return group == 0 ? 1 : Card(15 + 6 * (group - 1));
}
constexpr Card GroupLastCard(int group) {
  return group == 0 ? 14 : Card(20 + 6 * (group - 1));
}

// Play passes from seat s to s+1, and from 4 back to 1.
constexpr Seat NextSeat(Seat s) {
  return Seat(s % 4 + 1);
}
constexpr Seat PartnerOf(Seat s) {
  return Seat((s + 1) % 4 + 1);
}
constexpr bool IsTeam13(Seat s) {
  return s == 1 || s == 3;
}

}  // namespace orv
