/*
 * Checks the code page 1251 conversions and the text-line helpers against fixed cases. Each listed
 * pair must convert in both directions and fit the page. Every byte from 1 to 255 must survive a
 * round trip through UTF-8. Characters the page lacks, and malformed UTF-8, become '?'. UTF-8
 * counting and cutting go by characters. SplitLines, JoinLines and ParseDecimal are checked in the
 * same way.
 */
#include "lobby/cp1251.h"

#include <gtest/gtest.h>

#include "lobby/text_lines.h"

namespace orv {
namespace {

TEST(Cp1251, ConvertsBothWays) {
  struct Case {
    std::string bytes;
    std::string utf8;
  };
  // Each pair is checked in both directions, so the mapping must be one-to-one for every byte
  // shown here.
  const Case kCases[] = {
      {"Tavik 11", "Tavik 11"}, {"\xC8\xE2\xE0\xED", "Иван"},
      {"\xA8\xB8", "Ёё"},       {"\xAA\xBA\xB2\xB3\xAF\xBF\xA5\xB4", "ЄєІіЇїҐґ"},
      {"\x88\xB9\x96", "€№–"},  {"\xDF\xFF\xC0\xE0", "ЯяАа"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(Cp1251ToUtf8(c.bytes), c.utf8) << c.utf8;
    EXPECT_EQ(Utf8ToCp1251(c.utf8), c.bytes) << c.utf8;
    EXPECT_TRUE(FitsCp1251(c.utf8)) << c.utf8;
  }
}

TEST(Cp1251, EveryByteSurvivesARoundTrip) {
  std::string all;
  // Zero is left out, so the string holds each byte from 1 through 255 once.
  for (int b = 1; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(all)), all);
}

TEST(Cp1251, RefusesWhatTheCodePageCannotHold) {
  struct Case {
    std::string utf8;
    std::string bytes;
  };
  // The expected bytes give the number of '?' marks: one for each character outside the page, one
  // for a cut-short or emoji sequence, and two for the overlong pair.
  const Case kCases[] = {
      {"Zoë", "Zo?"},  // Latin small e with diaeresis is not in the code page
      {"日本", "??"},
      {"a\xFF"
       "b",
       "a?b"},             // not UTF-8
      {"\xD0", "?"},       // cut short
      {"\xC0\x80", "??"},  // overlong
      {"\xF0\x9F\x98\x80", "?"},
  };
  for (const auto& c : kCases) {
    EXPECT_FALSE(FitsCp1251(c.utf8)) << c.bytes;
    EXPECT_EQ(Utf8ToCp1251(c.utf8), c.bytes);
  }
}

TEST(Cp1251, CountsAndCutsCharacters) {
  // The length counts characters, not bytes: six here, though four of them take two bytes each,
  // ten bytes in all.
  EXPECT_EQ(Utf8Length("Пётр I"), 6u);
  // The cut keeps whole characters, and a count past the end returns the whole string unchanged.
  EXPECT_EQ(Utf8Left("Пётр I", 3), "Пёт");
  EXPECT_EQ(Utf8Left("ab", 5), "ab");
}

TEST(TextLines, SplitsAtEveryLineEnd) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // CR, LF and CR LF each end a line, and a final line end adds no empty line. LF followed by CR
  // counts as two ends, which gives the empty middle line.
  const Case kCases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\r\n\r\n", {"a", ""}},
      {"\n\n", {"", ""}},
      {"a\n\rb", {"a", "", "b"}},
  };
  for (const auto& c : kCases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
  // Every line gets CR LF after it, the last one included.
  EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

TEST(TextLines, ReadsOnlyWholeDecimalNumbers) {
  struct Case {
    std::string text;
    bool ok;
    long long value;
  };
  // Only one optional sign followed by digits is accepted. Spaces, a lone or doubled sign, and a
  // 20-digit overflow all fail, and the value is expected to read 0 afterwards.
  const Case kCases[] = {
      {"42", true, 42},  {"-28", true, -28},
      {"+7", true, 7},   {"", false, 0},
      {"4 ", false, 0},  {" 4", false, 0},
      {"x1", false, 0},  {"-", false, 0},
      {"+-1", false, 0}, {"99999999999999999999", false, 0},
  };
  for (const auto& c : kCases) {
    long long value = 0;
    EXPECT_EQ(ParseDecimal(c.text, value), c.ok) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
  }
}

}  // namespace
}  // namespace orv
