// The interface's two languages, and the module's texts in one of them: the one place
// where a text id meets its language. The module's text table holds the Russian text of
// id N at N and the English one at N + 1000.
#pragma once

#include <cstdint>
#include <string>

#include "rules/ports.h"

namespace orv {

enum class Language : std::uint8_t { Russian, English };

// The id under which the module holds text `id` in `language`.
constexpr int TextIdIn(Language language, int id) {
  return id + (language == Language::English ? 1000 : 0);
}

// Which of a noun's three forms follows the number n: 0 the form after 1, 1 after 2..4,
// 2 after 5 or more (English: 0 after 1, 2 otherwise). Russian counts by the last two
// digits: 21 and 101 take the first form, 12..14 the third.
constexpr int PluralForm(Language language, long long n) {
  if (n < 0) n = -n;
  if (language == Language::English) return n == 1 ? 0 : 2;
  if (n % 10 == 1 && n % 100 != 11) return 0;
  if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return 1;
  return 2;
}

// The texts of a module in one language; without a module every text is empty.
class LanguageTexts {
 public:
  LanguageTexts() = default;
  LanguageTexts(const Texts& texts, Language language) : texts(&texts), language(language) {}
  // The language alone, to be bound to a module later.
  explicit LanguageTexts(Language language) : language(language) {}

  std::string Text(int id) const {
    return texts ? texts->LoadText(TextIdIn(language, id)) : std::string();
  }
  Language Lang() const { return language; }
  // A text the module holds once for both languages (the remarks, the match's end).
  std::string Common(int id) const { return texts ? texts->LoadText(id) : std::string(); }
  // "1 point", "5 очков": n and the word of text `formsId` ("point points points", the
  // three forms separated by blanks) that follows it in this language.
  std::string Count(long long n, int formsId) const {
    const std::string forms = Text(formsId);
    int form = PluralForm(language, n);
    std::size_t begin = 0;
    while (form-- > 0 && begin != std::string::npos) {
      begin = forms.find(' ', begin);
      if (begin != std::string::npos) ++begin;
    }
    if (begin == std::string::npos) begin = 0;
    const std::string word = forms.substr(begin, forms.find(' ', begin) - begin);
    return std::to_string(n) + (word.empty() ? "" : "\u00a0" + word);
  }

 private:
  const Texts* texts = nullptr;
  Language language = Language::Russian;
};

}  // namespace orv
