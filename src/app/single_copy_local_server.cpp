// The single copy through Qt's local server, where there is no abstract namespace
// (Windows: a named pipe for this user alone).
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <optional>
#include <string>
#include <string_view>

#include "app/copy_request.h"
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

std::string_view View(const QByteArray& bytes) {
  return {bytes.constData(), std::size_t(bytes.size())};
}

}  // namespace

SingleCopy::~SingleCopy() = default;

RunningCopy SingleCopy::AskRunningCopy(const QString& dealFile, bool* dealFileSent) {
  std::optional<std::string> request = CopyRequestLine(dealFile);
  if (dealFileSent) *dealFileSent = request.has_value();
  if (!request) request = std::string(kShowRequest);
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
  socket.write(request->data(), qint64(request->size()));
  socket.waitForBytesWritten(kConnectMs);
  QByteArray answer;
  while (!answer.contains('\n') && answer.size() < qsizetype(kLongestAnswer) &&
         socket.waitForReadyRead(kConnectMs))
    answer += socket.read(qint64(kLongestAnswer) - answer.size());
  socket.abort();
  return View(answer) == kShownAnswer ? RunningCopy::Raised : RunningCopy::Unreachable;
}

bool SingleCopy::Listen(ShowRequest onShow) {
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
  socket->setReadBufferSize(qint64(kLongestRequest));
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
    const QByteArray received = socket->peek(qint64(kLongestRequest));
    if (!RequestComplete(View(received))) return;  // more to come
    limit->stop();
    const CopyRequest asked = ReadCopyRequest(View(received));
    if (asked.Show && show) {
      socket->write(kShownAnswer.data(), qint64(kShownAnswer.size()));
      socket->flush();
    }
    socket->disconnectFromServer();
    if (socket->state() == QLocalSocket::UnconnectedState) socket->deleteLater();
    if (asked.Show && show) show(asked.DealFile);
  });
}

}  // namespace orv
