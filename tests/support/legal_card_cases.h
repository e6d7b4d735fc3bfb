// One table of the legal-card rule, run against every part of the program that asks it:
// positions (as `orvanel-tool choose` reads them), the cards the seat to play may play,
// and why each other card of its hand is blocked. A change of the rule that one of them
// misses fails that one's test.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/trick.h"

namespace orv::test {

struct LegalCardCase {
  const char* why;
  std::string position;
  std::vector<Card> legal;              // in card order
  std::map<Card, CardBlock> blocked{};  // the seat's other cards
};

inline const std::vector<LegalCardCase>& LegalCardCases() {
  static const std::vector<LegalCardCase> cases = {
      {"the opening side leads: no trump while it holds a plain card",
       "leader=1 trick= hands=1,9,15,21/2,10,16,22/3,11,17,23/4,12,18,24 opening13=1",
       {15, 21},
       {{1, CardBlock::NoTrumpLead}, {9, CardBlock::NoTrumpLead}}},
      {"the opening side leads holding trumps only",
       "leader=1 trick= hands=1,5,9,10/2,15,16,17/3,21,22,23/4,27,28,29 opening13=1",
       {1, 5, 9, 10}},
      {"the other side leads anything",
       "leader=2 trick= hands=1,9,15,21/2,10,16,22/3,11,17,23/4,12,18,24 opening13=1",
       {2, 10, 16, 22}},
      {"seats 2 and 4 opened the deal",
       "leader=2 trick= hands=1,9,15,21/2,10,16,22/3,11,17,23/4,12,18,24 opening13=0",
       {16, 22},
       {{2, CardBlock::NoTrumpLead}, {10, CardBlock::NoTrumpLead}}},
      {"following: the led group's one card",
       "leader=1 trick=15 hands=1,9,21/2,10,16,22/3,11,17,23/4,12,18,24 opening13=1",
       {16},
       {{2, CardBlock::MustFollow}, {10, CardBlock::MustFollow}, {22, CardBlock::MustFollow}}},
      {"following without the led group: anything",
       "leader=1 trick=27 hands=1,9,21/2,10,16,22/3,11,17,23/4,12,18,24 opening13=1",
       {2, 10, 16, 22}},
      {"a trump led: trumps must follow",
       "leader=1 trick=1 hands=9,15,21/2,10,16,22/3,11,17,23/4,12,18,24 opening13=0",
       {2, 10},
       {{16, CardBlock::MustFollow}, {22, CardBlock::MustFollow}}},
      {"the fourth card of a trick",
       "leader=2 trick=16,17,18 hands=1,9,15,21/2,10,22/3,11,23/4,12,24 opening13=1",
       {15},
       {{1, CardBlock::MustFollow}, {9, CardBlock::MustFollow}, {21, CardBlock::MustFollow}}},
      {"the last card", "leader=1 trick= hands=9/2/3/4 opening13=1", {9}},
  };
  return cases;
}

}  // namespace orv::test
