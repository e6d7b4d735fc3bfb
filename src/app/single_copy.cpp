#include "app/single_copy.h"

#include <QApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QWidget>

namespace orv {

namespace {

constexpr int kConnectMs = 1000;
const QByteArray kShowRequest = QByteArrayLiteral("show\n");

void ShowNormalInFront(QWidget* window) {
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

QString SingleCopyName() {
  QString user = qEnvironmentVariable("USER");
  if (user.isEmpty()) user = qEnvironmentVariable("USERNAME");
  return QStringLiteral("TaviksOrvanelMutex-") + user;
}

SingleCopy::SingleCopy(QString name, QObject* parent) : QObject(parent), name(std::move(name)) {}

bool SingleCopy::AskRunningCopy() {
  QLocalSocket socket;
#ifdef Q_OS_LINUX
  socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
#endif
  socket.connectToServer(name);
  if (!socket.waitForConnected(kConnectMs)) return false;
  socket.write(kShowRequest);
  socket.waitForBytesWritten(kConnectMs);
  socket.disconnectFromServer();
  return true;
}

bool SingleCopy::Listen(std::function<void()> onShow) {
  show = std::move(onShow);
  server = new QLocalServer(this);
#ifdef Q_OS_LINUX
  // The abstract namespace leaves no stale name behind after a crash.
  server->setSocketOptions(QLocalServer::AbstractNamespaceOption);
#else
  server->setSocketOptions(QLocalServer::UserAccessOption);
#endif
  if (!server->listen(name)) {
    // A name left by a copy that died answers nobody: take it over.
    QLocalServer::removeServer(name);
    if (!server->listen(name)) return false;
  }
  connect(server, &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (socket->readAll().contains('\n') && show) show();
      });
    }
  });
  return true;
}

void BringToFront(QWidget* mainWindow) {
  if (mainWindow) ShowNormalInFront(mainWindow);
  if (QWidget* modal = QApplication::activeModalWidget()) ShowNormalInFront(modal);
}

}  // namespace orv
