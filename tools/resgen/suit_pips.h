// The four suit signs as outlines, shared by the cards and the score cards.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

enum class Suit { Clubs, Spades, Hearts, Diamonds };

// The sign centred on the origin, one unit high and about one unit wide.
QPainterPath SuitPath(Suit suit);

bool IsRedSuit(Suit suit);
QColor SuitColor(Suit suit);

// Paints the sign `height` high centred on `centre`; upside down for the lower half of
// a card, as printed decks do.
void PaintPip(QPainter& painter, Suit suit, QPointF centre, qreal height, bool upsideDown = false);
