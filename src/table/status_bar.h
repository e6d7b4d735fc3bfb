// The table's status bar: four sunken panels of fixed widths with centred text.
#pragma once

#include <QString>
#include <QWidget>
#include <array>

namespace orv {

class StatusBar : public QWidget {
  Q_OBJECT

 public:
  explicit StatusBar(QWidget* parent, std::array<int, 4> widths);
  void SetPanelText(int panel, const QString& text);
  QString PanelText(int panel) const { return texts[panel]; }
  // The text as painted: shortened with an ellipsis when the panel is too narrow.
  QString ShownPanelText(int panel) const;

  // A small note at the right end of the last panel (the hint); the panel's text is
  // centred in the room left of it. Empty: none.
  void SetNote(const QString& text, const QColor& colour);
  QString Note() const { return note; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect PanelBox(int panel) const;

  std::array<int, 4> widths;
  QRect NoteBox() const;

  std::array<QString, 4> texts;
  QString note;
  QColor noteColour;
};

}  // namespace orv
