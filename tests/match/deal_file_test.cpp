// Deal files: every deal of whole matches written and read back as it was played, and
// the malformed files refused with the line at fault.
#include "match/deal_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "harness/headless_match.h"

namespace orv::test {
namespace {

// Every deal played from its start in a few whole matches, as the table logged them.
std::vector<DealFileEntry> PlayedDeals(unsigned seeds) {
  std::vector<DealFileEntry> deals;
  for (unsigned seed = 1; seed <= seeds; ++seed) {
    // Each seed gives its own repeatable match.
    const auto random = MakeSeededRandom(seed);
    HeadlessMatch match(*random, DefaultMatchSetup());
    match.Ui().KeepLog = false;
    int number = 0;
    match.Ui().OnDealResult = [&](const DealResultMessage&) {
      DealFileEntry entry;
      // The fixed date and names, one of them with quotes, go through writing and reading along
      // with the logs. Slot 0 of Names is left empty and the seats take 1 to 4.
      entry.Date = "2026.12.17";
      entry.Names = {"", "One", "Two \"2\"", "Three", "Human"};
      entry.Number = ++number;
      entry.Log = match.Table().Log();
      // A per-match value in 0 to 120; seed 3 gives 21.
      entry.BestPlay24 = int(seed * 7 % 121);
      // Deals whose log does not run from the start are left out.
      if (entry.Log.FromStart) deals.push_back(entry);
    };
    match.Table().FormActivate();
    match.PlayToEnd();
  }
  return deals;
}

// ASSERT on the two sizes returns from this helper before a loop could index past the shorter
// list.
void ExpectSameDeal(const DealFileEntry& a, const DealFileEntry& b) {
  EXPECT_EQ(a.Date, b.Date);
  EXPECT_EQ(a.Names, b.Names);
  EXPECT_EQ(a.Number, b.Number);
  EXPECT_EQ(a.BestPlay24, b.BestPlay24);
  EXPECT_EQ(a.Log.FirstLeader, b.Log.FirstLeader);
  EXPECT_EQ(a.Log.OpeningTeam13, b.Log.OpeningTeam13);
  EXPECT_EQ(a.Log.StartHands, b.Log.StartHands);
  ASSERT_EQ(a.Log.Exchanges.size(), b.Log.Exchanges.size());
  for (std::size_t i = 0; i < a.Log.Exchanges.size(); ++i) {
    EXPECT_EQ(a.Log.Exchanges[i].Giver, b.Log.Exchanges[i].Giver);
    EXPECT_EQ(a.Log.Exchanges[i].Trump, b.Log.Exchanges[i].Trump);
    EXPECT_EQ(a.Log.Exchanges[i].Returned, b.Log.Exchanges[i].Returned);
  }
  ASSERT_EQ(a.Log.Plays.size(), b.Log.Plays.size());
  for (std::size_t i = 0; i < a.Log.Plays.size(); ++i) {
    EXPECT_EQ(a.Log.Plays[i].PlayedBy, b.Log.Plays[i].PlayedBy);
    EXPECT_EQ(a.Log.Plays[i].Played, b.Log.Plays[i].Played);
  }
}

TEST(DealFile, WholeMatchesComeBackAsPlayed) {
  const std::vector<DealFileEntry> deals = PlayedDeals(3);
  // Three matches must give more than six whole deals and at least one exchange, or the round trip
  // would prove little.
  ASSERT_GT(deals.size(), 6u);
  bool sawExchange = false;
  for (const auto& deal : deals) sawExchange |= !deal.Log.Exchanges.empty();
  EXPECT_TRUE(sawExchange) << "the matches should hold a deal with an exchange";

  const std::string text = WriteDealFile(deals);
  std::vector<DealFileEntry> read;
  DealFileError error;
  ASSERT_TRUE(ReadDealFile(text, read, error)) << DealFileErrorText(error) << "\n" << text;
  ASSERT_EQ(read.size(), deals.size());
  for (std::size_t i = 0; i < deals.size(); ++i) ExpectSameDeal(deals[i], read[i]);
  // Writing what was read must reproduce the same text, so the reader drops nothing that the
  // writer puts out.
  EXPECT_EQ(WriteDealFile(read), text);

  // One deal alone, a partial one (a position to study) and Windows line ends.
  for (std::size_t plays : {std::size_t(0), std::size_t(13), std::size_t(16)}) {
    DealFileEntry part = deals.front();
    part.Log.Plays.resize(plays);
    part.BestPlay24.reset();
    std::string partText = WriteDealFile({part});
    // Puts a carriage return before each line feed. Adding 2 steps over the inserted return and
    // the line feed, so "a\nb\n" becomes "a\r\nb\r\n".
    for (std::size_t at = 0; (at = partText.find('\n', at)) != std::string::npos; at += 2)
      partText.insert(at, "\r");
    ASSERT_TRUE(ReadDealFile(partText, read, error)) << DealFileErrorText(error);
    ASSERT_EQ(read.size(), 1u);
    ExpectSameDeal(part, read.front());
  }
}

// A deal in which seat 2 passes its single trump (card 9) to seat 4 for card 21.
const char* const kGood =
    "% a deal to spoil line by line\n"       // 1
    "[Game \"Orvanel\"]\n"                   // 2
    "[Date \"2026.12.17\"]\n"                // 3
    "[Seat1 \"One\"]\n"                      // 4
    "[FirstLeader \"1\"]\n"                  // 5
    "[Hand1 \"1,2,3,5,15,16,17,27\"]\n"      // 6
    "[Hand2 \"9,18,19,20,22,23,24,25\"]\n"   // 7
    "[Hand3 \"4,6,7,8,10,11,26,28\"]\n"      // 8
    "[Hand4 \"12,13,14,21,29,30,31,32\"]\n"  // 9
    "[Exchange \"2 4 9 21\"]\n"              // 10
    "[Trick1 \"1: 15,18,26,29\"]\n"          // 11
    "[Trick2 \"1: 16,19,28,30\"]\n"          // 12
    "[Result \"35:0\"]\n";                   // 13

TEST(DealFile, MalformedFilesAreRefusedWithTheirLine) {
  std::vector<DealFileEntry> deals;
  DealFileError error;
  // The base file reads with eight plays from two tricks, and seat 4's start hand holds card 9, so
  // start hands are kept as they stand after the exchange.
  ASSERT_TRUE(ReadDealFile(kGood, deals, error)) << DealFileErrorText(error);
  ASSERT_EQ(deals.size(), 1u);
  EXPECT_EQ(deals[0].Log.Plays.size(), 8u);
  EXPECT_EQ(deals[0].Names[1], "One");
  EXPECT_EQ(deals[0].Log.StartHands[4] & CardBit(9), CardBit(9));

  struct Case {
    const char* name;
    int line;         // the line replaced (0: none)
    const char* put;  // its new text ("" removes it)
    int errorLine;
    DealFileProblem problem;
  };
  const Case kCases[] = {
      {"not a tag", 3, "Date 2026.12.17", 3, DealFileProblem::NotATag},
      {"no closing quote", 4, "[Seat1 \"One]", 4, DealFileProblem::NotATag},
      {"another game", 2, "[Game \"Bridge\"]", 2, DealFileProblem::NoDeal},
      {"tag before the game", 1, "[Date \"x\"]", 1, DealFileProblem::NoDeal},
      {"no hand", 8, "", 2, DealFileProblem::Missing},
      {"no first leader", 5, "", 2, DealFileProblem::Missing},
      {"tag twice", 3, "[Hand1 \"1\"]", 6, DealFileProblem::Repeated},
      {"leader out of range", 5, "[FirstLeader \"5\"]", 5, DealFileProblem::BadValue},
      {"card out of range", 9, "[Hand4 \"12,13,14,21,29,30,31,33\"]", 9, DealFileProblem::BadHands},
      {"seven cards", 9, "[Hand4 \"12,13,14,21,29,30,31\"]", 9, DealFileProblem::BadHands},
      {"card held twice", 9, "[Hand4 \"12,13,14,21,29,30,31,1\"]", 9, DealFileProblem::BadHands},
      {"exchange not between partners", 10, "[Exchange \"2 3 9 21\"]", 10,
       DealFileProblem::BadExchange},
      {"exchange of a plain card", 10, "[Exchange \"2 4 18 21\"]", 10,
       DealFileProblem::BadExchange},
      {"card given back not held", 10, "[Exchange \"2 4 9 22\"]", 10, DealFileProblem::BadExchange},
      {"trick out of order", 11, "[Trick3 \"1: 15,18,26,29\"]", 11, DealFileProblem::BadTrick},
      {"wrong leader", 12, "[Trick2 \"2: 19,28,30,16\"]", 12, DealFileProblem::BadTrick},
      {"card of another seat", 11, "[Trick1 \"1: 15,16,26,29\"]", 11, DealFileProblem::IllegalCard},
      {"not following suit", 11, "[Trick1 \"1: 15,22,26,29\"]", 11, DealFileProblem::IllegalCard},
      {"opening side leads a trump", 11, "[Trick1 \"1: 1,18,26,29\"]", 11,
       DealFileProblem::IllegalCard},
      {"trick after a partial one", 11, "[Trick1 \"1: 15,18\"]", 12, DealFileProblem::BadTrick},
      {"wrong result", 13, "[Result \"34:1\"]", 13, DealFileProblem::WrongResult},
      {"result not two numbers", 13, "[Result \"29\"]", 13, DealFileProblem::BadValue},
  };
  for (const Case& c : kCases) {
    std::string text;
    int number = 0;
    std::string_view rest = kGood;
    // Rebuilds kGood line by line, putting c.put in place of line c.line. An empty put leaves a
    // blank line, so the lines after it keep their numbers.
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      const std::string_view line = rest.substr(0, end);
      rest.remove_prefix(end + 1);
      text += ++number == c.line ? std::string(c.put) : std::string(line);
      text += "\n";
    }
    EXPECT_FALSE(ReadDealFile(text, deals, error)) << c.name;
    EXPECT_EQ(error.Line, c.errorLine) << c.name << ": " << DealFileErrorText(error);
    EXPECT_EQ(error.Problem, c.problem) << c.name << ": " << DealFileErrorText(error);
    // A failed read leaves the output list empty.
    EXPECT_TRUE(deals.empty()) << c.name;
  }
  EXPECT_FALSE(ReadDealFile("% nothing but a comment\n\n", deals, error));
  EXPECT_EQ(error.Problem, DealFileProblem::NoDeal);
  EXPECT_EQ(error.Line, 0);
}

// A deal played again: the same hands as dealt and the same first leader, every
// computer exchange as it went, and nothing handed back to the lobby, whether it is
// played out or left with Esc.
TEST(DealFile, ADealPlayedAgainHasItsHandsAndCountsNowhere) {
  std::vector<DealFileEntry> deals = PlayedDeals(1);
  ASSERT_GE(deals.size(), 3u);
  // Replays the first three deals of seed 1.
  deals.resize(3);
  for (const int escapeAt : {0, 5}) {
    // Seed 99 differs from the seed that dealt these deals, so the hands can only come from the
    // replay logs.
    const auto random = MakeSeededRandom(99);
    MatchSetup setup = DefaultMatchSetup();
    for (const auto& deal : deals) setup.Replay.push_back(deal.Log);
    HeadlessMatch match(*random, setup);
    match.Ui().KeepLog = false;
    std::size_t next = 0;
    match.Ui().OnDealResult = [&](const DealResultMessage& message) {
      // An ASSERT failure here returns from the callback only, not from the test.
      ASSERT_LT(next, deals.size());
      const DealLog& again = match.Table().Log();
      const DealLog& first = deals[next++].Log;
      EXPECT_EQ(again.FirstLeader, first.FirstLeader);
      EXPECT_EQ(DealtHands(again), DealtHands(first));
      // The human's choice in an exchange is his again; the computer seats' are as before.
      if (std::none_of(first.Exchanges.begin(), first.Exchanges.end(),
                       [](const auto& e) { return e.Receiver == kHumanSeat; })) {
        EXPECT_EQ(again.StartHands, first.StartHands);
      }
      EXPECT_TRUE(message.Review);
    };
    match.Table().FormActivate();
    // With escapeAt 0 all three deals are played; with 5 the match is left before any deal result
    // arrives.
    ASSERT_TRUE(match.PlayToEnd(10'000'000, escapeAt));
    EXPECT_EQ(next, escapeAt ? 0u : deals.size());
    // The replay hands back neither a finished match nor a saved record, and counts no penalty
    // points.
    EXPECT_FALSE(match.Table().Outcome().Finished.has_value());
    EXPECT_FALSE(match.Table().Outcome().SavedRecord.has_value());
    EXPECT_EQ(match.Table().State().Penalty13 + match.Table().State().Penalty24, 0);
  }
}

}  // namespace
}  // namespace orv::test
