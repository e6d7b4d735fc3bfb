// Deal files: played deals written as text, one `[Tag "value"]` a line, so that a deal
// can be kept, mailed, solved by the tool and played again. A file holds one deal or a
// whole match, each deal beginning with its [Game "Orvanel"] line:
//
//   [Game "Orvanel"]
//   [Date "2026.12.17"]              the day the match was played
//   [Deal "3"]                       the deal's place in the match
//   [Seat1 "Shakhov"] .. [Seat4 "Ann"]
//   [FirstLeader "2"]                the seat that led the first trick
//   [Hand1 "1,10,13,18,3,26,5,7"]    seats 1..4 as dealt, cards numbered as orvanel-tool
//   [Exchange "2 4 9 21"]            giver, receiver, the single trump, the card given back
//   [Trick1 "2: 21,22,5,23"]         the seat that led, then the cards in the order played
//   [Result "53:67"]                 card points taken, seats 1 and 3 : seats 2 and 4
//   [BestPlay "56:64"]               the same with best play by all from the first lead
//
// Lines starting with % are comments; tags this program does not know are passed over.
// Tricks may stop early (a position to study); the last trick given may be partial.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/solver_position.h"
#include "match/deal_log.h"

namespace orv {

inline constexpr std::string_view kDealFileGame = "Orvanel";
inline constexpr std::string_view kDealFileExtension = ".ovd";

struct DealFileEntry {
  std::string Date;                  // "YYYY.MM.DD"; empty when unknown
  std::array<std::string, 5> Names;  // [seat 1..4]
  int Number = 1;                    // the deal's place in its match
  DealLog Log;                       // from the start: hands after the exchanges, the plays
  std::optional<int> BestPlay24;     // seats 2 and 4's points with best play by all
};

// What is wrong with a file, for the messages in both languages.
enum class DealFileProblem {
  NotATag,      // a line that is not [Tag "value"] (nor blank, nor a comment)
  NoDeal,       // no [Game "Orvanel"] line, or a tag before the first
  Missing,      // a deal without one of its tags
  Repeated,     // a tag given twice in one deal
  BadValue,     // a number or a seat out of its range
  BadHands,     // hands that are not 32 different cards, eight a seat
  BadExchange,  // an exchange the hands do not allow
  BadTrick,     // a trick out of order, with the wrong leader, or after a partial one
  IllegalCard,  // a card its seat does not hold or may not play
  WrongResult,  // a Result the tricks do not give
};

struct DealFileError {
  int Line = 0;  // 1-based; 0 for the file as a whole
  DealFileProblem Problem = DealFileProblem::NotATag;
  std::string Detail;  // in English, for the tool and the logs
};

// "line 7: ..." (or the detail alone for line 0).
std::string DealFileErrorText(const DealFileError& error);

// The file's text for the deals in order. Every log must be from the start of its deal.
std::string WriteDealFile(const std::vector<DealFileEntry>& deals);

// The deals of a file; false with the first problem found.
bool ReadDealFile(std::string_view text, std::vector<DealFileEntry>& deals, DealFileError& error);

// The hands as dealt, before the exchanges.
std::array<CardSet, 5> DealtHands(const DealLog& log);

// The open position after the first `plays` cards of the log (all when larger).
SolverPosition PositionAfter(const DealLog& log, std::size_t plays);

// The card is held by the seat to play and may be played by it.
bool IsLegalPlay(const SolverPosition& p, Card card);

// The card list as the tool writes it: numbers separated by commas, strongest first.
std::string CardListText(CardSet cards);

}  // namespace orv
