#include "app/help_window.h"

#include <QGuiApplication>
#include <QScreen>

#include "support/qt_app_environment.h"

namespace orv {
namespace {

// Wherever its owner stands, the help opens wholly on the screen, and no larger than it.
TEST(HelpWindowTest, OpensWhollyOnTheScreen) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint kOwnerPlaces[] = {area.topLeft(), area.bottomRight() - QPoint(100, 80),
                                 area.center()};
  for (const QPoint& place : kOwnerPlaces) {
    QWidget owner;
    owner.setGeometry(QRect(place, QSize(100, 80)));
    owner.show();
    HelpWindow help(&owner);
    help.ShowTopic(QStringLiteral("EngOrva.html"), QStringLiteral("Intro"));
    EXPECT_TRUE(area.contains(help.geometry())) << place.x() << "," << place.y();
    EXPECT_LE(help.width(), area.width());
    EXPECT_LE(help.height(), area.height());
  }
}

}  // namespace
}  // namespace orv
