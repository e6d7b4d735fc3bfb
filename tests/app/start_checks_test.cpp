/*
 * Tests RunStartChecks, which takes an options form and a StartEnvironment of callbacks for free
 * bytes, module path, screen width and a message sink, and returns a StartResult. Each test fakes
 * those inputs and has ShowMessage record each message instead of opening a dialog. The tests then
 * check the result, how many messages appeared and what they said. A Ready start must also leave
 * the form's player list filled.
 */
#include "app/start_checks.h"

#include <QComboBox>
#include <QSet>

#include "options/options_form.h"
#include "support/qt_app_environment.h"

namespace orv {
namespace {

struct Message {
  QString title, yes, line1, line2;
};

struct Case {
  const char* name;
  qint64 freeBytes;
  bool moduleThere;
  int screenWidth;
  StartResult expected;
  bool shows;
};

// The cases sit on the limits: 11000 free bytes passes and 10999 fails, unknown space (-1) counts
// as too little, and 800 pixels wide passes while 799 fails. The space cases expect no message.
const Case kCases[] = {
    {"just enough space", 11000, true, 1024, StartResult::Ready, false},
    {"one byte short", 10999, true, 1024, StartResult::NoFreeSpace, false},
    {"space unknown", -1, true, 1024, StartResult::NoFreeSpace, false},
    {"module missing", 1 << 20, false, 1024, StartResult::NoModule, true},
    {"800 wide", 1 << 20, true, 800, StartResult::Ready, false},
    {"799 wide", 1 << 20, true, 799, StartResult::NarrowScreen, true},
};

TEST(StartChecksTest, EachCheckEndsTheStartOrLetsItGoOn) {
  for (const Case& c : kCases) {
    // A fresh form for each case keeps one case's players and module from reaching the next.
    OptionsForm form(MakeSeededRandom(1));
    std::vector<Message> shown;
    StartEnvironment environment;
    environment.FreeBytes = [&c] { return c.freeBytes; };
    // The first path points at the module in the build's binary folder; the second points at a
    // subfolder that is not expected to exist.
    environment.ModulePath = c.moduleThere
                                 ? QStringLiteral(ORVANEL_BIN_DIR "/Orvanel11.rcc")
                                 : QStringLiteral(ORVANEL_BIN_DIR "/missing/Orvanel11.rcc");
    environment.ScreenWidth = [&c] { return c.screenWidth; };
    environment.ShowMessage = [&shown](const QString& title, const QString& yes,
                                       const QString& line1, const QString& line2) {
      shown.push_back({title, yes, line1, line2});
    };
    EXPECT_EQ(RunStartChecks(form, environment), c.expected) << c.name;
    EXPECT_EQ(shown.size(), c.shows ? 1u : 0u) << c.name;
    if (c.expected == StartResult::Ready) {
      EXPECT_FALSE(form.AllPlayers.isEmpty()) << c.name;
    }
  }
}

TEST(StartChecksTest, AMissingModuleIsNamedWithEmptyTitleAndLabel) {
  OptionsForm form(MakeSeededRandom(1));
  Message shown;
  // The brace order fills FreeBytes, ModulePath, ScreenWidth and ShowMessage.
  StartEnvironment environment{[] { return qint64(1) << 20; },
                               QStringLiteral("/nowhere/Orvanel11.rcc"), [] { return 1024; },
                               [&shown](const QString& title, const QString& yes,
                                        const QString& line1, const QString& line2) {
                                 shown = {title, yes, line1, line2};
                               }};
  EXPECT_EQ(RunStartChecks(form, environment), StartResult::NoModule);
  // Only the file's name appears, not the folder, and the message has no title or button label.
  EXPECT_EQ(shown.line1, QStringLiteral("Orvanel11.rcc ???"));
  EXPECT_TRUE(shown.line2.isEmpty());
  EXPECT_TRUE(shown.title.isEmpty());
  EXPECT_TRUE(shown.yes.isEmpty());
}

TEST(StartChecksTest, ANarrowScreenIsToldInTheFirstLanguage) {
  OptionsForm form(MakeSeededRandom(1));
  Message shown;
  StartEnvironment environment{[] { return qint64(1) << 20; },
                               QStringLiteral(ORVANEL_BIN_DIR "/Orvanel11.rcc"), [] { return 799; },
                               [&shown](const QString& title, const QString& yes,
                                        const QString& line1, const QString& line2) {
                                 shown = {title, yes, line1, line2};
                               }};
  EXPECT_EQ(RunStartChecks(form, environment), StartResult::NarrowScreen);
  // The narrow-screen lines are texts 45 and 46 of the loaded module, so the module must load
  // before the width check fails.
  EXPECT_EQ(shown.line1, form.Module.Text(45));
  EXPECT_EQ(shown.line2, form.Module.Text(46));
  // This makes sure the texts were actually read, so the two equality checks cannot pass on two
  // empty strings.
  EXPECT_FALSE(shown.line1.isEmpty());
}

TEST(StartChecksTest, TheNarrowScreenMessageDrawsItsAcceptingLabel) {
  QSet<QString> labels;
  // The accepting label is drawn at random, so 30 seeds are meant to bring up all three choices.
  for (unsigned long long seed = 1; seed <= 30; ++seed) {
    OptionsForm form(MakeSeededRandom(seed));
    StartEnvironment environment{[] { return qint64(1) << 20; },
                                 QStringLiteral(ORVANEL_BIN_DIR "/Orvanel11.rcc"),
                                 [] { return 799; },
                                 [&labels](const QString&, const QString& yes, const QString&,
                                           const QString&) { labels.insert(yes); }};
    ASSERT_EQ(RunStartChecks(form, environment), StartResult::NarrowScreen);
    const QStringList allowed = {form.Module.Text(71), form.Module.Text(72), form.Module.Text(73)};
    for (const QString& label : labels) EXPECT_TRUE(allowed.contains(label)) << label.toStdString();
  }
  // A set holds each label once, so a size of 3 means each of texts 71, 72 and 73 came up at least
  // once.
  EXPECT_EQ(labels.size(), 3) << "each of texts 71, 72 and 73 comes up";
}

TEST(StartChecksTest, TheFreeSpaceOfTheCurrentFolderIsKnown) {
  // This check uses the real file system, so any readable working folder with free space passes.
  EXPECT_GT(FreeBytesOfCurrentFolder(), 0);
}

}  // namespace
}  // namespace orv
