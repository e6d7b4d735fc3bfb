// The texts the table builds from numbers and cards: the result of a deal and of the
// match, and short card names ("10♣", "Q♦").
#pragma once

#include <initializer_list>
#include <string>

#include "rules/cards.h"
#include "rules/language_texts.h"
#include "rules/ports.h"
#include "rules/text_ids.h"

namespace orv {

// The pattern with %1..%9 replaced by the arguments in order.
std::string FillText(const std::string& pattern, std::initializer_list<std::string> args);

// The card's rank word from `rankWords` (text kTextRankWords) and its suit sign.
std::string ShortCardName(Card card, const std::string& rankWords);

// The card's rank 0..7 (queen, jack, ace, ten, king, nine, eight, seven) and suit 0..3
// (clubs, spades, hearts, diamonds).
struct CardFace {
  int Rank = 0;
  int Suit = 0;
};
CardFace FaceOf(Card card);

// Texts in one language.
class ResultTexts {
 public:
  ResultTexts(const Texts& texts, Language language) : texts(texts, language) {}
  explicit ResultTexts(const LanguageTexts& texts) : texts(texts) {}

  // "You took 54, they 66; penalty points: they +1 (score 2 : 3)": the human's side's
  // points first, the score as the human's side's penalty points : the other side's.
  std::string DealLine(int points24, int points13, int newPenalty24, int newPenalty13,
                       int penalty24, int penalty13) const;
  // "You and Vetrov win: penalty points yours 4, theirs 6" / "Shakhov and Stepanych win:
  // penalty points theirs 4, yours 6": the winners named, each side's points said whose.
  std::string MatchLine(bool humanSideWon, const std::string& partner, const std::string& opponent1,
                        const std::string& opponent3, int penalty24, int penalty13) const;
  std::string CardName(Card card) const;
  // "Queen of clubs".
  std::string FullCardName(Card card) const;
  std::string Text(int id) const { return texts.Text(id); }
  // "1 point", "5 points", "22 очка".
  std::string Points(int n) const { return texts.Count(n, kTextPointWords); }
  // "56 deals", "из 21 расклада".
  std::string Deals(int n) const { return texts.Count(n, kTextDealWords); }

 private:
  LanguageTexts texts;
};

}  // namespace orv
