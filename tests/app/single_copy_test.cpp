#include "app/single_copy.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <QUuid>
#include <atomic>
#include <thread>
#include <vector>

#include "support/qt_app_environment.h"

namespace {

constexpr int kWaitMs = 30000;  // a bound for a slow machine, not a measured time
#ifndef _WIN32
constexpr uid_t kOtherUser = 65534;  // nobody
#endif

QString Probe() {
  return QStringLiteral(ORVANEL_BIN_DIR "/single_copy_probe");
}
QString FreshName() {
  return QStringLiteral("orvanel-test-") + QUuid::createUuid().toString(QUuid::Id128);
}

// The probe started with `arguments`, as another user when `asOtherUser`.
void StartProbe(QProcess& probe, const QStringList& arguments, bool asOtherUser = false) {
#ifndef _WIN32
  if (asOtherUser)
    probe.setChildProcessModifier([] {
      if (setgid(kOtherUser) != 0 || setuid(kOtherUser) != 0) _exit(99);
    });
#else
  Q_UNUSED(asOtherUser);  // never asked for: CanActAsAnotherUser() is false
#endif
  probe.start(Probe(), arguments);
  ASSERT_TRUE(probe.waitForStarted(kWaitMs));
}

QByteArray FirstLine(QProcess& probe) {
  if (!probe.canReadLine() && !probe.waitForReadyRead(kWaitMs)) return {};
  return probe.readLine().trimmed();
}

// Asks the first copy to come forward from a second one and checks both ends.
void ExpectSecondCopyRaisesFirst(QProcess& first, const QString& name) {
  QProcess second;
  StartProbe(second, {name});
  ASSERT_TRUE(second.waitForFinished(kWaitMs));
  EXPECT_EQ(second.exitCode(), 3);
  EXPECT_EQ(second.readAllStandardOutput().trimmed(), "second");
  ASSERT_TRUE(first.waitForFinished(kWaitMs));
  EXPECT_EQ(first.readAllStandardOutput().trimmed(), "raised 1");
  EXPECT_EQ(first.exitCode(), 0);
}

bool CanActAsAnotherUser() {
#ifdef _WIN32
  return false;
#else
  return geteuid() == 0;
#endif
}

TEST(SingleCopyTest, TheSecondCopyEndsAndRaisesTheFirst) {
  const QString name = FreshName();
  QProcess first;
  StartProbe(first, {name});
  EXPECT_EQ(FirstLine(first), "first");
  ExpectSecondCopyRaisesFirst(first, name);
}

TEST(SingleCopyTest, AFreeNameMakesAFirstCopy) {
  QProcess lone;
  StartProbe(lone, {FreshName()});
  EXPECT_EQ(FirstLine(lone), "first");
  lone.kill();
  lone.waitForFinished(kWaitMs);
}

TEST(SingleCopyTest, TheNameBelongsToTheUserNotToTheEnvironment) {
  const QString name = orv::SingleCopyName();
  qputenv("USER", "someone-else");
  qputenv("USERNAME", "someone-else");
  EXPECT_EQ(orv::SingleCopyName(), name);
#ifdef _WIN32
  EXPECT_FALSE(name.endsWith(QStringLiteral("someone-else"))) << name.toStdString();
#else
  EXPECT_TRUE(name.endsWith(QString::number(getuid()))) << name.toStdString();
#endif
}

// A copy of ours that holds the name but never answers: the new copy says it could not
// reach it and ends without a window.
TEST(SingleCopyTest, ACopyThatDoesNotAnswerIsReportedNotJoined) {
  const QString name = FreshName();
  QProcess mute;
  StartProbe(mute, {QStringLiteral("--mute"), name});
  ASSERT_EQ(FirstLine(mute), "listening");
  QProcess second;
  StartProbe(second, {name});
  ASSERT_TRUE(second.waitForFinished(kWaitMs));
  EXPECT_EQ(second.readAllStandardOutput().trimmed(), "unreachable");
  EXPECT_EQ(second.exitCode(), 4);
  mute.kill();
  mute.waitForFinished(kWaitMs);
}

// Only "show" and its line end bring the first copy forward: anything else, too long a
// line or one that never ends is closed unanswered, and the copy still answers later.
TEST(SingleCopyTest, OtherRequestsAreClosedUnanswered) {
  const QString name = FreshName();
  QProcess first;
  StartProbe(first, {name});
  ASSERT_EQ(FirstLine(first), "first");
  for (const char* request : {"hello\n", "shown\n", "show", "showing-a-long-line-without-end"}) {
    QProcess asker;
    StartProbe(asker, {QStringLiteral("--say"), name, QString::fromLatin1(request)});
    EXPECT_EQ(FirstLine(asker), "closed") << request;
    asker.waitForFinished(kWaitMs);
  }
  EXPECT_EQ(first.state(), QProcess::Running);
  ExpectSecondCopyRaisesFirst(first, name);
}

// The user's own connections that never finish their line are cut after their time, so
// they cannot keep a later copy out for good.
TEST(SingleCopyTest, UnfinishedConnectionsFreeTheirPlaces) {
  const QString name = FreshName();
  QProcess first;
  StartProbe(first, {name});
  ASSERT_EQ(FirstLine(first), "first");
  QProcess holder;
  StartProbe(holder, {QStringLiteral("--hold"), name, QStringLiteral("20")});
  ASSERT_EQ(FirstLine(holder), "held 20");
  // The held connections fill every place at first; asked again, a later copy gets in.
  QElapsedTimer waited;
  waited.start();
  QProcess second;
  do {
    StartProbe(second, {name});
    ASSERT_TRUE(second.waitForFinished(kWaitMs));
    if (second.exitCode() == 3) break;
    EXPECT_EQ(second.readAllStandardOutput().trimmed(), "unreachable");
    QThread::msleep(100);
  } while (waited.elapsed() < kWaitMs);
  EXPECT_EQ(second.exitCode(), 3);
  ASSERT_TRUE(first.waitForFinished(kWaitMs));
  EXPECT_EQ(first.readAllStandardOutput().trimmed(), "raised 1");
  holder.kill();
  holder.waitForFinished(kWaitMs);
}

// Another user who listens on the name first neither stops nor silences the program.
TEST(SingleCopyTest, ANameHeldByAnotherUserIsNotObeyed) {
  if (!CanActAsAnotherUser()) GTEST_SKIP() << "acting as a second user needs root";
  const QString name = FreshName();
  QProcess squatter;
  StartProbe(squatter, {QStringLiteral("--mute"), name}, true);
  ASSERT_EQ(FirstLine(squatter), "listening");
  QProcess victim;
  StartProbe(victim, {name});
  EXPECT_EQ(FirstLine(victim), "foreign");
  EXPECT_EQ(FirstLine(victim), "first") << "it runs as a first copy";
  victim.kill();
  squatter.kill();
  victim.waitForFinished(kWaitMs);
  squatter.waitForFinished(kWaitMs);
}

// Another user's connections are closed at once: thousands of them neither use up the
// first copy's descriptors nor keep the owner's own second copy from reaching it.
TEST(SingleCopyTest, AnotherUsersConnectionsNeitherCrashNorBlockTheFirstCopy) {
  if (!CanActAsAnotherUser()) GTEST_SKIP() << "acting as a second user needs root";
  const QString name = FreshName();
  QProcess first;
  StartProbe(first, {name});
  ASSERT_EQ(FirstLine(first), "first");
  QProcess attacker;
  StartProbe(attacker, {QStringLiteral("--hold"), name, QStringLiteral("2000")}, true);
  const QByteArray held = FirstLine(attacker);
  EXPECT_TRUE(held.startsWith("held ")) << held.toStdString();
  EXPECT_EQ(first.state(), QProcess::Running);
  ExpectSecondCopyRaisesFirst(first, name);
  attacker.kill();
  attacker.waitForFinished(kWaitMs);
}

// Runs the event loop until `done` or the bound.
template <class Done>
bool ProcessEventsUntil(Done done) {
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < kWaitMs)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// A later start passes its deal file's absolute path, spaces and Cyrillic letters as they
// are; the first copy is asked with exactly that path. A path too long to pass still
// brings the first copy forward, without a file, and the later copy knows it was not sent.
TEST(SingleCopyTest, ALaterCopyPassesItsDealFileToTheFirst) {
  const QString name = FreshName();
  orv::SingleCopy first(name);
  std::vector<QString> asked;
  ASSERT_TRUE(first.Listen([&asked](const QString& dealFile) { asked.push_back(dealFile); }));
  const QString deal = QDir::rootPath() + QStringLiteral("home/vera/Сдачи и партии/вторая.ovd");
  const QString tooLong = QDir::rootPath() + QString(5000, QLatin1Char('a'));
  const struct {
    QString passed;
    bool sent;
    QString received;
  } cases[] = {{deal, true, deal}, {QString(), true, QString()}, {tooLong, false, QString()}};
  for (const auto& c : cases) {
    asked.clear();
    std::atomic<bool> done = false;
    orv::RunningCopy found = orv::RunningCopy::None;
    bool sent = !c.sent;
    // The later copy waits for its answer, so it asks from a thread of its own.
    std::thread second([&] {
      orv::SingleCopy copy(name);
      found = copy.AskRunningCopy(c.passed, &sent);
      done = true;
    });
    const bool answered = ProcessEventsUntil([&] { return done && !asked.empty(); });
    second.join();
    ASSERT_TRUE(answered) << c.passed.toStdString();
    EXPECT_EQ(found, orv::RunningCopy::Raised);
    EXPECT_EQ(sent, c.sent);
    EXPECT_EQ(asked, std::vector<QString>{c.received}) << c.passed.toStdString();
  }
}

// Whatever an "open" line carries, the first copy comes forward and is asked to open only a
// well-formed absolute path: here none.
TEST(SingleCopyTest, AMalformedOpenRequestOnlyBringsTheCopyForward) {
  const QString name = FreshName();
  orv::SingleCopy first(name);
  std::vector<QString> asked;
  ASSERT_TRUE(first.Listen([&asked](const QString& dealFile) { asked.push_back(dealFile); }));
  for (const QString& request : {QStringLiteral("open deals/relative.ovd\n"),
                                 QStringLiteral("open \n"), QStringLiteral("open /a\tb.ovd\n"),
                                 QStringLiteral("open /") + QString(6000, QLatin1Char('a'))}) {
    asked.clear();
    QProcess asker;
    StartProbe(asker, {QStringLiteral("--say"), name, request});
    ASSERT_TRUE(ProcessEventsUntil([&] { return asker.state() == QProcess::NotRunning; }));
    EXPECT_EQ(asker.readAllStandardOutput().trimmed(), "answered shown")
        << request.left(30).toStdString();
    EXPECT_EQ(asked, std::vector<QString>{QString()}) << request.left(30).toStdString();
  }
}

// A second start while a message is open over the table: the options screen comes
// forward first, then the table, then the message, so the table is never left behind.
TEST(SingleCopyTest, TheWindowsComeForwardInTheOrderTheyWereOpened) {
  QWidget options;
  options.show();
  EXPECT_EQ(orv::WindowsToRaise(&options), std::vector<QWidget*>{&options});
  QDialog table;  // the table has no parent window, as the program opens it
  table.setModal(true);
  table.show();
  QDialog message(&table);
  message.setModal(true);
  message.show();
  EXPECT_EQ(orv::WindowsToRaise(&options), (std::vector<QWidget*>{&options, &table, &message}));
  message.hide();
  EXPECT_EQ(orv::WindowsToRaise(&options), (std::vector<QWidget*>{&options, &table}));
}

}  // namespace
