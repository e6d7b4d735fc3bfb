/*
 * Builds the table's texts from numbers and cards. FillText puts arguments into %1..%9 patterns.
 * Words and WordAt pick the n-th space-separated word of a language text, so all rank names or all
 * suit names can sit on one text line. FaceOf turns a card number into a rank and a suit, which
 * both the short and the full card name use. DealLine and MatchLine choose a pattern by who took a
 * penalty or who won, then fill it.
 */
#include "match/result_texts.h"

#include <vector>

#include "rules/text_ids.h"

namespace orv {
namespace {

// The suits' signs in UTF-8: clubs, spades, hearts, diamonds.
const char* const kSuitSigns[4] = {"\u2663", "\u2660", "\u2665", "\u2666"};

// Runs of spaces and spaces at either end make no empty words: "a  b " gives {"a", "b"}.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// An index past the last word gives "?" instead of failing, so a short word list shows "?" in the
// card name.
std::string WordAt(const std::string& text, int index) {
  const auto words = Words(text);
  return std::size_t(index) < words.size() ? words[std::size_t(index)] : std::string("?");
}

}  // namespace

// Only one digit is read after %, so "%10" is %1 followed by '0'. A placeholder with no matching
// argument becomes nothing, and a % not followed by 1..9 is copied as it is. For example, "%2 of
// %1" with {"a", "b"} gives "b of a".
std::string FillText(const std::string& pattern, std::initializer_list<std::string> args) {
  const std::vector<std::string> values(args);
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9') {
      const std::size_t k = std::size_t(pattern[i + 1] - '1');
      if (k < values.size()) out += values[k];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

// Cards 1-4 are rank 0 in suits 0-3, and cards 5-8 are rank 1. Cards 9-14 are ranks 2-7 of suit 3.
// From card 15 on, each run of six is ranks 2-7 of the next suit: card 21 gives rank 2 + 6 % 6 = 2
// and suit 6 / 6 = 1.
CardFace FaceOf(Card card) {
  if (card <= 4) return {0, card - 1};
  if (card <= 8) return {1, card - 5};
  if (card <= 14) return {2 + (card - 9), 3};
  return {2 + (card - 15) % 6, (card - 15) / 6};
}

std::string ShortCardName(Card card, const std::string& rankWords) {
  // A card outside 1..kDeckSize gets an empty name and never reaches FaceOf.
  if (card < 1 || card > kDeckSize) return std::string();
  const CardFace face = FaceOf(card);
  return WordAt(rankWords, face.Rank) + kSuitSigns[face.Suit];
}

std::string ResultTexts::FullCardName(Card card) const {
  if (card < 1 || card > kDeckSize) return std::string();
  const CardFace face = FaceOf(card);
  return FillText(Text(kTextCardName), {WordAt(Text(kTextRankNames), face.Rank),
                                        WordAt(Text(kTextSuitNames), face.Suit)});
}

std::string ResultTexts::DealLine(int points24, int points13, int newPenalty24, int newPenalty13,
                                  int penalty24, int penalty13) const {
  std::string penalty;
  // Team24's new penalty is named when it has one; only otherwise is Team13's named, and the
  // nobody text is used when neither has one.
  if (newPenalty24 > 0)
    penalty = FillText(Text(kTextPenaltyForYou), {std::to_string(newPenalty24)});
  else if (newPenalty13 > 0)
    penalty = FillText(Text(kTextPenaltyForThem), {std::to_string(newPenalty13)});
  else
    penalty = Text(kTextPenaltyForNobody);
  return FillText(Text(kTextDealResult),
                  {std::to_string(points24), std::to_string(points13), penalty,
                   std::to_string(penalty24), std::to_string(penalty13)});
}

std::string ResultTexts::MatchLine(bool humanSideWon, const std::string& partner,
                                   const std::string& opponent1, const std::string& opponent3,
                                   int penalty24, int penalty13) const {
  // The winners' pattern takes the partner and then the points as 13 before 24. The losers'
  // pattern takes both opponents and the points as 24 before 13.
  if (humanSideWon)
    return FillText(Text(kTextYouWin),
                    {partner, std::to_string(penalty13), std::to_string(penalty24)});
  return FillText(Text(kTextTheyWin),
                  {opponent1, opponent3, std::to_string(penalty24), std::to_string(penalty13)});
}

std::string ResultTexts::CardName(Card card) const {
  return ShortCardName(card, Text(kTextRankWords));
}

}  // namespace orv
