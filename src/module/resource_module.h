// The resource module: every text, card picture, player picture and the cursor the
// program shows, in one Qt binary resource file ("Orvanel11.rcc") beside the executable.
//
// Inside the module:
//   :/pictures/CARD%d.png, CARD%d@2x.png   cards 1..32 (71x96), score cards 0, 61..64 (97x71)
//   :/pictures/CARD%d-4C.png, CARD%d-4C@2x.png
//                                          cards 1..32 of the four-colour deck (blue
//                                          diamonds, green clubs); a module without them
//                                          shows the classic cards in their place
//   :/pictures/JPG_%d%d.jpg                player 1..25, variant 1..3 (200x150 JPEG)
//   :/pictures/COOL2.png, COOL2@2x.png     the hand pointer (32x32), hot spot in the PNG
//                                          text key "HotSpot" as "x,y" (1x pixels)
//   :/texts/texts.tsv                      the text table, UTF-8, `id<TAB>text` a line
//   :/sounds/*.wav                         the table's sounds (sounds.h); a module
//                                          without them leaves the table silent
//
// A missing text reads as empty. A missing or undecodable picture gives a picture of the
// right size that shows nothing (a transparent card, a plain grey portrait), so a damaged
// module never crashes a screen and `orvanel-tool module check` names what is missing.
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "module/sounds.h"
#include "rules/picture_sizes.h"
#include "rules/ports.h"
#include "rules/text_ids.h"

namespace orv {

// The card faces' colours: the classic deck's two, or four (blue diamonds, green clubs).
enum class CardColours { Two, Four };

class ResourceModule : public Texts {
 public:
  static constexpr int kCardWidth = orv::kCardWidth;
  static constexpr int kCardHeight = orv::kCardHeight;
  static constexpr int kScoreCardWidth = orv::kScoreCardWidth;
  static constexpr int kScoreCardHeight = orv::kScoreCardHeight;
  static constexpr int kPlayerWidth = orv::kPlayerWidth;
  static constexpr int kPlayerHeight = orv::kPlayerHeight;
  static constexpr int kCursorSize = orv::kCursorSize;
  static constexpr int kMaxTextLength = 254;  // characters; longer entries are cut
  static constexpr int kPlayers = 25;
  static constexpr int kVariants = 3;

  ResourceModule() = default;
  ~ResourceModule() override;
  ResourceModule(const ResourceModule&) = delete;
  ResourceModule& operator=(const ResourceModule&) = delete;

  // QCoreApplication::applicationDirPath() + "/Orvanel11.rcc".
  static QString DefaultPath();

  // Registers the module file. False for a missing, unreadable or damaged file, or one
  // that is not an Orvanel module; a module already loaded is freed first.
  bool Load(const QString& path);
  bool Load() { return Load(DefaultPath()); }
  // Unregisters the module; texts and pictures read empty afterwards.
  void Free();
  bool IsLoaded() const { return loaded; }

  // UTF-8 text for an id that already carries the language offset (1..132 Russian,
  // 1001..1132 English); at most 254 characters, empty for an id the module lacks.
  std::string LoadText(int id) const override;
  QString Text(int id) const { return QString::fromStdString(LoadText(id)); }

  // Card 0, 1..32 or 61..64 at 1x and at twice the size. The score cards have one
  // colouring only and show it for either.
  QImage CardPicture(int number, CardColours colours = CardColours::Two) const;
  QImage CardPicture2x(int number, CardColours colours = CardColours::Two) const;
  // The card for a screen of the given device pixel ratio: the 2x picture above 1,
  // carrying its ratio so it paints at the 1x size.
  QPixmap CardPixmap(int number, qreal devicePixelRatio = 1.0,
                     CardColours colours = CardColours::Two) const;
  static QSize CardSize(int number);

  // Player 1..25, variant 1..3: the JPEG decoded with libjpeg, 24-bit RGB, 200x150.
  QImage PlayerPicture(int player, int variant) const;

  // The hand pointer with its hot spot at the fingertip; none when the module lacks it.
  std::optional<QCursor> Cursor(qreal devicePixelRatio = 1.0) const;

  // The sound's WAV file as the module holds it; empty when the module has none.
  QByteArray SoundFile(Sound sound) const;

  // Every text id the program shows, without the language offset.
  static std::vector<int> UsedTextIds();
  // The card and score card numbers the program shows.
  static std::vector<int> CardNumbers();
  // True for the cards the four-colour deck draws apart (1..32).
  static bool HasFourColours(int number) { return number >= 1 && number <= 32; }
  // What the loaded module lacks: a missing text (in either language) or picture, a
  // picture that does not decode or has the wrong size, the cursor or its hot spot, a
  // sound that is missing or no WAV the table plays.
  // One line a fault; empty when the module is complete.
  std::vector<std::string> Check() const;

  // The raw resource names, for the check and the contact sheet.
  static QString CardResource(int number, bool twice, CardColours colours = CardColours::Two);
  static QString PlayerResource(int player, int variant);
  static QString CursorResource(bool twice);
  static QString TextTableResource();
  static QString SoundResource(Sound sound);

 private:
  bool ParseTextTable();
  // The picture of the colouring asked for, else the classic one; null when neither is.
  QImage ReadCard(int number, bool twice, CardColours colours) const;

  bool loaded = false;
  QByteArray data;  // the module file's bytes, registered; Qt reads them until unregistered
  std::unordered_map<int, std::string> texts;
};

// Decodes JPEG bytes with libjpeg into a 24-bit RGB image; a null image when the bytes
// are not a JPEG (libjpeg's errors never end the program).
QImage DecodeJpeg(const QByteArray& bytes);

}  // namespace orv
