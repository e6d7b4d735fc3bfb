// The single-copy request: what a later copy sends, and what the first copy makes of any
// bytes a connection sends it.
#include "app/copy_request.h"

#include <gtest/gtest.h>

#include <QDir>
#include <string>

namespace {

using orv::kLongestDealPath;

// An absolute path on this system ("/" or a drive's root first).
std::string Absolute(const std::string& rest) {
  return QDir::rootPath().toStdString() + rest;
}
QString FromUtf8(const std::string& bytes) {
  return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

struct RequestCase {
  const char* what;
  std::string received;
  bool show;
  std::string dealFile;  // UTF-8; empty for none
};

TEST(CopyRequestTest, OnlyAWellFormedAbsolutePathIsOpenedAndAnyOpenComesForward) {
  const std::string deal = Absolute("home/vera/Сдачи и партии/вторая.ovd");
  // Exactly as long as a path may be, and one byte longer.
  const std::string longest = Absolute(std::string(kLongestDealPath - Absolute("").size(), 'a'));
  const std::string tooLong = longest + "a";
  const RequestCase cases[] = {
      {"show", "show\n", true, ""},
      {"show, then anything", "show\nopen " + deal + "\n", true, ""},
      {"show cut short", "show", false, ""},
      {"another word", "shown\n", false, ""},
      {"nothing", "", false, ""},
      {"upper case", "OPEN " + deal + "\n", false, ""},
      {"a deal file", "open " + deal + "\n", true, deal},
      {"the longest path", "open " + longest + "\n", true, longest},
      {"open cut short", "open " + deal, false, ""},
      {"a path too long", "open " + tooLong + "\n", true, ""},
      {"no line end within the limit", "open " + std::string(2 * kLongestDealPath, 'a'), true, ""},
      {"no path", "open \n", true, ""},
      {"a relative path", "open deals/first.ovd\n", true, ""},
      {"a blank before the path", "open  " + deal + "\n", true, ""},
      {"a carriage return", "open " + deal + "\r\n", true, ""},
      {"a tab", "open " + Absolute("a\tb.ovd") + "\n", true, ""},
      {"a zero byte", "open " + Absolute(std::string("a\0b.ovd", 7)) + "\n", true, ""},
      {"a C1 control",
       "open " +
           Absolute("a\xc2\x85"
                    "b.ovd") +
           "\n",
       true, ""},
      {"a byte order mark", "open \xef\xbb\xbf" + deal + "\n", true, ""},
      {"bytes that are not UTF-8", "open " + Absolute("\xff\xfe.ovd") + "\n", true, ""},
      {"an overlong slash",
       "open " +
           Absolute("a\xc0\xaf"
                    "b.ovd") +
           "\n",
       true, ""},
      {"a lone surrogate",
       "open " +
           Absolute("a\xed\xa0\x80"
                    "b.ovd") +
           "\n",
       true, ""},
      {"a cut sequence", "open " + Absolute("a\xd0") + "\n", true, ""},
  };
  for (const RequestCase& c : cases) {
    const orv::CopyRequest request = orv::ReadCopyRequest(c.received);
    EXPECT_EQ(request.Show, c.show) << c.what;
    EXPECT_EQ(request.DealFile, FromUtf8(c.dealFile)) << c.what;
  }
}

// What a later copy sends is read back as the same path; a path the first copy would
// refuse is not sent at all.
TEST(CopyRequestTest, ALaterCopySendsOnlyWhatTheFirstOpens) {
  EXPECT_EQ(orv::CopyRequestLine(QString()), std::string(orv::kShowRequest));
  for (const std::string& path :
       {Absolute("home/vera/Сдачи и партии/вторая.ovd"), Absolute("deal #1 (copy).ovd"),
        Absolute(std::string(kLongestDealPath - Absolute("").size(), 'b'))}) {
    const std::optional<std::string> line = orv::CopyRequestLine(FromUtf8(path));
    ASSERT_TRUE(line.has_value()) << path;
    EXPECT_LE(line->size(), orv::kLongestRequest);
    const orv::CopyRequest request = orv::ReadCopyRequest(*line);
    EXPECT_TRUE(request.Show);
    EXPECT_EQ(request.DealFile, FromUtf8(path));
  }
  for (const QString& refused :
       {QStringLiteral("deals/first.ovd"), FromUtf8(Absolute("two\nlines.ovd")),
        FromUtf8(Absolute(std::string(kLongestDealPath, 'c')))})
    EXPECT_FALSE(orv::CopyRequestLine(refused).has_value()) << refused.toStdString();
}

}  // namespace
