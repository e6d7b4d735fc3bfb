// One copy of the program per user and desktop. The first copy listens on a local
// socket; a later copy that reaches it asks it to show its window and ends.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

namespace orv {

// "TaviksOrvanelMutex" and the user's name: one name per user.
QString SingleCopyName();

class SingleCopy : public QObject {
  Q_OBJECT

 public:
  explicit SingleCopy(QString name, QObject* parent = nullptr);

  // True when a running copy answered and has been asked to show itself; this copy
  // should then end without a window.
  bool AskRunningCopy();

  // Becomes the first copy: `show` runs whenever a later copy asks. False when the name
  // cannot be taken; the program then runs without the protection.
  bool Listen(std::function<void()> show);

 private:
  QString name;
  QLocalServer* server = nullptr;
  std::function<void()> show;
};

// Shows the program's window in front: the open modal window (the table or a dialog)
// when there is one, otherwise `mainWindow`, restored when minimised.
void BringToFront(QWidget* mainWindow);

}  // namespace orv
