// The single copy through Qt's local server, where there is no abstract namespace
// (Windows: a named pipe for this user alone).
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include "app/single_copy.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX  // std::min and std::max in the headers below, not the macros
#endif
#include <windows.h>
#endif

namespace orv {

namespace {

constexpr int kConnectMs = 1000;
constexpr qint64 kLongestRequest = 16;
const QByteArray kShowRequest = QByteArrayLiteral("show\n");
const QByteArray kShownAnswer = QByteArrayLiteral("shown\n");

}  // namespace

SingleCopy::~SingleCopy() = default;

RunningCopy SingleCopy::AskRunningCopy() {
  QLocalSocket socket;
  socket.connectToServer(name);
  if (!socket.waitForConnected(kConnectMs)) return RunningCopy::None;
  if (!PeerIsThisUser(socket.socketDescriptor())) return RunningCopy::Foreign;
#ifdef _WIN32
  // Windows lets only the program the player started last bring a window to the front:
  // that is this copy, so it hands the right to the first copy before asking it.
  ULONG first = 0;
  if (GetNamedPipeServerProcessId(reinterpret_cast<HANDLE>(socket.socketDescriptor()), &first))
    AllowSetForegroundWindow(first);
#endif
  socket.write(kShowRequest);
  socket.waitForBytesWritten(kConnectMs);
  QByteArray answer;
  while (!answer.contains('\n') && answer.size() < kLongestRequest &&
         socket.waitForReadyRead(kConnectMs))
    answer += socket.read(kLongestRequest);
  socket.abort();
  return answer == kShownAnswer ? RunningCopy::Raised : RunningCopy::Unreachable;
}

bool SingleCopy::Listen(std::function<void()> onShow) {
  show = std::move(onShow);
  server = new QLocalServer(this);
  server->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server->listen(name)) {
    // A name left by a copy that died answers nobody: take it over.
    QLocalServer::removeServer(name);
    if (!server->listen(name)) return false;
  }
  connect(server, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server->nextPendingConnection()) Accept(socket);
  });
  return true;
}

// Another user's connection, or one too many, is closed before anything is read; a
// connection that says nothing useful in time is closed too, so nobody can hold
// descriptors or the event loop.
void SingleCopy::Accept(QLocalSocket* socket) {
  if (connections >= kMaxConnections || !PeerIsThisUser(socket->socketDescriptor())) {
    socket->abort();
    socket->deleteLater();
    return;
  }
  ++connections;
  socket->setReadBufferSize(kLongestRequest);
  connect(socket, &QObject::destroyed, this, [this] { --connections; });
  connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
  auto* limit = new QTimer(socket);
  limit->setSingleShot(true);
  connect(limit, &QTimer::timeout, socket, [socket] {
    socket->abort();
    socket->deleteLater();
  });
  limit->start(kRequestMs);
  connect(socket, &QLocalSocket::readyRead, this, [this, socket, limit] {
    if (!limit->isActive()) return;
    const QByteArray request = socket->peek(kLongestRequest);
    if (!request.contains('\n') && request.size() < kLongestRequest) return;  // more to come
    limit->stop();
    if (request.startsWith(kShowRequest) && show) {
      show();
      socket->write(kShownAnswer);
      socket->flush();
    }
    socket->disconnectFromServer();
    if (socket->state() == QLocalSocket::UnconnectedState) socket->deleteLater();
  });
}

}  // namespace orv
