/*
 * Builds the program's fonts, sets up fixed-size windows with the table colour centred on the
 * screen, and keeps a single application-wide override cursor. The pointer state lives in one
 * function-local static that every pointer call reads and changes before calling ApplyPointer,
 * which pushes the override cursor the first time and only replaces it afterwards, so the override
 * stack holds one entry of ours. ReleasePointer pops every override and resets the state, so the
 * next pointer call pushes afresh.
 */
#include "widgets/window_look.h"

#include <QApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace orv {

namespace {

struct PointerState {
  QCursor cursor{Qt::PointingHandCursor};
  bool installed = false;
  bool hidden = false;
};

PointerState& Pointer() {
  static PointerState state;
  return state;
}

void ApplyPointer() {
  PointerState& p = Pointer();
  // Hiding wins over the chosen cursor but keeps it, so ShowPointer brings back whatever
  // SetProgramCursor last set.
  const QCursor shown = p.hidden ? QCursor(Qt::BlankCursor) : p.cursor;
  // Changing rather than pushing again keeps one restoreOverrideCursor per push; pushing each time
  // would stack entries.
  if (p.installed) {
    QApplication::changeOverrideCursor(shown);
  } else {
    QApplication::setOverrideCursor(shown);
    p.installed = true;
  }
}

QFont MakeFont(const QString& family, int pixels, bool bold, bool italic) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

}  // namespace

// Windows has the fonts themselves; elsewhere their metric twins stand in.
#ifdef _WIN32
constexpr const char* kSerifFamily = "Times New Roman";
constexpr const char* kSansFamily = "Arial";
#else
constexpr const char* kSerifFamily = "Liberation Serif";
constexpr const char* kSansFamily = "Liberation Sans";
#endif

QFont SerifFont(int pixels, bool bold, bool italic) {
  return MakeFont(QLatin1String(kSerifFamily), pixels, bold, italic);
}

QFont SansFont(int pixels, bool bold, bool italic) {
  return MakeFont(QLatin1String(kSansFamily), pixels, bold, italic);
}

void SetUpFixedWindow(QWidget* window, QSize inside) {
  window->setFixedSize(inside);
  window->setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, TableColour());
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  if (const QScreen* screen = window->screen()) {
    // The outer frame is centred, not the inside: an inside of 400 x 300 is centred as 408 x 334.
    QRect frame(QPoint(), inside + QSize(kFrameWidth, kFrameHeight));
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
  }
}

void SetProgramCursor(const QCursor& cursor) {
  Pointer().cursor = cursor;
  ApplyPointer();
}

void ShowPointer() {
  Pointer().hidden = false;
  ApplyPointer();
}

void HidePointer() {
  Pointer().hidden = true;
  ApplyPointer();
}

bool PointerHidden() {
  return Pointer().hidden;
}

void ReleasePointer() {
  PointerState& p = Pointer();
  while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
  p.installed = false;
  p.hidden = false;
}

}  // namespace orv
