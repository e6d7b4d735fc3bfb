/*
 * Shows a deal's result over the table. Start resets the count of shown letters and starts a
 * QTimer whose ticks reveal one more letter of the headline each kLetterMs. Press either completes
 * the headline at once or hides the panel and emits GoOn, so going on always takes two presses
 * while typing is under way. paintEvent sizes a box to the full text and draws only the letters
 * revealed so far.
 */
#include "table/result_panel.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "widgets/window_look.h"
#include "widgets/zoom.h"

namespace orv {

namespace {

const QColor kVeil(0, 0, 0, 80);
const QColor kPaper(255, 252, 235);
const QColor kEdge(0, 0, 128);
const QColor kHeadline(0, 0, 128);
const QColor kLine(40, 40, 40);
const QColor kGoOn(110, 110, 110);
constexpr int kBoxWidth = 560;
constexpr int kPadding = 14;
constexpr int kGap = 12;

}  // namespace

// The panel never takes keyboard focus and stays hidden until Start, so it is only shown through
// Start.
ResultPanel::ResultPanel(QWidget* parent) : QWidget(parent), typing(new QTimer(this)) {
  setObjectName(QStringLiteral("DealResult"));
  setFocusPolicy(Qt::NoFocus);
  typing->setInterval(kLetterMs);
  connect(typing, &QTimer::timeout, this, [this] { TypeLetter(); });
  hide();
}

void ResultPanel::Start(const QString& newHeadline, const QStringList& newLines,
                        const QString& newGoOn) {
  headline = newHeadline;
  lines = newLines;
  goOn = newGoOn;
  // Setting shown to 0 restarts the typing even if a previous result was still being typed; the
  // accessible name gets the whole headline at once, not the typed part.
  shown = 0;
  setAccessibleName(headline);
  setAccessibleDescription(lines.join(QLatin1Char('\n')));
  raise();
  show();
  typing->start();
  update();
}

// The count is raised before the check, so a 3-letter headline is complete on the third tick and
// the timer stops on that same tick; an empty headline stops it on the first tick with nothing to
// add.
void ResultPanel::TypeLetter() {
  if (Typing()) ++shown;
  if (!Typing()) typing->stop();
  update();
}

void ResultPanel::Press() {
  if (!isVisible()) return;
  // While typing, a press only jumps shown to the headline's length and stops the timer; the panel
  // stays up until a later press.
  if (Typing()) {
    shown = int(headline.size());
    typing->stop();
    update();
    return;
  }
  hide();
  emit GoOn();
}

// A box sized to its text, a little above the table's middle.
void ResultPanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRectF area = ZoomPainter(painter, this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillRect(area, kVeil);
  const int inner = kBoxWidth - 2 * kPadding;
  const QFont headFont = SerifFont(21, true, true);
  const QFont lineFont = SerifFont(16, true);
  const QFont goOnFont = SerifFont(13, false, true);
  const int wrap = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
  const QString text = lines.join(QLatin1Char('\n'));
  // The whole headline's height, so the box does not grow as it is typed.
  const int headHeight =
      QFontMetrics(headFont).boundingRect(0, 0, inner, 1000, wrap, headline).height();
  const int linesHeight =
      text.isEmpty() ? 0
                     : QFontMetrics(lineFont).boundingRect(0, 0, inner, 1000, wrap, text).height();
  const int goOnHeight = QFontMetrics(goOnFont).height();
  // With no lines, linesHeight is 0 but both gaps still count, so the box keeps room between the
  // headline and the go-on text.
  const int height = kPadding + headHeight + kGap + linesHeight + kGap + goOnHeight + kPadding;
  QRectF box(0, 0, kBoxWidth, height);
  // The box is centred 40 units above the middle of the zoomed area.
  box.moveCenter(QPointF(area.center().x(), area.center().y() - 40));
  painter.setPen(QPen(kEdge, 2));
  painter.setBrush(kPaper);
  painter.drawRoundedRect(box, 8, 8);
  double top = box.top() + kPadding;
  const double left = box.left() + kPadding;
  painter.setPen(kHeadline);
  painter.setFont(headFont);
  painter.drawText(QRectF(left, top, inner, headHeight), wrap, ShownHeadline());
  top += headHeight + kGap;
  painter.setPen(kLine);
  painter.setFont(lineFont);
  painter.drawText(QRectF(left, top, inner, linesHeight), wrap, text);
  top += linesHeight + kGap;
  painter.setPen(kGoOn);
  painter.setFont(goOnFont);
  painter.drawText(QRectF(left, top, inner, goOnHeight), wrap, goOn);
}

void ResultPanel::mouseReleaseEvent(QMouseEvent* event) {
  // Accepting the event keeps the release from reaching the table under the panel; only the left
  // button presses.
  event->accept();
  if (event->button() == Qt::LeftButton) Press();
}

}  // namespace orv
