// The program's icon for desktop menus: a fan of three cards with a club in front, drawn
// as PNG pictures of the usual icon sizes and as one SVG of the same shapes.
#pragma once

#include <QByteArray>
#include <QImage>

// The sizes, in pixels, a desktop's icon theme asks for.
inline constexpr int kAppIconSizes[] = {16, 32, 48, 64, 128, 256};

// The icon `size` pixels square, on a transparent ground.
QImage DrawAppIcon(int size);

// The same icon as an SVG document, 256 units square.
QByteArray AppIconSvg();
