// What stands behind a player: one setting for each character, painted over the whole
// 200 x 150 frame. The head and shoulders cover the middle, so each setting puts its
// telling details (a lighthouse, a chalk formula, a loaf of bread) at the sides and top.
#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "portraits_parts.h"

namespace orv::portraits {

namespace {

// Fills a 200-wide band from y = 0 down to `height` with a top-to-bottom gradient. The default of
// 150 covers the whole frame. Outdoor scenes pass a shorter height and paint ground or water over
// the rest. Harbour, for example, passes 95 and starts its sea at 92, so the two overlap by 3 and
// no gap shows.
void Sky(QPainter& p, const QColor& top, const QColor& bottom, double height = 150) {
  QLinearGradient g(QPointF(0, 0), QPointF(0, height));
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(QRectF(0, 0, 200, height), g);
}

// Leaves the font and a plain pen of `colour` set on the painter, so later drawing in the same
// scene inherits them. `drawText` at a point places the text's baseline at `at`, not its top. The
// pixel size is truncated to an int, so 9.5 would give 9.
void Chalk(QPainter& p, const QString& text, QPointF at, double size, const QColor& colour) {
  QFont font("Liberation Serif");
  font.setPixelSize(static_cast<int>(size));
  font.setItalic(true);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(at, text);
}

// Each cloud uses two Sprinkle draws for its centre and none for its puffs, so `count` sets how
// far the sequence advances; with 0 nothing is drawn and nothing is consumed. The centre's x spans
// 5..195 and its y spans 8..`maxY`.
void Clouds(QPainter& p, Sprinkle& s, int count, double maxY) {
  p.setPen(Qt::NoPen);
  for (int k = 0; k < count; ++k) {
    const QPointF c(s.Range(5, 195), s.Range(8, maxY));
    p.setBrush(QColor(255, 255, 255, 170));
    for (int puff = 0; puff < 4; ++puff) {
      // Puff k is offset by (7k - 10, -3 when k is odd), so the four puffs sit at (-10,0),
      // (-3,-3), (4,0) and (11,-3) around the centre, making a lumpy 42-wide cloud.
      p.drawEllipse(c + QPointF(puff * 7 - 10, (puff % 2) * -3), 8, 5.5);
    }
  }
}

void Tree(QPainter& p, QPointF base, double size, const QColor& leaves) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(95, 70, 45));
  p.drawRect(QRectF(base.x() - size * 0.08, base.y() - size * 0.6, size * 0.16, size * 0.6));
  // One gradient fills all three crown ellipses, so they shade as a single mass rather than as
  // three separate balls.
  QRadialGradient g(base + QPointF(-size * 0.15, -size * 0.95), size * 0.6);
  g.setColorAt(0, leaves.lighter(125));
  g.setColorAt(1, leaves.darker(125));
  p.setBrush(g);
  p.drawEllipse(base + QPointF(0, -size * 0.8), size * 0.42, size * 0.45);
  p.drawEllipse(base + QPointF(-size * 0.22, -size * 0.6), size * 0.3, size * 0.28);
  p.drawEllipse(base + QPointF(size * 0.22, -size * 0.6), size * 0.3, size * 0.28);
}

void Fir(QPainter& p, QPointF base, double size, bool snow) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(90, 65, 45));
  p.drawRect(QRectF(base.x() - 2, base.y() - 6, 4, 6));
  for (int tier = 0; tier < 3; ++tier) {
    const double w = size * (0.5 - tier * 0.12);
    const double y = base.y() - 4 - tier * size * 0.28;
    QPainterPath t;
    t.moveTo(base.x() - w, y);
    t.lineTo(base.x(), y - size * 0.45);
    t.lineTo(base.x() + w, y);
    t.closeSubpath();
    p.setBrush(QColor(40, 95, 65));
    p.drawPath(t);
    // The snow cap is painted right after its own tier and before the next one, so each higher
    // tier's green covers the lower cap's tip.
    if (snow) {
      QPainterPath cap;
      cap.moveTo(base.x() - w * 0.45, y - size * 0.25);
      cap.lineTo(base.x(), y - size * 0.45);
      cap.lineTo(base.x() + w * 0.45, y - size * 0.25);
      // The return to the start curves through a control point 0.3·size above the tier base, which
      // is higher than the cap's lower corners. The cap's lower edge therefore bends upward
      // instead of running straight across.
      cap.quadTo(base.x(), y - size * 0.3, base.x() - w * 0.45, y - size * 0.25);
      p.setBrush(QColor(245, 250, 255));
      p.drawPath(cap);
    }
  }
}

// A white trunk runs the full frame height at `x`. Nine dark bark strips, each 1.6 high, use four
// Sprinkle draws apiece, so one birch consumes 36 draws. For width 7 each strip starts 0..3.5 into
// the trunk and is 2..4.2 long.
void Birch(QPainter& p, double x, double width, Sprinkle& s) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(240, 238, 230));
  p.drawRect(QRectF(x, 0, width, 150));
  p.setBrush(QColor(40, 40, 40));
  for (int k = 0; k < 9; ++k) {
    p.drawRect(QRectF(x + s.Range(0, width * 0.5), s.Range(0, 140), s.Range(2, width * 0.6), 1.6));
  }
}

// Random draws happen in a fixed order: three clouds first, then 14 wave strokes. Adding or
// reordering draws here shifts every value taken later from the same Sprinkle.
void Harbour(QPainter& p, Sprinkle& s) {
  Sky(p, QColor(120, 175, 225), QColor(225, 235, 240), 95);
  Clouds(p, s, 3, 50);
  QLinearGradient sea(QPointF(0, 92), QPointF(0, 150));
  sea.setColorAt(0, QColor(40, 105, 160));
  sea.setColorAt(1, QColor(20, 55, 100));
  p.fillRect(QRectF(0, 92, 200, 58), sea);
  p.setPen(QPen(QColor(255, 255, 255, 140), 1));
  // Wave starts are capped at x = 190, so a 7-long stroke ends by x = 197, just inside the frame.
  for (int k = 0; k < 14; ++k) {
    const double x = s.Range(0, 190), y = s.Range(98, 140);
    p.drawLine(QPointF(x, y), QPointF(x + 7, y));
  }
  // A lighthouse on its rock at the left.
  p.setPen(Qt::NoPen);
  // The rock is a flat ellipse centred at (24, 96) under the tower's foot, which spans x = 16..32.
  p.setBrush(QColor(90, 85, 80));
  p.drawEllipse(QPointF(24, 96), 20, 6);
  QPainterPath tower;
  tower.moveTo(16, 94);
  tower.lineTo(20, 48);
  tower.lineTo(28, 48);
  tower.lineTo(32, 94);
  tower.closeSubpath();
  p.setBrush(Qt::white);
  p.drawPath(tower);
  // The red bands are drawn as 30-wide rectangles, wider than the tower, and the clip trims them
  // to its tapering outline. The bands start at y = 54, 70 and 86, and the last reaches the
  // tower's foot at 94. `restore` drops the clip before the lantern room is drawn.
  p.save();
  p.setClipPath(tower);
  p.setBrush(QColor(200, 40, 40));
  for (double y = 54; y < 94; y += 16) p.drawRect(QRectF(10, y, 30, 8));
  p.restore();
  // The dark lantern box spans y = 40..49, so it overlaps the tower top at 48 by one unit and
  // leaves no seam.
  p.setBrush(QColor(60, 60, 60));
  p.drawRect(QRectF(18, 40, 12, 9));
  p.setBrush(QColor(255, 230, 120));
  p.drawRect(QRectF(20, 42, 8, 6));
  p.setBrush(QColor(60, 60, 60));
  // The roof path is left open. Filling closes it, and since the pen is still NoPen only the
  // triangle's fill shows.
  QPainterPath roof;
  roof.moveTo(17, 40);
  roof.lineTo(24, 33);
  roof.lineTo(31, 40);
  p.drawPath(roof);
  p.setPen(QPen(QColor(60, 60, 70), 1.2));
  p.setBrush(Qt::NoBrush);
  // Each gull is two quadratic arcs that meet at `g`. With no brush they are stroked only, giving
  // a flattened "m" shape about 10 wide.
  for (QPointF g : {QPointF(160, 30), QPointF(176, 22)}) {
    QPainterPath gull;
    gull.moveTo(g + QPointF(-5, 0));
    gull.quadTo(g + QPointF(-2.5, -3), g);
    gull.quadTo(g + QPointF(2.5, -3), g + QPointF(5, 0));
    p.drawPath(gull);
  }
}

// Draws no random values, so this wallpaper is the same for every seed and leaves the Sprinkle
// untouched.
void Wallpaper(QPainter& p, Sprinkle& /*sprinkle*/) {
  p.fillRect(QRectF(0, 0, 200, 150), QColor(238, 205, 190));
  p.setPen(Qt::NoPen);
  for (double x = 0; x < 200; x += 16) p.fillRect(QRectF(x, 0, 6, 150), QColor(228, 185, 170));
  for (double x = 8; x < 200; x += 16) {
    // Flower columns sit at x = 8, 24, 40 and so on. Where x % 32 == 8 (8, 40, 72 and so on) a
    // column starts at y = 10, and the others start at 22. With a 24-unit step, the rows of
    // neighbouring columns interleave.
    for (double y = 10 + (static_cast<int>(x) % 32 == 8 ? 0 : 12); y < 150; y += 24) {
      p.setBrush(QColor(200, 90, 100));
      for (int k = 0; k < 5; ++k) {
        // Five petals are spaced 72 degrees apart on a radius-2 ring around (x + 3, y), and a leaf
        // is drawn 5 below.
        const double a = k * 2 * kPi / 5;
        p.drawEllipse(QPointF(x + 3 + std::cos(a) * 2, y + std::sin(a) * 2), 1.5, 1.5);
      }
      p.setBrush(QColor(120, 160, 90));
      p.drawEllipse(QPointF(x + 3, y + 5), 1.2, 2.2);
    }
  }
  // An embroidered picture on the wall, and a wall clock.
  p.setPen(QPen(QColor(120, 80, 40), 3));
  p.setBrush(QColor(235, 230, 210));
  p.drawRect(QRectF(10, 20, 34, 42));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(210, 60, 60));
  // 1.256 is close to 2π/5, so the five red petals of the embroidered flower are also spread about
  // 72 degrees apart on a radius-6 ring.
  for (int k = 0; k < 5; ++k)
    p.drawEllipse(QPointF(27 + std::cos(k * 1.256) * 6, 41 + std::sin(k * 1.256) * 6), 4, 4);
  p.setBrush(QColor(240, 200, 80));
  p.drawEllipse(QPointF(27, 41), 3.5, 3.5);
  p.setPen(QPen(QColor(100, 70, 40), 2.5));
  p.setBrush(QColor(250, 245, 230));
  p.drawEllipse(QPointF(172, 34), 14, 14);
  p.setPen(QPen(QColor(40, 30, 20), 1.5));
  p.drawLine(QPointF(172, 34), QPointF(172, 25));
  p.drawLine(QPointF(172, 34), QPointF(178, 37));
}

// A brown fill shows as a 5-unit wooden rim once the board gradient covers (5, 5)..(195, 145). Six
// faint smudges use four draws each, and after that every formula and sketch is fixed.
void Blackboard(QPainter& p, Sprinkle& s) {
  p.fillRect(QRectF(0, 0, 200, 150), QColor(120, 85, 55));
  QRadialGradient board(QPointF(100, 60), 140);
  board.setColorAt(0, QColor(50, 85, 65));
  board.setColorAt(1, QColor(30, 55, 42));
  p.fillRect(QRectF(5, 5, 190, 140), board);
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 6; ++k) {
    p.setBrush(QColor(255, 255, 255, 18));
    p.drawEllipse(QPointF(s.Range(10, 190), s.Range(10, 140)), s.Range(10, 25), s.Range(5, 10));
  }
  // The chalk positions are baselines because `Chalk` uses point `drawText`. `fromUtf8` is needed
  // so the superscripts and symbols come through as characters.
  const QColor chalk(240, 240, 230, 220);
  Chalk(p, QString::fromUtf8("a²+b²=c²"), QPointF(8, 28), 15, chalk);
  Chalk(p, QString::fromUtf8("∫ eˣdx"), QPointF(145, 24), 15, chalk);
  Chalk(p, QString::fromUtf8("π≈3,14"), QPointF(10, 66), 13, chalk);
  Chalk(p, QString::fromUtf8("√2"), QPointF(160, 62), 16, chalk);
  p.setPen(QPen(chalk, 1.2));
  p.setBrush(Qt::NoBrush);
  // A circle with its diameter on the right, and on the left a right triangle with legs 30 and 24
  // that matches the Pythagoras line above it.
  p.drawEllipse(QPointF(166, 100), 14, 14);
  p.drawLine(QPointF(152, 100), QPointF(180, 100));
  p.drawLine(QPointF(14, 104), QPointF(44, 104));
  p.drawLine(QPointF(14, 104), QPointF(14, 80));
  p.drawLine(QPointF(14, 80), QPointF(44, 104));
}

// Three shelves start at y = 0, 50 and 100. Each is a row of books plus a 5-high board at shelf +
// 45, so each row fills exactly 50 units.
void Library(QPainter& p, Sprinkle& s) {
  p.fillRect(QRectF(0, 0, 200, 150), QColor(95, 60, 35));
  static const QColor kSpines[] = {QColor(150, 40, 40),  QColor(40, 80, 130),  QColor(50, 110, 60),
                                   QColor(190, 150, 60), QColor(110, 50, 90),  QColor(170, 90, 40),
                                   QColor(60, 60, 70),   QColor(200, 190, 160)};
  for (double shelf = 0; shelf < 150; shelf += 50) {
    double x = 0;
    // Books are added until x reaches 200, so the last one may pass the right edge. How many books
    // there are, and so how many draws are used, depends on the widths drawn.
    while (x < 200) {
      const double w = s.Range(5, 10);
      const double hgt = s.Range(30, 42);
      // `Next` returns values in [0, 1), so `Range(0, 8)` truncates to 0..7. The `% 8` keeps the
      // index inside `kSpines` in any case.
      const QColor c = kSpines[static_cast<int>(s.Range(0, 8)) % 8];
      QLinearGradient g(QPointF(x, 0), QPointF(x + w, 0));
      g.setColorAt(0, c.darker(130));
      g.setColorAt(0.4, c.lighter(115));
      g.setColorAt(1, c.darker(140));
      // Books stand on the board: with height h the spine spans shelf + 45 - h up to shelf + 45.
      // The 0.6 cut from the width leaves a thin dark gap between neighbours.
      p.fillRect(QRectF(x, shelf + 45 - hgt, w - 0.6, hgt), g);
      // A gold title band sits 5 below each spine's top, 2.6 narrower than the spine so it keeps a
      // margin on both sides.
      p.fillRect(QRectF(x + 1, shelf + 45 - hgt + 5, w - 2.6, 1.5), QColor(230, 200, 110, 160));
      x += w;
    }
    p.fillRect(QRectF(0, shelf + 45, 200, 5), QColor(70, 42, 22));
  }
}

// The sky ends at 110 and the grass starts at 100, so they overlap. The two large autumn trees are
// painted before the two smaller ones, so the smaller ones cover them where they overlap.
void Park(QPainter& p, Sprinkle& s) {
  Sky(p, QColor(135, 195, 235), QColor(215, 235, 245), 110);
  Clouds(p, s, 4, 40);
  p.fillRect(QRectF(0, 100, 200, 50), QColor(110, 165, 80));
  Tree(p, QPointF(22, 112), 70, QColor(220, 140, 50));
  Tree(p, QPointF(180, 110), 64, QColor(200, 90, 40));
  Tree(p, QPointF(50, 106), 40, QColor(90, 150, 70));
  Tree(p, QPointF(152, 104), 36, QColor(230, 180, 60));
}

void Chessboard(QPainter& p, Sprinkle& /*sprinkle*/) {
  // 8 columns by 6 rows of 25-unit squares cover the 200 by 150 frame exactly. An odd (row + col)
  // picks the dark square.
  for (int row = 0; row < 6; ++row) {
    for (int col = 0; col < 8; ++col) {
      p.fillRect(QRectF(col * 25, row * 25, 25, 25),
                 (row + col) % 2 ? QColor(110, 70, 40) : QColor(230, 205, 160));
    }
  }
  // The gradient is faintly warm at the centre and dark at radius 130, which darkens the board's
  // edges and corners.
  QRadialGradient light(QPointF(100, 60), 130);
  light.setColorAt(0, QColor(255, 240, 200, 40));
  light.setColorAt(1, QColor(20, 10, 0, 120));
  p.fillRect(QRectF(0, 0, 200, 150), light);
  // A black king on the left, a white pawn on the right.
  p.setPen(QPen(QColor(200, 190, 170), 0.8));
  p.setBrush(QColor(30, 28, 30));
  QPainterPath king;
  king.moveTo(14, 118);
  king.lineTo(46, 118);
  king.lineTo(42, 110);
  king.quadTo(36, 90, 38, 70);
  king.lineTo(22, 70);
  king.quadTo(24, 90, 18, 110);
  king.closeSubpath();
  QPainterPath crown;
  crown.addEllipse(QPointF(30, 64), 11, 8);
  // Uniting the body with the crown ellipse gives a single outline, so the pen draws no seam where
  // they join.
  p.drawPath(king.united(crown));
  // The cross is filled with `fillRect`, which ignores the pen, and its upright ends at 58, inside
  // the crown, which reaches up to 56.
  p.fillRect(QRectF(28.5, 42, 3, 16), QColor(30, 28, 30));
  p.fillRect(QRectF(23, 47, 14, 3), QColor(30, 28, 30));
  p.setBrush(QColor(245, 240, 225));
  p.setPen(QPen(QColor(90, 70, 50), 0.8));
  QPainterPath pawn;
  pawn.moveTo(160, 118);
  pawn.lineTo(188, 118);
  pawn.quadTo(182, 100, 178, 92);
  pawn.lineTo(170, 92);
  pawn.quadTo(166, 100, 160, 118);
  QPainterPath knob;
  knob.addEllipse(QPointF(174, 86), 8, 8);
  p.drawPath(pawn.united(knob));
}

// Sixteen rows of 10-high bricks cover the 150 height. Vertical joints every 24 units are shifted
// by 12 on odd rows, giving a staggered bond.
void Bakery(QPainter& p, Sprinkle& s) {
  p.fillRect(QRectF(0, 0, 200, 150), QColor(165, 85, 55));
  p.setPen(QPen(QColor(215, 190, 160), 1));
  for (int row = 0; row < 16; ++row) {
    const double y = row * 10;
    p.drawLine(QPointF(0, y), QPointF(200, y));
    for (double x = (row % 2) * 12; x < 200; x += 24) p.drawLine(QPointF(x, y), QPointF(x, y + 10));
  }
  QRadialGradient warm(QPointF(100, 70), 120);
  warm.setColorAt(0, QColor(255, 200, 120, 80));
  warm.setColorAt(1, QColor(60, 20, 0, 90));
  p.fillRect(QRectF(0, 0, 200, 150), warm);
  // Each shelf height has a plank on both sides and four loaves at x = 10, 30, 164 and 186. Each
  // loaf uses one draw to widen it by up to 2, so this scene uses 8 draws in all.
  for (double shelfY : {52.0, 104.0}) {
    p.fillRect(QRectF(0, shelfY, 48, 5), QColor(110, 70, 40));
    p.fillRect(QRectF(152, shelfY, 48, 5), QColor(110, 70, 40));
    for (double x : {10.0, 30.0, 164.0, 186.0}) {
      QRadialGradient crust(QPointF(x - 3, shelfY - 10), 14);
      crust.setColorAt(0, QColor(235, 175, 90));
      crust.setColorAt(1, QColor(160, 90, 35));
      p.setPen(Qt::NoPen);
      p.setBrush(crust);
      p.drawEllipse(QPointF(x, shelfY - 7), 10 + s.Range(0, 2), 7);
      p.setPen(QPen(QColor(250, 220, 160), 1.2));
      // The three slash marks cover x - 6..x - 2, x - 2..x + 2 and x + 2..x + 6. Each runs from 10
      // to 5 above the shelf.
      for (int cut = -1; cut <= 1; ++cut) {
        p.drawLine(QPointF(x + cut * 4 - 2, shelfY - 10), QPointF(x + cut * 4 + 2, shelfY - 5));
      }
    }
  }
}

void Clinic(QPainter& p, Sprinkle& /*sprinkle*/) {
  p.fillRect(QRectF(0, 0, 200, 150), QColor(210, 232, 228));
  p.setPen(QPen(QColor(185, 210, 205), 1));
  // A 14-unit tile grid across the wall.
  for (double x = 0; x < 200; x += 14) p.drawLine(QPointF(x, 0), QPointF(x, 150));
  for (double y = 0; y < 150; y += 14) p.drawLine(QPointF(0, y), QPointF(200, y));
  // An eye chart on the left, a first-aid cabinet on the right.
  p.setPen(QPen(QColor(150, 150, 150), 1));
  p.setBrush(QColor(252, 252, 250));
  p.drawRect(QRectF(8, 14, 38, 70));
  static const char* kRows[] = {"Ш Б", "М Н К", "Ы М Б Ш", "Б Ы Н К М"};
  // Row k uses a bold font of 13 - 3k pixels (13, 10, 7, 4) in a 38 by 14 box at y = 18 + 15k,
  // centred. The font is rebuilt every row because only its size changes.
  for (int k = 0; k < 4; ++k) {
    QFont font("Liberation Sans");
    font.setPixelSize(13 - k * 3);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(30, 30, 30));
    p.drawText(QRectF(8, 18 + k * 15, 38, 14), Qt::AlignCenter, QString::fromUtf8(kRows[k]));
  }
  p.setPen(QPen(QColor(170, 170, 170), 1));
  p.setBrush(QColor(245, 245, 242));
  p.drawRoundedRect(QRectF(158, 18, 36, 42), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(210, 40, 40));
  // The two bars overlap to form a cross centred on (176, 39): a vertical bar 8 by 22 and a
  // horizontal bar 22 by 8.
  p.drawRect(QRectF(172, 28, 8, 22));
  p.drawRect(QRectF(165, 35, 22, 8));
}

void Study(QPainter& p, Sprinkle& /*sprinkle*/) {
  p.fillRect(QRectF(0, 0, 200, 150), QColor(70, 80, 55));
  p.setPen(QPen(QColor(55, 62, 42), 2));
  // Recessed wall panels 26 wide are drawn every 35 units from x = 12, outlined only by the darker
  // pen.
  for (double x = 12; x < 200; x += 35) p.drawRect(QRectF(x, 10, 26, 130));
  // A framed map with a red arrow, a banner with gold fringe.
  p.setPen(QPen(QColor(190, 150, 60), 3));
  p.setBrush(QColor(225, 215, 180));
  p.drawRect(QRectF(8, 18, 44, 36));
  p.setPen(QPen(QColor(120, 150, 110), 1.5));
  p.drawLine(QPointF(12, 40), QPointF(30, 28));
  p.drawLine(QPointF(30, 28), QPointF(48, 42));
  p.setPen(QPen(QColor(200, 30, 30), 2));
  p.drawLine(QPointF(16, 48), QPointF(40, 30));
  QLinearGradient banner(QPointF(160, 0), QPointF(196, 0));
  banner.setColorAt(0, QColor(150, 20, 25));
  banner.setColorAt(0.5, QColor(200, 40, 40));
  banner.setColorAt(1, QColor(140, 15, 20));
  p.setPen(Qt::NoPen);
  p.setBrush(banner);
  // The banner hangs from the top edge at x = 160..196. Its lower edge rises to a notch at (178,
  // 62) between two 70-high points.
  QPainterPath flag;
  flag.moveTo(160, 0);
  flag.lineTo(196, 0);
  flag.lineTo(196, 70);
  flag.lineTo(178, 62);
  flag.lineTo(160, 70);
  flag.closeSubpath();
  p.drawPath(flag);
  p.setBrush(QColor(235, 195, 70));
  // Nine fringe beads are placed at x = 162..194. Each bead's y is 70 less 0.45 times its distance
  // from x = 178.
  for (double x = 162; x < 196; x += 4)
    p.drawEllipse(QPointF(x, 70 - std::abs(x - 178) * 0.45), 1.3, 2);
}

void Market(QPainter& p, Sprinkle& s) {
  Sky(p, QColor(150, 200, 235), QColor(240, 235, 215));
  // Ten 20-wide awning stripes alternate red and white. An ellipse of the same colour at y = 26
  // under each one gives a scalloped lower edge.
  for (int k = 0; k < 10; ++k) {
    p.fillRect(QRectF(k * 20, 0, 20, 26), k % 2 ? QColor(245, 245, 240) : QColor(205, 45, 45));
    p.setPen(Qt::NoPen);
    p.setBrush(k % 2 ? QColor(245, 245, 240) : QColor(205, 45, 45));
    p.drawEllipse(QPointF(k * 20 + 10, 26), 10, 6);
  }
  // Two crates, at x = 0 and x = 150, each hold nine fruits. Red goes on the left (x < 100) and
  // orange on the right.
  for (double x : {0.0, 150.0}) {
    p.fillRect(QRectF(x, 100, 50, 50), QColor(170, 120, 70));
    p.setPen(QPen(QColor(120, 80, 45), 1.5));
    p.drawLine(QPointF(x, 118), QPointF(x + 50, 118));
    p.drawLine(QPointF(x, 136), QPointF(x + 50, 136));
    const QColor fruit = x < 100 ? QColor(215, 40, 40) : QColor(245, 150, 30);
    for (int k = 0; k < 9; ++k) {
      // Fruits 0..4 form a bottom row at y = 98, 10 apart. Fruits 5..8 sit 5 to the right and 7
      // higher, so fruit 6 lands at (x + 21, 91). Each fruit takes one draw for a ±1 vertical
      // jitter.
      const QPointF at(x + 6 + (k % 5) * 10 + (k / 5) * 5, 98 - (k / 5) * 7 + s.Range(-1, 1));
      QRadialGradient g(at - QPointF(2, 2), 6);
      g.setColorAt(0, fruit.lighter(140));
      g.setColorAt(1, fruit.darker(120));
      p.setPen(Qt::NoPen);
      p.setBrush(g);
      p.drawEllipse(at, 5.2, 5.2);
    }
  }
}

// The sky ends at 105 and the snowfield starts at 100. The log house is a 46-wide block at the
// left edge with a log line every 8 units from y = 34.
void Winter(QPainter& p, Sprinkle& s) {
  Sky(p, QColor(160, 190, 225), QColor(230, 238, 245), 105);
  p.fillRect(QRectF(0, 100, 200, 50), QColor(240, 245, 250));
  // The corner of a log house with a carved window.
  p.fillRect(QRectF(0, 30, 46, 80), QColor(130, 85, 50));
  p.setPen(QPen(QColor(95, 60, 35), 1.5));
  for (double y = 34; y < 110; y += 8) p.drawLine(QPointF(0, y), QPointF(46, y));
  p.setPen(QPen(QColor(240, 235, 220), 2));
  p.setBrush(QColor(250, 220, 120));
  p.drawRect(QRectF(10, 50, 22, 26));
  p.drawLine(QPointF(21, 50), QPointF(21, 76));
  p.drawLine(QPointF(10, 63), QPointF(32, 63));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 252, 255));
  // The snow on the roof is a rounded bar starting at x = -4, past the left edge, so it reads as
  // continuing out of frame.
  p.drawRoundedRect(QRectF(-4, 24, 54, 8), 4, 4);
  Fir(p, QPointF(170, 110), 70, true);
  Fir(p, QPointF(145, 104), 40, true);
  p.setBrush(QColor(255, 255, 255, 220));
  // Forty flakes use two draws each. They are painted after the house and trees, so they fall over
  // them.
  for (int k = 0; k < 40; ++k) p.drawEllipse(QPointF(s.Range(0, 200), s.Range(0, 150)), 1.3, 1.3);
}

void Stage(QPainter& p, Sprinkle& /*sprinkle*/) {
  p.fillRect(QRectF(0, 0, 200, 150), QColor(110, 15, 25));
  // Each 14-wide fold shades dark, then light, then dark. Strips start every 14 units, and the
  // last one starts at 196.
  for (double x = 0; x < 200; x += 14) {
    QLinearGradient fold(QPointF(x, 0), QPointF(x + 14, 0));
    fold.setColorAt(0, QColor(95, 10, 20));
    fold.setColorAt(0.5, QColor(185, 35, 45));
    fold.setColorAt(1, QColor(95, 10, 20));
    p.fillRect(QRectF(x, 0, 14, 150), fold);
  }
  // The spotlight fades to full transparency at radius 90, so only the middle of the curtain
  // brightens.
  QRadialGradient spot(QPointF(100, 70), 90);
  spot.setColorAt(0, QColor(255, 235, 200, 150));
  spot.setColorAt(1, QColor(255, 235, 200, 0));
  p.fillRect(QRectF(0, 0, 200, 150), spot);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 185, 70));
  for (double x = 0; x < 200; x += 10) p.drawEllipse(QPointF(x + 5, 4), 5, 6);
}

// Fifty stars, each using five draws for alpha, position and radii, fill the sky above y = 110.
void NightSky(QPainter& p, Sprinkle& s) {
  Sky(p, QColor(15, 20, 55), QColor(60, 55, 110));
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 50; ++k) {
    p.setBrush(QColor(255, 250, 220, static_cast<int>(s.Range(120, 255))));
    p.drawEllipse(QPointF(s.Range(0, 200), s.Range(0, 110)), s.Range(0.5, 1.4), s.Range(0.5, 1.4));
  }
  QRadialGradient glow(QPointF(30, 30), 30);
  glow.setColorAt(0, QColor(255, 250, 210, 110));
  glow.setColorAt(1, QColor(255, 250, 210, 0));
  p.setBrush(glow);
  p.drawEllipse(QPointF(30, 30), 30, 30);
  // Subtracting a circle offset up and right from the full moon leaves a crescent open to the
  // upper right. The glow is painted first, so it lies beneath the crescent.
  QPainterPath moon;
  moon.addEllipse(QPointF(30, 30), 13, 13);
  QPainterPath bite;
  bite.addEllipse(QPointF(37, 25), 12, 12);
  p.setBrush(QColor(255, 245, 200));
  p.drawPath(moon.subtracted(bite));
  p.setBrush(QColor(25, 20, 40));
  // Two open subpaths, a house at the left and a gabled roof at the right, are each closed by the
  // fill. Their bases sit on the bottom edge.
  QPainterPath roofs;
  roofs.moveTo(0, 150);
  roofs.lineTo(0, 112);
  roofs.lineTo(20, 100);
  roofs.lineTo(40, 112);
  roofs.lineTo(40, 106);
  roofs.lineTo(60, 106);
  roofs.lineTo(60, 150);
  roofs.moveTo(140, 150);
  roofs.lineTo(140, 104);
  roofs.lineTo(165, 92);
  roofs.lineTo(190, 104);
  roofs.lineTo(200, 104);
  roofs.lineTo(200, 150);
  p.drawPath(roofs);
  p.setBrush(QColor(255, 215, 120));
  p.drawRect(QRectF(14, 116, 5, 6));
  p.drawRect(QRectF(160, 110, 5, 6));
}

void City(QPainter& p, Sprinkle& s) {
  Sky(p, QColor(80, 60, 120), QColor(245, 150, 90), 120);
  p.fillRect(QRectF(0, 118, 200, 32), QColor(60, 55, 65));
  double x = 0;
  // Buildings are added with random widths of 18..32 until x reaches 200. Each one runs from a
  // random top (40..90) down to 120, just past where the road begins at 118.
  while (x < 200) {
    const double w = s.Range(18, 32);
    const double top = s.Range(40, 90);
    p.fillRect(QRectF(x, top, w - 1, 120 - top), QColor(45, 40, 60));
    // Window rows are 9 apart, starting 5 below the top while below 112. Columns are 7 apart while
    // at least 5 from the right side. Each window takes one draw and is lit when it falls below
    // 0.55, so about 55% are lit. Taller and wider buildings therefore use more draws.
    for (double wy = top + 5; wy < 112; wy += 9) {
      for (double wx = x + 3; wx < x + w - 5; wx += 7) {
        if (s.Next() < 0.55) p.fillRect(QRectF(wx, wy, 3.5, 4.5), QColor(255, 215, 120));
      }
    }
    x += w;
  }
  // Two rows of 5 by 5 squares, the lower one shifted 5 units right. Even k gives black and odd k
  // gives yellow, so together they form a checked hazard strip along the bottom.
  for (int k = 0; k < 20; ++k) {
    p.fillRect(QRectF(k * 10, 140, 5, 5), k % 2 ? QColor(250, 205, 40) : QColor(30, 30, 30));
    p.fillRect(QRectF(k * 10 + 5, 145, 5, 5), k % 2 ? QColor(250, 205, 40) : QColor(30, 30, 30));
  }
}

void Studio(QPainter& p, Sprinkle& s) {
  p.fillRect(QRectF(0, 0, 200, 150), QColor(235, 225, 205));
  // Light falls from the top-right corner and fades out toward (100, 80).
  QLinearGradient light(QPointF(200, 0), QPointF(100, 80));
  light.setColorAt(0, QColor(255, 255, 240, 160));
  light.setColorAt(1, QColor(255, 255, 240, 0));
  p.fillRect(QRectF(0, 0, 200, 150), light);
  // An easel with a bright, unfinished canvas.
  p.setPen(QPen(QColor(130, 90, 50), 3));
  p.drawLine(QPointF(10, 150), QPointF(26, 20));
  p.drawLine(QPointF(50, 150), QPointF(30, 20));
  p.setPen(QPen(QColor(200, 195, 185), 1));
  p.setBrush(QColor(252, 250, 245));
  p.drawRect(QRectF(4, 30, 48, 56));
  static const QColor kDabs[] = {QColor(230, 70, 50), QColor(250, 190, 40), QColor(60, 130, 210),
                                 QColor(90, 170, 80), QColor(170, 70, 160)};
  p.setPen(Qt::NoPen);
  // Fourteen dabs cycle through the five paint colours. Each uses four draws for its position
  // within the canvas and its size.
  for (int k = 0; k < 14; ++k) {
    p.setBrush(kDabs[k % 5]);
    p.drawEllipse(QPointF(s.Range(10, 46), s.Range(36, 80)), s.Range(2, 6), s.Range(2, 5));
  }
  p.fillRect(QRectF(4, 86, 48, 4), QColor(130, 90, 50));
  // Brushes in a jar at the right.
  p.setBrush(QColor(180, 210, 220, 200));
  p.drawRoundedRect(QRectF(166, 70, 20, 26), 3, 3);
  // Brush k runs from the jar at (170 + 4k, 76) up to (166 + 6k, 48), so the handles fan out. Each
  // ends in a short, thicker tip in colour k of `kDabs`.
  for (int k = 0; k < 4; ++k) {
    p.setPen(QPen(QColor(140, 95, 55), 2));
    p.drawLine(QPointF(170 + k * 4, 76), QPointF(166 + k * 6, 48));
    p.setPen(QPen(kDabs[k], 3.5));
    p.drawLine(QPointF(166 + k * 6, 48), QPointF(165.5 + k * 6.1, 44));
  }
}

void Lake(QPainter& p, Sprinkle& s) {
  Sky(p, QColor(200, 215, 225), QColor(245, 225, 200), 80);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 95, 75));
  QPainterPath forest;
  forest.moveTo(0, 82);
  // The treeline has 34 points at x = 0, 6, …, 198. A draw is taken at every point, but
  // multiplying by the bool keeps it only where x is a multiple of 12, raising those points up to
  // 10 above 74.
  for (double x = 0; x <= 200; x += 6)
    forest.lineTo(x, 74 - s.Range(0, 10) * (static_cast<int>(x) % 12 == 0));
  forest.lineTo(200, 84);
  forest.lineTo(0, 84);
  p.drawPath(forest);
  QLinearGradient water(QPointF(0, 82), QPointF(0, 150));
  water.setColorAt(0, QColor(170, 190, 195));
  water.setColorAt(1, QColor(70, 110, 125));
  // The water starts at 82, above the forest path's base at 84, so no gap shows along the shore.
  p.fillRect(QRectF(0, 82, 200, 68), water);
  p.setPen(QPen(QColor(255, 255, 255, 110), 1));
  for (int k = 0; k < 10; ++k) {
    const double x = s.Range(0, 190), y = s.Range(88, 140);
    p.drawLine(QPointF(x, y), QPointF(x + 10, y));
  }
  QColor mist(255, 255, 255, 80);
  // A translucent band over y = 70..86 softens the line where forest meets water.
  p.fillRect(QRectF(0, 70, 200, 16), mist);
  p.setPen(QPen(QColor(90, 110, 60), 1.6));
  for (int k = 0; k < 12; ++k) {
    // Reeds 0..5 stand at x = 2, 8, …, 32 on the left, and reeds 6..11 stand at x = 198 down to
    // 168 on the right. Each tip takes two draws.
    const double x = k < 6 ? k * 6 + 2 : 200 - (k - 6) * 6 - 2;
    p.drawLine(QPointF(x, 150), QPointF(x + s.Range(-4, 4), 100 + s.Range(0, 20)));
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(110, 75, 45));
  for (int k = 0; k < 3; ++k)
    p.drawRoundedRect(QRectF(4 + k * 14 + s.Range(0, 3), 104, 3, 10), 1.5, 1.5);
}

void Blueprint(QPainter& p, Sprinkle& /*sprinkle*/) {
  p.fillRect(QRectF(0, 0, 200, 150), QColor(30, 80, 150));
  p.setPen(QPen(QColor(255, 255, 255, 40), 0.8));
  for (double x = 0; x < 200; x += 10) p.drawLine(QPointF(x, 0), QPointF(x, 150));
  for (double y = 0; y < 150; y += 10) p.drawLine(QPointF(0, y), QPointF(200, y));
  p.setPen(QPen(QColor(235, 245, 255, 220), 1.2));
  p.setBrush(Qt::NoBrush);
  // Each arch is a quadratic from y = 70 through a control point at y = 10 back to y = 70, with
  // the control point midway in x. Its peak is therefore at y = 40, where the deck line touches
  // it.
  QPainterPath arch;
  arch.moveTo(0, 70);
  arch.quadTo(40, 10, 80, 70);
  arch.moveTo(120, 70);
  arch.quadTo(160, 10, 200, 70);
  p.drawPath(arch);
  p.drawLine(QPointF(0, 40), QPointF(200, 40));
  for (double x = 8; x < 200; x += 10) {
    // With the control point midway, x moves linearly with the curve's parameter, so t = (x mod
    // 120) / 80 locates x on its arch. The arch's height is then exactly 70 - 120·t·(1 - t), and
    // each hanger ends on the curve. For x = 28, t = 0.35 and the hanger ends at y = 42.7. Points
    // between the arches give t > 1 and are skipped.
    const double t = std::fmod(x, 120) / 80;
    if (t > 1) continue;
    p.drawLine(QPointF(x, 40), QPointF(x, 70 - 120 * t * (1 - t)));
  }
  // A scale bar from x = 10 to 60 with end ticks, labelled just above it.
  p.drawLine(QPointF(10, 110), QPointF(60, 110));
  p.drawLine(QPointF(10, 106), QPointF(10, 114));
  p.drawLine(QPointF(60, 106), QPointF(60, 114));
  Chalk(p, "L = 120 m", QPointF(14, 104), 9, QColor(235, 245, 255));
}

void Classroom(QPainter& p, Sprinkle& s) {
  p.fillRect(QRectF(0, 0, 200, 150), QColor(215, 225, 195));
  p.fillRect(QRectF(0, 110, 200, 40), QColor(150, 170, 130));
  // The alphabet strip, a world map and a globe.
  QFont font("Liberation Serif");
  font.setPixelSize(11);
  font.setBold(true);
  p.setFont(font);
  // Each of these letters is one UTF-16 unit, so `size()` and `mid(k, 1)` step one letter at a
  // time. Eighteen 11-wide cells fill x = 1..198.
  const QString letters = QString::fromUtf8("АБВГДЕЖЗИКЛМНОПРСТ");
  for (int k = 0; k < letters.size(); ++k) {
    p.fillRect(QRectF(k * 11 + 1, 3, 10, 13),
               k % 2 ? QColor(250, 240, 200) : QColor(240, 220, 215));
    // Every third letter is red and the rest are blue. The cell colours alternate on their own
    // cycle.
    p.setPen(k % 3 == 0 ? QColor(180, 40, 40) : QColor(40, 60, 140));
    p.drawText(QRectF(k * 11 + 1, 3, 10, 13), Qt::AlignCenter, letters.mid(k, 1));
  }
  p.setPen(QPen(QColor(120, 90, 60), 2));
  p.setBrush(QColor(120, 175, 215));
  p.drawRect(QRectF(6, 26, 48, 34));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 170, 90));
  for (int k = 0; k < 5; ++k)
    p.drawEllipse(QPointF(s.Range(12, 48), s.Range(32, 54)), s.Range(3, 7), s.Range(2, 5));
  // The gradient's centre is placed up and left of the globe's centre at (174, 84), so the lower
  // right reads darker.
  QRadialGradient globe(QPointF(170, 80), 16);
  globe.setColorAt(0, QColor(150, 200, 235));
  globe.setColorAt(1, QColor(50, 100, 160));
  p.setBrush(globe);
  p.drawEllipse(QPointF(174, 84), 15, 15);
  p.setBrush(QColor(100, 160, 80));
  p.drawEllipse(QPointF(170, 80), 6, 4);
  p.drawEllipse(QPointF(179, 90), 4, 5);
  p.setPen(QPen(QColor(160, 120, 60), 2));
  p.setBrush(Qt::NoBrush);
  // Qt arc angles are in sixteenths of a degree: the stand's ring starts at 200 degrees and sweeps
  // 180 degrees around the globe's lower side.
  p.drawArc(QRectF(156, 66, 36, 36), 200 * 16, 180 * 16);
  p.fillRect(QRectF(168, 102, 12, 4), QColor(120, 90, 60));
}

void Space(QPainter& p, Sprinkle& s) {
  Sky(p, QColor(5, 5, 20), QColor(20, 25, 60));
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 70; ++k) {
    p.setBrush(QColor(255, 255, 255, static_cast<int>(s.Range(100, 255))));
    p.drawEllipse(QPointF(s.Range(0, 200), s.Range(0, 150)), s.Range(0.4, 1.2), s.Range(0.4, 1.2));
  }
  // The Earth is centred at (10, 150) with radius 70, so only its upper-right quarter shows. The
  // stops from 0.85 to 1 make a pale rim that fades to transparent at the edge.
  QRadialGradient earth(QPointF(10, 150), 70);
  earth.setColorAt(0, QColor(60, 130, 200));
  earth.setColorAt(0.85, QColor(40, 100, 180));
  earth.setColorAt(0.95, QColor(140, 200, 255));
  earth.setColorAt(1, QColor(140, 200, 255, 0));
  p.setBrush(earth);
  p.drawEllipse(QPointF(10, 150), 70, 70);
  p.setBrush(QColor(90, 160, 90, 200));
  p.drawEllipse(QPointF(20, 120), 14, 7);
  p.drawEllipse(QPointF(45, 138), 9, 6);
  p.setBrush(QColor(220, 220, 210));
  p.drawEllipse(QPointF(172, 28), 9, 9);
  p.setBrush(QColor(190, 190, 180));
  p.drawEllipse(QPointF(169, 26), 2, 2);
  p.drawEllipse(QPointF(175, 31), 1.5, 1.5);
}

void Damask(QPainter& p, Sprinkle& /*sprinkle*/) {
  p.fillRect(QRectF(0, 0, 200, 150), QColor(105, 20, 35));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 150, 70, 90));
  for (double y = 8; y < 150; y += 28) {
    // Rows are 28 apart from y = 8, and every other row is shifted 16 right. At y = 36, 36 / 28 =
    // 1 gives the shift. The x loop runs to 210, so motifs clipped at the right edge still appear.
    for (double x = ((static_cast<int>(y) / 28) % 2) * 16; x < 210; x += 32) {
      QPainterPath leaf;
      leaf.moveTo(x, y - 10);
      // Two mirrored cubics make a pointed leaf 20 tall between y - 10 and y + 10.
      leaf.cubicTo(x + 8, y - 4, x + 6, y + 6, x, y + 10);
      leaf.cubicTo(x - 6, y + 6, x - 8, y - 4, x, y - 10);
      p.drawPath(leaf);
      p.drawEllipse(QPointF(x - 7, y + 4), 2.5, 2.5);
      p.drawEllipse(QPointF(x + 7, y + 4), 2.5, 2.5);
    }
  }
  QRadialGradient candle(QPointF(100, 60), 120);
  candle.setColorAt(0, QColor(255, 210, 140, 50));
  candle.setColorAt(1, QColor(0, 0, 0, 110));
  p.fillRect(QRectF(0, 0, 200, 150), candle);
}

void Countryside(QPainter& p, Sprinkle& s) {
  Sky(p, QColor(120, 180, 230), QColor(230, 240, 240), 100);
  Clouds(p, s, 3, 45);
  p.setPen(Qt::NoPen);
  // The two hill ellipses leave curved gaps near the bottom, and the flat strip from 120 fills
  // them.
  p.setBrush(QColor(140, 180, 90));
  p.drawEllipse(QPointF(60, 120), 120, 30);
  p.setBrush(QColor(120, 165, 75));
  p.drawEllipse(QPointF(170, 125), 90, 30);
  p.fillRect(QRectF(0, 120, 200, 30), QColor(120, 165, 75));
  // The birches are drawn after the clouds, so they use the next 72 draws. The green ellipses that
  // follow cover their tops as foliage.
  Birch(p, 8, 7, s);
  Birch(p, 176, 8, s);
  p.setBrush(QColor(90, 140, 60));
  p.drawEllipse(QPointF(12, 10), 18, 22);
  p.drawEllipse(QPointF(180, 14), 20, 20);
  p.setPen(QPen(QColor(130, 95, 60), 2));
  // Five fence posts stand at x = 24..56, joined by two rails at y = 112 and 119.
  for (double x = 24; x < 60; x += 8) p.drawLine(QPointF(x, 108), QPointF(x, 124));
  p.drawLine(QPointF(22, 112), QPointF(60, 112));
  p.drawLine(QPointF(22, 119), QPointF(60, 119));
}

void IceRink(QPainter& p, Sprinkle& s) {
  p.fillRect(QRectF(0, 0, 200, 70), QColor(40, 45, 70));
  p.setPen(Qt::NoPen);
  // 160 crowd dots, each using four draws for hue, brightness and position, fill the stands
  // between y = 6 and 62.
  for (int k = 0; k < 160; ++k) {
    p.setBrush(QColor::fromHsv(static_cast<int>(s.Range(0, 360)), 90,
                               static_cast<int>(s.Range(120, 220))));
    p.drawEllipse(QPointF(s.Range(0, 200), s.Range(6, 62)), 2, 2);
  }
  // The white boards cover y = 62..80, over the bottom of the crowd, with a blue stripe along
  // their base and two advertising panels.
  p.fillRect(QRectF(0, 62, 200, 18), QColor(245, 248, 250));
  p.fillRect(QRectF(0, 76, 200, 4), QColor(40, 80, 170));
  p.fillRect(QRectF(20, 65, 40, 8), QColor(210, 40, 40));
  p.fillRect(QRectF(140, 65, 40, 8), QColor(40, 80, 170));
  QLinearGradient ice(QPointF(0, 80), QPointF(0, 150));
  ice.setColorAt(0, QColor(215, 230, 240));
  ice.setColorAt(1, QColor(245, 250, 255));
  p.fillRect(QRectF(0, 80, 200, 70), ice);
  p.fillRect(QRectF(0, 118, 200, 3), QColor(200, 50, 50, 160));
  // The goal is three thick red bars. Its net is light diagonal strands every 4 units inside the
  // frame.
  p.setPen(QPen(QColor(200, 30, 30), 3));
  p.drawLine(QPointF(150, 112), QPointF(150, 88));
  p.drawLine(QPointF(150, 88), QPointF(196, 88));
  p.drawLine(QPointF(196, 88), QPointF(196, 112));
  p.setPen(QPen(QColor(255, 255, 255, 180), 0.7));
  for (double x = 152; x < 196; x += 4) p.drawLine(QPointF(x, 90), QPointF(x + 2, 110));
}

void Opera(QPainter& p, Sprinkle& s) {
  Sky(p, QColor(70, 15, 30), QColor(30, 8, 15));
  p.setPen(QPen(QColor(210, 170, 80), 2));
  p.setBrush(Qt::NoBrush);
  for (int tier = 0; tier < 3; ++tier) {
    const double y = 40 + tier * 38;
    // Arcs starting at 180 degrees and sweeping 180 degrees draw the lower half of each ellipse,
    // giving rows of balcony fronts. They start at x = -10 so the first front is cut by the left
    // edge.
    for (double x = -10; x < 210; x += 36) p.drawArc(QRectF(x, y - 14, 36, 28), 180 * 16, 180 * 16);
  }
  p.setPen(Qt::NoPen);
  // Twenty-six glowing spots use three draws each. Each gradient fades to transparent at its own
  // radius.
  for (int k = 0; k < 26; ++k) {
    const QPointF at(s.Range(0, 200), s.Range(0, 150));
    const double r = s.Range(2, 7);
    QRadialGradient bokeh(at, r);
    bokeh.setColorAt(0, QColor(255, 220, 140, 200));
    bokeh.setColorAt(1, QColor(255, 200, 100, 0));
    p.setBrush(bokeh);
    p.drawEllipse(at, r, r);
  }
  QRadialGradient chandelier(QPointF(100, 0), 60);
  chandelier.setColorAt(0, QColor(255, 240, 190, 150));
  chandelier.setColorAt(1, QColor(255, 240, 190, 0));
  p.setBrush(chandelier);
  p.drawEllipse(QPointF(100, 0), 80, 40);
}

void Mine(QPainter& p, Sprinkle& s) {
  p.fillRect(QRectF(0, 0, 200, 150), QColor(45, 38, 35));
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 40; ++k) {
    // The shade is at least 30, so shade - 8 never goes below 22 and every channel stays valid.
    const int shade = static_cast<int>(s.Range(30, 75));
    p.setBrush(QColor(shade, shade - 5, shade - 8));
    p.drawEllipse(QPointF(s.Range(0, 200), s.Range(0, 150)), s.Range(6, 16), s.Range(4, 10));
  }
  // One gradient, defined across x = 0..14, fills both timbers. The left post at x = 6 and the
  // right post at x = 180 each show the part of it that falls under them.
  QLinearGradient beam(QPointF(0, 0), QPointF(14, 0));
  beam.setColorAt(0, QColor(110, 75, 40));
  beam.setColorAt(1, QColor(70, 45, 25));
  p.fillRect(QRectF(6, 0, 14, 150), beam);
  p.fillRect(QRectF(180, 0, 14, 150), beam);
  p.fillRect(QRectF(0, 0, 200, 12), QColor(95, 65, 35));
  QRadialGradient lamp(QPointF(170, 40), 30);
  lamp.setColorAt(0, QColor(255, 220, 140, 200));
  lamp.setColorAt(1, QColor(255, 200, 100, 0));
  p.setBrush(lamp);
  p.drawEllipse(QPointF(170, 40), 30, 30);
  p.setBrush(QColor(255, 235, 170));
  p.drawEllipse(QPointF(170, 40), 4, 5);
  p.setBrush(QColor(25, 22, 22));
  // Six dark lumps step along y = 140, 136 and 132 and then repeat, forming a small heap of coal.
  for (int k = 0; k < 6; ++k) p.drawEllipse(QPointF(30 + k * 5, 140 - (k % 3) * 4), 6, 5);
}

void FoggyStreet(QPainter& p, Sprinkle& s) {
  Sky(p, QColor(120, 125, 140), QColor(185, 185, 180));
  p.setPen(Qt::NoPen);
  // The distant buildings are half transparent, so the sky shows through as haze. The nearer block
  // is more opaque.
  p.setBrush(QColor(90, 95, 110, 160));
  p.drawRect(QRectF(0, 30, 40, 120));
  p.drawRect(QRectF(150, 50, 50, 100));
  p.setBrush(QColor(70, 75, 90, 200));
  p.drawRect(QRectF(0, 60, 28, 90));
  p.setBrush(QColor(255, 225, 150, 140));
  // Six lit windows are set in two columns 12 apart and three rows 20 apart on the nearer block.
  for (int k = 0; k < 6; ++k) p.drawRect(QRectF(4 + (k % 2) * 12, 70 + (k / 2) * 20, 7, 10));
  // A gas lamp glowing in the fog.
  QRadialGradient glow(QPointF(172, 34), 34);
  glow.setColorAt(0, QColor(255, 235, 170, 220));
  glow.setColorAt(1, QColor(255, 235, 170, 0));
  p.setBrush(glow);
  p.drawEllipse(QPointF(172, 34), 34, 34);
  // Painting order matters: glow first, then the post, then the lit lantern, then its outline, so
  // each covers the one before.
  p.setBrush(QColor(35, 35, 40));
  p.drawRect(QRectF(170, 44, 4, 106));
  p.setBrush(QColor(255, 240, 190));
  p.drawRect(QRectF(166, 26, 12, 16));
  p.setPen(QPen(QColor(35, 35, 40), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(166, 26, 12, 16));
  p.setPen(Qt::NoPen);
  // Fog banks come last, six translucent ellipses using four draws each, so they drift over the
  // street and the lamp post.
  for (int k = 0; k < 6; ++k) {
    p.setBrush(QColor(220, 220, 215, 60));
    p.drawEllipse(QPointF(s.Range(0, 200), s.Range(80, 150)), s.Range(30, 60), s.Range(8, 14));
  }
}

}  // namespace

void DrawScene(QPainter& p, const Look& look, Sprinkle& s) {
  switch (look.scene) {
    case Scene::Harbour:
      Harbour(p, s);
      break;
    case Scene::Wallpaper:
      Wallpaper(p, s);
      break;
    case Scene::Blackboard:
      Blackboard(p, s);
      break;
    case Scene::Library:
      Library(p, s);
      break;
    case Scene::Park:
      Park(p, s);
      break;
    case Scene::Chessboard:
      Chessboard(p, s);
      break;
    case Scene::Bakery:
      Bakery(p, s);
      break;
    case Scene::Clinic:
      Clinic(p, s);
      break;
    case Scene::Study:
      Study(p, s);
      break;
    case Scene::Market:
      Market(p, s);
      break;
    case Scene::Winter:
      Winter(p, s);
      break;
    case Scene::Stage:
      Stage(p, s);
      break;
    case Scene::NightSky:
      NightSky(p, s);
      break;
    case Scene::City:
      City(p, s);
      break;
    case Scene::Studio:
      Studio(p, s);
      break;
    case Scene::Lake:
      Lake(p, s);
      break;
    case Scene::Blueprint:
      Blueprint(p, s);
      break;
    case Scene::Classroom:
      Classroom(p, s);
      break;
    case Scene::Space:
      Space(p, s);
      break;
    case Scene::Damask:
      Damask(p, s);
      break;
    case Scene::Countryside:
      Countryside(p, s);
      break;
    case Scene::IceRink:
      IceRink(p, s);
      break;
    case Scene::Opera:
      Opera(p, s);
      break;
    case Scene::Mine:
      Mine(p, s);
      break;
    case Scene::FoggyStreet:
      FoggyStreet(p, s);
      break;
  }
}

void DrawBackLight(QPainter& p, const Head& head) {
  // A soft glow behind the head lifts the face off a busy setting.
  const QPointF centre(head.cx, head.eyeY + 4);
  QRadialGradient glow(centre, 70);
  glow.setColorAt(0, QColor(255, 250, 235, 70));
  glow.setColorAt(0.6, QColor(255, 250, 235, 30));
  glow.setColorAt(1, QColor(255, 250, 235, 0));
  p.fillRect(QRectF(0, 0, 200, 150), glow);
}

void DrawFrame(QPainter& p) {
  // The vignette stays clear out to 55% of its 125 radius, about 69 units. It then darkens to
  // alpha 120. The frame's corner at (0, 0) lies about 123 from the centre, so the corners get
  // almost the full darkening.
  QRadialGradient vignette(QPointF(100, 72), 125);
  vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
  vignette.setColorAt(1, QColor(20, 10, 0, 120));
  p.fillRect(QRectF(0, 0, 200, 150), vignette);
  // With no brush the rectangles are outlines only. The 2-wide dark border is centred on x = 1 and
  // covers the outermost two units, and the thin gold line sits just inside it.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(60, 40, 20), 2));
  p.drawRect(QRectF(1, 1, 198, 148));
  p.setPen(QPen(QColor(215, 180, 110, 200), 1));
  p.drawRect(QRectF(2.5, 2.5, 195, 145));
}

}  // namespace orv::portraits
