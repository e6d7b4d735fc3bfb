// A stand-in program for the single-copy test.
//   single_copy_probe NAME        the program's own start: the first copy prints "first"
//                                 and waits minimised; a later copy asks it to come
//                                 forward and ends with status 3 ("second"), or prints
//                                 what else it found ("unreachable" status 4, "foreign"
//                                 then goes on as a first copy); the first prints whether
//                                 its window came back to the normal state, and ends.
//   single_copy_probe --hold NAME N   connects N times and keeps what stays open,
//                                 printing "held" when done; ends when killed.
//   single_copy_probe --mute NAME     listens on the name and never answers.
//   single_copy_probe --say NAME TEXT sends TEXT and prints what came back once the copy
//                                 closed the connection ("answered <line>" or
//                                 "closed"), or "open" when it was still open after 5 s.
#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "app/single_copy.h"

namespace {

void Say(const char* line) {
  std::puts(line);
  std::fflush(stdout);
}

int Hold(const QString& name, int count) {
#ifndef _WIN32
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) == 0) {
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
#endif
  std::vector<QLocalSocket*> sockets;
  for (int k = 0; k < count; ++k) {
    auto* socket = new QLocalSocket;
#ifdef Q_OS_LINUX
    socket->setSocketOptions(QLocalSocket::AbstractNamespaceOption);
#endif
    socket->connectToServer(name);
    if (!socket->waitForConnected(1000)) break;
    socket->write("sh");  // a request that never ends
    socket->flush();
    sockets.push_back(socket);
  }
  std::printf("held %zu\n", sockets.size());
  std::fflush(stdout);
  return qApp->exec();
}

int Mute(const QString& name) {
  QLocalServer server;
#ifdef Q_OS_LINUX
  server.setSocketOptions(QLocalServer::AbstractNamespaceOption);
#endif
  if (!server.listen(name)) return 5;
  Say("listening");
  return qApp->exec();
}

int Say(const QString& name, const QByteArray& text) {
  QLocalSocket socket;
#ifdef Q_OS_LINUX
  socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
#endif
  socket.connectToServer(name);
  if (!socket.waitForConnected(1000)) return 5;
  socket.write(text);
  socket.flush();
  QByteArray answer;
  while (socket.state() == QLocalSocket::ConnectedState && socket.waitForReadyRead(5000))
    answer += socket.readAll();
  answer += socket.readAll();
  if (socket.state() == QLocalSocket::ConnectedState)
    Say("open");
  else if (answer.isEmpty())
    Say("closed");
  else
    Say(("answered " + answer.trimmed()).constData());
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc == 4 && std::strcmp(argv[1], "--hold") == 0)
    return Hold(QString::fromLocal8Bit(argv[2]), std::atoi(argv[3]));
  if (argc == 4 && std::strcmp(argv[1], "--say") == 0)
    return Say(QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]));
  if (argc == 3 && std::strcmp(argv[1], "--mute") == 0)
    return Mute(QString::fromLocal8Bit(argv[2]));
  if (argc < 2) return 2;
  orv::SingleCopy copy(QString::fromLocal8Bit(argv[1]));
  bool listen = true;
  switch (copy.AskRunningCopy()) {
    case orv::RunningCopy::Raised:
      Say("second");
      return 3;
    case orv::RunningCopy::Unreachable:
      Say("unreachable");
      return 4;
    case orv::RunningCopy::Foreign:
      Say("foreign");
      listen = false;
      break;
    case orv::RunningCopy::None:
      break;
  }
  QWidget window;
  window.resize(200, 100);
  if (listen)
    copy.Listen([&window](const QString&) {
      orv::BringToFront(&window);
      std::printf("raised %d\n", window.isMinimized() ? 0 : 1);
      std::fflush(stdout);
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    });
  window.showMinimized();
  Say("first");
  return app.exec();
}
