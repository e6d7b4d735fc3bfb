/*
 * Tests ResourceModule, which loads one compiled Qt resource file holding the game's texts, card
 * and player pictures, cursor and sounds, then serves them by number. Each test loads one of three
 * modules: the one built with the program, a small one with only a few entries, or an older one
 * without the four-colour cards and sounds. Load must come before any lookup, and Check lists
 * every fault as a readable line. When Load fails or Free is called, lookups give empty text and
 * blank pictures instead of failing. The WAV reader, the sound check and the JPEG decoder are
 * tested directly on bytes.
 */
#include "module/resource_module.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "rules/language_texts.h"

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "rules/language_texts.h"

namespace orv {
namespace {

// Paths from build-defined macros.
const QString kBuiltModule = QStringLiteral(ORVANEL_BIN_DIR "/Orvanel11.rcc");
const QString kSmallModule = QStringLiteral(ORVANEL_SMALL_MODULE);
const QString kOldModule = QStringLiteral(ORVANEL_OLD_MODULE);

// Russian letters lie in the Unicode Cyrillic block U+0400-U+04FF, so a hit there marks a Russian
// text.
bool HasCyrillic(const std::string& text) {
  for (QChar c : QString::fromStdString(text))
    if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
  return false;
}

// Gives an empty array when the file cannot be opened, and the callers assert against that.
QByteArray ReadAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ResourceModuleTest : public ::testing::Test {
 protected:
  // Pixmaps and cursors need a GUI application; one lives for the whole program.
  static void SetUpTestSuite() {
    // Another suite may already have made the application.
    if (QCoreApplication::instance()) return;
    // The offscreen platform lets pictures and cursors be made with no display, unless the
    // environment picks a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // These are static because QGuiApplication keeps references to argc and argv for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "resource_module_test";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
  }

  // The name is always the same, so each call overwrites the file of the previous one. The QFile
  // closes on return, which flushes the bytes before Load reads them.
  QString WriteTemporary(const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("module.rcc"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  QTemporaryDir dir;
  ResourceModule module;
};

// Each fault is reported on its own line, so one run names them all.
TEST_F(ResourceModuleTest, BuiltModuleIsComplete) {
  ASSERT_TRUE(module.Load(kBuiltModule));
  const auto faults = module.Check();
  for (const auto& fault : faults) ADD_FAILURE() << fault;
  EXPECT_TRUE(faults.empty());
}

// Ids shown with the language offset: the id itself is Russian, plus 1000 English.
// (The few ids the program shows without the offset hold both languages in one text.)
TEST_F(ResourceModuleTest, OffsetSelectsTheLanguage) {
  ASSERT_TRUE(module.Load(kBuiltModule));
  for (int id : {1, 2, 8, 31, 33, 51, 61, 71, 75, 91, 101, 113, 125, 126, 127, 128, 132}) {
    EXPECT_TRUE(HasCyrillic(module.LoadText(id))) << "Russian text " << id;
    const std::string english = module.LoadText(id + 1000);
    EXPECT_FALSE(english.empty()) << "English text " << id + 1000;
    EXPECT_FALSE(HasCyrillic(english)) << "English text " << id + 1000;
  }
}

// The ids 26 and 100 fall in gaps between texts. The others lie just outside the Russian and
// English ranges or below them.
TEST_F(ResourceModuleTest, UnknownIdsAreEmpty) {
  ASSERT_TRUE(module.Load(kBuiltModule));
  for (int id : {-1, 0, 26, 100, kLastTextId + 1, 999, 1000,
                 TextIdIn(Language::English, kLastTextId + 1), 2001})
    EXPECT_EQ(module.LoadText(id), "") << id;
}

// Text gives a QString and LoadText a std::string. Both are cut to 254 characters, and a trailing
// CR LF is dropped.
TEST_F(ResourceModuleTest, TextsAreCutAfter254Characters) {
  ASSERT_TRUE(module.Load(kSmallModule));
  const QString longText = module.Text(1);
  EXPECT_EQ(longText.size(), 254);
  EXPECT_EQ(longText, QString(254, QChar(0x0416)));
  EXPECT_EQ(module.LoadText(2), std::string(254, 'x'));
  EXPECT_EQ(module.LoadText(1003), "Three");  // a Windows line end is no part of the text
}

TEST_F(ResourceModuleTest, MissingPicturesKeepTheirSizeAndShowNothing) {
  ASSERT_TRUE(module.Load(kSmallModule));
  struct Case {
    int number;
    QSize size;
  };
  // Cards 1 and 32 are upright (71x96), and 0 and 64 lie sideways (97x71). A missing picture keeps
  // its size, is transparent at the centre and doubles in size at 2x.
  for (const Case& c :
       {Case{1, {71, 96}}, Case{32, {71, 96}}, Case{0, {97, 71}}, Case{64, {97, 71}}}) {
    const QImage normal = module.CardPicture(c.number);
    EXPECT_EQ(normal.size(), c.size) << c.number;
    EXPECT_EQ(qAlpha(normal.pixel(c.size.width() / 2, c.size.height() / 2)), 0) << c.number;
    EXPECT_EQ(module.CardPicture2x(c.number).size(), c.size * 2) << c.number;
  }
  EXPECT_EQ(module.PlayerPicture(1, 1).size(), QSize(200, 150));
  EXPECT_FALSE(module.Cursor().has_value());
  EXPECT_FALSE(module.Check().empty());
}

// A failed Load must leave nothing loaded.
TEST_F(ResourceModuleTest, DamagedOrMissingFilesAreRefused) {
  const QByteArray built = ReadAll(kBuiltModule);
  ASSERT_FALSE(built.isEmpty());
  struct Case {
    const char* name;
    std::function<QByteArray()> bytes;
  };
  // Writes a 32-bit word most significant byte first at `at`. In the rcc header, offset 4 holds
  // the version, 8 the tree offset and 16 the names offset. A names offset equal to the file size
  // points just past the last byte.
  const auto withWord = [&built](int at, quint32 value) {
    QByteArray damaged = built;
    for (int i = 0; i < 4; ++i) damaged[at + i] = char(value >> (24 - 8 * i));
    return damaged;
  };
  const Case cases[] = {
      {"empty", [] { return QByteArray(); }},
      {"not a module", [] { return QByteArray("Orvanel11 is not here, only these words."); }},
      {"header only", [&] { return built.left(24); }},
      {"cut in half", [&] { return built.left(built.size() / 2); }},
      {"tree beyond the end", [&] { return withWord(8, 0xFFFFFF00u); }},
      {"names beyond the end", [&] { return withWord(16, quint32(built.size())); }},
      {"unknown version", [&] { return withWord(4, 99); }},
  };
  EXPECT_FALSE(module.Load(dir.filePath(QStringLiteral("absent.rcc"))));
  for (const Case& c : cases) {
    EXPECT_FALSE(module.Load(WriteTemporary(c.bytes()))) << c.name;
    EXPECT_FALSE(module.IsLoaded()) << c.name;
  }
}

#ifndef _WIN32
// Reinstalling the program while it runs cuts the module file short or rewrites it in
// place: the running program keeps showing what it loaded, and never dies of a signal.
TEST_F(ResourceModuleTest, ChangingTheFileUnderARunningProgramChangesNothing) {
  const QByteArray built = ReadAll(kBuiltModule);
  ASSERT_FALSE(built.isEmpty());
  struct Case {
    const char* name;
    std::function<void(QFile&)> change;
  };
  const Case cases[] = {
      {"cut short", [](QFile& f) { f.resize(100); }},
      {"emptied", [](QFile& f) { f.resize(0); }},
      {"rewritten in place",
       [&built](QFile& f) {
         f.seek(0);
         f.write(QByteArray(built.size(), '\x5A'));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString path = WriteTemporary(built);
    // The program is a child process, so that a signal shows as its end.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      ResourceModule running;
      // Exit codes 2 and 3 mark setup failures, apart from 1, which means the loaded data changed.
      if (!running.Load(path)) _exit(2);
      QFile file(path);
      if (!file.open(QIODevice::ReadWrite)) _exit(3);
      c.change(file);
      file.close();
      // _exit skips the exit handlers and stdio flushing copied from the parent. The child
      // succeeds only if Check still finds nothing and a player picture still decodes.
      _exit(running.Check().empty() && !running.PlayerPicture(7, 2).isNull() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // WTERMSIG is printed only when the expectation fails, which is when the child was signalled.
    EXPECT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  }
}
#endif

TEST_F(ResourceModuleTest, FreeEmptiesEverything) {
  ASSERT_TRUE(module.Load(kBuiltModule));
  ASSERT_FALSE(module.LoadText(1).empty());
  module.Free();
  EXPECT_FALSE(module.IsLoaded());
  EXPECT_EQ(module.LoadText(1), "");
  // (35, 48) is the centre of a 71x96 card, so freed pictures are the same transparent blanks as
  // missing ones.
  EXPECT_EQ(qAlpha(module.CardPicture(1).pixel(35, 48)), 0);
  EXPECT_FALSE(module.Cursor().has_value());
  EXPECT_TRUE(module.Load(kBuiltModule));  // and it loads again
}

TEST_F(ResourceModuleTest, PicturesForDenseScreens) {
  ASSERT_TRUE(module.Load(kBuiltModule));
  // The size stays 71x96 at every ratio. Ratio 1.5 gets the 2x picture, so the pixmap's ratio is
  // 2.0, while 1.0 keeps 1.0.
  for (qreal ratio : {1.0, 1.5, 2.0}) {
    const QPixmap card = module.CardPixmap(5, ratio);
    EXPECT_EQ(card.deviceIndependentSize(), QSizeF(71, 96)) << ratio;
    EXPECT_EQ(card.devicePixelRatio(), ratio > 1 ? 2.0 : 1.0) << ratio;
  }
  const auto cursor = module.Cursor(2.0);
  ASSERT_TRUE(cursor.has_value());
  EXPECT_EQ(cursor->pixmap().devicePixelRatio(), 2.0);
}

// The see-through mark drops the face colour: what stays is the card's drawing only.
TEST_F(ResourceModuleTest, MarkedCardsShowTheirDrawingOnly) {
  ASSERT_TRUE(module.Load(kBuiltModule));
  for (int card = 1; card <= 32; ++card) {
    const QImage image = module.CardPicture(card).convertToFormat(QImage::Format_ARGB32);
    // The bottom-left pixel is taken as the face colour. Between 30% and 95% of face pixels means
    // the face covers a wide area but a drawing remains on it.
    const QRgb face = image.pixel(0, image.height() - 1);
    int faceCount = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) faceCount += image.pixel(x, y) == face;
    const double share = double(faceCount) / (image.width() * image.height());
    EXPECT_GT(share, 0.3) << card;
    EXPECT_LT(share, 0.95) << card;
  }
}

int CountPixels(const QImage& image, bool (*wanted)(QColor)) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) count += wanted(image.pixelColor(x, y));
  return count;
}
// Only opaque pixels count, so transparent ones never match a colour.
bool Red(QColor c) {
  return c.alpha() == 255 && c.red() > c.green() + 80 && c.red() > c.blue() + 80;
}
bool Blue(QColor c) {
  return c.alpha() == 255 && c.blue() > c.red() + 60 && c.blue() > c.green() + 60;
}
bool Green(QColor c) {
  return c.alpha() == 255 && c.green() > c.red() + 60 && c.green() > c.blue() + 40;
}

// The four-colour deck draws diamonds blue and clubs green; hearts, spades and the score
// cards stay as they are.
TEST_F(ResourceModuleTest, TheFourColourDeckRecoloursDiamondsAndClubsOnly) {
  ASSERT_TRUE(module.Load(kBuiltModule));
  // CardNumbers reaches beyond 1..32 (the score cards), which is why recoloured also checks the
  // range.
  for (int card : ResourceModule::CardNumbers()) {
    // For example, card 8 gives 7 % 4 = 3, diamonds, and card 5 gives 0, clubs.
    const int courtSuit = (card - 1) % 4;  // queens and jacks: clubs, spades, hearts, diamonds
    const bool diamonds = (card >= 9 && card <= 14) || (card <= 8 && courtSuit == 3);
    const bool clubs = (card >= 15 && card <= 20) || (card <= 8 && courtSuit == 0);
    const bool recoloured = card >= 1 && card <= 32 && (diamonds || clubs);
    for (const bool twice : {false, true}) {
      const QImage two = twice ? module.CardPicture2x(card) : module.CardPicture(card);
      const QImage four = twice ? module.CardPicture2x(card, CardColours::Four)
                                : module.CardPicture(card, CardColours::Four);
      EXPECT_EQ(four.size(), two.size()) << card;
      // Every card that is not recoloured must come out pixel for pixel the same in both decks.
      EXPECT_EQ(four != two, recoloured) << card << (twice ? "@2x" : "");
    }
    const QImage four = module.CardPicture(card, CardColours::Four);
    // For the others, a classic diamond has more than 40 red pixels and none in the four-colour
    // deck, and a club gains green it never had.
    const bool king = card == 11 || card == 17;  // whose robes have colours of their own
    if (card >= 9 && card <= 14 && !king) {      // pips and indices alone carry the colour
      EXPECT_GT(CountPixels(module.CardPicture(card), Red), 40) << card;
      EXPECT_EQ(CountPixels(four, Red), 0) << card;
      EXPECT_GT(CountPixels(four, Blue), 40) << card;
    }
    if (card >= 15 && card <= 20 && !king) {
      EXPECT_EQ(CountPixels(module.CardPicture(card), Green), 0) << card;
      EXPECT_GT(CountPixels(four, Green), 40) << card;
    }
  }
}

TEST_F(ResourceModuleTest, AnOlderModuleShowsTheClassicCardsInTheFourColourDeck) {
  ASSERT_TRUE(module.Load(kOldModule));
  // The older module has no four-colour picture, so the 1x, 2x and dense pixmap all fall back to
  // the classic card, while Check names the missing file.
  const QImage classic = module.CardPicture(9);
  ASSERT_GT(CountPixels(classic, Red), 40);
  EXPECT_EQ(module.CardPicture(9, CardColours::Four), classic);
  EXPECT_EQ(module.CardPicture2x(9, CardColours::Four), module.CardPicture2x(9));
  const QPixmap dense = module.CardPixmap(9, 2.0, CardColours::Four);
  EXPECT_EQ(dense.devicePixelRatio(), 2.0);
  const QImage denseImage = dense.toImage();
  // Converted to the pixmap image's format so the comparison is on pixels alone.
  EXPECT_EQ(denseImage, module.CardPicture2x(9).convertToFormat(denseImage.format()));
  const auto faults = module.Check();
  EXPECT_NE(
      std::find(faults.begin(), faults.end(), "pictures/CARD9-4C.png: missing or does not decode"),
      faults.end());
}

TEST_F(ResourceModuleTest, DecodeJpegRefusesWhatIsNoJpeg) {
  EXPECT_TRUE(DecodeJpeg(QByteArray()).isNull());
  // A JPEG start marker followed by junk is refused, like empty or plain bytes.
  EXPECT_TRUE(DecodeJpeg(QByteArray("\xFF\xD8 then nothing a decoder wants")).isNull());
  EXPECT_TRUE(DecodeJpeg(QByteArray(600, 'j')).isNull());
}

// The built module holds each sound as its WAV file; a module from before the sounds
// loads as before, gives none, and its check names them.
TEST_F(ResourceModuleTest, TheSoundsAreInTheBuiltModuleAndAnOlderOneHasNone) {
  ASSERT_TRUE(module.Load(kBuiltModule));
  for (Sound sound : kSounds) {
    const QByteArray file = module.SoundFile(sound);
    // An empty QString from SoundFault means no fault.
    EXPECT_EQ(SoundFault(file), QString()) << SoundFileName(sound).toStdString();
  }
  // Loading a second module replaces the first: none of the built module's sounds remain.
  ASSERT_TRUE(module.Load(kOldModule));
  EXPECT_FALSE(module.Text(1).isEmpty());
  const auto faults = module.Check();
  for (Sound sound : kSounds) {
    EXPECT_TRUE(module.SoundFile(sound).isEmpty());
    EXPECT_NE(
        std::find(faults.begin(), faults.end(), SoundFileName(sound).toStdString() + ": missing"),
        faults.end());
  }
}

// The reader takes 16-bit one-channel PCM only, passes over chunks it does not know, and
// refuses a file cut short; the check refuses what the table would not play.
TEST_F(ResourceModuleTest, SoundFilesAreReadAndCheckedWhole) {
  SoundSamples tone;
  tone.Rate = 22050;
  // The tone is 0.1 s of 22050 Hz square wave, 50 samples per period, at amplitude 9000. As a WAV
  // it is 44 header bytes plus 2 bytes per sample, 4454 in all.
  for (int i = 0; i < 2205; ++i) tone.Samples.push_back(std::int16_t(i % 50 < 25 ? 9000 : -9000));
  const QByteArray file = WriteWav(tone);
  ASSERT_EQ(file.size(), 44 + 2 * 2205);
  const auto read = ReadWav(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Rate, 22050);
  EXPECT_EQ(read->Samples, tone.Samples);
  EXPECT_EQ(SoundFault(file), QString());
  QByteArray withList = file;  // a LIST chunk (of odd length, padded) before the data
  // Offset 36 follows the 12-byte RIFF header and the 24-byte fmt chunk. The 3-byte LIST body is
  // padded to 4, so the chunk takes 12 bytes.
  withList.insert(36, QByteArray("LIST\x03\0\0\0abc\0", 12));
  // The RIFF size is little-endian: 4446 is 0x115E, and its low byte 0x5E plus 12 does not carry,
  // so patching one byte is enough.
  withList[4] = char(std::uint8_t(withList[4]) + 12);
  ASSERT_TRUE(ReadWav(withList));
  EXPECT_EQ(ReadWav(withList)->Samples, tone.Samples);
  // The patched byte offsets are the standard WAV header fields: 20 is the sample format (1 PCM, 3
  // float), 22 the channels and 34 the bits per sample.
  const auto patched = [&file](int at, char value) {
    QByteArray bytes = file;
    bytes[at] = value;
    return bytes;
  };
  // A peak of 90 counts as silent. 100 samples at 22050 Hz last 0.0045 s, and the fault reports
  // this as 0.005.
  SoundSamples quiet = tone;
  for (auto& sample : quiet.Samples) sample = std::int16_t(sample / 100);
  SoundSamples blip = tone;
  blip.Samples.resize(100);
  const struct {
    QByteArray bytes;
    bool readable;
    const char* fault;
  } kCases[] = {
      {QByteArray(), false, "missing"},
      {file.left(file.size() - 1), false, "not a 16-bit one-channel PCM WAV"},
      {patched(22, 2), false, "not a 16-bit one-channel PCM WAV"},  // two channels
      {patched(34, 8), false, "not a 16-bit one-channel PCM WAV"},  // 8 bits
      {patched(20, 3), false, "not a 16-bit one-channel PCM WAV"},  // floating point
      {QByteArray("RIFF\0\0\0\0WAVE", 12), false, "not a 16-bit one-channel PCM WAV"},
      {WriteWav(quiet), true, "silent"},
      {WriteWav(blip), true, "0.005 s long"},
  };
  for (const auto& c : kCases) {
    // Readability and the fault are checked apart: a quiet or short file still reads, yet the
    // check refuses it.
    EXPECT_EQ(bool(ReadWav(c.bytes)), c.readable) << c.fault;
    EXPECT_EQ(SoundFault(c.bytes), QString::fromLatin1(c.fault));
  }
}

}  // namespace
}  // namespace orv
