// The help: the page of the current language, beside the executable, shown in a small
// window at a topic.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace orv {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);
  // Opens `file` (a name in the program's folder) at the anchor `topic`.
  void ShowTopic(const QString& file, const QString& topic);
  QTextBrowser* Browser() const { return browser; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PlaceOnScreen();

  QTextBrowser* browser;
};

}  // namespace orv
