// The computer players' portraits, drawn for the resource module.
#pragma once

#include <QImage>

// Player 1..25, variant 1..3 (content, pleased, worried): a 200x150 RGB picture.
QImage DrawPortrait(int player, int variant);
