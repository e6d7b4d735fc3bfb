// The shipped files are found beside the executable (a build folder) or in
// ../share/orvanel (an installed tree, wherever it was moved).
#include "app/program_files.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace orv {
namespace {

void Touch(const QString& path) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(ProgramFiles, BesideTheProgramFirstThenTheInstalledShareFolder) {
  struct Case {
    const char* what;
    bool beside, installed;
    const char* found;  // relative to the tree
  };
  const Case kCases[] = {
      {"build folder", true, false, "bin/Orvanel11.rcc"},
      {"installed tree", false, true, "share/orvanel/Orvanel11.rcc"},
      {"both: the build's own wins", true, true, "bin/Orvanel11.rcc"},
      {"neither: named beside the program", false, false, "bin/Orvanel11.rcc"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir tree;
    ASSERT_TRUE(tree.isValid());
    QDir().mkpath(tree.filePath(QStringLiteral("bin")));
    if (c.beside) Touch(tree.filePath(QStringLiteral("bin/Orvanel11.rcc")));
    if (c.installed) Touch(tree.filePath(QStringLiteral("share/orvanel/Orvanel11.rcc")));
    EXPECT_EQ(ProgramFileIn(tree.filePath(QStringLiteral("bin")), QStringLiteral("Orvanel11.rcc")),
              tree.filePath(QString::fromLatin1(c.found)));
  }
}

}  // namespace
}  // namespace orv
