#include "portraits.h"

#include <QPainter>
#include <QPainterPath>

QImage DrawPortrait(int player, int variant) {
  QImage image(200, 150, QImage::Format_RGB32);
  image.fill(QColor(120, 120, 120));
  if (player < 1 || player > 25 || variant < 1 || variant > 3) return image;
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(image.rect(), QColor::fromHsv((player * 37) % 360, 60, 200));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 70, 110));
  p.drawEllipse(QRectF(40, 115, 120, 80));
  p.setBrush(QColor(240, 200, 170));
  p.drawEllipse(QRectF(70, 30, 60, 78));
  p.setBrush(Qt::black);
  p.drawEllipse(QRectF(84, 60, 7, 7));
  p.drawEllipse(QRectF(109, 60, 7, 7));
  QPen mouth(QColor(140, 60, 50), 2.5);
  p.setPen(mouth);
  p.setBrush(Qt::NoBrush);
  const int bend = variant == 2 ? 10 : variant == 3 ? -6 : 4;
  QPainterPath smile;
  smile.moveTo(90, 88);
  smile.quadTo(100, 88 + bend, 110, 88);
  p.drawPath(smile);
  return image;
}
