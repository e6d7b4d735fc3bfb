// The kings, queens and jacks: a framed, double-headed figure as on printed decks.
#pragma once

#include <QRectF>

#include "suit_pips.h"

class QPainter;

enum class CourtFigure { King, Queen, Jack };

// Paints the frame and the figure in it, the lower half the upper turned round.
// The suit marks take the deck's colours; the figure's own colours stay.
void PaintCourtFrame(QPainter& painter, const QRectF& frame, CourtFigure figure, Suit suit,
                     DeckColours colours = DeckColours::Two);
