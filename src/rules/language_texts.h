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

// The texts of a module in one language; without a module every text is empty.
class LanguageTexts {
 public:
  LanguageTexts() = default;
  LanguageTexts(const Texts& texts, Language language) : texts(&texts), language(language) {}

  std::string Text(int id) const {
    return texts ? texts->LoadText(TextIdIn(language, id)) : std::string();
  }
  Language Lang() const { return language; }

 private:
  const Texts* texts = nullptr;
  Language language = Language::Russian;
};

}  // namespace orv
