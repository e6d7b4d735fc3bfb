// The playing cards 1..32 of the module, drawn as a classic deck.
#pragma once

#include <QColor>
#include <QImage>

#include "rules/picture_sizes.h"
#include "suit_pips.h"

using orv::kCardHeight;
using orv::kCardWidth;

// The plain colour of every card face. The table's see-through mark drops the colour
// of a card's lower-left pixel, so that pixel always has this colour.
inline QColor CardFaceColor() {
  return QColor(255, 255, 255);
}

// Card 1..32 at `scale` times 71x96, in the classic colours or the four-colour deck's.
QImage DrawCard(int number, int scale, DeckColours colours = DeckColours::Two);
