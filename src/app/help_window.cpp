#include "app/help_window.h"

#include <QCoreApplication>
#include <QDir>
#include <QKeyEvent>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace orv {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpWindow"));
  // Closing the options screen ends the program even while the help is open.
  setAttribute(Qt::WA_QuitOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser);
  browser->setOpenExternalLinks(true);
  resize(560, 480);
}

void HelpWindow::ShowTopic(const QString& file, const QString& topic) {
  const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(file);
  QUrl url = QUrl::fromLocalFile(path);
  url.setFragment(topic);
  if (browser->source().adjusted(QUrl::RemoveFragment) != url.adjusted(QUrl::RemoveFragment)) {
    browser->setSource(url);
  } else {
    browser->scrollToAnchor(topic);
  }
  setWindowTitle(browser->documentTitle().isEmpty() ? file : browser->documentTitle());
  show();
  raise();
  activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace orv
