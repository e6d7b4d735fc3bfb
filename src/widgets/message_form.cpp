/*
 * Builds and runs the program's modal message dialog. The constructor places the labels at
 * unzoomed positions and connects their clicks. The first showEvent runs FormActivate, which fits
 * the lines to their labels, lays out the one-line form with any detail lines, applies the zoom
 * and starts Timer1, whose ticks reveal one more character each time. Keys go first to registered
 * key actions, then to the key that toggles the view beside the message, then to the shared dialog
 * keys. ShowMessageDialog and ReportUnexpected build a form on the stack, pick its captions from
 * the texts and exec it.
 */
#include "widgets/message_form.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "rules/text_ids.h"
#include "widgets/es_label.h"
#include "widgets/guarded.h"
#include "widgets/help_hook.h"
#include "widgets/window_look.h"
#include "widgets/zoom.h"

namespace orv {

namespace {

// The outer sizes of the dialog go through InsideOf to SetUpFixedWindow; the one-line form is 45
// pixels shorter than the two-line one.
constexpr int kOuterWidth = 400;
constexpr int kOuterHeightTwoLines = 180;
constexpr int kOuterHeightOneLine = 135;
// FitToLabel shrinks a font no smaller than this before it elides instead.
constexpr int kSmallestPixels = 13;
constexpr int kLabelMargin = 8;
// The detail lines' font size, and the gap added below them before the accepting label.
constexpr int kDetailPixels = 17;
constexpr int kDetailGap = 6;

}  // namespace

// Greedy wrapping: words join the current line until the next word would exceed width. A single
// word wider than width still gets a line of its own, runs of blanks collapse, and empty or
// all-blank text gives no lines.
QStringList WrapToWidth(const QString& text, const QFont& font, int width) {
  const QFontMetrics metrics(font);
  QStringList lines;
  QString line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      lines << line;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}

namespace {

MessageTexts& DefaultTexts() {
  static MessageTexts texts;
  return texts;
}

QString TextOf(const MessageTexts& texts, int id) {
  return QString::fromStdString(texts.Text(id));
}

}  // namespace

MessageForm::MessageForm(QWidget* parent, const QString& title, const QString& yesCaption,
                         const QString& line1, const QString& line2)
    : QDialog(parent), line1(line1), line2(line2) {
  setObjectName(QStringLiteral("MessageForm"));
  setWindowTitle(title);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  // Starts at the two-line size; FormActivate shrinks the dialog when line2 is empty.
  SetUpFixedWindow(this, InsideOf(kOuterWidth, kOuterHeightTwoLines));
  MessageLabel =
      MakeEsLabel(this, ColorScheme::Steel, QRect(8, 13, 380, 44), "MessageLabel", SerifFont(27));
  MessageLabel2 =
      MakeEsLabel(this, ColorScheme::Steel, QRect(8, 57, 380, 44), "MessageLabel2", SerifFont(27));
  YesLabel =
      MakeEsLabel(this, ColorScheme::Gold, QRect(8, 102, 380, 44), "YesLabel", SerifFont(27));
  NoLabel =
      MakeEsLabel(this, ColorScheme::Gold, QRect(205, 102, 175, 44), "NoLabel", SerifFont(27));
  // Hidden until ShowNoLabel; until then YesLabel spans the whole row.
  NoLabel->hide();
  YesLabel->SetCaption(yesCaption);
  Timer1 = new QTimer(this);
  Timer1->setInterval(kRevealMs);
  // Each tick runs inside Guarded, so an error in the reveal is shown as a message instead of
  // leaving the event loop.
  connect(Timer1, &QTimer::timeout, this, [this] { Guarded(this, [this] { Timer1Timer(); }); });
  connect(YesLabel, &EsLabel::Clicked, this, [this] { accept(); });
  // A click on the first message line accepts, just as the accepting label does.
  connect(MessageLabel, &EsLabel::Clicked, this, [this] { accept(); });
  // The refusal is recorded on NoLabel's tag before accepting, so exec returns Accepted either way
  // and Refused() tells the two apart.
  connect(NoLabel, &EsLabel::Clicked, this, [this] {
    NoLabel->SetTag(kRefusedTag);
    accept();
  });
}

// Narrows YesLabel so the refusing label, at x 205, sits beside it.
void MessageForm::ShowNoLabel(const QString& caption, int yesWidth) {
  YesLabel->resize(yesWidth, YesLabel->height());
  NoLabel->SetCaption(caption);
  NoLabel->show();
}

// Each pass tries the whole line, then a wrap into exactly two lines that both fit and whose two
// line spacings fit the label's height. If neither works the font shrinks by one pixel. For
// example, a 27-pixel font in a 380-wide label gives room 372, and a line that is too wide is
// tried at 26, 25 and so on down to 13. If nothing fits at 13, the line loses its middle at that
// size.
FittedLine FitToLabel(const QString& line, const QFont& font, QSize label) {
  const int room = label.width() - kLabelMargin;
  QFont fitted = font;
  const auto fits = [room](const QFont& f, const QStringList& lines) {
    const QFontMetrics metrics(f);
    for (const QString& l : lines)
      if (metrics.horizontalAdvance(l) > room) return false;
    return true;
  };
  for (;;) {
    if (fits(fitted, {line})) return {line, fitted};
    const QStringList lines = WrapToWidth(line, fitted, room);
    // A wrap into three or more lines is rejected at this size, and the font shrinks further.
    if (lines.size() == 2 && fits(fitted, lines) &&
        2 * QFontMetrics(fitted).lineSpacing() <= label.height())
      return {lines.join(QLatin1Char('\n')), fitted};
    if (fitted.pixelSize() <= kSmallestPixels) break;
    fitted.setPixelSize(fitted.pixelSize() - 1);
  }
  return {QFontMetrics(fitted).elidedText(line, Qt::ElideMiddle, room), fitted};
}

// Runs once per form. The fitted text replaces line1 and line2, so the reveal counts the fitted
// characters, including any '\n'.
void MessageForm::FitLongLines() {
  if (fitted) return;
  fitted = true;
  auto fit = [](EsLabel* label, QString& line) {
    const FittedLine shown = FitToLabel(line, label->font(), label->size());
    label->setFont(shown.Font);
    line = shown.Text;
  };
  fit(MessageLabel, line1);
  fit(MessageLabel2, line2);
}

void MessageForm::SetDetails(const QStringList& lines) {
  details = lines;
}

void MessageForm::SetKeyAction(int key, std::function<void()> action) {
  keyActions[key] = std::move(action);
}

// Example: a 384x141 message and a 300x200 view. If 684 plus kFrameWidth fits in freeWidth, the
// view goes at x 384 in a 684x200 dialog. Otherwise it goes at the origin, over the message, in a
// 384x200 dialog.
BesidePlace PlaceBeside(QSize message, QSize view, int freeWidth) {
  if (message.width() + view.width() + kFrameWidth <= freeWidth)
    return {QPoint(message.width(), 0),
            QSize(message.width() + view.width(), std::max(message.height(), view.height()))};
  return {QPoint(0, 0), message.expandedTo(view)};
}

void MessageForm::SetBeside(int key, std::function<QWidget*(QWidget*)> make) {
  besideKey = key;
  makeBeside = std::move(make);
}

// The view is made on the first toggle only and then kept; its size at that moment is taken as its
// unzoomed size. If the maker returns null, the key does nothing.
void MessageForm::ToggleBeside() {
  if (!beside && makeBeside) {
    beside = makeBeside(this);
    if (beside) besideUnzoomed = beside->size();
  }
  if (!beside) return;
  besideShown = !besideShown;
  if (besideShown) {
    // The narrow size is saved before widening so that hiding the view can restore it.
    narrowSize = size();
    const QSize view = ZoomedRect(QRect(QPoint(), besideUnzoomed), ZoomOf(this), QPoint()).size();
    const QScreen* screen = this->screen();
    // With no screen, the free width is taken as very large, so the view always goes beside the
    // message.
    const int freeWidth = screen ? screen->availableGeometry().width() : 1 << 20;
    const BesidePlace place = PlaceBeside(narrowSize, view, freeWidth);
    beside->setGeometry(QRect(place.At, view));
    beside->raise();
    setFixedSize(place.Dialog);
  } else {
    setFixedSize(narrowSize);
  }
  beside->setVisible(besideShown);
  // Centred on the screen again; a screen too narrow for both shows the message whole.
  if (const QScreen* screen = this->screen()) {
    const QRect free = screen->availableGeometry();
    // The frame is the inside plus the frame's extra width and height. It is centred on the free
    // area, then pushed right or down so its top-left corner stays on screen; its right or bottom
    // edge may still fall off screen.
    QRect frame(QPoint(), size() + QSize(kFrameWidth, kFrameHeight));
    frame.moveCenter(free.center());
    if (frame.left() < free.left()) frame.moveLeft(free.left());
    if (frame.top() < free.top()) frame.moveTop(free.top());
    move(frame.topLeft());
  }
}

bool MessageForm::Refused() const {
  return NoLabel->Tag() == kRefusedTag;
}

void MessageForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // FormActivate runs on the first show only; later shows keep the layout and the reveal state.
  if (!activated) FormActivate();
}

void MessageForm::FormActivate() {
  activated = true;
  FitLongLines();
  // The reveal goes on until the longer of the two lines is fully shown.
  revealLength = int(line1.size());
  // In the one-line form the second row takes the detail lines, and the accepting and refusing
  // labels move to y 57 plus the details' height.
  if (OneLine()) {
    int extra = 0;
    if (!details.isEmpty()) {
      const QFont font = SerifFont(kDetailPixels, true);
      const int width = MessageLabel->width() - kLabelMargin;
      QStringList lines;
      for (const QString& detail : details) lines << WrapToWidth(detail, font, width);
      // The height is the wrapped line count times the line spacing, plus one gap. For example, 3
      // lines at spacing 20 give 66, and the labels and the dialog grow by 66 + 6 = 72.
      const int height = QFontMetrics(font).lineSpacing() * int(lines.size()) + kDetailGap;
      DetailLabel =
          MakeEsLabel(this, ColorScheme::Plain, QRect(8, 57, 380, height), "DetailLabel", font);
      DetailLabel->SetPlainColour(QColor(0, 0, 128));
      DetailLabel->SetCaption(lines.join(QLatin1Char('\n')));
      DetailLabel->show();
      extra = height + kDetailGap;
    }
    YesLabel->move(YesLabel->x(), 57 + extra);
    NoLabel->move(NoLabel->x(), 57 + extra);
    MessageLabel2->hide();
    SetUpFixedWindow(this, InsideOf(kOuterWidth, kOuterHeightOneLine + extra));
  } else {
    revealLength = std::max(revealLength, int(line2.size()));
  }
  // The zoom comes last, after all unzoomed placement, and uses the parent's zoom.
  ZoomFixedWindow(this, ZoomOf(parentWidget()));
  Timer1->start();
}

// Tick k shows the first k characters of each line, and tick revealLength+1 stops the timer. For
// example, "Hello" shows "H" at 200 ms, the whole word at 1 s, and the timer stops at 1.2 s.
// left() past a line's end returns the whole line, so the shorter line finishes early.
void MessageForm::Timer1Timer() {
  ++shownCount;
  if (shownCount > revealLength) {
    Timer1->stop();
    return;
  }
  MessageLabel->SetCaption(line1.left(shownCount));
  if (!OneLine()) MessageLabel2->SetCaption(line2.left(shownCount));
}

void MessageForm::keyPressEvent(QKeyEvent* event) {
  // Key actions come first. A key registered with an empty function falls through to the later
  // checks.
  if (const auto found = keyActions.find(event->key()); found != keyActions.end() && *found) {
    event->accept();
    // A copy: the action may close the dialog.
    const std::function<void()> action = *found;
    Guarded(this, action);
    return;
  }
  // The beside key counts only when a maker was set, so the default key 0 does nothing otherwise.
  if (makeBeside && event->key() == besideKey) {
    event->accept();
    Guarded(this, [this] { ToggleBeside(); });
    return;
  }
  // Any remaining key goes to the shared dialog keys, with the "Messages" topic for F1.
  HandleDialogKey(this, event, QStringLiteral("Messages"));
}

// Every way of closing stops the timer, so no tick reaches a closed form.
void MessageForm::done(int result) {
  Timer1->stop();
  QDialog::done(result);
}

void SetDefaultMessageTexts(MessageTexts texts) {
  DefaultTexts() = texts;
}
MessageTexts DefaultMessageTexts() {
  return DefaultTexts();
}

void ShowMessageDialog(QWidget* parent, const MessageTexts& texts, Random& random,
                       const QString& line1, const QString& line2) {
  // Reseeds, then draws one of kYesTexts accepting captions numbered from kTextFirstYes.
  random.Reseed();
  const QString yes = TextOf(texts, kTextFirstYes + random.Next(kYesTexts));
  MessageForm form(parent, TextOf(texts, kTextMessageTitle), yes, line1, line2);
  form.exec();
}

void ShowMessageDialog(QWidget* parent, const MessageTexts& texts, Random& random,
                       const QString& line1, const MessageDetails& details) {
  random.Reseed();
  const QString yes = TextOf(texts, kTextFirstYes + random.Next(kYesTexts));
  MessageForm form(parent, TextOf(texts, kTextMessageTitle), yes, line1, QString());
  form.SetDetails(details.Lines);
  // The single key action is set before MoreKeys, so a MoreKeys entry for the same key replaces
  // it.
  if (details.Action) form.SetKeyAction(details.Key, details.Action);
  if (details.Beside) form.SetBeside(details.BesideKey, details.Beside);
  for (const auto& [key, action] : details.MoreKeys) form.SetKeyAction(key, action);
  form.exec();
}

// The form is local and everything sits inside try, so any failure while building or running the
// dialog is swallowed. The text is cut to 254 characters and always gets the first accepting
// caption.
void ReportUnexpected(QWidget* parent, const QString& what) noexcept {
  try {
    const MessageTexts texts = DefaultTexts();
    MessageForm form(parent, TextOf(texts, kTextMessageTitle), TextOf(texts, kTextFirstYes),
                     what.left(254), QString());
    form.exec();
  } catch (...) {
    // Nothing sensible is left to show; the program goes on.
  }
}

}  // namespace orv
