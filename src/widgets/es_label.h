// A caption that paints itself in one of three colour schemes and reports clicks. The
// lobby uses its scheme as the state of an on/off setting (gold = on, windows = off).
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QWidget>

namespace orv {

enum class ColorScheme {
  Plain,    // dark text, no relief
  Gold,     // olive text over a yellow highlight: a setting that is on
  Windows,  // grey text: a setting that is off
  Steel,    // teal text, aqua highlight, navy shadow: captions and actions
};

class EsLabel : public QWidget {
  Q_OBJECT

 public:
  explicit EsLabel(QWidget* parent = nullptr, ColorScheme scheme = ColorScheme::Plain);

  // Lines may be separated by '\n' or by a lone '\r'.
  void SetCaption(const QString& caption);
  QString Caption() const { return caption; }

  void SetScheme(ColorScheme newScheme);
  ColorScheme Scheme() const { return scheme; }
  bool IsOn() const { return scheme == ColorScheme::Gold; }

  // The text colour of the plain scheme.
  void SetPlainColour(const QColor& colour);

  // One line only, shortened with an ellipsis when it is wider than the label (names).
  void SetElided(bool on);
  // The caption as painted: elided when that is on and it does not fit.
  QString ShownCaption() const;

  void SetAlignment(Qt::Alignment newAlignment);
  Qt::Alignment Alignment() const { return alignment; }

  // A label that acts (Clicked) can also be reached with Tab and pressed with Space; it
  // then draws a dotted frame while it has the focus.
  void SetKeyboardActivated(bool on);

  int Tag() const { return tag; }
  void SetTag(int value) { tag = value; }

 signals:
  void Clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QString caption;
  ColorScheme scheme;
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
  QColor plainColour{0, 0, 0};
  int tag = 0;
  bool pressed = false;
  bool elided = false;
};

// A named label of a form: placed, in its scheme and font, its text centred.
EsLabel* MakeEsLabel(QWidget* parent, ColorScheme scheme, QRect place, const char* name,
                     const QFont& font, Qt::Alignment alignment = Qt::AlignCenter);

}  // namespace orv
