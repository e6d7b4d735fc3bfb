// `--data-folder`: the store moves into the user's own data folder, which nobody else may
// enter; without the option the program stays in the folder it was started from.
#include "app/data_folder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <functional>

#include "lobby/results_store.h"
#include "support/lobby_fakes.h"
#include "support/qt_app_environment.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace orv {
namespace {

namespace fs = std::filesystem;

// The data folders of a fresh home in a temporary folder; the old current folder, the
// application name, XDG_DATA_HOME and the umask come back afterwards.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home.isValid());
    QCoreApplication::setApplicationName(QStringLiteral("Orvanel"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
#ifndef _WIN32
    oldUmask = ::umask(022);
#endif
  }
  void TearDown() override {
    QDir::setCurrent(startFolder);
    if (oldXdg.isNull())
      qunsetenv("XDG_DATA_HOME");
    else
      qputenv("XDG_DATA_HOME", oldXdg);
    QCoreApplication::setApplicationName(oldName);
#ifndef _WIN32
    ::umask(oldUmask);
#endif
  }

  QTemporaryDir home;
  QString dataFolder = home.filePath(QStringLiteral("data/Orvanel"));
  QString startFolder = QDir::currentPath();
  QString oldName = QCoreApplication::applicationName();
  QByteArray oldXdg = qgetenv("XDG_DATA_HOME");
#ifndef _WIN32
  mode_t oldUmask = 0;
#endif
};

unsigned Mode(const QString& path) {
  return static_cast<unsigned>(fs::status(path.toStdString()).permissions() & fs::perms::mask);
}

TEST_F(DataFolderTest, WithoutTheOptionTheCurrentFolderStays) {
  QString error;
  EXPECT_TRUE(EnterDataFolderIfAsked({QStringLiteral("orvanel")}, error));
  EXPECT_EQ(QDir::currentPath(), startFolder);
  EXPECT_FALSE(QFileInfo::exists(dataFolder));
}

TEST_F(DataFolderTest, TheFolderIsMadeForTheUserAloneAndHoldsAPrivateStore) {
  QString error;
  ASSERT_TRUE(
      EnterDataFolderIfAsked({QStringLiteral("orvanel"), QStringLiteral("--data-folder")}, error))
      << error.toStdString();
  EXPECT_EQ(QDir::currentPath(), QDir(dataFolder).canonicalPath());
#ifndef _WIN32
  EXPECT_EQ(Mode(dataFolder), 0700u);
#endif
  test::Lobby lobby;
  ASSERT_TRUE(ResultsStore().SaveResults(lobby.Contents()).Saved);
  const QString store = QDir(dataFolder).filePath(QString::fromUtf8(kResultsFileName));
  ASSERT_TRUE(QFileInfo::exists(store));
#ifndef _WIN32
  EXPECT_EQ(Mode(store), 0600u) << "never readable by others";
#endif
}

#ifndef _WIN32
TEST_F(DataFolderTest, AnExistingFolderOpenToOthersIsNarrowed) {
  ASSERT_TRUE(QDir().mkpath(dataFolder));
  ASSERT_EQ(::chmod(QFile::encodeName(dataFolder).constData(), 0755), 0);
  QString error;
  ASSERT_TRUE(EnterDataFolderIfAsked({QStringLiteral("--data-folder")}, error));
  EXPECT_EQ(Mode(dataFolder), 0700u);
}
#endif

#ifndef _WIN32
// Another user's folder, or a link to one, at the data folder's place or above it: he
// could empty or swap the store there. The program refuses it and writes nothing.
TEST_F(DataFolderTest, AnotherUsersFolderIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to give a folder to another user";
  constexpr uid_t kOtherUser = 65534;  // nobody
  const QString data = home.filePath(QStringLiteral("data"));
  const QString foreign = home.filePath(QStringLiteral("foreign"));
  struct Case {
    const char* name;
    std::function<void()> plant;
  };
  const auto giveAway = [](const QString& path) {
    ASSERT_TRUE(QDir().mkpath(path));
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kOtherUser, kOtherUser), 0);
  };
  const Case kCases[] = {
      {"the folder itself", [&] { giveAway(dataFolder); }},
      {"the folder it is made in", [&] { giveAway(data); }},
      {"a folder above",
       [&] {
         giveAway(data);
         ASSERT_TRUE(QDir().mkpath(dataFolder));
       }},
      {"a link to another user's folder",
       [&] {
         giveAway(foreign);
         ASSERT_TRUE(QDir().mkpath(data));
         ASSERT_TRUE(QFile::link(foreign, dataFolder));
       }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(data.toStdString());
    fs::remove_all(foreign.toStdString());
    c.plant();
    QString error;
    EXPECT_FALSE(EnterDataFolderIfAsked({QStringLiteral("--data-folder")}, error));
    EXPECT_TRUE(error.contains(QStringLiteral("another user"))) << error.toStdString();
    EXPECT_EQ(QDir::currentPath(), startFolder);
    EXPECT_FALSE(QFileInfo::exists(data + QStringLiteral("/Orvanel/") +
                                   QString::fromUtf8(kResultsFileName)));
  }
}
#endif

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsReported) {
  QFile blocker(home.filePath(QStringLiteral("data")));  // a file where a folder must be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QString error;
  EXPECT_FALSE(EnterDataFolderIfAsked({QStringLiteral("--data-folder")}, error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(QDir::currentPath(), startFolder);
}

}  // namespace
}  // namespace orv
