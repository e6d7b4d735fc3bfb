// The score cards: the plain cover 0, the teams' lower cards 61 and 62, and the
// covers 63 and 64 shown from three penalty points on.
//
// Both cards of a team lie on one place; the lower one moves out from under the cover
// by 32, 60 and 103 pixels for 1, 2 and 6 or more penalty points (to the right on the
// left side of the table, to the left on the right side). So the lower cards carry one
// token in their outer 32 pixels, a second in the next 28, and the goat of a lost match
// in the rest; a cover with three tokens stands for the first three points.
#pragma once

#include <QImage>

#include "rules/picture_sizes.h"

using orv::kScoreCardHeight;
using orv::kScoreCardWidth;

// Score card 0 or 61..64 at `scale` times 97x71.
QImage DrawScoreCard(int number, int scale);
