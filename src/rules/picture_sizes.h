// The sizes of the resource module's pictures, in pixels at the normal density (the
// module holds each card and the cursor at twice the size too). The generator draws them
// so, the module check expects them, and the table lays its pictures out by them.
#pragma once

namespace orv {

inline constexpr int kCardWidth = 71;  // the card faces and the plain cover
inline constexpr int kCardHeight = 96;
inline constexpr int kScoreCardWidth = 97;  // the score cards lie across
inline constexpr int kScoreCardHeight = 71;
inline constexpr int kPlayerWidth = 200;  // the computer players' portraits
inline constexpr int kPlayerHeight = 150;
inline constexpr int kCursorSize = 32;

}  // namespace orv
