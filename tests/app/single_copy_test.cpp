#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QUuid>

namespace {

constexpr int kWaitMs = 30000;  // a bound for a slow machine, not a measured time

QString Probe() { return QStringLiteral(ORVANEL_BIN_DIR "/single_copy_probe"); }

TEST(SingleCopyTest, TheSecondCopyEndsAndRaisesTheFirst) {
  const QString name = QStringLiteral("orvanel-test-") + QUuid::createUuid().toString(QUuid::Id128);
  QProcess first;
  first.start(Probe(), {name});
  ASSERT_TRUE(first.waitForStarted(kWaitMs));
  ASSERT_TRUE(first.waitForReadyRead(kWaitMs));
  EXPECT_EQ(first.readLine().trimmed(), "first");

  QProcess second;
  second.start(Probe(), {name});
  ASSERT_TRUE(second.waitForFinished(kWaitMs));
  EXPECT_EQ(second.exitCode(), 3);
  EXPECT_EQ(second.readAllStandardOutput().trimmed(), "second");

  ASSERT_TRUE(first.waitForFinished(kWaitMs));
  EXPECT_EQ(first.readAllStandardOutput().trimmed(), "raised 1");
  EXPECT_EQ(first.exitCode(), 0);
}

TEST(SingleCopyTest, AFreeNameMakesAFirstCopy) {
  const QString name = QStringLiteral("orvanel-test-") + QUuid::createUuid().toString(QUuid::Id128);
  QProcess lone;
  lone.start(Probe(), {name});
  ASSERT_TRUE(lone.waitForStarted(kWaitMs));
  ASSERT_TRUE(lone.waitForReadyRead(kWaitMs));
  EXPECT_EQ(lone.readLine().trimmed(), "first");
  lone.kill();
  lone.waitForFinished(kWaitMs);
}

}  // namespace
