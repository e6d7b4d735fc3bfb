#include "app/single_copy.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>
#include <QWidget>

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX  // std::min and std::max in the headers below, not the macros
#endif
#include <windows.h>
#else
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace orv {

namespace {

constexpr int kConnectMs = 1000;
constexpr qint64 kLongestRequest = 16;
const QByteArray kShowRequest = QByteArrayLiteral("show\n");
const QByteArray kShownAnswer = QByteArrayLiteral("shown\n");

void ShowNormalInFront(QWidget* window) {
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
}

void UseOwnNamespace(QLocalSocket& socket) {
#ifdef Q_OS_LINUX
  socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
#else
  Q_UNUSED(socket);
#endif
}

}  // namespace

QString SingleCopyName() {
#ifdef _WIN32
  wchar_t user[256];
  DWORD length = 256;
  const QString who = GetUserNameW(user, &length) ? QString::fromWCharArray(user)
                                                  : qEnvironmentVariable("USERNAME");
  return QStringLiteral("TaviksOrvanelMutex-") + who;
#else
  return QStringLiteral("TaviksOrvanelMutex-") + QString::number(getuid());
#endif
}

bool PeerIsThisUser(qintptr socketDescriptor) {
#if defined(Q_OS_LINUX)
  struct ucred peer {};
  socklen_t length = sizeof peer;
  if (getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0) return false;
  return peer.uid == getuid();
#elif defined(_WIN32)
  // The pipe is created for this user alone (QLocalServer::UserAccessOption).
  Q_UNUSED(socketDescriptor);
  return true;
#else
  uid_t uid = 0;
  gid_t gid = 0;
  if (getpeereid(int(socketDescriptor), &uid, &gid) != 0) return false;
  return uid == getuid();
#endif
}

SingleCopy::SingleCopy(QString name, QObject* parent) : QObject(parent), name(std::move(name)) {}

RunningCopy SingleCopy::AskRunningCopy() {
  QLocalSocket socket;
  UseOwnNamespace(socket);
  socket.connectToServer(name);
  if (!socket.waitForConnected(kConnectMs)) return RunningCopy::None;
  if (!PeerIsThisUser(socket.socketDescriptor())) return RunningCopy::Foreign;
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
#ifdef Q_OS_LINUX
  // The abstract namespace leaves no stale name behind after a crash; it has no access
  // rights, so every connection's user is checked instead.
  server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
#else
  server->setSocketOptions(QLocalServer::UserAccessOption);
#endif
  if (!server->listen(name)) {
#ifndef Q_OS_LINUX
    // A name left by a copy that died answers nobody: take it over.
    QLocalServer::removeServer(name);
    if (!server->listen(name)) return false;
#else
    return false;
#endif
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

void BringToFront(QWidget* mainWindow) {
  if (mainWindow) ShowNormalInFront(mainWindow);
  if (QWidget* modal = QApplication::activeModalWidget()) ShowNormalInFront(modal);
}

}  // namespace orv
