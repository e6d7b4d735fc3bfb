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

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect PanelBox(int panel) const;

  std::array<int, 4> widths;
  std::array<QString, 4> texts;
};

}  // namespace orv
