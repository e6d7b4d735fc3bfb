// Shoulders and clothes, and the small things a character carries: a pipe, earrings,
// pearls, a stethoscope, a cat. The clothes are what a player recognises first at the
// size the table shows them, so each outfit keeps a strong silhouette and colour.
#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "portraits_parts.h"

namespace orv::portraits {

namespace {

// Builds the shoulders as one closed shape. Straight sides rise from y 152, just past the
// 150-pixel bottom edge so no gap shows, then curve in to a neck opening 0.55 of the head's half
// width on each side, 7 below the chin. `width` is the half width at the base: with cx 100 and
// width 80 the base runs from x 20 to 180.
QPainterPath Torso(const Head& h, double width) {
  const double neck = h.halfWidth * 0.55;
  const double top = h.chin + 7;
  QPainterPath t;
  t.moveTo(h.cx - width, 152);
  t.cubicTo(h.cx - width, 128, h.cx - width * 0.72, top + 6, h.cx - neck, top);
  t.lineTo(h.cx + neck, top);
  t.cubicTo(h.cx + width * 0.72, top + 6, h.cx + width, 128, h.cx + width, 152);
  t.closeSubpath();
  return t;
}

// Fills a shape with a diagonal gradient across its bounding box: lighter at the top left, the
// given colour in the middle and darker at the bottom right, with a much darker outline. Most
// garment parts go through it, so they share one light direction.
void FillCloth(QPainter& p, const QPainterPath& path, const QColor& c) {
  const QRectF box = path.boundingRect();
  QLinearGradient g(QPointF(box.left(), box.top()), QPointF(box.right(), box.bottom()));
  g.setColorAt(0, c.lighter(115));
  g.setColorAt(0.5, c);
  g.setColorAt(1, c.darker(130));
  p.setPen(Line(c.darker(170), 0.9));
  p.setBrush(g);
  p.drawPath(path);
}

// A V opening at the neck showing what is worn beneath.
QPainterPath Vee(const Head& h, double halfWidth, double depth) {
  // The V's top edge sits 6 below the chin, and its point lies `depth` further down on the centre
  // line. Callers fill it with a shirt, an accent or a skin colour.
  QPainterPath v;
  const double top = h.chin + 6;
  v.moveTo(h.cx - halfWidth, top);
  v.lineTo(h.cx + halfWidth, top);
  v.lineTo(h.cx, top + depth);
  v.closeSubpath();
  return v;
}

// `side` of -1 and 1 mirrors one lapel to each side. `depth` sets how far the inner point reaches
// down toward the centre line, and the outer corner sits 10 above that point. Outfits call this
// after Shirt and Tie, so the lapels cover their edges.
void Lapels(QPainter& p, const Head& h, const QColor& c, double depth) {
  const double top = h.chin + 6;
  for (int side : {-1, 1}) {
    QPainterPath lapel;
    lapel.moveTo(h.cx + side * 12, top);
    lapel.lineTo(h.cx + side * 1, top + depth);
    lapel.lineTo(h.cx + side * 14, top + depth - 10);
    lapel.lineTo(h.cx + side * 20, top + 8);
    lapel.closeSubpath();
    FillCloth(p, lapel, c.lighter(108));
  }
}

// Draws `count` buttons in a column from `top` downward, 10 pixels apart; a count of 0 draws none.
void Buttons(QPainter& p, double x, double top, int count, const QColor& c) {
  p.setPen(Line(c.darker(160), 0.6));
  p.setBrush(c);
  for (int k = 0; k < count; ++k) p.drawEllipse(QPointF(x, top + k * 10), 1.8, 1.8);
}

// The collar points start 3 below the chin, above the V's top edge at 6, and reuse the V's pen and
// brush. They therefore overlap and cover that edge.
void Shirt(QPainter& p, const Head& h, const QColor& shirt, double depth) {
  QPainterPath v = Vee(h, 13, depth);
  p.setPen(Line(shirt.darker(140), 0.8));
  p.setBrush(shirt);
  p.drawPath(v);
  for (int side : {-1, 1}) {
    QPainterPath collar;
    collar.moveTo(h.cx + side * 11, h.chin + 3);
    collar.lineTo(h.cx + side * 1.5, h.chin + 14);
    collar.lineTo(h.cx + side * 12, h.chin + 14);
    collar.closeSubpath();
    p.drawPath(collar);
  }
}

// The tie hangs from 12 below the chin. A 7-wide knot narrows to 5 after 5 pixels, widens to 10 at
// 30 and ends in a point at 36.
void Tie(QPainter& p, const Head& h, const QColor& c) {
  QPainterPath tie;
  const double y = h.chin + 12;
  tie.moveTo(h.cx - 3.5, y);
  tie.lineTo(h.cx + 3.5, y);
  tie.lineTo(h.cx + 2.5, y + 5);
  tie.lineTo(h.cx + 5, y + 30);
  tie.lineTo(h.cx, y + 36);
  tie.lineTo(h.cx - 5, y + 30);
  tie.lineTo(h.cx - 2.5, y + 5);
  tie.closeSubpath();
  FillCloth(p, tie, c);
}

// Two triangles meet at a point 13 below the chin. The darker knot is drawn on top of them with
// the outline pen that FillCloth left set.
void BowTie(QPainter& p, const Head& h, const QColor& c) {
  const QPointF at(h.cx, h.chin + 13);
  QPainterPath bow;
  bow.moveTo(at);
  bow.lineTo(at + QPointF(-10, -6));
  bow.lineTo(at + QPointF(-10, 6));
  bow.closeSubpath();
  bow.moveTo(at);
  bow.lineTo(at + QPointF(10, -6));
  bow.lineTo(at + QPointF(10, 6));
  bow.closeSubpath();
  FillCloth(p, bow, c);
  p.setBrush(c.darker(120));
  p.drawEllipse(at, 2.8, 3.2);
}

// Scatters `count` short strokes inside `area` to suggest a woven or dirty surface. The clip keeps
// the strokes inside the area, and save/restore stops the clip from reaching later drawing.
// Strokes alternate between lighter and darker tones, and each stroke with k divisible by 3 slants
// upward instead of downward. Each caller passes its own fixed seed.
void Speckle(QPainter& p, const QPainterPath& area, const QColor& c, int count,
             std::uint32_t seed) {
  Sprinkle s(seed);
  p.save();
  p.setClipPath(area);
  const QRectF box = area.boundingRect();
  for (int k = 0; k < count; ++k) {
    p.setPen(Line(WithAlpha(k % 2 ? c.lighter(135) : c.darker(140), 150), 0.9));
    const QPointF at(s.Range(box.left(), box.right()), s.Range(box.top(), box.bottom()));
    p.drawLine(at, at + QPointF(1.5, k % 3 ? 1.5 : -1.5));
  }
  p.restore();
}

// Paints horizontal bands clipped to `area`, each half of `step` tall. With from 110 and step 10
// the bands cover 110–115, 120–125 and so on, down to 150–155. The full 200-pixel width is filled
// because the clip does the shaping.
void Stripes(QPainter& p, const QPainterPath& area, const QColor& c, double from, double step) {
  p.save();
  p.setClipPath(area);
  for (double y = from; y < 152; y += step) p.fillRect(QRectF(0, y, 200, step / 2), c);
  p.restore();
}

// Shades skin from a slightly darker tone at the chin to the plain skin tone at the bottom. It is
// used wherever an outfit leaves the neck or shoulders bare.
void SkinNeckline(QPainter& p, const Look& look, const Head& h, const QPainterPath& area) {
  QLinearGradient g(QPointF(0, h.chin), QPointF(0, 150));
  g.setColorAt(0, look.skin.darker(112));
  g.setColorAt(1, look.skin);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(area);
}

// The layer order matters: coat, shirt in the V, tie, then lapels over both. Drawing the lapels
// first would let the shirt cover them.
void WearSeaJacket(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  FillCloth(p, body, c);
  Shirt(p, h, QColor(250, 250, 248), 34);
  Tie(p, h, QColor(20, 20, 30));
  Lapels(p, h, c, 36);
  Buttons(p, h.cx - 16, h.chin + 32, 2, QColor(235, 195, 70));
  Buttons(p, h.cx + 16, h.chin + 32, 2, QColor(235, 195, 70));
  p.setPen(Line(QColor(235, 195, 70), 2));
  for (int side : {-1, 1})
    p.drawLine(QPointF(h.cx + side * 56, 136), QPointF(h.cx + side * 66, 148));
}

// A dark version of the clothes colour forms the dress underneath. The shawl is one outline: up
// the left side, into a V point 40 below the chin, out and down the right side, then back along
// the bottom to a second point 46 below the chin. The wedge under that second point, between x
// cx±30 at the bottom, leaves the dress showing down the front.
void WearShawl(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  FillCloth(p, body, c.darker(170));
  QPainterPath shawl;
  shawl.moveTo(h.cx - 80, 150);
  shawl.cubicTo(h.cx - 80, 124, h.cx - 40, h.chin + 6, h.cx - 14, h.chin + 8);
  shawl.lineTo(h.cx, h.chin + 40);
  shawl.lineTo(h.cx + 14, h.chin + 8);
  shawl.cubicTo(h.cx + 40, h.chin + 6, h.cx + 80, 124, h.cx + 80, 150);
  shawl.lineTo(h.cx + 30, 150);
  shawl.lineTo(h.cx, h.chin + 46);
  shawl.lineTo(h.cx - 30, 150);
  shawl.closeSubpath();
  FillCloth(p, shawl, c);
  Speckle(p, shawl, c, 160, 2);
}

// The whole body is speckled for tweed before the shirt goes on, so the shirt and lapels stay
// clean. The bow tie comes last, over the lapels' inner points.
void WearTweedBowTie(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  const QColor a = look.accent;
  FillCloth(p, body, c);
  Speckle(p, body, c, 260, 3);
  Shirt(p, h, QColor(245, 245, 240), 30);
  Lapels(p, h, c, 32);
  BowTie(p, h, a);
}

// A vertical line just left of centre marks the opening. The accent-coloured buttons run down just
// to the right of it, starting 30 below the chin.
void WearCardigan(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  const QColor a = look.accent;
  FillCloth(p, body, c);
  Shirt(p, h, QColor(250, 245, 235), 24);
  p.setPen(Line(c.darker(140), 1.2));
  p.drawLine(QPointF(h.cx - 2, h.chin + 26), QPointF(h.cx - 2, 150));
  Buttons(p, h.cx + 3, h.chin + 30, 3, a);
}

// The collar is the lower half of a ring: an outer ellipse minus a smaller, slightly higher inner
// one, kept only below chin+7, so only a crescent shows under the chin.
void WearStripedSweater(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  const QColor a = look.accent;
  FillCloth(p, body, c);
  Stripes(p, body, a, h.chin + 16, 10);
  QPainterPath band;
  band.addEllipse(QPointF(h.cx, h.chin + 7), h.halfWidth * 0.6, 9);
  QPainterPath inside;
  inside.addEllipse(QPointF(h.cx, h.chin + 5), h.halfWidth * 0.46, 6.5);
  QPainterPath below;
  below.addRect(QRectF(0, h.chin + 7, 200, 20));
  FillCloth(p, band.subtracted(inside).intersected(below), a);
  // The straps of a satchel full of lecture notes.
  for (int side : {-1, 1}) {
    QPainterPath strap;
    strap.moveTo(h.cx + side * 34, h.chin + 12);
    strap.cubicTo(h.cx + side * 44, h.chin + 14, h.cx + side * 46, 136, h.cx + side * 44, 152);
    p.setPen(Line(QColor(110, 70, 40), 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(strap);
    p.setPen(Line(QColor(150, 100, 60), 2));
    p.drawPath(strap);
  }
}

// The white 9 by 3 rectangle at cx+30 is drawn last, so it sits on the coat's right breast over
// the lapel area.
void WearDarkSuit(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  const QColor a = look.accent;
  FillCloth(p, body, c);
  Shirt(p, h, QColor(250, 250, 250), 38);
  Tie(p, h, a);
  Lapels(p, h, c, 40);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(245, 245, 245));
  p.drawRect(QRectF(h.cx + 30, h.chin + 28, 9, 3));
}

// The accent ellipse at the neck covers the top of the neck opening. There are two columns of
// three buttons at cx±14.
void WearBakerApron(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  const QColor a = look.accent;
  FillCloth(p, body, c);
  QPainterPath scarf;
  scarf.addEllipse(QPointF(h.cx, h.chin + 9), 16, 6);
  FillCloth(p, scarf, a);
  Buttons(p, h.cx - 14, h.chin + 22, 3, QColor(200, 200, 195));
  Buttons(p, h.cx + 14, h.chin + 22, 3, QColor(200, 200, 195));
}

// The V is filled with the accent colour rather than a shirt, and the lapels go over it. The two
// short coloured strokes at cx+40 and cx+44 are drawn last, so they sit on the coat.
void WearWhiteCoat(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  const QColor a = look.accent;
  FillCloth(p, body, c);
  p.setPen(Qt::NoPen);
  p.setBrush(a);
  p.drawPath(Vee(h, 15, 34));
  Lapels(p, h, c, 38);
  p.setPen(Line(QColor(40, 80, 160), 1.6));
  p.drawLine(QPointF(h.cx + 40, h.chin + 30), QPointF(h.cx + 40, h.chin + 40));
  p.setPen(Line(QColor(200, 40, 40), 1.6));
  p.drawLine(QPointF(h.cx + 44, h.chin + 30), QPointF(h.cx + 44, h.chin + 40));
}

// The tie is a darker shade of the uniform. The shoulder boards are 22 wide, centred 58 to each
// side, each with a red stripe 3 below its top.
void WearUniform(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  FillCloth(p, body, c);
  Shirt(p, h, QColor(230, 225, 200), 24);
  Tie(p, h, c.darker(140));
  Lapels(p, h, c, 28);
  for (int side : {-1, 1}) {
    QPainterPath board;
    board.addRoundedRect(QRectF(h.cx + side * 58 - 11, h.chin + 16, 22, 8), 3, 3);
    FillCloth(p, board, QColor(215, 175, 65));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 30, 30));
    p.drawRect(QRectF(h.cx + side * 58 - 11, h.chin + 19, 22, 1.6));
  }
  Buttons(p, h.cx, h.chin + 38, 2, QColor(225, 185, 70));
}

// Dots sit on a 9-pixel grid clipped to the body, and alternate rows shift sideways. With chin
// 110, the row at y 120 (even) starts at x 14, and the row at y 129 (odd) starts at x 10. The skin
// V is painted after the dots, so the bare neckline has none.
void WearBlouse(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  const QColor a = look.accent;
  FillCloth(p, body, c);
  p.save();
  p.setClipPath(body);
  p.setPen(Qt::NoPen);
  p.setBrush(a);
  for (double y = h.chin + 10; y < 152; y += 9) {
    for (double x = static_cast<int>(y) % 2 ? 10 : 14; x < 200; x += 9)
      p.drawEllipse(QPointF(x, y), 2, 2);
  }
  p.restore();
  SkinNeckline(p, look, h, Vee(h, 13, 20));
}

// The collar dips at the centre and reaches 60 out to each side, so the fleece covers the
// shoulders' top. Speckles give it texture.
void WearSheepskin(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  const QColor a = look.accent;
  FillCloth(p, body, c);
  QPainterPath collar;
  collar.moveTo(h.cx - 60, h.chin + 18);
  collar.quadTo(h.cx - 30, h.chin + 2, h.cx, h.chin + 14);
  collar.quadTo(h.cx + 30, h.chin + 2, h.cx + 60, h.chin + 18);
  collar.lineTo(h.cx + 40, h.chin + 34);
  collar.quadTo(h.cx, h.chin + 24, h.cx - 40, h.chin + 34);
  collar.closeSubpath();
  FillCloth(p, collar, a);
  Speckle(p, collar, a, 120, 11);
}

// The body shape passed in is ignored. A narrower Torso of half width 58 is filled as skin for
// bare shoulders. The bodice only starts around y 132–140, and the two straps run from it up to 14
// below the chin.
void WearBallet(QPainter& p, const Look& look, const Head& h, const QPainterPath& /*body*/) {
  const QColor c = look.clothes;
  const QPainterPath shoulders = Torso(h, 58);
  SkinNeckline(p, look, h, shoulders);
  QPainterPath bodice;
  bodice.moveTo(h.cx - 46, 152);
  bodice.lineTo(h.cx - 40, 138);
  bodice.quadTo(h.cx - 18, 132, h.cx, 140);
  bodice.quadTo(h.cx + 18, 132, h.cx + 40, 138);
  bodice.lineTo(h.cx + 46, 152);
  bodice.closeSubpath();
  FillCloth(p, bodice, c);
  p.setPen(Line(c.darker(110), 1.6));
  p.drawLine(QPointF(h.cx - 34, 137), QPointF(h.cx - 30, h.chin + 14));
  p.drawLine(QPointF(h.cx + 34, 137), QPointF(h.cx + 30, h.chin + 14));
}

// Only the coat, shirt and lapels are drawn here; a scarf is added later by DrawAccessories when
// the look has kScarf.
void WearPoetCoat(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  FillCloth(p, body, c);
  Shirt(p, h, QColor(240, 235, 225), 30);
  Lapels(p, h, c, 34);
}

// The V shows the accent colour as an undershirt. The pointed collars reach 30 out. The line from
// cx+8 to cx+10 runs down the front, and a faint translucent white stroke lies on the left
// shoulder.
void WearLeather(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  const QColor a = look.accent;
  FillCloth(p, body, c);
  p.setPen(Qt::NoPen);
  p.setBrush(a);
  p.drawPath(Vee(h, 15, 26));
  for (int side : {-1, 1}) {
    QPainterPath collar;
    collar.moveTo(h.cx + side * 14, h.chin + 3);
    collar.lineTo(h.cx + side * 30, h.chin + 26);
    collar.lineTo(h.cx + side * 24, h.chin + 12);
    collar.lineTo(h.cx + side * 30, h.chin + 8);
    collar.closeSubpath();
    FillCloth(p, collar, c.lighter(110));
  }
  p.setPen(Line(QColor(190, 190, 190), 1.2));
  p.drawLine(QPointF(h.cx + 8, h.chin + 28), QPointF(h.cx + 10, 150));
  p.setPen(Line(WithAlpha(Qt::white, 70), 2));
  p.drawLine(QPointF(h.cx - 50, 132), QPointF(h.cx - 40, 124));
}

// Nine spots cycle through the four colours (k modulo 4). Positions and sizes come from a Sprinkle
// with its own seed, and all spots are clipped to the body.
void WearSmock(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  FillCloth(p, body, c);
  SkinNeckline(p, look, h, Vee(h, 10, 16));
  static const QColor kPaint[] = {QColor(230, 60, 50), QColor(250, 190, 30), QColor(60, 140, 210),
                                  QColor(80, 170, 80)};
  Sprinkle s(15);
  p.setPen(Qt::NoPen);
  p.save();
  p.setClipPath(body);
  for (int k = 0; k < 9; ++k) {
    p.setBrush(kPaint[k % 4]);
    p.drawEllipse(QPointF(s.Range(30, 170), s.Range(h.chin + 16, 148)), s.Range(1.5, 3.5),
                  s.Range(1.5, 3));
  }
  p.restore();
}

// The accent rounded rectangle at the neck is speckled. The centre line runs from its lower edge
// to the bottom.
void WearRaincoat(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  const QColor a = look.accent;
  FillCloth(p, body, c);
  QPainterPath sweater;
  sweater.addRoundedRect(QRectF(h.cx - 15, h.chin + 2, 30, 14), 6, 6);
  FillCloth(p, sweater, a);
  Speckle(p, sweater, a, 30, 16);
  p.setPen(Line(c.darker(150), 1.5));
  p.drawLine(QPointF(h.cx, h.chin + 16), QPointF(h.cx, 150));
}

// The shirt colour here is fixed, not taken from look.clothes. A vest is cut out as the body minus
// a wide, deep V (half width 30, depth 60), so the striped shirt shows down the middle. The light
// band at y 134 is clipped to the vest only.
void WearWorkVest(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor a = look.accent;
  FillCloth(p, body, QColor(70, 100, 150));
  Stripes(p, body, QColor(50, 70, 110, 140), h.chin + 8, 6);
  Shirt(p, h, QColor(90, 125, 175), 18);
  QPainterPath vest = body.subtracted(Vee(h, 30, 60));
  FillCloth(p, vest, a);
  p.save();
  p.setClipPath(vest);
  p.fillRect(QRectF(0, 134, 200, 5), QColor(225, 230, 230));
  p.restore();
}

// A round accent-coloured piece with a gold rim sits 14 below the chin, over the shirt and lapels.
void WearTeacherBlouse(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  const QColor a = look.accent;
  FillCloth(p, body, c);
  Shirt(p, h, QColor(250, 250, 248), 30);
  Lapels(p, h, c, 32);
  p.setPen(Line(QColor(170, 130, 40), 1));
  p.setBrush(a);
  p.drawEllipse(QPointF(h.cx, h.chin + 14), 4, 4);
}

// The neck ring is an ellipse minus a smaller, higher one, like the sweater collar. A red patch
// sits on the left chest, and a white badge crossed by a blue line sits on the right.
void WearFlightSuit(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  FillCloth(p, body, c);
  QPainterPath ring;
  ring.addEllipse(QPointF(h.cx, h.chin + 10), 24, 9);
  QPainterPath hole;
  hole.addEllipse(QPointF(h.cx, h.chin + 7), 17, 5);
  FillCloth(p, ring.subtracted(hole), QColor(90, 110, 150));
  p.setPen(Line(QColor(60, 60, 60), 0.6));
  p.setBrush(QColor(210, 35, 40));
  p.drawRect(QRectF(h.cx - 52, h.chin + 26, 16, 10));
  p.setBrush(QColor(245, 245, 245));
  p.drawRoundedRect(QRectF(h.cx + 34, h.chin + 24, 18, 12), 2, 2);
  p.setPen(Line(QColor(40, 60, 140), 1));
  p.drawLine(QPointF(h.cx + 37, h.chin + 30), QPointF(h.cx + 49, h.chin + 30));
}

void WearVelvetDress(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  const QColor a = look.accent;
  FillCloth(p, body, c);
  // The skin V goes on before the stole, so the stole's inner edges overlap the neckline.
  SkinNeckline(p, look, h, Vee(h, 16, 22));
  // A fur stole laid round the neck, its ends falling down the front.
  QPainterPath stole;
  for (int side : {-1, 1}) {
    const double s = side;
    stole.moveTo(h.cx + s * 14, h.chin + 4);
    stole.cubicTo(h.cx + s * 36, h.chin + 6, h.cx + s * 46, 130, h.cx + s * 40, 152);
    stole.lineTo(h.cx + s * 16, 152);
    stole.cubicTo(h.cx + s * 20, 136, h.cx + s * 16, h.chin + 22, h.cx + s * 6, h.chin + 13);
    stole.closeSubpath();
  }
  // Both ends are built into one path and filled once, so the gradient spans the whole stole.
  FillCloth(p, stole, a);
  Speckle(p, stole, a, 120, 20);
}

// There is a single column of two buttons, off centre at cx-22.
void WearPostUniform(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  FillCloth(p, body, c);
  Shirt(p, h, QColor(190, 210, 235), 26);
  Tie(p, h, c.darker(150));
  Lapels(p, h, c, 28);
  Buttons(p, h.cx - 22, h.chin + 34, 2, QColor(235, 195, 70));
}

// The white and accent bands at y 134–143 are clipped to the jersey. The collar path is left open,
// so only the two sides of the V are stroked. The number is painted with a named font at a fixed
// pixel size.
void WearJersey(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  const QColor a = look.accent;
  FillCloth(p, body, c);
  p.save();
  p.setClipPath(body);
  p.fillRect(QRectF(0, 134, 200, 5), Qt::white);
  p.fillRect(QRectF(0, 139, 200, 4), a);
  p.restore();
  QPainterPath collar;
  collar.moveTo(h.cx - 15, h.chin + 5);
  collar.lineTo(h.cx, h.chin + 18);
  collar.lineTo(h.cx + 15, h.chin + 5);
  p.setPen(Line(Qt::white, 3.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(collar);
  QFont font("Liberation Sans");
  font.setPixelSize(14);
  font.setBold(true);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(h.cx + 32, h.chin + 12, 26, 16), Qt::AlignCenter, "22");
}

// Like the ballet outfit, this ignores `body`. A wider Torso of half width 70 is filled as bare
// shoulders, and the gown starts lower, around y 122–134.
void WearGown(QPainter& p, const Look& look, const Head& h, const QPainterPath& /*body*/) {
  const QColor c = look.clothes;
  const QPainterPath shoulders = Torso(h, 70);
  SkinNeckline(p, look, h, shoulders);
  QPainterPath gown;
  gown.moveTo(h.cx - 76, 152);
  gown.lineTo(h.cx - 66, 128);
  gown.quadTo(h.cx - 30, 122, h.cx, 134);
  gown.quadTo(h.cx + 30, 122, h.cx + 66, 128);
  gown.lineTo(h.cx + 76, 152);
  gown.closeSubpath();
  FillCloth(p, gown, c);
  p.setPen(Line(WithAlpha(Qt::white, 90), 1.5));
  p.drawLine(QPointF(h.cx - 50, 136), QPointF(h.cx - 40, 148));
}

// Heavy speckling dirties the whole jacket before the grey shirt is drawn. The yellow band at y
// 132 is clipped to the jacket.
void WearMinerJacket(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  FillCloth(p, body, c);
  Speckle(p, body, c, 140, 24);
  Shirt(p, h, QColor(110, 110, 115), 20);
  p.save();
  p.setClipPath(body);
  p.fillRect(QRectF(0, 132, 200, 6), QColor(230, 220, 90));
  p.restore();
}

// These lapels are drawn here instead of by Lapels. They are five-point shapes reaching 34 out,
// and they overlap the shirt and tie. There are two dark buttons at cx-22.
void WearTrenchCoat(QPainter& p, const Look& look, const Head& h, const QPainterPath& body) {
  const QColor c = look.clothes;
  const QColor a = look.accent;
  FillCloth(p, body, c);
  Shirt(p, h, QColor(240, 240, 235), 30);
  Tie(p, h, a);
  for (int side : {-1, 1}) {
    QPainterPath lapel;
    lapel.moveTo(h.cx + side * 12, h.chin + 2);
    lapel.lineTo(h.cx + side * 2, h.chin + 38);
    lapel.lineTo(h.cx + side * 24, h.chin + 22);
    lapel.lineTo(h.cx + side * 34, h.chin + 4);
    lapel.lineTo(h.cx + side * 24, h.chin + 6);
    lapel.closeSubpath();
    FillCloth(p, lapel, c.lighter(110));
  }
  Buttons(p, h.cx - 22, h.chin + 36, 2, c.darker(160));
}

// The body's half width grows with the head: a half width of 30 gives 46 + 34.5 = 80.5, so the
// shoulders span cx±80.5. Ballet and Gown ignore this shape. An Outfit value with no case here
// gets no clothes at all.
void DrawOutfit(QPainter& p, const Look& look, const Head& h) {
  const QPainterPath body = Torso(h, 46 + h.halfWidth * 1.15);
  switch (look.outfit) {
    case Outfit::SeaJacket:
      WearSeaJacket(p, look, h, body);
      break;
    case Outfit::Shawl:
      WearShawl(p, look, h, body);
      break;
    case Outfit::TweedBowTie:
      WearTweedBowTie(p, look, h, body);
      break;
    case Outfit::Cardigan:
      WearCardigan(p, look, h, body);
      break;
    case Outfit::StripedSweater:
      WearStripedSweater(p, look, h, body);
      break;
    case Outfit::DarkSuit:
      WearDarkSuit(p, look, h, body);
      break;
    case Outfit::BakerApron:
      WearBakerApron(p, look, h, body);
      break;
    case Outfit::WhiteCoat:
      WearWhiteCoat(p, look, h, body);
      break;
    case Outfit::Uniform:
      WearUniform(p, look, h, body);
      break;
    case Outfit::Blouse:
      WearBlouse(p, look, h, body);
      break;
    case Outfit::Sheepskin:
      WearSheepskin(p, look, h, body);
      break;
    case Outfit::Ballet:
      WearBallet(p, look, h, body);
      break;
    case Outfit::PoetCoat:
      WearPoetCoat(p, look, h, body);
      break;
    case Outfit::Leather:
      WearLeather(p, look, h, body);
      break;
    case Outfit::Smock:
      WearSmock(p, look, h, body);
      break;
    case Outfit::Raincoat:
      WearRaincoat(p, look, h, body);
      break;
    case Outfit::WorkVest:
      WearWorkVest(p, look, h, body);
      break;
    case Outfit::TeacherBlouse:
      WearTeacherBlouse(p, look, h, body);
      break;
    case Outfit::FlightSuit:
      WearFlightSuit(p, look, h, body);
      break;
    case Outfit::VelvetDress:
      WearVelvetDress(p, look, h, body);
      break;
    case Outfit::PostUniform:
      WearPostUniform(p, look, h, body);
      break;
    case Outfit::Jersey:
      WearJersey(p, look, h, body);
      break;
    case Outfit::Gown:
      WearGown(p, look, h, body);
      break;
    case Outfit::MinerJacket:
      WearMinerJacket(p, look, h, body);
      break;
    case Outfit::TrenchCoat:
      WearTrenchCoat(p, look, h, body);
      break;
  }
}

// The stem starts at the right mouth corner, and the bowl sits 16 right and 6 down from there. A
// Pleased mood gives 4 denser puffs, other moods 2 fainter ones. Each puff is larger and higher
// than the last: k 0 is 3 by 2.5 at (3, −12), and k 3 is 6 by 4.9 at (12, −33) from the bowl.
void Pipe(QPainter& p, const Head& h, Mood mood) {
  const QPointF stem(h.cx + h.mouthWidth - 1, h.mouthY + 1);
  p.setPen(Line(QColor(40, 30, 25), 2.6));
  p.drawLine(stem, stem + QPointF(16, 6));
  QPainterPath bowl;
  const QPointF b = stem + QPointF(16, 6);
  bowl.moveTo(b + QPointF(-2, -8));
  bowl.lineTo(b + QPointF(7, -8));
  bowl.quadTo(b + QPointF(7, 4), b + QPointF(2.5, 4));
  bowl.quadTo(b + QPointF(-2, 4), b + QPointF(-2, -8));
  QLinearGradient wood(b + QPointF(-2, 0), b + QPointF(7, 0));
  wood.setColorAt(0, QColor(150, 85, 40));
  wood.setColorAt(1, QColor(80, 40, 20));
  p.setPen(Line(QColor(50, 25, 10), 0.8));
  p.setBrush(wood);
  p.drawPath(bowl);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 230, 235, mood == Mood::Pleased ? 170 : 110));
  const int puffs = mood == Mood::Pleased ? 4 : 2;
  for (int k = 0; k < puffs; ++k)
    p.drawEllipse(b + QPointF(3 + k * 3, -12 - k * 7), 3 + k, 2.5 + k * 0.8);
}

// Each lobe is at the head's side, 12 below the eye line. If both flags are set, kHoopEarrings
// wins and open hoops hang 6 below; otherwise a small stud is drawn.
void Earrings(QPainter& p, const Look& look, const Head& h) {
  for (int side : {-1, 1}) {
    const QPointF lobe(h.cx + side * (h.halfWidth - 0.5), h.eyeY + 12);
    if (Has(look, kHoopEarrings)) {
      p.setPen(Line(QColor(225, 180, 50), 1.8));
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(lobe + QPointF(0, 6), 5, 6);
    } else {
      p.setPen(Line(QColor(150, 150, 160), 0.6));
      p.setBrush(QColor(250, 250, 255));
      p.drawEllipse(lobe + QPointF(0, 1.5), 2, 2);
    }
  }
}

// Fifteen beads run along half a sine wave from cx−16 to cx+16. The middle bead (t 0.5) dips to
// chin+18, and the ends sit at chin+9. With `sparkle` the beads turn teal and a cross-shaped glint
// is drawn at that lowest point.
void Pearls(QPainter& p, const Head& h, bool sparkle) {
  const int count = 15;
  for (int k = 0; k < count; ++k) {
    const double t = k / double(count - 1);
    const double x = h.cx - 16 + 32 * t;
    const double y = h.chin + 9 + std::sin(t * kPi) * 9;
    QRadialGradient pearl(QPointF(x - 0.8, y - 0.8), 2.8);
    if (sparkle) {
      pearl.setColorAt(0, QColor(230, 255, 250));
      pearl.setColorAt(1, QColor(40, 150, 140));
    } else {
      pearl.setColorAt(0, Qt::white);
      pearl.setColorAt(1, QColor(205, 200, 190));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(pearl);
    p.drawEllipse(QPointF(x, y), 2.2, 2.2);
  }
  if (sparkle) {
    p.setPen(Line(Qt::white, 0.8));
    const QPointF c(h.cx, h.chin + 18);
    p.drawLine(c + QPointF(-4, 0), c + QPointF(4, 0));
    p.drawLine(c + QPointF(0, -4), c + QPointF(0, 4));
  }
}

// The two tubes are separate subpaths of one open path, stroked with no fill. The chest piece
// hangs at the left tube's end, 44 below the chin.
void Stethoscope(QPainter& p, const Head& h) {
  QPainterPath tube;
  tube.moveTo(h.cx - 20, h.chin + 6);
  tube.cubicTo(h.cx - 28, h.chin + 30, h.cx - 8, h.chin + 36, h.cx - 4, h.chin + 42);
  tube.moveTo(h.cx + 20, h.chin + 6);
  tube.cubicTo(h.cx + 30, h.chin + 24, h.cx + 24, h.chin + 34, h.cx + 20, h.chin + 40);
  p.setPen(Line(QColor(40, 40, 45), 2.4));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tube);
  p.setPen(Line(QColor(120, 120, 130), 0.8));
  p.setBrush(QColor(200, 200, 210));
  p.drawEllipse(QPointF(h.cx - 3, h.chin + 44), 4.5, 4.5);
}

// The cat sits at a fixed offset, 62 right of the head centre at y 122, so it lands in the lower
// right corner. The ears are drawn before the head so the head covers their bases. When Worried,
// the ear tips move 5 out and 5 down. Pleased shuts the eyes into arcs, and Worried widens the
// eyes and pupils.
void Cat(QPainter& p, const Head& h, Mood mood) {
  const QPointF c(h.cx + 62, 122);
  const QColor fur(225, 140, 60);
  p.setPen(Line(fur.darker(150), 0.9));
  p.setBrush(fur);
  for (int side : {-1, 1}) {
    QPainterPath ear;
    const double droop = mood == Mood::Worried ? 5 : 0;
    ear.moveTo(c + QPointF(side * 6, -9));
    ear.lineTo(c + QPointF(side * (14 + droop), -22 + droop));
    ear.lineTo(c + QPointF(side * 15, -4));
    ear.closeSubpath();
    p.drawPath(ear);
  }
  QRadialGradient head(c - QPointF(4, 4), 18);
  head.setColorAt(0, fur.lighter(120));
  head.setColorAt(1, fur.darker(115));
  p.setBrush(head);
  p.drawEllipse(c, 16, 13);
  p.setPen(Line(fur.darker(140), 1.4));
  for (int k = -1; k <= 1; ++k) p.drawLine(c + QPointF(k * 4, -12), c + QPointF(k * 4, -7));
  for (int side : {-1, 1}) {
    const QPointF eye = c + QPointF(side * 6, -1);
    if (mood == Mood::Pleased) {
      QPainterPath shut;
      shut.moveTo(eye + QPointF(-3, 1));
      shut.quadTo(eye + QPointF(0, -2.5), eye + QPointF(3, 1));
      p.setPen(Line(QColor(40, 30, 20), 1.3));
      p.setBrush(Qt::NoBrush);
      p.drawPath(shut);
    } else {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(150, 200, 80));
      p.drawEllipse(eye, 3, mood == Mood::Worried ? 3.4 : 2.6);
      p.setBrush(QColor(20, 20, 20));
      p.drawEllipse(eye, mood == Mood::Worried ? 1.6 : 0.9, mood == Mood::Worried ? 2.6 : 2.2);
    }
  }
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(230, 120, 130));
  p.drawEllipse(c + QPointF(0, 4), 1.8, 1.3);
  p.setPen(Line(QColor(250, 245, 235), 0.6));
  for (int side : {-1, 1}) {
    for (int k = 0; k < 3; ++k) {
      p.drawLine(c + QPointF(side * 4, 5 + k), c + QPointF(side * 14, 3 + k * 2.5));
    }
  }
}

// The tail is filled before the wrap so the wrap covers its top. The fringe lines run every 6
// pixels from y 128 down to 146 across the tail.
void Scarf(QPainter& p, const Look& look, const Head& h) {
  QPainterPath wrap;
  wrap.addRoundedRect(QRectF(h.cx - 22, h.chin + 2, 44, 14), 7, 7);
  QPainterPath tail;
  tail.moveTo(h.cx + 6, h.chin + 12);
  tail.lineTo(h.cx + 20, h.chin + 12);
  tail.lineTo(h.cx + 26, 150);
  tail.lineTo(h.cx + 10, 150);
  tail.closeSubpath();
  FillCloth(p, tail, look.accent.darker(110));
  FillCloth(p, wrap, look.accent);
  p.setPen(Line(look.accent.darker(150), 0.8));
  for (double y = 128; y < 150; y += 6) p.drawLine(QPointF(h.cx + 11, y), QPointF(h.cx + 24, y));
}

// Three ribbons, 9 apart from cx−48, each carry a contrasting centre stripe with a gold medal
// hanging below.
void Medals(QPainter& p, const Head& h) {
  static const QColor kRibbons[][2] = {{QColor(200, 40, 40), QColor(240, 200, 60)},
                                       {QColor(50, 90, 170), QColor(240, 240, 240)},
                                       {QColor(240, 150, 30), QColor(30, 30, 30)}};
  for (int k = 0; k < 3; ++k) {
    const double x = h.cx - 48 + k * 9;
    const double y = h.chin + 28;
    p.setPen(Qt::NoPen);
    p.setBrush(kRibbons[k][0]);
    p.drawRect(QRectF(x, y, 7, 7));
    p.setBrush(kRibbons[k][1]);
    p.drawRect(QRectF(x + 2.5, y, 2, 7));
    QRadialGradient gold(QPointF(x + 2.5, y + 11), 5);
    gold.setColorAt(0, QColor(255, 230, 130));
    gold.setColorAt(1, QColor(180, 130, 30));
    p.setBrush(gold);
    p.drawEllipse(QPointF(x + 3.5, y + 12), 3.4, 3.4);
  }
}

// Point `a` sits at the head's right edge, 6 above the eye line. The body is stroked twice, dark
// then yellow, to get an edge. A pale tip extends past `b`, and a pink end sits just behind `a`.
void Pencil(QPainter& p, const Head& h) {
  const QPointF a(h.cx + h.halfWidth - 6, h.eyeY - 6);
  const QPointF b = a + QPointF(18, 10);
  p.setPen(Line(QColor(120, 90, 40), 3.4));
  p.drawLine(a, b);
  p.setPen(Line(QColor(240, 200, 60), 2.6));
  p.drawLine(a, b);
  p.setPen(Line(QColor(235, 200, 160), 2.2));
  p.drawLine(b, b + QPointF(3, 1.7));
  p.setPen(Line(QColor(220, 120, 130), 3));
  p.drawLine(a - QPointF(2, 1.1), a);
}

// Translucent marks are placed relative to the eye line and chin, so they follow each head's
// shape; Flour and PaintSmudge do the same.
void Soot(QPainter& p, const Head& h) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 35, 35, 90));
  p.drawEllipse(QPointF(h.cx - 16, h.eyeY + 14), 5, 3);
  p.drawEllipse(QPointF(h.cx + 18, h.eyeY - 18), 4, 2.5);
  p.drawEllipse(QPointF(h.cx + 8, h.chin - 4), 3.5, 2);
}

void Flour(QPainter& p, const Head& h) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 150));
  p.drawEllipse(QPointF(h.cx + 15, h.eyeY + 13), 4, 2.5);
  p.drawEllipse(QPointF(h.cx - 8, h.top + 20), 3, 2);
}

void PaintSmudge(QPainter& p, const Head& h) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 130, 210, 170));
  p.drawEllipse(QPointF(h.cx - 17, h.eyeY + 14), 3.5, 2);
  p.setBrush(QColor(230, 70, 50, 160));
  p.drawEllipse(QPointF(h.cx + 13, h.chin - 8), 2.5, 1.8);
}

// Unlike the other accessories, this is placed at a fixed picture position and is lowered by 6
// when Worried. drawArc takes angles in sixteenths of a degree, so the arc runs from 100° through
// a further 60°, a highlight on the lens's upper left.
void Magnifier(QPainter& p, Mood mood) {
  const QPointF c(158, mood == Mood::Worried ? 118 : 112);
  p.setPen(Line(QColor(90, 55, 30), 5));
  p.drawLine(c + QPointF(10, 10), c + QPointF(26, 40));
  QRadialGradient glass(c - QPointF(4, 4), 16);
  glass.setColorAt(0, QColor(230, 245, 255, 150));
  glass.setColorAt(1, QColor(150, 190, 220, 90));
  p.setPen(Line(QColor(190, 160, 80), 2.6));
  p.setBrush(glass);
  p.drawEllipse(c, 13, 13);
  p.setPen(Line(WithAlpha(Qt::white, 200), 1.5));
  p.drawArc(QRectF(c.x() - 9, c.y() - 9, 18, 18), 100 * 16, 60 * 16);
}

// The strap runs diagonally from the left shoulder to the lower right and is stroked twice, dark
// then lighter. save/restore undoes the translate and −12° rotation used to tilt the envelope with
// its flap lines and red square.
void MailBag(QPainter& p, const Head& h) {
  p.setPen(Line(QColor(90, 55, 30), 5));
  p.drawLine(QPointF(h.cx - 40, h.chin + 14), QPointF(h.cx + 50, 152));
  p.setPen(Line(QColor(150, 100, 55), 3));
  p.drawLine(QPointF(h.cx - 40, h.chin + 14), QPointF(h.cx + 50, 152));
  p.setPen(Line(QColor(150, 150, 150), 0.7));
  p.setBrush(QColor(250, 248, 240));
  p.save();
  p.translate(h.cx - 52, 136);
  p.rotate(-12);
  p.drawRect(QRectF(0, 0, 22, 14));
  p.drawLine(QPointF(0, 0), QPointF(11, 7));
  p.drawLine(QPointF(22, 0), QPointF(11, 7));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 40, 40));
  p.drawRect(QRectF(16, 2, 4, 4));
  p.restore();
}

}  // namespace

// The outfit comes first, so medals and the mail bag lie on top of the clothes.
void DrawBody(QPainter& p, const Look& look, const Head& h) {
  DrawOutfit(p, look, h);
  if (Has(look, kMedals)) Medals(p, h);
  if (Has(look, kMailBag)) MailBag(p, h);
}

// Each check only draws what the look's flags ask for. The later calls paint over the earlier
// ones, so the pipe and cat cover anything drawn before them where they overlap.
void DrawAccessories(QPainter& p, const Look& look, const Head& h, Mood mood) {
  if (Has(look, kHoopEarrings) || Has(look, kStudEarrings)) Earrings(p, look, h);
  if (Has(look, kPearls)) Pearls(p, h, false);
  if (Has(look, kNecklace)) Pearls(p, h, true);
  if (Has(look, kStethoscope)) Stethoscope(p, h);
  if (Has(look, kScarf)) Scarf(p, look, h);
  if (Has(look, kSoot)) Soot(p, h);
  if (Has(look, kFlour)) Flour(p, h);
  if (Has(look, kPaint)) PaintSmudge(p, h);
  if (Has(look, kPencil)) Pencil(p, h);
  if (Has(look, kPipe)) Pipe(p, h, mood);
  if (Has(look, kCat)) Cat(p, h, mood);
  if (Has(look, kMagnifier)) Magnifier(p, mood);
}

}  // namespace orv::portraits
