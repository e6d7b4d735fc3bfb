/*
 * Shared single-copy pieces: the per-user name, the check of the peer's user, and raising windows.
 * WindowsToRaise walks up from the active modal window to the main window, lowest first, and
 * BringToFront shows each in that order.
 */
#include "app/single_copy.h"

#include <QApplication>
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

void ShowNormalInFront(QWidget* window) {
  if (window->isMinimized()) window->showNormal();
  window->show();
  window->raise();
  window->activateWindow();
}

}  // namespace

QString SingleCopyName() {
#ifdef _WIN32
  wchar_t user[256];
  DWORD length = 256;
  // When GetUserNameW fails, as with a name longer than the buffer, USERNAME from the environment
  // is used instead.
  const QString who = GetUserNameW(user, &length) ? QString::fromWCharArray(user)
                                                  : qEnvironmentVariable("USERNAME");
  return QStringLiteral("TaviksOrvanelMutex-") + who;
#else
  return QStringLiteral("TaviksOrvanelMutex-") + QString::number(getuid());
#endif
}

bool PeerIsThisUser(qintptr socketDescriptor) {
#if defined(__linux__)
  struct ucred peer {};
  socklen_t length = sizeof peer;
  // A failing query counts as another user, so the connection is treated as foreign.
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

std::vector<QWidget*> WindowsToRaise(QWidget* mainWindow) {
  std::vector<QWidget*> windows;
  // Each step goes to the top-level window of the current window's parent; the walk ends at the
  // main window or at a window without a parent.
  for (QWidget* w = QApplication::activeModalWidget(); w;
       w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
    if (w == mainWindow) break;
    windows.insert(windows.begin(), w);
  }
  // The main window comes first even when no modal window is open.
  if (mainWindow) windows.insert(windows.begin(), mainWindow);
  return windows;
}

void BringToFront(QWidget* mainWindow) {
  for (QWidget* window : WindowsToRaise(mainWindow)) ShowNormalInFront(window);
}

}  // namespace orv
