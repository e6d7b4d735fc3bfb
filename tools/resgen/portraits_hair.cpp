// Hair and hats. Hair comes in two layers: what hangs behind the head (long hair, a bun,
// a ponytail, the back of a headscarf) and what lies over the forehead. Hats sit on top
// of both and may hide most of the hair.
#include <QLinearGradient>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

#include "portraits_parts.h"

namespace orv::portraits {

namespace {

// Builds a vertical gradient from `top` to `bottom`: a lighter shade at the top, the base colour
// halfway and a darker shade at the bottom. Callers pass the shape's bounding-box top and bottom
// so the shading spans exactly the hair being filled.
QBrush HairBrush(const QColor& c, double top, double bottom) {
  QLinearGradient g(QPointF(0, top), QPointF(0, bottom));
  g.setColorAt(0, c.lighter(122));
  g.setColorAt(0.5, c);
  g.setColorAt(1, c.darker(125));
  return g;
}

// The hair over the top of the head: from one side of the head over the crown to the
// other, back along the hairline. `extra` widens it beyond the face (long hair covers
// the ears), `sideY` is where it stops on the sides, `hairline` the top of the forehead.
QPainterPath HairCap(const Head& h, double extra, double sideY, double hairline) {
  // `extra` is added to the head's half width on both sides. With extra 0 the outer edge meets the
  // face edge; with 7 it stands 7 units out on each side.
  const double w = h.halfWidth + extra;
  const double shoulder = h.eyeY - 6;
  const double outerTop = h.top - 3.5;
  // Both control points of the cubic below sit `lift` above `shoulder`, so its peak is 0.75 × lift
  // above shoulder. The factor 1.33 makes that about the full gap, so the crown tops out near
  // `outerTop`. Example: eyeY 60 and top 20 give shoulder 54, outerTop 16.5 and lift 49.9, so the
  // peak is at about 16.6.
  const double lift = (shoulder - outerTop) * 1.33;
  QPainterPath cap;
  cap.moveTo(h.cx - w, shoulder);
  cap.cubicTo(h.cx - w, shoulder - lift, h.cx + w, shoulder - lift, h.cx + w, shoulder);
  // The path goes down the outer right edge to `sideY`, then steps in to 3 units inside the face
  // edge so the hair overlaps the face a little.
  cap.lineTo(h.cx + w - 0.5, sideY);
  cap.lineTo(h.cx + h.halfWidth - 3, sideY);
  // The hairline runs right to left from just above `sideY` up to `hairline` at the centre line,
  // then back down the mirrored left side. The path must go round in one direction so it fills as
  // one piece.
  cap.cubicTo(h.cx + h.halfWidth - 3.5, hairline + 4, h.cx + h.halfWidth * 0.5, hairline, h.cx,
              hairline);
  cap.cubicTo(h.cx - h.halfWidth * 0.5, hairline, h.cx - h.halfWidth + 3.5, hairline + 4,
              h.cx - h.halfWidth + 3, sideY);
  // Returns to the outer left edge at `sideY`. closeSubpath then runs back up to the starting
  // point at shoulder height.
  cap.lineTo(h.cx - w + 0.5, sideY);
  cap.closeSubpath();
  return cap;
}

// Paints a hair shape in three passes: a gradient body with a darker outline, `strands` short
// curved strokes clipped to the shape, and a white sheen, also clipped. `strands` sets how many
// random strokes are drawn, and with it how many values are taken from `sprinkle`: two per strand.
void FillHair(QPainter& p, const QPainterPath& path, const QColor& c, Sprinkle& sprinkle,
              int strands) {
  const QRectF box = path.boundingRect();
  // The outline and gradient are set from the path's own bounding box, so shapes of any size get
  // the full light-to-dark range.
  p.setPen(Line(c.darker(140), 0.8));
  p.setBrush(HairBrush(c, box.top(), box.bottom()));
  p.drawPath(path);
  p.save();
  // save/restore around the clip keeps the strands and the sheen inside the hair and leaves the
  // painter's clip unchanged for the caller.
  p.setClipPath(path);
  for (int k = 0; k < strands; ++k) {
    const double x = sprinkle.Range(box.left(), box.right());
    const double y = sprinkle.Range(box.top(), box.bottom());
    // Strands lean away from x = 100 in proportion to their distance from it. A strand starting at
    // x 130 has bend 3.6 and ends 3.6 to the right over its 10-unit length; one at x 70 ends 3.6
    // to the left.
    const double bend = (x - 100) * 0.12;
    QPainterPath strand;
    strand.moveTo(x, y);
    strand.quadTo(x + bend * 0.5, y + 5, x + bend, y + 10);
    // Every third strand (k = 0, 3, 6, …) is a light highlight and the rest are darker. All are
    // drawn at alpha 130, so they tint the fill rather than cover it.
    p.setPen(Line(WithAlpha(k % 3 ? c.darker(130) : c.lighter(140), 130), 0.8));
    p.drawPath(strand);
  }
  // A soft sheen where the light from the upper left catches the hair.
  const QPointF shine(box.center().x() - box.width() * 0.18,
                      box.top() + std::min(box.height() * 0.22, 14.0));
  // The radius has a floor of 6 and the ellipse's vertical radius a floor of 4, so small shapes
  // such as a bun or a bald tuft still get a visible sheen.
  QRadialGradient sheen(shine, std::max(box.width() * 0.3, 6.0));
  sheen.setColorAt(0, QColor(255, 255, 255, 70));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(sheen);
  p.drawEllipse(shine, box.width() * 0.3, std::max(box.height() * 0.12, 4.0));
  // Undoes the clip set above, after the sheen so the sheen stays inside the hair too.
  p.restore();
}

// Long hair falling to the shoulders, its sides and ends in loose waves.
QPainterPath Drape(const Head& h, double w, double bottom) {
  // Uses the same 1.33 lift as HairCap, but measured from 5 above the head's top, so the drape's
  // crown stands slightly higher than a front cap.
  const double start = h.eyeY - 6;
  const double lift = (start - (h.top - 5)) * 1.33;
  QPainterPath d;
  d.moveTo(h.cx - w, start);
  d.cubicTo(h.cx - w, start - lift, h.cx + w, start - lift, h.cx + w, start);
  int k = 0;
  // The right edge goes down in 12-unit steps. Each control point swings 5 out on even steps and 2
  // in on odd steps, and each step's end drifts 0.8 further out. When the loop ends, k holds the
  // number of steps. Example: start 54 and bottom 128 give 7 steps, the last one clamped to end at
  // 128.
  for (double y = start; y < bottom; y += 12, ++k) {
    const double next = std::min(y + 12, bottom);
    d.quadTo(h.cx + w + (k % 2 ? -2 : 5), (y + next) / 2, h.cx + w + k * 0.8, next);
  }
  // Recomputes the x of the last right-side endpoint, which was placed at offset (k − 1) × 0.8.
  // `left` mirrors it about the centre line so the ends span the drape symmetrically.
  const double right = h.cx + w + (k - 1) * 0.8;
  const double left = h.cx - right + h.cx;
  const int ends = 7;
  // Seven scalloped ends run from right to left along `bottom`. Their control points dip
  // alternately 7 and 3 below it to give uneven tips.
  for (int e = 0; e < ends; ++e) {
    const double x0 = right - (right - left) * e / ends;
    const double x1 = right - (right - left) * (e + 1) / ends;
    d.quadTo((x0 + x1) / 2, bottom + (e % 2 ? 3 : 7), x1, bottom);
  }
  // The left edge climbs back up with k counting down, so the waves mirror the right side. Both
  // loops run ceil((bottom − start) / 12) times, so k returns to 0. The last endpoint then has
  // offset max(−1, 0) × 0.8 = 0 and lands exactly on the moveTo point, which keeps the closing
  // segment short.
  for (double y = bottom; y > start; y -= 12) {
    --k;
    const double next = std::max(y - 12, start);
    d.quadTo(h.cx - w - (k % 2 ? -2 : 5), (y + next) / 2, h.cx - w - std::max(k - 1, 0) * 0.8,
             next);
  }
  d.closeSubpath();
  return d;
}

// Draws one curl as a shaded ball. The gradient's centre is shifted up-left by 0.35 r so it reads
// as lit from that side. An inner arc then hints at the spiral.
void Curl(QPainter& p, const QColor& c, QPointF at, double r) {
  QRadialGradient g(at - QPointF(r * 0.35, r * 0.35), r * 1.2);
  g.setColorAt(0, c.lighter(140));
  g.setColorAt(0.7, c);
  g.setColorAt(1, c.darker(135));
  p.setPen(Line(c.darker(150), 0.6));
  p.setBrush(g);
  p.drawEllipse(at, r, r);
  p.setPen(Line(c.darker(145), 0.9));
  p.setBrush(Qt::NoBrush);
  // Qt measures arc angles in sixteenths of a degree, counter-clockwise from three o'clock. This
  // draws 250° of the circle, starting at 30°.
  p.drawArc(QRectF(at.x() - r * 0.55, at.y() - r * 0.55, r * 1.1, r * 1.1), 30 * 16, 250 * 16);
}

// `front` selects one of two layers. The back layer is a dark mass with a ring of curls and side
// curls; the front layer is a row of curls along the forehead. The Gown outfit scales the back
// layer by 1.35, but not the front row.
void DrawCurls(QPainter& p, const Look& look, const Head& h, Sprinkle& sprinkle, bool front) {
  const double big = look.outfit == Outfit::Gown ? 1.35 : 1.0;
  if (!front) {
    QPainterPath mass;
    mass.addEllipse(QPointF(h.cx, h.eyeY - 2), (h.halfWidth + 10) * big, 44 * big);
    QPainterPath above;
    // The mass is clipped to everything above chin + 4, within a 200-wide band from x 0, so the
    // dark backing does not hang below the chin.
    above.addRect(QRectF(0, 0, 200, h.chin + 4));
    p.setPen(Qt::NoPen);
    p.setBrush(look.hairColour.darker(135));
    p.drawPath(mass.intersected(above));
    for (int k = 0; k < 34; ++k) {
      // Angles run from 0.92π to 2.08π. Because y grows downward, this arc goes from just below
      // centre on the left, over the top at 1.5π, to just below centre on the right. Example: k 0
      // gives cos ≈ −0.97 and sin ≈ 0.25, on the left side slightly low.
      const double a = kPi * (0.92 + 1.16 * k / 33.0);
      const double rx = (h.halfWidth + 9) * big;
      const double ry = 40 * big;
      Curl(p, look.hairColour,
           QPointF(h.cx + rx * std::cos(a), h.eyeY - 4 + ry * std::sin(a) * 0.9 + 8),
           sprinkle.Range(6.5, 9) * big);
    }
    for (int k = 0; k < 10; ++k) {
      // Odd k go on the right and even k on the left, five each. They are scattered between eye
      // level and just below the chin to fill the sides of the face.
      const double side = k % 2 ? 1 : -1;
      Curl(p, look.hairColour,
           QPointF(h.cx + side * (h.halfWidth + sprinkle.Range(3, 10)),
                   sprinkle.Range(h.eyeY, h.chin + 2)),
           sprinkle.Range(5.5, 7.5));
    }
    return;
  }
  // Nine curls are spaced evenly across the forehead, 3 in from each face edge. Their height
  // follows a parabola: with t 0.5 (the middle) y is top + 6, and at t 0 or 1 it is 14 lower. A
  // jitter of up to ±1.5 is added to each.
  for (int k = 0; k < 9; ++k) {
    const double t = k / 8.0;
    const double x = h.cx - h.halfWidth + 3 + t * (h.halfWidth * 2 - 6);
    const double y =
        h.top + 6 + std::pow(std::abs(t - 0.5) * 2, 2) * 14 + sprinkle.Range(-1.5, 1.5);
    Curl(p, look.hairColour, QPointF(x, y), sprinkle.Range(5.5, 7.5));
  }
}

// Paints two hair tufts above the ears and a shine on the scalp. `side` −1 builds the left tuft
// and +1 mirrors the same coordinates for the right.
void DrawBaldTufts(QPainter& p, const Look& look, const Head& h, Sprinkle& sprinkle) {
  for (int side : {-1, 1}) {
    QPainterPath tuft;
    const double x = h.cx + side * h.halfWidth;
    // Each tuft starts 4 inside the face edge at eyeY − 14, bulges up to 7 outward and ends 2
    // outside at eyeY + 2. The second curve returns along a tighter inner line to close the shape.
    tuft.moveTo(x - side * 4, h.eyeY - 14);
    tuft.cubicTo(x + side * 6, h.eyeY - 18, x + side * 7, h.eyeY - 4, x + side * 2, h.eyeY + 2);
    tuft.cubicTo(x + side * 1, h.eyeY - 4, x - side * 2, h.eyeY - 8, x - side * 4, h.eyeY - 14);
    FillHair(p, tuft, look.hairColour, sprinkle, 10);
  }
  // The scalp highlight sits 8 left of centre and 8 below the top, matching the upper-left light
  // used for the hair sheen.
  QRadialGradient shine(QPointF(h.cx - 8, h.top + 8), 12);
  shine.setColorAt(0, QColor(255, 255, 255, 120));
  shine.setColorAt(1, QColor(255, 255, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawEllipse(QPointF(h.cx - 8, h.top + 8), 12, 7);
}

QPainterPath Ellipse(QPointF centre, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

// Paints the part of the scarf that hangs behind the head. It starts 8 outside the face at eye
// level and widens to 14 outside at chin height. Its bottom edge is fixed at y 132 rather than
// tied to the head. It is darker than the front scarf so it reads as being in shadow.
void DrawHeadscarfBack(QPainter& p, const Look& look, const Head& h) {
  QPainterPath back;
  back.moveTo(h.cx - h.halfWidth - 8, h.eyeY - 10);
  back.cubicTo(h.cx - h.halfWidth - 14, h.chin, h.cx - 30, 128, h.cx - 20, 132);
  back.lineTo(h.cx + 20, 132);
  back.cubicTo(h.cx + 30, 128, h.cx + h.halfWidth + 14, h.chin, h.cx + h.halfWidth + 8,
               h.eyeY - 10);
  back.closeSubpath();
  p.setPen(Line(look.hatColour.darker(140), 0.8));
  p.setBrush(look.hatColour.darker(115));
  p.drawPath(back);
}

// Tiles `area` with small flowers, each four petals around a yellow centre, spaced `step` apart.
// Odd rows are shifted by half a step so the pattern staggers.
void Dots(QPainter& p, const QPainterPath& area, const QColor& colour, double step) {
  p.save();
  p.setClipPath(area);
  p.setPen(Qt::NoPen);
  const QRectF box = area.boundingRect();
  int row = 0;
  // Both loops run one step past the box so flowers cut by the edge are still drawn partly. The
  // clip then trims them to the area.
  for (double y = box.top(); y < box.bottom() + step; y += step, ++row) {
    for (double x = box.left() + (row % 2) * step / 2; x < box.right() + step; x += step) {
      p.setBrush(colour);
      for (int petal = 0; petal < 4; ++petal) {
        const double a = petal * kPi / 2;
        p.drawEllipse(QPointF(x + std::cos(a) * 1.6, y + std::sin(a) * 1.6), 1.2, 1.2);
      }
      p.setBrush(QColor(250, 215, 70));
      p.drawEllipse(QPointF(x, y), 0.9, 0.9);
    }
  }
  p.restore();
}

// Builds the scarf shape and cuts the face opening out of it. It then paints a band of hair inside
// the opening, the patterned scarf, and the knot with its two ends under the chin. DrawFrontHair
// draws no hair for this hat, so the band here is the only front hair shown.
void DrawHeadscarf(QPainter& p, const Look& look, const Head& h) {
  QPainterPath scarf;
  const double w = h.halfWidth + 6;
  scarf.moveTo(h.cx - w - 1, h.chin - 2);
  scarf.cubicTo(h.cx - w - 3, h.top - 20, h.cx + w + 3, h.top - 20, h.cx + w + 1, h.chin - 2);
  scarf.lineTo(h.cx + 8, h.chin + 8);
  scarf.lineTo(h.cx - 8, h.chin + 8);
  scarf.closeSubpath();
  // The opening is the head's outline below top + 30, united with an oval over the brow, so the
  // forehead and face show through the scarf.
  QPainterPath opening = h.Outline().intersected([&] {
    QPainterPath keep;
    keep.addRect(QRectF(0, h.top + 30, 200, 150));
    return keep;
  }());
  QPainterPath brow;
  brow.addEllipse(QRectF(h.cx - h.halfWidth + 1.5, h.top + 12, (h.halfWidth - 1.5) * 2, 38));
  opening = opening.united(brow);
  scarf = scarf.subtracted(opening);
  // A band of hair shows between the scarf's edge and the forehead.
  QPainterPath fringe = HairCap(h, 0, h.eyeY - 8, h.top + 17).intersected(brow);
  p.setPen(Qt::NoPen);
  p.setBrush(HairBrush(look.hairColour, h.top + 12, h.top + 20));
  p.drawPath(fringe);
  // A horizontal gradient that is lightest at 40% across, lighting the scarf from the left.
  QLinearGradient shade(QPointF(h.cx - w, 0), QPointF(h.cx + w, 0));
  shade.setColorAt(0, look.hatColour.darker(120));
  shade.setColorAt(0.4, look.hatColour.lighter(112));
  shade.setColorAt(1, look.hatColour.darker(125));
  p.setPen(Line(look.hatColour.darker(150), 0.9));
  p.setBrush(shade);
  p.drawPath(scarf);
  // Called after the scarf is filled. The flowers are clipped to the scarf shape, which already
  // excludes the face opening.
  Dots(p, scarf, QColor(255, 250, 235), 8);
  // The knot under the chin.
  p.setPen(Line(look.hatColour.darker(150), 0.8));
  p.setBrush(look.hatColour);
  p.drawEllipse(QPointF(h.cx, h.chin + 6), 5, 4);
  QPainterPath ends;
  ends.moveTo(h.cx - 2, h.chin + 8);
  ends.lineTo(h.cx - 12, h.chin + 22);
  ends.lineTo(h.cx - 4, h.chin + 21);
  ends.closeSubpath();
  ends.moveTo(h.cx + 2, h.chin + 8);
  ends.lineTo(h.cx + 11, h.chin + 23);
  ends.lineTo(h.cx + 3, h.chin + 20);
  ends.closeSubpath();
  p.drawPath(ends);
}

// A peaked cap: crown, band, shiny peak and a badge; the captain, the officer and the
// postman differ in colours and badge.
void DrawPeakedCap(QPainter& p, const Head& h, const QColor& crown, const QColor& band,
                   const QColor& badge, bool star) {
  // The crown flares 7 beyond this width at top − 5 and arches up to about top − 16. `base`, at
  // top + 12, is the line where the band meets the peak.
  const double w = h.halfWidth + 3;
  const double base = h.top + 12;
  QPainterPath top;
  top.moveTo(h.cx - w, base);
  top.lineTo(h.cx - w - 7, h.top - 5);
  top.cubicTo(h.cx - w, h.top - 16, h.cx + w, h.top - 16, h.cx + w + 7, h.top - 5);
  top.lineTo(h.cx + w, base);
  top.closeSubpath();
  QLinearGradient g(QPointF(0, h.top - 14), QPointF(0, base));
  g.setColorAt(0, crown.lighter(115));
  g.setColorAt(1, crown.darker(115));
  p.setPen(Line(crown.darker(160), 0.9));
  p.setBrush(g);
  p.drawPath(top);
  p.setBrush(band);
  p.setPen(Line(band.darker(150), 0.8));
  // The band is a 9-tall strip just above `base`, drawn over the crown's lower part.
  p.drawRect(QRectF(h.cx - w, base - 9, w * 2, 9));
  QPainterPath peak;
  peak.moveTo(h.cx - w + 3, base);
  // The peak is a crescent under `base`. Its lower edge bows down through a control point at base
  // + 12 and its upper edge returns through base + 3.
  peak.quadTo(h.cx, base + 12, h.cx + w - 3, base);
  peak.quadTo(h.cx, base + 3, h.cx - w + 3, base);
  QLinearGradient shine(QPointF(0, base), QPointF(0, base + 8));
  shine.setColorAt(0, QColor(70, 70, 80));
  shine.setColorAt(1, QColor(15, 15, 20));
  p.setPen(Line(QColor(10, 10, 10), 0.8));
  p.setBrush(shine);
  p.drawPath(peak);
  p.setPen(Line(QColor(230, 190, 70), 1.2));
  p.drawLine(QPointF(h.cx - w + 2, base - 2), QPointF(h.cx + w - 2, base - 2));
  p.setPen(Line(badge.darker(150), 0.7));
  p.setBrush(badge);
  if (star) {
    QPainterPath s;
    // A five-pointed star centred at base − 10. Its ten vertices alternate between radius 6 and
    // 2.6, every 36°. Starting at −π/2 puts the first point straight up, because y grows downward.
    for (int k = 0; k < 10; ++k) {
      const double a = -kPi / 2 + k * kPi / 5;
      const double r = k % 2 ? 2.6 : 6;
      const QPointF pt(h.cx + r * std::cos(a), base - 10 + r * std::sin(a));
      if (k == 0)
        s.moveTo(pt);
      else
        s.lineTo(pt);
    }
    s.closeSubpath();
    p.drawPath(s);
  } else {
    // Without a star the badge is an oval with a small cross drawn over it.
    p.drawEllipse(QPointF(h.cx, base - 10), 5.5, 4.5);
    p.setPen(Line(badge.darker(170), 1.0));
    p.drawLine(QPointF(h.cx, base - 13), QPointF(h.cx, base - 7));
    p.drawLine(QPointF(h.cx - 2.5, base - 11.5), QPointF(h.cx + 2.5, base - 11.5));
  }
}

void DrawChefHat(QPainter& p, const Head& h) {
  const QColor white(250, 250, 246);
  p.setPen(Line(QColor(190, 190, 185), 0.9));
  QRadialGradient puff(QPointF(h.cx - 10, h.top - 20), 36);
  puff.setColorAt(0, white);
  puff.setColorAt(1, QColor(212, 212, 206));
  p.setBrush(puff);
  // Three overlapping ellipses and a rectangle are united into one path before drawing. The
  // outline then runs only around the outer edge, with no seams where the puffs overlap.
  QPainterPath top = Ellipse(QPointF(h.cx - 17, h.top - 8), 17, 13)
                         .united(Ellipse(QPointF(h.cx + 17, h.top - 8), 17, 13))
                         .united(Ellipse(QPointF(h.cx, h.top - 16), 19, 15));
  QPainterPath column;
  column.addRect(QRectF(h.cx - h.halfWidth - 1, h.top - 8, (h.halfWidth + 1) * 2, 14));
  p.drawPath(top.united(column));
  QLinearGradient band(QPointF(0, h.top), QPointF(0, h.top + 12));
  band.setColorAt(0, QColor(235, 235, 230));
  band.setColorAt(1, QColor(205, 205, 200));
  p.setBrush(band);
  p.drawRoundedRect(QRectF(h.cx - h.halfWidth - 2, h.top, (h.halfWidth + 2) * 2, 12), 3, 3);
  p.setPen(Line(QColor(200, 200, 195), 0.8));
  // Five pleat lines fan from the band's top. They start 9 apart and end 7 apart, and the middle
  // ones are longest: k 0 reaches top − 12, k ±2 only top − 8.
  for (int k = -2; k <= 2; ++k) {
    p.drawLine(QPointF(h.cx + k * 9, h.top - 1),
               QPointF(h.cx + k * 7, h.top - 12 + std::abs(k) * 2));
  }
}

// Works like FillHair, but fills `area` with a plain light-to-dark gradient and covers it with
// `count` short dashes clipped to the shape. Each dash is 2.5 long at a random angle, alternating
// lighter and darker at alpha 160, so the texture reads as fur.
void DrawFur(QPainter& p, const QPainterPath& area, const QColor& c, Sprinkle& sprinkle,
             int count) {
  const QRectF box = area.boundingRect();
  QLinearGradient g(QPointF(0, box.top()), QPointF(0, box.bottom()));
  g.setColorAt(0, c.lighter(118));
  g.setColorAt(1, c.darker(118));
  p.setPen(Line(c.darker(140), 0.8));
  p.setBrush(g);
  p.drawPath(area);
  p.save();
  p.setClipPath(area);
  for (int k = 0; k < count; ++k) {
    const QPointF at(sprinkle.Range(box.left(), box.right()),
                     sprinkle.Range(box.top(), box.bottom()));
    const double a = sprinkle.Range(0, 2 * kPi);
    p.setPen(Line(WithAlpha(k % 2 ? c.lighter(150) : c.darker(150), 160), 1.0));
    p.drawLine(at, at + QPointF(std::cos(a) * 2.5, std::sin(a) * 2.5));
  }
  p.restore();
}

void DrawUshanka(QPainter& p, const Look& look, const Head& h, Sprinkle& sprinkle) {
  const QColor fur = look.hatColour;
  // The ear flaps are drawn first so the crown and brim cover their tops. They use a slightly
  // darker fur and run from eyeY − 16 down to eyeY + 18.
  for (int side : {-1, 1}) {
    QPainterPath flap;
    const double x = h.cx + side * (h.halfWidth + 3);
    flap.addRoundedRect(QRectF(x - 8, h.eyeY - 16, 16, 34), 7, 7);
    DrawFur(p, flap, fur.darker(108), sprinkle, 40);
  }
  QPainterPath crown;
  crown.moveTo(h.cx - h.halfWidth - 7, h.top + 12);
  crown.cubicTo(h.cx - h.halfWidth - 6, h.top - 24, h.cx + h.halfWidth + 6, h.top - 24,
                h.cx + h.halfWidth + 7, h.top + 12);
  crown.closeSubpath();
  QLinearGradient leather(QPointF(0, h.top - 18), QPointF(0, h.top + 10));
  // The crown is a leather colour taken from the hat colour made darker(160). It is shaded lighter
  // at the top and darker at the bottom.
  leather.setColorAt(0, look.hatColour.darker(160).lighter(120));
  leather.setColorAt(1, look.hatColour.darker(160).darker(120));
  p.setPen(Line(look.hatColour.darker(160).darker(160), 0.9));
  p.setBrush(leather);
  p.drawPath(crown);
  QPainterPath brim;
  brim.addRoundedRect(QRectF(h.cx - h.halfWidth - 9, h.top + 1, (h.halfWidth + 9) * 2, 17), 8, 8);
  // The fur brim is drawn last, over the crown's lower edge. It gets 110 dashes against 40 per
  // flap.
  DrawFur(p, brim, fur, sprinkle, 110);
}

void DrawBeret(QPainter& p, const Look& look, const Head& h) {
  p.save();
  // Drawing uses a local frame centred just right of the head's top. The rotate(−9) tilts the
  // beret so its right side sits higher, and restore() undoes both transforms.
  p.translate(h.cx + 4, h.top + 2);
  p.rotate(-9);
  QRadialGradient g(QPointF(-8, -6), h.halfWidth + 14);
  g.setColorAt(0, look.hatColour.lighter(135));
  g.setColorAt(1, look.hatColour.darker(130));
  p.setPen(Line(look.hatColour.darker(170), 0.9));
  p.setBrush(g);
  p.drawEllipse(QPointF(0, -2), h.halfWidth + 12, 12);
  p.setBrush(look.hatColour.darker(140));
  // The small stalk at the top of the beret, in local coordinates above the ellipse.
  p.drawRoundedRect(QRectF(-1.5, -18, 3, 6), 1.5, 1.5);
  p.restore();
}

// Draws a flat cap. `checked` switches the cloth texture from random flecks to a grid of lines,
// and also adds side flaps and a seam.
void DrawFlatCap(QPainter& p, const Look& look, const Head& h, Sprinkle& sprinkle, bool checked) {
  const QColor c = look.hatColour;
  QPainterPath crown;
  // The crown is lopsided. Its high point is 2 right of centre, and its right side reaches 1 unit
  // further out than its left.
  crown.moveTo(h.cx - h.halfWidth - 3, h.top + 14);
  crown.cubicTo(h.cx - h.halfWidth - 9, h.top - 2, h.cx - h.halfWidth + 2, h.top - 12, h.cx + 2,
                h.top - 12);
  crown.cubicTo(h.cx + h.halfWidth - 2, h.top - 12, h.cx + h.halfWidth + 10, h.top - 2,
                h.cx + h.halfWidth + 4, h.top + 14);
  crown.closeSubpath();
  QLinearGradient g(QPointF(0, h.top - 12), QPointF(0, h.top + 13));
  g.setColorAt(0, c.lighter(118));
  g.setColorAt(1, c.darker(118));
  p.setPen(Line(c.darker(160), 0.9));
  p.setBrush(g);
  p.drawPath(crown);
  p.save();
  p.setClipPath(crown);
  if (checked) {
    p.setPen(Line(WithAlpha(c.darker(170), 170), 1.4));
    // A grid of vertical darker lines and horizontal lighter lines, 6 apart across an 80-by-40
    // square around the top. Only the part inside the crown clip shows.
    for (double x = h.cx - 40; x < h.cx + 40; x += 6)
      p.drawLine(QPointF(x, h.top - 20), QPointF(x, h.top + 20));
    p.setPen(Line(WithAlpha(c.lighter(150), 140), 1.0));
    for (double y = h.top - 20; y < h.top + 20; y += 6)
      p.drawLine(QPointF(h.cx - 40, y), QPointF(h.cx + 40, y));
  } else {
    // 120 short diagonal flecks alternate lighter and darker, scattered over the same area and
    // clipped to the crown.
    for (int k = 0; k < 120; ++k) {
      p.setPen(Line(WithAlpha(k % 2 ? c.lighter(140) : c.darker(140), 150), 0.8));
      const QPointF at(sprinkle.Range(h.cx - 40, h.cx + 40),
                       sprinkle.Range(h.top - 16, h.top + 14));
      p.drawLine(at, at + QPointF(1.6, 1.6));
    }
  }
  p.restore();
  QPainterPath peak;
  // The peak is drawn after the clip is restored so it can stick out below the crown. Its bottom
  // edge curves through top + 25 and its top edge returns through top + 15.
  peak.moveTo(h.cx - h.halfWidth - 1, h.top + 9);
  peak.cubicTo(h.cx - h.halfWidth + 4, h.top + 25, h.cx + h.halfWidth - 2, h.top + 25,
               h.cx + h.halfWidth + 3, h.top + 9);
  peak.quadTo(h.cx + 1, h.top + 15, h.cx - h.halfWidth - 1, h.top + 9);
  QLinearGradient brim(QPointF(0, h.top + 9), QPointF(0, h.top + 22));
  brim.setColorAt(0, c.darker(105));
  brim.setColorAt(1, c.darker(150));
  p.setPen(Line(c.darker(180), 0.9));
  p.setBrush(brim);
  p.drawPath(peak);
  p.setPen(Line(WithAlpha(c.lighter(150), 160), 0.8));
  p.drawLine(QPointF(h.cx - h.halfWidth + 4, h.top + 13),
             QPointF(h.cx + h.halfWidth - 2, h.top + 13));
  p.setBrush(c.darker(140));
  // The button on top sits at the crown's high point, 2 right of centre.
  p.drawEllipse(QPointF(h.cx + 2, h.top - 11), 2.2, 1.5);
  if (checked) {
    for (int side : {-1, 1}) {
      QPainterPath flap;
      const double x = h.cx + side * (h.halfWidth + 1);
      flap.moveTo(x - side * 2, h.top + 8);
      // The flaps come down over each side of the head from the cap's edge to eye level.
      flap.quadTo(x + side * 6, h.top + 14, x + side * 3, h.eyeY + 2);
      flap.lineTo(x - side * 2, h.eyeY);
      flap.closeSubpath();
      p.setBrush(c.darker(110));
      p.drawPath(flap);
    }
    p.setPen(Line(c.darker(170), 1.0));
    p.drawLine(QPointF(h.cx - 5, h.top - 13), QPointF(h.cx + 7, h.top - 12));
  }
}

void DrawRainHat(QPainter& p, const Look& look, const Head& h) {
  const QColor c = look.hatColour;
  QPainterPath brim;
  // The brim path has no closeSubpath. When filled, Qt closes it implicitly, and the last curve
  // already ends at its starting point.
  brim.moveTo(h.cx - h.halfWidth - 14, h.top + 20);
  brim.quadTo(h.cx, h.top + 2, h.cx + h.halfWidth + 14, h.top + 20);
  brim.quadTo(h.cx + h.halfWidth + 8, h.top + 8, h.cx + h.halfWidth - 2, h.top + 4);
  brim.lineTo(h.cx - h.halfWidth + 2, h.top + 4);
  brim.quadTo(h.cx - h.halfWidth - 8, h.top + 8, h.cx - h.halfWidth - 14, h.top + 20);
  QPainterPath crown;
  crown.moveTo(h.cx - h.halfWidth + 1, h.top + 8);
  crown.lineTo(h.cx - h.halfWidth + 5, h.top - 14);
  crown.quadTo(h.cx, h.top - 20, h.cx + h.halfWidth - 5, h.top - 14);
  crown.lineTo(h.cx + h.halfWidth - 1, h.top + 8);
  crown.closeSubpath();
  QLinearGradient g(QPointF(h.cx - 30, 0), QPointF(h.cx + 30, 0));
  g.setColorAt(0, c.darker(115));
  g.setColorAt(0.4, c.lighter(115));
  g.setColorAt(1, c.darker(120));
  p.setPen(Line(c.darker(160), 0.9));
  p.setBrush(g);
  // The crown is drawn first so the brim, painted with the same gradient, covers its lower edge.
  p.drawPath(crown);
  p.drawPath(brim);
  p.setPen(Line(c.darker(135), 0.8));
  p.drawLine(QPointF(h.cx - h.halfWidth + 3, h.top + 1),
             QPointF(h.cx + h.halfWidth - 3, h.top + 1));
}

void DrawDomeHelmet(QPainter& p, const Head& h, const QColor& c, bool brim) {
  QPainterPath dome;
  const double w = h.halfWidth + 4;
  dome.moveTo(h.cx - w, h.top + 14);
  // Both control points sit 34 above the dome's ends at top + 14, so the dome peaks at top + 14 −
  // 0.75 × 34 = top − 11.5.
  dome.cubicTo(h.cx - w, h.top - 20, h.cx + w, h.top - 20, h.cx + w, h.top + 14);
  dome.closeSubpath();
  QRadialGradient g(QPointF(h.cx - 10, h.top - 6), w * 1.4);
  g.setColorAt(0, c.lighter(140));
  g.setColorAt(0.6, c);
  g.setColorAt(1, c.darker(135));
  p.setPen(Line(c.darker(170), 0.9));
  p.setBrush(g);
  p.drawPath(dome);
  p.setPen(Line(c.darker(125), 3));
  // A 3-wide ridge down the middle, drawn before the optional brim so the brim covers its lower
  // end.
  p.drawLine(QPointF(h.cx, h.top - 10), QPointF(h.cx, h.top + 11));
  if (brim) {
    p.setPen(Line(c.darker(170), 0.9));
    p.setBrush(c.darker(108));
    p.drawRoundedRect(QRectF(h.cx - w - 6, h.top + 11, (w + 6) * 2, 6), 3, 3);
  }
}

void DrawMinerHelmet(QPainter& p, const Head& h) {
  DrawDomeHelmet(p, h, QColor(230, 150, 40), true);
  const QPointF lamp(h.cx, h.top + 2);
  // The lamp's glow is drawn before the housing and lens so they sit on top of it. Its alpha falls
  // from 200 to 0 over a radius of 28.
  QRadialGradient glow(lamp, 28);
  glow.setColorAt(0, QColor(255, 250, 200, 200));
  glow.setColorAt(1, QColor(255, 250, 200, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(lamp, 28, 22);
  p.setPen(Line(QColor(60, 60, 60), 1.0));
  p.setBrush(QColor(90, 90, 95));
  p.drawRoundedRect(QRectF(lamp.x() - 7, lamp.y() - 7, 14, 12), 3, 3);
  p.setBrush(QColor(255, 252, 215));
  p.drawEllipse(lamp + QPointF(0, -1), 4.5, 4.5);
}

void DrawHockeyHelmet(QPainter& p, const Look& look, const Head& h) {
  const QColor c = look.hatColour;
  QPainterPath shell;
  const double w = h.halfWidth + 4;
  // The shell's outer edge goes down to eyeY + 6 on both sides. The inner edge then comes back up
  // 4 inside the face edge and arches through top + 10, which leaves the face open.
  shell.moveTo(h.cx - w, h.eyeY + 6);
  shell.lineTo(h.cx - w, h.top + 14);
  shell.cubicTo(h.cx - w, h.top - 18, h.cx + w, h.top - 18, h.cx + w, h.top + 14);
  shell.lineTo(h.cx + w, h.eyeY + 6);
  shell.lineTo(h.cx + h.halfWidth - 4, h.eyeY + 6);
  shell.lineTo(h.cx + h.halfWidth - 4, h.top + 16);
  shell.quadTo(h.cx, h.top + 10, h.cx - h.halfWidth + 4, h.top + 16);
  shell.lineTo(h.cx - h.halfWidth + 4, h.eyeY + 6);
  shell.closeSubpath();
  QRadialGradient g(QPointF(h.cx - 10, h.top - 4), w * 1.5);
  g.setColorAt(0, c.lighter(150));
  g.setColorAt(0.5, c);
  g.setColorAt(1, c.darker(140));
  p.setPen(Line(c.darker(180), 0.9));
  p.setBrush(g);
  p.drawPath(shell);
  p.setBrush(c.darker(160));
  p.setPen(Qt::NoPen);
  // Three vent slots along the top, 9 apart, centred on the head.
  for (int k = -1; k <= 1; ++k)
    p.drawRoundedRect(QRectF(h.cx + k * 9 - 2.5, h.top - 6, 5, 9), 2, 2);
  p.setPen(Line(c.darker(180), 0.8));
  p.setBrush(c.darker(115));
  // Ear guards, 10 by 16, sit over each side of the face at eye level.
  for (int side : {-1, 1}) {
    p.drawRoundedRect(QRectF(h.cx + side * (h.halfWidth + 1) - 5, h.eyeY - 6, 10, 16), 4, 4);
  }
}

void DrawFeatherHat(QPainter& p, const Look& look, const Head& h) {
  p.save();
  // Local frame near the right of the head's top, turned 12° clockwise. The feather is drawn first
  // so the hat's brim and crown cover its quill end.
  p.translate(h.cx + 10, h.top - 2);
  p.rotate(12);
  const QColor c = look.hatColour;
  QPainterPath feather;
  feather.moveTo(8, -6);
  feather.cubicTo(22, -36, 48, -40, 62, -30);
  feather.cubicTo(44, -30, 26, -22, 12, -2);
  feather.closeSubpath();
  QLinearGradient fg(QPointF(8, -6), QPointF(62, -30));
  fg.setColorAt(0, QColor(250, 248, 240));
  fg.setColorAt(1, QColor(215, 210, 230));
  p.setPen(Line(QColor(170, 160, 180), 0.8));
  p.setBrush(fg);
  p.drawPath(feather);
  p.setPen(Line(QColor(170, 160, 180), 0.7));
  // Seven barb strokes are drawn along an approximate line through the feather's body, at t from
  // 1/8 to 7/8. Each stroke slants down and to the left.
  for (int k = 1; k < 8; ++k) {
    const double t = k / 8.0;
    const QPointF on(8 + 54 * t, -6 - 28 * std::sin(t * 2.4) - t * 4);
    p.drawLine(on, on + QPointF(-4, 5));
  }
  QLinearGradient g(QPointF(0, -10), QPointF(0, 8));
  g.setColorAt(0, c.lighter(130));
  g.setColorAt(1, c.darker(130));
  p.setPen(Line(c.darker(170), 0.9));
  p.setBrush(g);
  p.drawEllipse(QPointF(0, 6), 30, 6);
  p.drawRoundedRect(QRectF(-17, -9, 34, 15), 6, 6);
  // The hat band uses a lighter shade of the clothes colour rather than the hat colour.
  p.setBrush(look.clothes.lighter(120));
  p.drawRect(QRectF(-17, 0, 34, 4));
  p.restore();
}

void DrawFlightCap(QPainter& p, const Head& h) {
  const QColor c(238, 236, 228);
  QPainterPath cap;
  const double w = h.halfWidth + 4;
  // The cap comes down the sides to 6 above the chin. The inner edge then comes back up around the
  // face, leaving the face open down to chin − 10.
  cap.moveTo(h.cx - w + 2, h.chin - 6);
  cap.lineTo(h.cx - w, h.top + 14);
  cap.cubicTo(h.cx - w, h.top - 18, h.cx + w, h.top - 18, h.cx + w, h.top + 14);
  cap.lineTo(h.cx + w - 2, h.chin - 6);
  cap.lineTo(h.cx + h.halfWidth - 6, h.chin - 10);
  cap.lineTo(h.cx + h.halfWidth - 3, h.top + 18);
  cap.quadTo(h.cx, h.top + 8, h.cx - h.halfWidth + 3, h.top + 18);
  cap.lineTo(h.cx - h.halfWidth + 6, h.chin - 10);
  cap.closeSubpath();
  QRadialGradient g(QPointF(h.cx - 10, h.top - 2), w * 1.6);
  g.setColorAt(0, c);
  g.setColorAt(1, c.darker(130));
  p.setPen(Line(c.darker(160), 0.9));
  p.setBrush(g);
  p.drawPath(cap);
  // The helmet's visor, raised for the game: a band of gold-tinted glass over the brow.
  QPainterPath visor;
  visor.moveTo(h.cx - w + 1, h.top + 13);
  visor.cubicTo(h.cx - w + 1, h.top - 15, h.cx + w - 1, h.top - 15, h.cx + w - 1, h.top + 13);
  visor.lineTo(h.cx + w - 7, h.top + 13);
  visor.cubicTo(h.cx + w - 7, h.top - 4, h.cx - w + 7, h.top - 4, h.cx - w + 7, h.top + 13);
  visor.closeSubpath();
  QLinearGradient gold(QPointF(h.cx - w, h.top - 10), QPointF(h.cx + w, h.top + 10));
  gold.setColorAt(0, QColor(250, 215, 120));
  gold.setColorAt(0.45, QColor(200, 150, 55));
  gold.setColorAt(1, QColor(130, 90, 30));
  p.setPen(Line(QColor(110, 80, 30), 0.8));
  p.setBrush(gold);
  p.drawPath(visor);
  p.setPen(Line(QColor(255, 250, 230, 180), 1.2));
  p.setBrush(Qt::NoBrush);
  // A highlight on the visor, drawn as a 50° arc from 100° to 150°, on its upper left.
  p.drawArc(QRectF(h.cx - w + 5, h.top - 8, w * 0.9, 20), 100 * 16, 50 * 16);
  // Earphones are centred just outside each face edge, slightly below eye level.
  for (int side : {-1, 1}) {
    const QPointF ear(h.cx + side * (h.halfWidth + 1), h.eyeY + 4);
    QRadialGradient phone(ear - QPointF(2, 2), 9);
    phone.setColorAt(0, QColor(90, 90, 95));
    phone.setColorAt(1, QColor(25, 25, 28));
    p.setPen(Line(QColor(10, 10, 10), 0.8));
    p.setBrush(phone);
    p.drawEllipse(ear, 7.5, 8.5);
  }
  p.setPen(Line(QColor(60, 50, 40), 1.6));
  // Two chin straps run from the sides of the face down to points 6 either side of the centre,
  // just below the chin.
  p.drawLine(QPointF(h.cx - h.halfWidth + 4, h.chin - 8), QPointF(h.cx - 6, h.chin + 3));
  p.drawLine(QPointF(h.cx + h.halfWidth - 4, h.chin - 8), QPointF(h.cx + 6, h.chin + 3));
}

}  // namespace

// Paints the layer that lies behind the head. The headscarf's back drape replaces any hair. Each
// hairstyle with a back part paints its own shape, and styles not listed in the switch draw
// nothing here.
void DrawBackHair(QPainter& p, const Look& look, const Head& h, Sprinkle& sprinkle) {
  if (look.hat == Hat::Headscarf) {
    DrawHeadscarfBack(p, look, h);
    return;
  }
  const QColor c = look.hairColour;
  switch (look.hair) {
    case Hair::Long: {
      // The drape is 9 wider than the face on each side and ends at y 128, a fixed height not tied
      // to the chin.
      FillHair(p, Drape(h, h.halfWidth + 9, 128), c, sprinkle, 50);
      break;
    }
    case Hair::Bob: {
      QPainterPath back;
      back.addRoundedRect(
          QRectF(h.cx - h.halfWidth - 7, h.top - 4, (h.halfWidth + 7) * 2, h.chin - h.top), 22, 22);
      FillHair(p, back, c, sprinkle, 20);
      break;
    }
    case Hair::Bun:
      // The bun sits 8 left of centre at the back of the head. The top bun sits centred and
      // higher, at top − 6.
      FillHair(p, Ellipse(QPointF(h.cx - 8, h.top + 1), 13, 11), c, sprinkle, 14);
      break;
    case Hair::TopBun:
      FillHair(p, Ellipse(QPointF(h.cx, h.top - 6), 11, 9), c, sprinkle, 12);
      break;
    case Hair::Ponytail: {
      QPainterPath tail;
      // The tail starts inside the right edge of the head near its top. It swings out up to 26
      // beyond the face and ends below the chin.
      tail.moveTo(h.cx + h.halfWidth - 8, h.top + 2);
      tail.cubicTo(h.cx + h.halfWidth + 26, h.top + 2, h.cx + h.halfWidth + 18, h.chin,
                   h.cx + h.halfWidth + 10, h.chin + 14);
      tail.cubicTo(h.cx + h.halfWidth + 8, h.chin - 6, h.cx + h.halfWidth + 6, h.top + 20,
                   h.cx + h.halfWidth - 4, h.top + 14);
      tail.closeSubpath();
      FillHair(p, tail, c, sprinkle, 20);
      break;
    }
    case Hair::Curls:
      DrawCurls(p, look, h, sprinkle, false);
      break;
    default:
      break;
  }
}

namespace {

// A crop-like cap with seven spiky tufts along its top, united into one path so the strands and
// sheen cover it as one shape.
void MessyHair(QPainter& p, const Head& h, const QColor& c, Sprinkle& sprinkle) {
  QPainterPath cap = HairCap(h, 2.5, h.eyeY + 2, h.top + 12);
  for (int k = 0; k < 7; ++k) {
    // Spikes are spaced evenly across the head, 4 in from each edge. Each is a triangle 12 wide at
    // top + 2, with its tip 10 to 14 above the top and shifted −3 to +5 sideways. Tips drop 2 per
    // step from the middle spike: k 3 peaks highest, while k 0 and k 6 sit 6 lower.
    const double x = h.cx - h.halfWidth + 4 + k * (h.halfWidth * 2 - 8) / 6;
    QPainterPath spike;
    spike.moveTo(x - 6, h.top + 2);
    spike.lineTo(x + sprinkle.Range(-3, 5),
                 h.top - 10 - sprinkle.Range(0, 4) + std::abs(k - 3) * 2);
    spike.lineTo(x + 6, h.top + 2);
    spike.closeSubpath();
    cap = cap.united(spike);
  }
  FillHair(p, cap, c, sprinkle, 30);
}

void SidePartedHair(QPainter& p, const Head& h, const QColor& c, Sprinkle& sprinkle) {
  QPainterPath cap = HairCap(h, 2.5, h.eyeY + 2, h.top + 10);
  QPainterPath sweep;
  sweep.moveTo(h.cx - 12, h.top - 2);
  // The swept fringe starts left of centre at the crown and curves down across the forehead to the
  // right edge, reaching top + 17 there.
  sweep.cubicTo(h.cx - 2, h.top + 14, h.cx + h.halfWidth * 0.6, h.top + 16, h.cx + h.halfWidth - 1,
                h.top + 17);
  sweep.lineTo(h.cx + h.halfWidth, h.top + 4);
  sweep.closeSubpath();
  FillHair(p, cap.united(sweep), c, sprinkle, 30);
  p.setPen(Line(c.darker(150), 1.0));
  // The parting line sits 12 left of centre, where the sweep begins.
  p.drawLine(QPointF(h.cx - 12, h.top - 3), QPointF(h.cx - 11, h.top + 8));
}

// A five-petal flower, each petal 2.6 from the centre, with a yellow middle.
void PinnedFlower(QPainter& p, QPointF at, const QColor& colour) {
  p.setPen(Line(colour.darker(140), 0.6));
  p.setBrush(colour);
  for (int petal = 0; petal < 5; ++petal) {
    const double a = petal * 2 * kPi / 5;
    p.drawEllipse(at + QPointF(std::cos(a) * 2.6, std::sin(a) * 2.6), 2.2, 2.2);
  }
  p.setBrush(QColor(255, 230, 120));
  p.drawEllipse(at, 1.6, 1.6);
}

void CombedUpHair(QPainter& p, const Look& look, const Head& h, Sprinkle& sprinkle) {
  // TopBun gets a tighter cap: 1.5 wide, sides stopping at eyeY − 6 and the hairline at top + 8.
  // Bun gets 3, eyeY and top + 10.
  const bool tight = look.hair == Hair::TopBun;
  const QColor c = look.hairColour;
  QPainterPath cap =
      HairCap(h, tight ? 1.5 : 3, tight ? h.eyeY - 6 : h.eyeY, h.top + (tight ? 8 : 10));
  FillHair(p, cap, c, sprinkle, 20);
  p.setPen(Line(c.darker(150), 1.0));
  p.drawLine(QPointF(h.cx, h.top - 3), QPointF(h.cx, h.top + 7));
  // Only the top bun gets the pinned flower, in the accent colour, 11 to the right of the centre
  // parting.
  if (tight) PinnedFlower(p, QPointF(h.cx + 11, h.top - 2), look.accent);
}

void FringedHair(QPainter& p, const Look& look, const Head& h, Sprinkle& sprinkle) {
  QPainterPath cap = HairCap(h, 2.5, h.eyeY - 2, h.top + 8);
  QPainterPath fringe;
  fringe.moveTo(h.cx - h.halfWidth + 2, h.top + 8);
  // The fringe is a zigzag of seven points across the forehead, at top + 17. Odd points drop 3
  // lower for a ragged edge.
  for (int k = 0; k <= 6; ++k) {
    const double x = h.cx - h.halfWidth + 4 + k * (h.halfWidth * 2 - 8) / 6;
    fringe.lineTo(x, h.top + 17 + (k % 2) * 3);
  }
  fringe.lineTo(h.cx + h.halfWidth - 2, h.top + 6);
  fringe.closeSubpath();
  FillHair(p, cap.united(fringe), look.hairColour, sprinkle, 24);
  p.setPen(Qt::NoPen);
  p.setBrush(look.accent);
  // An accent-coloured tie at the top right of the head, near where the back layer's ponytail
  // begins.
  p.drawEllipse(QPointF(h.cx + h.halfWidth - 3, h.top + 6), 3.2, 4.5);
}

void PartedLongHair(QPainter& p, const Head& h, const QColor& c, Sprinkle& sprinkle) {
  // A wide cap, 7 out from the face on each side, reaching 8 below the chin, with a parting just
  // left of centre.
  FillHair(p, HairCap(h, 7, h.chin + 8, h.top + 8), c, sprinkle, 40);
  p.setPen(Line(c.darker(150), 1.0));
  p.drawLine(QPointF(h.cx - 3, h.top - 3), QPointF(h.cx - 2, h.top + 8));
}

}  // namespace

void DrawFrontHair(QPainter& p, const Look& look, const Head& h, Sprinkle& sprinkle) {
  // The headscarf and the flight cap cover the hair, so no front layer is drawn for them. The
  // headscarf paints its own fringe band instead.
  if (look.hat == Hat::Headscarf || look.hat == Hat::FlightCap) return;
  const QColor c = look.hairColour;
  switch (look.hair) {
    case Hair::Bald:
      DrawBaldTufts(p, look, h, sprinkle);
      break;
    case Hair::Crop:
      FillHair(p, HairCap(h, 2, h.eyeY + 2, h.top + 9), c, sprinkle, 30);
      break;
    case Hair::Messy:
      MessyHair(p, h, c, sprinkle);
      break;
    case Hair::SidePart:
      SidePartedHair(p, h, c, sprinkle);
      break;
    case Hair::Bun:
    case Hair::TopBun:
      CombedUpHair(p, look, h, sprinkle);
      break;
    case Hair::Ponytail:
      FringedHair(p, look, h, sprinkle);
      break;
    case Hair::Long:
      PartedLongHair(p, h, c, sprinkle);
      break;
    case Hair::Bob:
      // The bob's hairline is 15 above eye level, which gives a low, heavy fringe. Its sides fall
      // to 8 above the chin.
      FillHair(p, HairCap(h, 6, h.chin - 8, h.eyeY - 15), c, sprinkle, 30);
      break;
    case Hair::Curls:
      DrawCurls(p, look, h, sprinkle, true);
      break;
  }
}

void DrawHat(QPainter& p, const Look& look, const Head& h, Sprinkle& sprinkle) {
  switch (look.hat) {
    case Hat::None:
      break;
    case Hat::Captain:
      // The captain, officer and postman share one peaked cap shape with their own crown, band and
      // badge colours. Only the officer's badge is a star.
      DrawPeakedCap(p, h, QColor(248, 248, 244), QColor(25, 35, 70), QColor(235, 195, 75), false);
      break;
    case Hat::Officer:
      DrawPeakedCap(p, h, QColor(95, 110, 60), QColor(170, 30, 35), QColor(215, 40, 40), true);
      break;
    case Hat::PostCap:
      DrawPeakedCap(p, h, QColor(45, 75, 140), QColor(35, 55, 105), QColor(240, 200, 60), false);
      break;
    case Hat::Headscarf:
      DrawHeadscarf(p, look, h);
      break;
    case Hat::Chef:
      DrawChefHat(p, h);
      break;
    case Hat::Ushanka:
      DrawUshanka(p, look, h, sprinkle);
      break;
    case Hat::Beret:
      DrawBeret(p, look, h);
      break;
    case Hat::FlatCap:
      DrawFlatCap(p, look, h, sprinkle, false);
      break;
    case Hat::CheckedCap:
      DrawFlatCap(p, look, h, sprinkle, true);
      break;
    case Hat::RainHat:
      DrawRainHat(p, look, h);
      break;
    case Hat::HardHat:
      // The hard hat is the dome helmet with a brim in the look's hat colour. The miner's helmet
      // uses the same dome in a fixed orange and adds a lamp.
      DrawDomeHelmet(p, h, look.hatColour, true);
      break;
    case Hat::MinerHelmet:
      DrawMinerHelmet(p, h);
      break;
    case Hat::HockeyHelmet:
      DrawHockeyHelmet(p, look, h);
      break;
    case Hat::FeatherHat:
      DrawFeatherHat(p, look, h);
      break;
    case Hat::FlightCap:
      DrawFlightCap(p, h);
      break;
  }
}

}  // namespace orv::portraits
