/*
 * Paints a caption in a colour scheme, with optional relief, and reports clicks from the mouse or
 * the Space key. The setters store their value and call update(), and paintEvent reads all of that
 * state. ColoursOf picks the text, highlight and shadow colours, ShownCaption elides the text when
 * eliding is on, and the three layers are drawn so the text lies on top. A left press and release
 * inside the label emits Clicked. Space emits it too once SetKeyboardActivated has given the label
 * a focus policy, and focus changes repaint to add or remove the dotted frame.
 */
#include "widgets/es_label.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "widgets/zoom.h"

namespace orv {

namespace {

// Room the shadow and highlight need beside an elided line.
constexpr int kElideMargin = 4;

// A scheme's three pens; an invalid colour makes paintEvent skip that layer.
struct SchemeColours {
  QColor text;
  QColor highlight;  // drawn one pixel up and left, invalid for none
  QColor shadow;     // drawn two pixels down and right, invalid for none
};

// Plain takes its text colour from the label's plainColour and draws no relief layers; Windows has
// a highlight but no shadow.
SchemeColours ColoursOf(ColorScheme scheme, const QColor& plain) {
  switch (scheme) {
    case ColorScheme::Gold:
      return {QColor(128, 128, 0), QColor(255, 255, 0), QColor(64, 64, 0, 90)};
    case ColorScheme::Windows:
      return {QColor(128, 128, 128), QColor(240, 240, 240), QColor()};
    case ColorScheme::Steel:
      return {QColor(0, 128, 128), QColor(0, 255, 255), QColor(0, 0, 128)};
    case ColorScheme::Plain:
      break;
  }
  return {plain, QColor(), QColor()};
}

}  // namespace

// A translucent background leaves the parent visible wherever no text is painted.
EsLabel::EsLabel(QWidget* parent, ColorScheme scheme) : QWidget(parent), scheme(scheme) {
  setAttribute(Qt::WA_TranslucentBackground);
}

// CRLF is replaced before lone CR, so "\r\n" becomes one line break and not two. An unchanged
// caption skips the repaint.
void EsLabel::SetCaption(const QString& newCaption) {
  QString text = newCaption;
  text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (text == caption) return;
  caption = text;
  update();
}

void EsLabel::SetScheme(ColorScheme newScheme) {
  if (newScheme == scheme) return;
  scheme = newScheme;
  update();
}

void EsLabel::SetPlainColour(const QColor& colour) {
  plainColour = colour;
  update();
}

void EsLabel::SetAlignment(Qt::Alignment newAlignment) {
  alignment = newAlignment;
  update();
}

void EsLabel::SetElided(bool on) {
  elided = on;
  update();
}

// Elides against the width UnzoomedSize gives, less kElideMargin: a 200-pixel label leaves 196
// pixels for the text.
QString EsLabel::ShownCaption() const {
  if (!elided) return caption;
  return QFontMetrics(font()).elidedText(caption, Qt::ElideRight,
                                         UnzoomedSize(this).width() - kElideMargin);
}

void EsLabel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = ZoomPainter(painter, this).toRect();
  painter.setFont(font());
  const SchemeColours colours = ColoursOf(scheme, plainColour);
  // An elided caption stays on one line; any other caption wraps at word boundaries within the
  // area.
  const int flags = int(alignment) | (elided ? Qt::TextSingleLine : Qt::TextWordWrap);
  const QString caption = ShownCaption();
  // Layers are drawn shadow, highlight, then text, so each later layer covers the earlier ones
  // where they overlap.
  if (colours.shadow.isValid()) {
    painter.setPen(colours.shadow);
    painter.drawText(area.translated(2, 2), flags, caption);
  }
  if (colours.highlight.isValid()) {
    painter.setPen(colours.highlight);
    painter.drawText(area.translated(-1, -1), flags, caption);
  }
  painter.setPen(colours.text);
  painter.drawText(area, flags, caption);
  // With a 1-pixel pen, drawRect covers width+1 pixels, so adjusted(1, 1, -2, -2) keeps the frame
  // one pixel inside each edge.
  if (hasFocus()) {
    painter.setPen(QPen(colours.text, 1, Qt::DotLine));
    painter.drawRect(area.adjusted(1, 1, -2, -2));
  }
}

// The focus policy doubles as the keyboard switch: keyPressEvent answers Space only when the
// policy is not NoFocus.
void EsLabel::SetKeyboardActivated(bool on) {
  setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

void EsLabel::keyPressEvent(QKeyEvent* event) {
  // Auto-repeat is ignored, so holding Space down clicks once; all other keys go on to QWidget.
  if (focusPolicy() != Qt::NoFocus && event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
    event->accept();
    emit Clicked();
    return;
  }
  QWidget::keyPressEvent(event);
}

void EsLabel::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
}

void EsLabel::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

// Only a left press arms the click, but every press is accepted so it does not reach the parent.
void EsLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) pressed = true;
  event->accept();
}

// The flag is cleared on every release. A click needs an armed left press and a left release
// inside the label, so moving off before releasing cancels it.
void EsLabel::mouseReleaseEvent(QMouseEvent* event) {
  const bool wasPressed = pressed;
  pressed = false;
  event->accept();
  if (wasPressed && event->button() == Qt::LeftButton &&
      rect().contains(event->position().toPoint()))
    emit Clicked();
}

// The label starts in the given scheme with an empty caption; the alignment goes through
// SetAlignment.
EsLabel* MakeEsLabel(QWidget* parent, ColorScheme scheme, QRect place, const char* name,
                     const QFont& font, Qt::Alignment alignment) {
  auto* label = new EsLabel(parent, scheme);
  label->setObjectName(QLatin1String(name));
  label->setGeometry(place);
  label->setFont(font);
  label->SetAlignment(alignment);
  return label;
}

}  // namespace orv
