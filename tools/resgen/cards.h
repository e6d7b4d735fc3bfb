// The playing cards 1..32 of the module, drawn as a classic deck.
#pragma once

#include <QColor>
#include <QImage>

#include "rules/picture_sizes.h"

using orv::kCardHeight;
using orv::kCardWidth;

// The plain colour of every card face. The table's see-through mark drops the colour
// of a card's lower-left pixel, so that pixel always has this colour.
inline QColor CardFaceColor() {
  return QColor(255, 255, 255);
}

// Card 1..32 at `scale` times 71x96.
QImage DrawCard(int number, int scale);
