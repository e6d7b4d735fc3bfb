// The four suit signs as outlines, shared by the cards and the score cards.
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>

class QPainter;

enum class Suit { Clubs, Spades, Hearts, Diamonds };

// The suits' colours: the classic two (red hearts and diamonds, black spades and clubs)
// or four, in which diamonds are blue and clubs green, so every suit reads at a glance.
enum class DeckColours { Two, Four };

// The sign centred on the origin, one unit high and about one unit wide.
QPainterPath SuitPath(Suit suit);

bool IsRedSuit(Suit suit);
QColor SuitColor(Suit suit, DeckColours colours = DeckColours::Two);

// Paints the sign `height` high centred on `centre`; upside down for the lower half of
// a card, as printed decks do.
void PaintPip(QPainter& painter, Suit suit, QPointF centre, qreal height, bool upsideDown = false,
              DeckColours colours = DeckColours::Two);
