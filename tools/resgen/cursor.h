// The program's mouse pointer "COOL2": a gloved hand pointing up.
#pragma once

#include <QImage>
#include <QPoint>

#include "rules/picture_sizes.h"

using orv::kCursorSize;

// The hot spot, at the tip of the index finger, in 1x pixels.
constexpr QPoint kCursorHotSpot(10, 1);

// The pointer at `scale` times 32x32, with the hot spot in its "HotSpot" text ("x,y").
QImage DrawCursor(int scale);
