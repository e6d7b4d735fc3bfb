// The results store's OPTIONS stream: the settings the four original streams have no
// place for (added_settings.h), one `key=value` line each, Windows-1251 with CR LF:
//   FourColourDeck=1   the table shows the four-colour deck (0: the classic two colours)
//   CardMotion=0       played cards and taken tricks appear without sliding (1: they slide)
//   QuickPace=1        the deal's result is shown on the table, with no stop (0: a message)
//   Sound=0            the table makes no sound (1: it does)
//   StrongPartner=1    the partner plays strong (0: by the rule lists)
//   StrongOpponents=1  the opponents play strong (0: by the rule lists)
//   TableWidth=1113    the table window's inside size when it was last closed, in pixels
//   TableHeight=789    (0 or missing: its original 742 x 526)
//   TableMaximised=1   the table window was maximised
// FourColourDeck is written whenever the stream is, as the first program to write the
// stream did; every later key only when it differs from its default, so the stream of a
// store at those defaults stays byte for byte what that program wrote. A program that
// knows only the four original streams passes over it.
//
// Reading takes what it can and keeps the current value (the default) for the rest: a
// stream with a NUL byte is no text and is passed over whole; a line with another
// control character, without a key before its '=', longer than kMaxOptionLineBytes or
// with a value its key does not take is passed over alone. Lines of keys this program
// does not know are kept as read and written back after its own, in their order, so a
// later program's settings survive a save by this one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/lobby_state.h"

namespace orv {

inline constexpr const char* kOptionsStreamName = "OPTIONS";
inline constexpr std::size_t kMaxOptionLineBytes = 255;
// Lines beyond this many are not read: a store in earnest holds a handful.
inline constexpr std::size_t kMaxOptionLines = 1000;

// Applies the settings the stream holds over `s`; returns the lines of unknown keys,
// as read (Windows-1251 bytes, no line end).
std::vector<std::string> ApplyOptionsStream(std::string_view bytes, GameSettings& s);

// The stream for `s` and the kept lines: this program's keys first, then the kept lines.
// None while every setting has its default and nothing is kept, so such a store stays
// the four streams older programs write.
std::optional<std::string> OptionsStreamText(const GameSettings& s,
                                             const std::vector<std::string>& keptLines);

}  // namespace orv
