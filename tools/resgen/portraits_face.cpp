// The head and the face: skin, ears, eyes, brows, nose, mouth, beards and glasses. The
// mood changes only the eyes, brows, mouth and cheeks, so the three pictures of one
// player stay recognisably the same person.
#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

#include "portraits_parts.h"

namespace orv::portraits {

namespace {

// Outline colour for the eyes and lashes, a very dark shade of the skin, so the line work keeps
// the face's own tone rather than turning black.
QColor InkOf(const Look& look) {
  return look.skin.darker(260);
}

// Centres the ear one unit inside the face edge at cx ± (halfWidth - 1). Its 10-wide ellipse pokes
// about 4 units outside the outline, and the inner half is later covered when DrawHead fills the
// face. The inner curl is mirrored by side (-1 left, +1 right).
void DrawEar(QPainter& p, const Look& look, const Head& h, int side) {
  const double x = h.cx + side * (h.halfWidth - 1);
  const QRectF ear(x - 5, h.eyeY - 4, 10, 17);
  p.setPen(Line(look.skin.darker(125), 0.8));
  p.setBrush(look.skin.darker(106));
  p.drawEllipse(ear);
  QPainterPath inner;
  inner.moveTo(x + side * 2.5, h.eyeY);
  inner.quadTo(x + side * 0.5, h.eyeY + 6, x + side * 2, h.eyeY + 10);
  p.setPen(Line(look.skin.darker(140), 1.0));
  p.setBrush(Qt::NoBrush);
  p.drawPath(inner);
}

void DrawOpenEye(QPainter& p, const Look& look, double x, double y, double openness, double gaze,
                 double irisScale) {
  const double w = 6.1;
  const double top = 4.6 * openness;
  QPainterPath eye;
  eye.moveTo(x - w, y);
  eye.quadTo(x, y - top * 1.6, x + w, y);
  eye.quadTo(x, y + top * 1.1, x - w, y);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(250, 247, 240));
  p.drawPath(eye);
  // The save/restore pair keeps the clip local, so the lid below and every later drawing call are
  // not cut to the eye shape.
  p.save();
  p.setClipPath(eye);
  const double r = 3.6 * irisScale;
  QRadialGradient iris(QPointF(x + gaze, y), r);
  iris.setColorAt(0, look.eyeColour.lighter(130));
  iris.setColorAt(1, look.eyeColour.darker(130));
  p.setBrush(iris);
  p.drawEllipse(QPointF(x + gaze, y - 0.3), r, r);
  p.setBrush(QColor(20, 16, 14));
  p.drawEllipse(QPointF(x + gaze, y - 0.3), r * 0.45, r * 0.45);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(x + gaze - 1.1, y - 1.5), 1.0, 1.0);
  p.restore();
  // The lid reaches 0.5 beyond each corner and arches slightly higher than the white (1.65 against
  // 1.6), so it covers the white's upper edge instead of leaving a seam.
  QPainterPath lid;
  lid.moveTo(x - w - 0.5, y + 0.3);
  lid.quadTo(x, y - top * 1.65, x + w + 0.5, y + 0.3);
  p.setPen(Line(InkOf(look), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(lid);
}

void DrawLashes(QPainter& p, const Look& look, double x, double y, int side) {
  p.setPen(Line(InkOf(look), 1.1));
  // The lashes start at x ± 6.3, just past the eye corner at ±6.1. They are mirrored by side so
  // they always flick outward.
  const double ox = x + side * 6.3;
  p.drawLine(QPointF(ox, y - 0.2), QPointF(ox + side * 2.4, y - 2.2));
  p.drawLine(QPointF(ox - side * 1.6, y - 2.0), QPointF(ox + side * 0.4, y - 4.2));
}

// A pleased eye is a closed upward arc plus a faint crease underneath; no white or iris is drawn.
void DrawHappyEye(QPainter& p, const Look& look, double x, double y) {
  QPainterPath arc;
  arc.moveTo(x - 6, y + 1.2);
  arc.quadTo(x, y - 5.6, x + 6, y + 1.2);
  p.setPen(Line(InkOf(look), 1.9));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  QPainterPath cheek;
  cheek.moveTo(x - 3.5, y + 4.5);
  cheek.quadTo(x, y + 3.2, x + 3.5, y + 4.5);
  p.setPen(Line(WithAlpha(look.skin.darker(135), 150), 0.9));
  p.drawPath(cheek);
}

// Mood picks the eye style per side. Worried eyes open wider (1.25), look 1.6 units to the right
// with both eyes shifted the same way, and shrink the iris to 0.8 × 3.6 = 2.88. Lashes and
// wrinkles are added for every mood, so they stay part of the person.
void DrawEyes(QPainter& p, const Look& look, const Head& h, Mood mood) {
  for (int side : {-1, 1}) {
    const double x = h.cx + side * h.eyeSpread;
    const double y = h.eyeY;
    if (mood == Mood::Pleased) {
      DrawHappyEye(p, look, x, y);
    } else if (mood == Mood::Worried) {
      DrawOpenEye(p, look, x, y, 1.25, 1.6, 0.8);
    } else {
      DrawOpenEye(p, look, x, y, 1.0, 0.0, 1.0);
    }
    if (Has(look, kLashes)) DrawLashes(p, look, x, y, side);
    // Wrinkles add two crow's-feet strokes starting 7.5 outside the eye centre, plus a bag curve
    // 4.5 to 6.5 below it.
    if (Has(look, kWrinkles)) {
      p.setPen(Line(WithAlpha(look.skin.darker(150), 140), 0.8));
      const double ox = x + side * 7.5;
      p.drawLine(QPointF(ox, y - 1), QPointF(ox + side * 3, y - 2.5));
      p.drawLine(QPointF(ox, y + 1), QPointF(ox + side * 3, y + 2.5));
      QPainterPath bag;
      bag.moveTo(x - 4, y + 4.5);
      bag.quadTo(x, y + 6.5, x + 4, y + 4.5);
      p.drawPath(bag);
    }
  }
}

// Each brow is one quadratic from an inner point 4 units off the centre line to an outer point 8
// past the eye centre. Mood moves the inner end, the outer end and the arch. Neutral leaves the
// inner end at by and drops the outer end to by + 1.2. Worried lifts the inner end to by - 5 and
// lowers the outer end to by + 2.4, which tilts the brows up toward the middle.
void DrawBrows(QPainter& p, const Look& look, const Head& h, Mood mood) {
  const bool bushy = Has(look, kBushyBrows);
  QColor colour = look.hairColour.darker(115);
  // The brow colour normally comes from the hair colour. A bald, beardless look gets this fixed
  // brown instead.
  if (look.hair == Hair::Bald && look.beard == Beard::None) colour = QColor(110, 90, 70);
  double inner = 0, outer = 0, arch = -2.2;
  if (mood == Mood::Pleased) {
    inner = -3.2;
    outer = -2.2;
    arch = -3.8;
  } else if (mood == Mood::Worried) {
    inner = -5.0;
    outer = 1.2;
    arch = -0.6;
  }
  const double by = h.eyeY - 8.5;
  for (int side : {-1, 1}) {
    const QPointF a(h.cx + side * 4.0, by + inner);
    const QPointF b(h.cx + side * (h.eyeSpread + 8.0), by + outer + 1.2);
    // The control point sits at the midpoint of the two ends, moved by arch; a negative arch bows
    // the brow upward.
    const QPointF c((a.x() + b.x()) / 2, (a.y() + b.y()) / 2 + arch);
    QPainterPath brow;
    brow.moveTo(a);
    brow.quadTo(c, b);
    p.setPen(Line(colour, bushy ? 3.6 : 2.3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(brow);
    // Bushy brows use a thicker stroke plus a lighter 1-unit highlight copied 1.2 units higher.
    if (bushy) {
      p.setPen(Line(colour.lighter(140), 1.0));
      p.drawPath(brow.translated(0, -1.2));
    }
  }
  // The worry lines are two shallow arcs above the brows, at by - 6 and by - 9.2.
  if (mood == Mood::Worried) {
    p.setPen(Line(WithAlpha(look.skin.darker(150), 150), 0.9));
    for (int k = 0; k < 2; ++k) {
      QPainterPath crease;
      const double y = by - 6 - k * 3.2;
      crease.moveTo(h.cx - 6, y + 1);
      crease.quadTo(h.cx, y - 1.5, h.cx + 6, y + 1);
      p.drawPath(crease);
    }
  }
}

// Everything on the nose scales with noseSize n. A soft shadow sits left of centre, at cx - 0.6n,
// and fades to transparent at radius 2.2n. Then come an optional red blush, the nostril curve from
// cx - n to cx + n dipping to y + 1 at the middle, a faint bridge line down the right side, and a
// white highlight stroke.
void DrawNose(QPainter& p, const Look& look, const Head& h) {
  const double n = h.noseSize;
  const double y = h.noseY;
  QRadialGradient shade(QPointF(h.cx - n * 0.6, y - 6), n * 2.2);
  shade.setColorAt(0, WithAlpha(look.skin.darker(125), 110));
  shade.setColorAt(1, WithAlpha(look.skin.darker(125), 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawEllipse(QPointF(h.cx - n * 0.6, y - 6), n * 1.3, n * 2.6);
  if (Has(look, kRedNose)) {
    QRadialGradient red(QPointF(h.cx, y - 1.5), n * 1.6);
    red.setColorAt(0, QColor(220, 90, 80, 170));
    red.setColorAt(1, QColor(220, 90, 80, 0));
    p.setBrush(red);
    p.drawEllipse(QPointF(h.cx, y - 1.5), n * 1.6, n * 1.3);
  }
  QPainterPath tip;
  tip.moveTo(h.cx - n, y - 2.5);
  tip.cubicTo(h.cx - n - 1.2, y + 1, h.cx - 2, y + 1.6, h.cx, y + 1);
  tip.cubicTo(h.cx + 2, y + 1.6, h.cx + n + 1.2, y + 1, h.cx + n, y - 2.5);
  p.setPen(Line(look.skin.darker(150), 1.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(tip);
  QPainterPath bridge;
  bridge.moveTo(h.cx + 1.5, h.eyeY + 2);
  bridge.quadTo(h.cx + n * 0.7, y - 5, h.cx + n * 0.6, y - 3);
  p.setPen(Line(WithAlpha(look.skin.darker(135), 120), 1.0));
  p.drawPath(bridge);
  p.setPen(Line(WithAlpha(Qt::white, 110), 1.3));
  p.drawLine(QPointF(h.cx - 0.8, y - 8), QPointF(h.cx - 0.6, y - 3.5));
}

// The blush alpha adds up: 70 for kRosy and 70 more when pleased. That gives 0, 70 or 140, and at
// 0 the blush is skipped.
void DrawCheeks(QPainter& p, const Look& look, const Head& h, Mood mood) {
  int alpha = Has(look, kRosy) ? 70 : 0;
  if (mood == Mood::Pleased) alpha += 70;
  if (alpha > 0) {
    for (int side : {-1, 1}) {
      // Each blush sits 4 units outside the eye centre and 11 below eye level, drawn as an 8 × 6
      // ellipse.
      const QPointF c(h.cx + side * (h.eyeSpread + 4), h.eyeY + 11);
      QRadialGradient blush(c, 8);
      blush.setColorAt(0, QColor(235, 95, 95, alpha));
      blush.setColorAt(1, QColor(235, 95, 95, 0));
      p.setPen(Qt::NoPen);
      p.setBrush(blush);
      p.drawEllipse(c, 8, 6);
    }
  }
  if (Has(look, kFreckles)) {
    // The pen is reset here because the blush block above may not have run.
    p.setPen(Qt::NoPen);
    p.setBrush(WithAlpha(look.skin.darker(150), 150));
    // The freckle offsets are relative to (cx, eyeY) and come in a mirrored set, five per cheek,
    // with the right five being the left ones with x negated.
    static const double kSpots[][2] = {{-15, 10}, {-12, 12}, {-17, 13}, {-10, 9}, {-14, 15},
                                       {15, 10},  {12, 12},  {17, 13},  {10, 9},  {14, 15}};
    for (const auto& s : kSpots) p.drawEllipse(QPointF(h.cx + s[0], h.eyeY + s[1]), 0.8, 0.8);
  }
  if (Has(look, kMole)) {
    p.setBrush(look.skin.darker(220));
    // The mole sits 4 units beyond the right mouth corner and 4 above mouthY.
    p.drawEllipse(QPointF(h.cx + h.mouthWidth + 4, h.mouthY - 4), 1.1, 1.1);
  }
  // Wrinkles draw a fold on each side, running from beside the nose down past the mouth corner to
  // 4 units below mouthY.
  if (Has(look, kWrinkles)) {
    p.setPen(Line(WithAlpha(look.skin.darker(145), 130), 0.9));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
      QPainterPath fold;
      fold.moveTo(h.cx + side * (h.noseSize + 3), h.noseY - 1);
      fold.quadTo(h.cx + side * (h.mouthWidth + 4), h.mouthY - 3, h.cx + side * (h.mouthWidth + 3),
                  h.mouthY + 4);
      p.drawPath(fold);
    }
  }
}

// Lipstick replaces the skin-based lip colour with a fixed red. The closed and worried mouths
// outline it in a darker red.
QColor LipColour(const Look& look) {
  return Has(look, kLipstick) ? QColor(190, 40, 60) : look.skin.darker(150);
}

// bend sets how far the middle of the lip line sags. The quadratic's control point lies bend below
// the corners' level, so a positive bend curves into a smile. With lipstick, a filled lip shape
// with a dip at the centre top is drawn first. The line is drawn over it, so the line stays
// visible on top of the fill.
void DrawClosedSmile(QPainter& p, const Look& look, const Head& h, double bend) {
  const double mw = h.mouthWidth;
  const double y = h.mouthY;
  if (Has(look, kLipstick)) {
    QPainterPath lips;
    lips.moveTo(h.cx - mw, y - 1);
    lips.cubicTo(h.cx - mw * 0.5, y - 4, h.cx - 1.5, y - 4, h.cx, y - 2.8);
    lips.cubicTo(h.cx + 1.5, y - 4, h.cx + mw * 0.5, y - 4, h.cx + mw, y - 1);
    lips.quadTo(h.cx, y + bend + 5, h.cx - mw, y - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(LipColour(look));
    p.drawPath(lips);
  }
  QPainterPath line;
  line.moveTo(h.cx - mw, y - 1);
  line.quadTo(h.cx, y + bend, h.cx + mw, y - 1);
  p.setPen(Line(Has(look, kLipstick) ? QColor(120, 20, 35) : look.skin.darker(190), 1.7));
  p.setBrush(Qt::NoBrush);
  p.drawPath(line);
  // Without lipstick, only a short lower-lip hint is drawn, halfway down the bend plus 3.2. For
  // the neutral bend of 4.5 that places it near y + 5.45.
  if (!Has(look, kLipstick)) {
    QPainterPath lower;
    lower.moveTo(h.cx - mw * 0.45, y + bend * 0.5 + 3.2);
    lower.quadTo(h.cx, y + bend * 0.5 + 4.6, h.cx + mw * 0.45, y + bend * 0.5 + 3.2);
    p.setPen(Line(WithAlpha(look.skin.darker(135), 130), 1.0));
    p.drawPath(lower);
  }
}

// The open smile is 2 units wider each side than mouthWidth and sits 1.5 higher. It is filled
// dark, then the teeth strip and the tongue are clipped to that fill, so neither shows outside the
// mouth. The outline is drawn after restore and so is not clipped.
void DrawOpenSmile(QPainter& p, const Look& look, const Head& h) {
  const double mw = h.mouthWidth + 2;
  const double y = h.mouthY - 1.5;
  QPainterPath mouth;
  mouth.moveTo(h.cx - mw, y);
  mouth.quadTo(h.cx, y + 3, h.cx + mw, y);
  mouth.cubicTo(h.cx + mw * 0.7, y + 11, h.cx - mw * 0.7, y + 11, h.cx - mw, y);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(105, 30, 35));
  p.drawPath(mouth);
  p.save();
  p.setClipPath(mouth);
  p.setBrush(QColor(252, 250, 244));
  p.drawRect(QRectF(h.cx - mw, y - 2, mw * 2, 5.2));
  p.setBrush(QColor(215, 100, 110));
  p.drawEllipse(QPointF(h.cx, y + 10), mw * 0.55, 4);
  p.restore();
  // With lipstick the outline becomes a thicker lip-coloured rim. The short strokes that follow
  // mark the mouth corners.
  p.setPen(Line(Has(look, kLipstick) ? LipColour(look) : look.skin.darker(190),
                Has(look, kLipstick) ? 2.2 : 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(mouth);
  p.setPen(Line(WithAlpha(look.skin.darker(150), 160), 1.0));
  for (int side : {-1, 1}) {
    p.drawLine(QPointF(h.cx + side * (mw + 0.5), y - 1.5), QPointF(h.cx + side * (mw + 2), y + 1));
  }
}

// The worried mouth is a narrower (0.85 ×), lower, asymmetric wavering line whose ends turn down.
// With lipstick, a 3.4-wide coloured stroke goes underneath the 1.7 dark line, leaving a
// lip-coloured border around it.
void DrawWorriedMouth(QPainter& p, const Look& look, const Head& h) {
  const double mw = h.mouthWidth * 0.85;
  const double y = h.mouthY + 1.5;
  QPainterPath line;
  line.moveTo(h.cx - mw, y + 2.5);
  line.cubicTo(h.cx - mw * 0.5, y - 2.5, h.cx - mw * 0.1, y - 0.5, h.cx + mw * 0.2, y - 1.2);
  line.quadTo(h.cx + mw * 0.6, y - 2.2, h.cx + mw, y + 2.8);
  if (Has(look, kLipstick)) {
    p.setPen(Line(LipColour(look), 3.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
  }
  p.setPen(Line(Has(look, kLipstick) ? QColor(120, 20, 35) : look.skin.darker(190), 1.7));
  p.setBrush(Qt::NoBrush);
  p.drawPath(line);
}

// The ellipse that beards cut away so the mouth stays uncovered: mouthWidth + 3.5 to each side,
// from mouthY - 5 down to mouthY + 8.
QPainterPath MouthHole(const Head& h) {
  QPainterPath hole;
  hole.addEllipse(QRectF(h.cx - h.mouthWidth - 3.5, h.mouthY - 5, (h.mouthWidth + 3.5) * 2, 13));
  return hole;
}

// Scatters count short hair strokes at points drawn from sprinkle inside the area's bounding box.
// Clipping hides the ones that land outside the shape. Strands tilt by (x - 100) × 0.06: for
// example, x = 120 leans 1.2 right and x = 80 leans 1.2 left. Even and odd strands alternate
// darker and lighter tones.
void Strands(QPainter& p, const QPainterPath& area, const QColor& colour, Sprinkle& sprinkle,
             int count, double length) {
  p.save();
  p.setClipPath(area);
  const QRectF box = area.boundingRect();
  for (int k = 0; k < count; ++k) {
    const double x = sprinkle.Range(box.left(), box.right());
    const double y = sprinkle.Range(box.top(), box.bottom());
    const double lean = (x - 100) * 0.06;
    p.setPen(Line(WithAlpha(k % 2 ? colour.lighter(125) : colour.darker(125), 150), 0.9));
    p.drawLine(QPointF(x, y), QPointF(x + lean, y + length));
  }
  p.restore();
}

// Makes two closed lobes, one per side, each from the centre under the nose out to a tip at
// mouthWidth + reach. A positive curl lifts the tip above mouthY: the handlebar's 8 puts it at
// mouthY - 8. A negative curl drops it, so the goatee's -1.5 lands at mouthY + 1.5.
QPainterPath Moustache(const Head& h, double reach, double curl) {
  QPainterPath m;
  const double top = h.noseY + 2.5;
  const double y = h.mouthY;
  for (int side : {-1, 1}) {
    const double s = side;
    m.moveTo(h.cx, top);
    m.cubicTo(h.cx + s * 5, top - 1.5, h.cx + s * (h.mouthWidth + reach * 0.6), top,
              h.cx + s * (h.mouthWidth + reach), y - curl);
    m.cubicTo(h.cx + s * (h.mouthWidth + reach * 0.5), y - 1.5 - curl * 0.3, h.cx + s * 4, y - 1.2,
              h.cx, y - 3.2);
    m.closeSubpath();
  }
  return m;
}

}  // namespace

// The dome is a single cubic whose two control points are both 1.33 × dome above eye level. A
// cubic with equal-height controls peaks at 0.75 of that offset, and 0.75 × 1.33 ≈ 1, so the crown
// lands on top. Each lower side then curves through 0.62 of the eye-to-chin drop to the chin at
// cx, and jaw sets how wide the chin stays.
QPainterPath Head::Outline() const {
  const double dome = eyeY - top;
  const double lower = chin - eyeY;
  QPainterPath path;
  path.moveTo(cx - halfWidth, eyeY);
  path.cubicTo(cx - halfWidth, eyeY - dome * 1.33, cx + halfWidth, eyeY - dome * 1.33,
               cx + halfWidth, eyeY);
  path.cubicTo(cx + halfWidth, eyeY + lower * 0.62, cx + jaw, chin, cx, chin);
  path.cubicTo(cx - jaw, chin, cx - halfWidth, eyeY + lower * 0.62, cx - halfWidth, eyeY);
  path.closeSubpath();
  return path;
}

// Every vertical measure hangs off the chin. For example, chin = 120 gives eyeY 82 and top 46,
// noseY = 82 + 38 × 0.43 ≈ 98.3, and mouthY = 82 + 38 × 0.66 ≈ 107.1. Eye spread grows with width:
// halfWidth 30 gives 13.1.
Head MakeHead(const Look& look) {
  Head h;
  h.halfWidth = look.halfWidth;
  h.jaw = look.jaw;
  h.chin = look.chin;
  h.eyeY = h.chin - 38;
  h.top = h.eyeY - 36;
  h.eyeSpread = h.halfWidth * 0.42 + 0.5;
  h.noseY = h.eyeY + (h.chin - h.eyeY) * 0.43;
  h.mouthY = h.eyeY + (h.chin - h.eyeY) * 0.66;
  h.mouthWidth = look.mouthWidth;
  h.noseSize = look.noseSize;
  return h;
}

void DrawNeck(QPainter& p, const Look& look, const Head& h) {
  const double neckHalf = h.halfWidth * 0.46;
  QLinearGradient neck(QPointF(h.cx - neckHalf, 0), QPointF(h.cx + neckHalf, 0));
  neck.setColorAt(0, look.skin.darker(118));
  neck.setColorAt(0.5, look.skin.darker(104));
  neck.setColorAt(1, look.skin.darker(120));
  p.setPen(Qt::NoPen);
  p.setBrush(neck);
  // The neck starts 14 above the chin, tucking its top under the jaw line. It runs down to y =
  // 150, hence the height 150 - chin + 14. The translucent ellipse that follows is the shadow
  // under the chin.
  p.drawRect(QRectF(h.cx - neckHalf, h.chin - 14, neckHalf * 2, 150 - h.chin + 14));
  p.setBrush(WithAlpha(look.skin.darker(160), 90));
  p.drawEllipse(QPointF(h.cx, h.chin + 1), neckHalf * 1.05, 5);
}

// The ears are drawn before the face so the face fill covers their inner halves. The skin gradient
// is centred up and to the left of the face middle, lighter there and darker toward the edges.
void DrawHead(QPainter& p, const Look& look, const Head& h) {
  DrawEar(p, look, h, -1);
  DrawEar(p, look, h, 1);
  const QPainterPath face = h.Outline();
  QRadialGradient skin(QPointF(h.cx - 7, h.eyeY - 6), h.halfWidth * 1.7);
  skin.setColorAt(0, look.skin.lighter(110));
  skin.setColorAt(0.6, look.skin);
  skin.setColorAt(1, look.skin.darker(122));
  p.setPen(Line(look.skin.darker(135), 0.9));
  p.setBrush(skin);
  p.drawPath(face);
}

// The cheeks go first so the eyes, brows and nose paint over any blush and freckles. The mouth is
// drawn separately, by DrawMouth.
void DrawFace(QPainter& p, const Look& look, const Head& h, Mood mood) {
  DrawCheeks(p, look, h, mood);
  DrawEyes(p, look, h, mood);
  DrawBrows(p, look, h, mood);
  DrawNose(p, look, h);
}

void DrawMouth(QPainter& p, const Look& look, const Head& h, Mood mood) {
  if (mood == Mood::Pleased) {
    DrawOpenSmile(p, look, h);
  } else if (mood == Mood::Worried) {
    DrawWorriedMouth(p, look, h);
  } else {
    // A neutral face uses a closed mouth with a 4.5 bend, which is a mild smile.
    DrawClosedSmile(p, look, h, 4.5);
  }
}

namespace {

void DrawStubble(QPainter& p, const QColor& c, const Head& h, Sprinkle& sprinkle) {
  // The shadow follows the jaw: up the cheeks to the sideburns, under the nose in the middle.
  QPainterPath upper;
  // The ellipse reaches from above the eyes down to noseY + 7 and stops 2.5 short of each side.
  // Subtracting it leaves stubble on the jaw plus thin strips up the cheek edges.
  upper.addEllipse(QPointF(h.cx, h.eyeY - 4), h.halfWidth - 2.5, h.noseY + 7 - (h.eyeY - 4));
  const QPainterPath jaw = h.Outline().subtracted(upper).subtracted(MouthHole(h));
  p.setPen(Qt::NoPen);
  // A faint wash at alpha 45 comes first, then 160 dots scattered across the full width between
  // nose and chin. The clip keeps only the dots that land on the jaw region.
  p.setBrush(WithAlpha(c, 45));
  p.drawPath(jaw);
  p.save();
  p.setClipPath(jaw);
  p.setBrush(WithAlpha(c, 150));
  for (int k = 0; k < 160; ++k) {
    p.drawEllipse(QPointF(sprinkle.Range(h.cx - h.halfWidth, h.cx + h.halfWidth),
                          sprinkle.Range(h.noseY, h.chin)),
                  0.45, 0.45);
  }
  p.restore();
}

// Starts from the part of the face below noseY + 1. A plain full beard adds an ellipse reaching
// chin + 12. A flowing beard instead adds a shape that starts at the sideburns (eyeY + 6) and
// tapers to a point at (cx, 148). The mouth hole is cut from either one before shading and
// strands.
void DrawFullBeard(QPainter& p, const QColor& c, const Head& h, bool flowing, Sprinkle& sprinkle) {
  QPainterPath below;
  below.addRect(QRectF(0, h.noseY + 1, 200, 60));
  QPainterPath beard = h.Outline().intersected(below);
  QPainterPath bulge;
  if (!flowing) {
    bulge.addEllipse(
        QRectF(h.cx - h.halfWidth - 1, h.noseY - 4, (h.halfWidth + 1) * 2, h.chin - h.noseY + 16));
  } else {
    bulge.moveTo(h.cx - h.halfWidth - 1, h.eyeY + 6);
    bulge.cubicTo(h.cx - h.halfWidth - 4, h.chin + 10, h.cx - 12, 140, h.cx, 148);
    bulge.cubicTo(h.cx + 12, 140, h.cx + h.halfWidth + 4, h.chin + 10, h.cx + h.halfWidth + 1,
                  h.eyeY + 6);
    bulge.lineTo(h.cx + h.halfWidth - 4, h.noseY + 2);
    bulge.lineTo(h.cx - h.halfWidth + 4, h.noseY + 2);
    bulge.closeSubpath();
  }
  beard = beard.united(bulge).subtracted(MouthHole(h));
  QLinearGradient shade(QPointF(0, h.noseY), QPointF(0, h.chin + 20));
  shade.setColorAt(0, c.lighter(108));
  shade.setColorAt(1, c.darker(118));
  p.setPen(Line(c.darker(130), 0.8));
  p.setBrush(shade);
  p.drawPath(beard);
  Strands(p, beard, c, sprinkle, 90, 4.5);
}

// A small solid wedge from just under the mouth to 7 below the chin, with no shading or strands.
void DrawGoatee(QPainter& p, const QColor& c, const Head& h) {
  QPainterPath goatee;
  goatee.moveTo(h.cx - 5, h.mouthY + 5);
  goatee.quadTo(h.cx, h.mouthY + 3.5, h.cx + 5, h.mouthY + 5);
  goatee.quadTo(h.cx + 4, h.chin + 5, h.cx, h.chin + 7);
  goatee.quadTo(h.cx - 4, h.chin + 5, h.cx - 5, h.mouthY + 5);
  p.setPen(Qt::NoPen);
  p.setBrush(c);
  p.drawPath(goatee);
}

}  // namespace

// Only beards with a chin part are drawn here. Moustache and Handlebar fall to the default and get
// their hair from DrawMoustache alone.
void DrawBeard(QPainter& p, const Look& look, const Head& h, Sprinkle& sprinkle) {
  switch (look.beard) {
    case Beard::Stubble:
      DrawStubble(p, look.hairColour, h, sprinkle);
      break;
    case Beard::Full:
      DrawFullBeard(p, look.hairColour, h, false, sprinkle);
      break;
    case Beard::Long:
      DrawFullBeard(p, look.hairColour, h, true, sprinkle);
      break;
    case Beard::Goatee:
      DrawGoatee(p, look.hairColour, h);
      break;
    default:
      break;
  }
}

// reach and curl per beard style feed Moustache(). Full and Long get a straight moustache,
// Moustache droops slightly, Handlebar reaches far and curls up, and Goatee gets a short one. Any
// other style returns without drawing.
void DrawMoustache(QPainter& p, const Look& look, const Head& h, Sprinkle& sprinkle) {
  double reach = 0, curl = 0;
  switch (look.beard) {
    case Beard::Full:
    case Beard::Long:
      reach = 5;
      curl = 0;
      break;
    case Beard::Moustache:
      reach = 4;
      curl = -1;
      break;
    case Beard::Handlebar:
      reach = 13;
      curl = 8;
      break;
    case Beard::Goatee:
      reach = 2;
      curl = -1.5;
      break;
    default:
      return;
  }
  const QPainterPath m = Moustache(h, reach, curl);
  QLinearGradient shade(QPointF(0, h.noseY), QPointF(0, h.mouthY));
  shade.setColorAt(0, look.hairColour.lighter(112));
  shade.setColorAt(1, look.hairColour.darker(115));
  p.setPen(Line(look.hairColour.darker(135), 0.8));
  p.setBrush(shade);
  p.drawPath(m);
  Strands(p, m, look.hairColour, sprinkle, 24, 3);
}

void DrawGlasses(QPainter& p, const Look& look, const Head& h) {
  if (look.glasses == Glasses::None) return;
  // Round frames get a gold-brown colour, while Square and HalfMoon share a near-black one.
  const QColor frame = look.glasses == Glasses::Round ? QColor(150, 115, 40) : QColor(45, 35, 35);
  QRectF lens[2];
  // The lenses are centred on the eyes. k = 0 is the left lens and k = 1 the right, which the
  // bridge below relies on. HalfMoon lenses sit below eye level, from eyeY + 1 down.
  for (int k = 0; k < 2; ++k) {
    const double x = h.cx + (k ? 1 : -1) * h.eyeSpread;
    if (look.glasses == Glasses::Round) lens[k] = QRectF(x - 8.5, h.eyeY - 8.2, 17, 17);
    if (look.glasses == Glasses::Square) lens[k] = QRectF(x - 9.5, h.eyeY - 7, 19, 13.5);
    if (look.glasses == Glasses::HalfMoon) lens[k] = QRectF(x - 9, h.eyeY + 1, 18, 8);
  }
  p.setBrush(QColor(255, 255, 255, 40));
  p.setPen(Line(frame, 1.6));
  for (const QRectF& r : lens) {
    if (look.glasses == Glasses::Round) {
      p.drawEllipse(r);
    } else if (look.glasses == Glasses::Square) {
      p.drawRoundedRect(r, 3.5, 3.5);
    } else {
      // A half-moon lens has a straight top and a rounded bottom, with both quadratics bulging 2
      // below the rect.
      QPainterPath half;
      half.moveTo(r.topLeft());
      half.lineTo(r.topRight());
      half.quadTo(r.right(), r.bottom() + 2, r.center().x(), r.bottom());
      half.quadTo(r.left(), r.bottom() + 2, r.left(), r.top());
      p.drawPath(half);
    }
  }
  p.setPen(Line(WithAlpha(Qt::white, 150), 1.1));
  for (const QRectF& r : lens) {
    // The glint is a short white stroke near each lens's top-left corner.
    p.drawLine(QPointF(r.left() + 3.5, r.top() + 3.8), QPointF(r.left() + 6.5, r.top() + 2.2));
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(Line(frame, 1.5));
  QPainterPath bridge;
  // The bridge joins the left lens's right edge to the right lens's left edge, and the temple arms
  // run from the outer edges to the face sides at eyeY - 2.
  bridge.moveTo(lens[0].right(), lens[0].top() + 4);
  bridge.quadTo(h.cx, lens[0].top() + 1, lens[1].left(), lens[1].top() + 4);
  p.drawPath(bridge);
  p.drawLine(QPointF(lens[0].left(), lens[0].top() + 3),
             QPointF(h.cx - h.halfWidth + 0.5, h.eyeY - 2));
  p.drawLine(QPointF(lens[1].right(), lens[1].top() + 3),
             QPointF(h.cx + h.halfWidth - 0.5, h.eyeY - 2));
  if (look.glasses == Glasses::HalfMoon) {
    // Reading glasses hang on a fine chain so they are never lost between tricks.
    p.setPen(Line(QColor(215, 175, 80), 0.9));
    p.setBrush(Qt::NoBrush);
    // Each chain starts at the face edge, swings out past it and ends 12 below the chin, 6 inside
    // the edge.
    for (int side : {-1, 1}) {
      QPainterPath chain;
      chain.moveTo(h.cx + side * (h.halfWidth - 1), h.eyeY - 1);
      chain.cubicTo(h.cx + side * (h.halfWidth + 4), h.eyeY + 20, h.cx + side * (h.halfWidth + 1),
                    h.chin + 4, h.cx + side * (h.halfWidth - 6), h.chin + 12);
      p.drawPath(chain);
    }
  }
}

// Draws a mark only for the worried mood: a sweat drop near the upper right of the head, 6 inside
// the edge and 15 above the eyes, with a white highlight stroke on its left.
void DrawMoodMarks(QPainter& p, const Head& h, Mood mood) {
  if (mood != Mood::Worried) return;
  const double x = h.cx + h.halfWidth - 6;
  const double y = h.eyeY - 15;
  QPainterPath drop;
  drop.moveTo(x, y - 6);
  drop.cubicTo(x + 1.5, y - 2, x + 4, y + 0.5, x + 4, y + 3);
  drop.cubicTo(x + 4, y + 6, x - 4, y + 6, x - 4, y + 3);
  drop.cubicTo(x - 4, y + 0.5, x - 1.5, y - 2, x, y - 6);
  QLinearGradient water(QPointF(x, y - 6), QPointF(x, y + 6));
  water.setColorAt(0, QColor(225, 245, 255));
  water.setColorAt(1, QColor(130, 195, 240));
  p.setPen(Line(QColor(70, 140, 200), 1.0));
  p.setBrush(water);
  p.drawPath(drop);
  p.setPen(Line(Qt::white, 1.0));
  p.drawLine(QPointF(x - 1.8, y + 1.5), QPointF(x - 1.8, y + 3.2));
}

}  // namespace orv::portraits
