#include "app_icon.h"

#include <QPainter>
#include <QTransform>
#include <vector>

#include "suit_pips.h"

namespace {

// Everything is laid out on a square of this many units.
constexpr qreal kCanvas = 256;

// One filled and outlined outline, in canvas units.
struct Shape {
  QPainterPath path;
  QColor fill;
  QColor stroke;  // no outline when invalid
  qreal strokeWidth = 0;
};

constexpr qreal kCardWidth = 106, kCardHeight = 150, kCardRadius = 12;
constexpr qreal kCardTop = 44;
const QPointF kFanPivot(128, 224);  // the cards turn about a point below their middle
const QColor kInk(40, 40, 48);
const QColor kPaper(252, 250, 244);
const QColor kEdge(196, 160, 60);

// One card of the fan, turned by `degrees`, with its sign `pipHeight` high at `pip` from
// the middle of its top edge.
void AddCard(std::vector<Shape>& shapes, qreal degrees, Suit suit, qreal pipHeight, QPointF pip) {
  QTransform turn;
  turn.translate(kFanPivot.x(), kFanPivot.y());
  turn.rotate(degrees);
  turn.translate(-kFanPivot.x(), -kFanPivot.y());
  const QRectF card(128 - kCardWidth / 2, kCardTop, kCardWidth, kCardHeight);
  QPainterPath outline;
  outline.addRoundedRect(card, kCardRadius, kCardRadius);
  shapes.push_back({turn.map(outline), kPaper, kInk, 5});
  QPainterPath inner;
  inner.addRoundedRect(card.adjusted(9, 9, -9, -9), 6, 6);
  shapes.push_back({turn.map(inner), Qt::transparent, kEdge, 3});
  QTransform place = QTransform::fromScale(pipHeight, pipHeight);
  place *= QTransform::fromTranslate(card.center().x() + pip.x(), card.top() + pip.y());
  shapes.push_back({(place * turn).map(SuitPath(suit)), SuitColor(suit), QColor(), 0});
}

std::vector<Shape> IconShapes() {
  std::vector<Shape> shapes;
  // The cards behind show their signs in the corner the front card leaves free.
  AddCard(shapes, -24, Suit::Spades, 40, QPointF(-22, 36));
  AddCard(shapes, 24, Suit::Hearts, 40, QPointF(22, 36));
  AddCard(shapes, 0, Suit::Clubs, 72, QPointF(0, 72));
  return shapes;
}

QString Number(qreal value) {
  return QString::number(value, 'f', 2);
}

QString SvgColor(const QColor& color) {
  if (!color.isValid() || color.alpha() == 0) return QStringLiteral("none");
  return color.name(QColor::HexRgb);
}

// The path as SVG path data: moves, lines and cubic curves, as Qt keeps them.
QString SvgPathData(const QPainterPath& path) {
  QString data;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    if (e.type == QPainterPath::MoveToElement) {
      if (!data.isEmpty()) data += QStringLiteral("Z");
      data += QStringLiteral("M%1 %2").arg(Number(e.x), Number(e.y));
    } else if (e.type == QPainterPath::LineToElement) {
      data += QStringLiteral("L%1 %2").arg(Number(e.x), Number(e.y));
    } else if (e.type == QPainterPath::CurveToElement && i + 2 < path.elementCount()) {
      const QPainterPath::Element c2 = path.elementAt(i + 1), end = path.elementAt(i + 2);
      data += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                  .arg(Number(e.x), Number(e.y), Number(c2.x), Number(c2.y), Number(end.x),
                       Number(end.y));
      i += 2;
    }
  }
  return data + QStringLiteral("Z");
}

}  // namespace

QImage DrawAppIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / kCanvas, size / kCanvas);
  for (const Shape& shape : IconShapes()) {
    // At the smallest sizes the gilt edge is only noise.
    if (shape.fill == Qt::transparent && size < 48) continue;
    painter.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : QBrush(Qt::NoBrush));
    painter.setPen(shape.stroke.isValid() ? QPen(shape.stroke, shape.strokeWidth)
                                          : QPen(Qt::NoPen));
    painter.drawPath(shape.path);
  }
  painter.end();
  return image;
}

QByteArray AppIconSvg() {
  QString svg = QStringLiteral(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
      "viewBox=\"0 0 256 256\">\n");
  for (const Shape& shape : IconShapes()) {
    svg += QStringLiteral("  <path d=\"%1\" fill=\"%2\"")
               .arg(SvgPathData(shape.path), SvgColor(shape.fill));
    if (shape.stroke.isValid())
      svg += QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\" stroke-linejoin=\"round\"")
                 .arg(SvgColor(shape.stroke), Number(shape.strokeWidth));
    svg += QStringLiteral("/>\n");
  }
  return (svg + QStringLiteral("</svg>\n")).toUtf8();
}
