#include "app/help_window.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "app/program_files.h"

namespace orv {

namespace {

constexpr QSize kPreferredSize(560, 480);
// Room left around the window for its frame and title bar, which Qt does not count.
constexpr int kFrameRoom = 40;

}  // namespace

// Sizes the window to fit the screen it opens on and places it over its owner (or in
// the middle of the screen), wholly inside the screen's free area.
void HelpWindow::PlaceOnScreen() {
  const QWidget* owner = parentWidget();
  QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect area = screen->availableGeometry();
  const QSize size = kPreferredSize.boundedTo(area.size() - QSize(kFrameRoom, kFrameRoom));
  resize(size);
  const QPoint centre =
      owner && owner->isVisible() ? owner->frameGeometry().center() : area.center();
  QRect place(QPoint(0, 0), size + QSize(kFrameRoom, kFrameRoom));
  place.moveCenter(centre);
  place.moveLeft(std::clamp(place.left(), area.left(), area.right() - place.width() + 1));
  place.moveTop(std::clamp(place.top(), area.top(), area.bottom() - place.height() + 1));
  move(place.topLeft() + QPoint(kFrameRoom / 2, kFrameRoom / 2));
}

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), browser(new QTextBrowser(this)) {
  setObjectName(QStringLiteral("HelpWindow"));
  // Closing the options screen ends the program even while the help is open.
  setAttribute(Qt::WA_QuitOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser);
  browser->setOpenExternalLinks(true);
  resize(kPreferredSize);
}

void HelpWindow::ShowTopic(const QString& file, const QString& topic) {
  const QString path = ProgramFile(file);
  QUrl url = QUrl::fromLocalFile(path);
  url.setFragment(topic);
  if (browser->source().adjusted(QUrl::RemoveFragment) != url.adjusted(QUrl::RemoveFragment)) {
    browser->setSource(url);
  } else {
    browser->scrollToAnchor(topic);
  }
  setWindowTitle(browser->documentTitle().isEmpty() ? file : browser->documentTitle());
  if (!isVisible()) PlaceOnScreen();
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
