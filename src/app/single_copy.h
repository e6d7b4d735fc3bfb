// One copy of the program per user and desktop. The first copy listens on a local
// socket; a later copy that reaches it asks it to show its window, and to open the deal
// file named on its command line, and ends (the request: copy_request.h). On Linux
// the socket is a plain one (single_copy_linux.cpp): Qt Network and the libraries it
// loads would add a good part to the start; elsewhere it is Qt's local server
// (single_copy_local_server.cpp).
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QLocalServer;
class QLocalSocket;
class QSocketNotifier;
class QWidget;

namespace orv {

// "TaviksOrvanelMutex-" and the user's id (the user's name on Windows): one name per
// user, whatever the environment says.
QString SingleCopyName();

// What a new copy found under the name.
enum class RunningCopy {
  None,         // nobody holds it: this is the first copy
  Raised,       // a copy of this user answered and came to the front: end now
  Unreachable,  // a copy of this user holds it but did not answer: end, saying so
  Foreign,      // another user holds the name: run unprotected, saying so
};

class SingleCopy : public QObject {
  Q_OBJECT

 public:
  // A copy answers at most this many connections at once; more are closed at once.
  static constexpr int kMaxConnections = 4;
  // A connection says its one line within this time or is closed.
  static constexpr int kRequestMs = 1000;

  explicit SingleCopy(QString name, QObject* parent = nullptr);
  ~SingleCopy() override;

  // `dealFile`, an absolute path, goes to the running copy to be opened there; a path it
  // would refuse (CopyRequestLine) is not sent, and `dealFileSent` says so.
  RunningCopy AskRunningCopy(const QString& dealFile = QString(), bool* dealFileSent = nullptr);

  // Becomes the first copy: `show` runs whenever a later copy of the same user asks, with
  // the absolute path of the deal file it passed, or an empty one. It runs once the later
  // copy has its answer; what runs an event loop of its own (a dialog, the table) belongs
  // in a later turn of the loop, since the connection is freed only after `show` returns.
  // False when the name cannot be taken; the program then runs without the protection.
  using ShowRequest = std::function<void(const QString& dealFile)>;
  bool Listen(ShowRequest show);

 private:
  QString name;
  ShowRequest show;
  int connections = 0;
#ifdef __linux__
  void Accept(int descriptor);

  int listener = -1;  // the listening socket, closed with this object
  QSocketNotifier* listening = nullptr;
#else
  void Accept(QLocalSocket* socket);

  QLocalServer* server = nullptr;
#endif
};

// True when the process at the other end of a connected local socket runs as this
// process's user (always true where the platform guards the name by its access rights).
bool PeerIsThisUser(qintptr socketDescriptor);

// The windows to bring to the front, the lowest first: `mainWindow`, then the open modal
// window (the table, or a dialog) and every window it was opened over, so that a message
// over the table never leaves the options screen above the table.
std::vector<QWidget*> WindowsToRaise(QWidget* mainWindow);

// Shows the program's windows in front, restored when minimised, in that order.
void BringToFront(QWidget* mainWindow);

}  // namespace orv
