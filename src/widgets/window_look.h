// What every window of the program shares: the table colour, the fonts standing in for
// Times New Roman and Arial, the size of a window's inside for its outer size, and the
// mouse pointer.
#pragma once

#include <QColor>
#include <QCursor>
#include <QFont>
#include <QSize>

class QWidget;

namespace orv {

// 11248803 as a Windows colour value: red 163, green 163, blue 171.
inline QColor TableColour() {
  return QColor(163, 163, 171);
}

// A font of the serif or the sans family at a pixel size.
QFont SerifFont(int pixels, bool bold = false, bool italic = false);
QFont SansFont(int pixels, bool bold = false, bool italic = false);

// Window sizes are given as outer sizes with a title bar; the inside is this much smaller.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 34;
inline QSize InsideOf(int outerWidth, int outerHeight) {
  return QSize(outerWidth - kFrameWidth, outerHeight - kFrameHeight);
}

// Fixed size, table background, no maximise box, centred on the screen.
void SetUpFixedWindow(QWidget* window, QSize inside);

// The program's pointer replaces the hand point everywhere; while the computer seats play
// it is hidden. Hiding and showing are absolute, whatever was done before.
void SetProgramCursor(const QCursor& cursor);
void ShowPointer();
void HidePointer();
bool PointerHidden();
// Puts the pointer back to the platform's own (the program is ending or the cursor gone).
void ReleasePointer();

}  // namespace orv
