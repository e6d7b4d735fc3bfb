#pragma once

#include <QImage>

// The picture of computer player `player` (1..25) in mood `variant` (1..3): 1 content,
// 2 pleased, 3 worried. The same player keeps face, clothes and background in all three,
// so a change of picture after a trick reads as the player reacting to it. Returns a
// 200 x 150 RGB image; the same arguments always give the same pixels. Out-of-range
// arguments give a plain grey picture rather than a crash.
QImage DrawPortrait(int player, int variant);
