/*
 * Loads a Qt binary resource file whole into memory and checks that every offset in its tree stays
 * inside the bytes. Only then does it register the file with QResource and read the text table
 * into a map. Pictures, sounds and texts are read back through ":/" paths, giving a null image,
 * empty bytes or empty text when no module is loaded or an entry is absent; the card and player
 * picture calls turn a null image into an empty picture of the expected size. JPEG portraits are
 * decoded with libjpeg, whose errors are caught by a setjmp/longjmp exit. Check walks every
 * expected resource and returns one line per fault.
 */
#include "module/resource_module.h"

#include <jpeglib.h>

#include <QBitmap>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QResource>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "rules/language_texts.h"

namespace orv {

namespace {

// The name is appended to the executable's directory path, hence the leading slash.
constexpr const char* kModuleFile = "/Orvanel11.rcc";

// Reads `width` bytes starting at `at` as a big-endian number; for example, 00 00 01 2C gives 300.
// Callers check the range first.
std::uint32_t ReadBigEndian(const QByteArray& bytes, qsizetype at, int width) {
  std::uint32_t value = 0;
  for (int i = 0; i < width; ++i) value = (value << 8) | std::uint8_t(bytes[at + i]);
  return value;
}

// Walks a Qt binary resource file and answers whether every offset in it stays inside
// the file. Qt trusts these offsets once the file is registered, so a damaged module
// must be refused here rather than read out of bounds later.
class RccValidator {
 public:
  explicit RccValidator(const QByteArray& bytes) : bytes(bytes) {}

  bool Valid() {
    // The header is the magic "qres", a version, and then three 4-byte offsets for the tree, the
    // data and the names; version 3 adds four more header bytes.
    if (bytes.size() < 20 || !bytes.startsWith("qres")) return false;
    version = ReadBigEndian(bytes, 4, 4);
    if (version < 1 || version > 3) return false;
    tree = ReadBigEndian(bytes, 8, 4);
    data = ReadBigEndian(bytes, 12, 4);
    names = ReadBigEndian(bytes, 16, 4);
    const qsizetype header = version >= 3 ? 24 : 20;
    if (bytes.size() < header) return false;
    for (auto offset : {tree, data, names})
      if (offset < header || offset >= bytes.size()) return false;
    // Node records grow from 14 to 22 bytes from version 2 on, and node 0, the root, must be a
    // directory.
    nodeSize = version >= 2 ? 22 : 14;
    return ValidDirectory(0, 0);
  }

 private:
  static constexpr int kMaxDepth = 16;
  static constexpr std::uint16_t kDirectory = 0x02;

  // The length is compared against size - at, so at + length is never computed and cannot
  // overflow.
  bool Inside(qsizetype at, qsizetype length) const {
    return at >= 0 && length >= 0 && at <= bytes.size() && length <= bytes.size() - at;
  }
  qsizetype NodeAt(std::uint32_t node) const {
    return qsizetype(tree) + qsizetype(node) * nodeSize;
  }

  bool ValidName(std::uint32_t offset) const {
    // A name is a 6-byte head, whose first two bytes give its length in 2-byte characters,
    // followed by those characters. A length of 3 needs 12 bytes in all.
    const qsizetype at = qsizetype(names) + offset;
    if (!Inside(at, 6)) return false;
    return Inside(at + 6, qsizetype(ReadBigEndian(bytes, at, 2)) * 2);
  }

  bool ValidData(std::uint32_t offset) const {
    // A data entry is a 4-byte length followed by that many bytes.
    const qsizetype at = qsizetype(data) + offset;
    if (!Inside(at, 4)) return false;
    return Inside(at + 4, ReadBigEndian(bytes, at, 4));
  }

  bool ValidDirectory(std::uint32_t node, int depth) {
    // The depth cap bounds the recursion. A directory keeps its flags at +4, its child count at +6
    // and its first child index at +10.
    if (depth > kMaxDepth || !Inside(NodeAt(node), nodeSize)) return false;
    const qsizetype at = NodeAt(node);
    if (!(ReadBigEndian(bytes, at + 4, 2) & kDirectory)) return false;
    const std::uint32_t count = ReadBigEndian(bytes, at + 6, 4);
    const std::uint32_t first = ReadBigEndian(bytes, at + 10, 4);
    // A count larger than the number of node records the file could hold is refused before the
    // loop starts.
    if (count > std::uint32_t(bytes.size() / nodeSize)) return false;
    for (std::uint32_t child = first; child < first + count; ++child)
      if (child <= node || !ValidNode(child, depth + 1)) return false;
    return true;
  }

  bool ValidNode(std::uint32_t node, int depth) {
    // A sound file names each node once; one that names them again and again is damaged.
    if (++visits > bytes.size() / nodeSize) return false;
    const qsizetype at = NodeAt(node);
    if (!Inside(at, nodeSize) || !ValidName(ReadBigEndian(bytes, at, 4))) return false;
    if (ReadBigEndian(bytes, at + 4, 2) & kDirectory) return ValidDirectory(node, depth);
    // A file node keeps its data offset at +10, the place where a directory keeps its first child.
    return ValidData(ReadBigEndian(bytes, at + 10, 4));
  }

  const QByteArray& bytes;
  std::uint32_t version = 0, tree = 0, data = 0, names = 0;
  qsizetype nodeSize = 14;
  qsizetype visits = 0;
};

// Cuts UTF-8 text after `limit` characters (code points).
std::string CutToCharacters(const std::string& text, int limit) {
  int characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Every byte that is not a continuation byte (10xxxxxx) starts a character. With a limit of 2,
    // the bytes 61 C3 A9 62 are cut before 62, leaving "aé".
    const bool leadByte = (std::uint8_t(text[i]) & 0xC0) != 0x80;
    if (leadByte && ++characters > limit) return text.substr(0, i);
  }
  return text;
}

// The pictures are PNG: Qt's own reader, without first loading every image format plugin
// to ask whether it reads PNG too (none does).
QImage ReadImage(const QString& resource) {
  QImage image;
  // The existence check comes first, so a missing resource gives a null image without a reader
  // error.
  if (!QFile::exists(resource)) return image;
  QImageReader reader(resource, "PNG");
  reader.setAutoDetectImageFormat(false);
  if (!reader.read(&image)) return {};
  return image;
}

QImage EmptyPicture(QSize size, QColor fill) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

// manager must stay the first member, because LeaveDecoder casts libjpeg's err pointer back to
// this struct.
struct JpegErrorExit {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg's error_exit must not return, so it jumps back to the setjmp in DecodeJpeg.
void LeaveDecoder(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegErrorExit*>(info->err)->jump, 1);
}

// Drops libjpeg's warning messages instead of printing them.
void IgnoreMessage(j_common_ptr) {}

}  // namespace

QImage DecodeJpeg(const QByteArray& bytes) {
  if (bytes.isEmpty()) return {};
  jpeg_decompress_struct info{};
  JpegErrorExit error{};
  info.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = LeaveDecoder;
  error.manager.output_message = IgnoreMessage;
  // Nothing with a destructor lives between here and the decoder's last call: a
  // longjmp out of libjpeg must not skip one.
  QImage* volatile image = nullptr;
  // image is volatile because a local changed after setjmp would be indeterminate after the
  // longjmp. A nonzero return means libjpeg failed; the decoder and any image made so far are
  // freed.
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    delete image;
    return {};
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // Asking for RGB output gives three components per pixel to match Format_RGB888; any other
  // result is refused just below.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  image = new QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB888);
  if (image->isNull() || info.output_components != 3) {
    delete image;
    jpeg_destroy_decompress(&info);
    return {};
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image->scanLine(int(info.output_scanline));
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  QImage result = *image;
  delete image;
  return result;
}

ResourceModule::~ResourceModule() {
  Free();
}

QString ResourceModule::DefaultPath() {
  return QCoreApplication::applicationDirPath() + QLatin1String(kModuleFile);
}

bool ResourceModule::Load(const QString& path) {
  // Any module already loaded is unregistered before its bytes are replaced.
  Free();
  // Read whole rather than mapped: the program's own copy, which nothing done to the file
  // afterwards reaches. A mapped file that is cut short or rewritten in place (as an
  // installer does) under the running program ends it at the next picture it reads.
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  data = file.readAll();
  file.close();
  // Validation has to come before registering, since Qt reads the offsets unchecked from then on.
  // Qt reads the bytes held in data, so data must outlive the registration.
  if (!RccValidator(data).Valid() ||
      !QResource::registerResource(reinterpret_cast<const uchar*>(data.constData()))) {
    data.clear();
    return false;
  }
  // loaded is set before parsing because the text table is read through the registered resource,
  // and Free only unregisters when loaded is true.
  loaded = true;
  if (!ParseTextTable()) {
    Free();
    return false;
  }
  return true;
}

void ResourceModule::Free() {
  // Unregistering needs the same pointer that was registered, so it happens before data is
  // cleared.
  if (loaded) QResource::unregisterResource(reinterpret_cast<const uchar*>(data.constData()));
  loaded = false;
  data.clear();
  texts.clear();
}

// The table is `id<TAB>text` a line, UTF-8; a line without a number is skipped.
bool ResourceModule::ParseTextTable() {
  QFile file(TextTableResource());
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray table = file.readAll();
  for (const QByteArray& line : table.split('\n')) {
    const qsizetype tab = line.indexOf('\t');
    // A tab at position 0, or no tab at all, leaves the line without an id.
    if (tab <= 0) continue;
    bool ok = false;
    const int id = line.left(tab).toInt(&ok);
    if (!ok) continue;
    QByteArray text = line.mid(tab + 1);
    // Strips the carriage return of a CRLF line end.
    if (text.endsWith('\r')) text.chop(1);
    // When an id repeats, the last line's text wins.
    texts[id] = CutToCharacters(text.toStdString(), kMaxTextLength);
  }
  return true;
}

std::string ResourceModule::LoadText(int id) const {
  const auto found = texts.find(id);
  return found == texts.end() ? std::string() : found->second;
}

QString ResourceModule::CardResource(int number, bool twice, CardColours colours) {
  const bool four = colours == CardColours::Four && HasFourColours(number);
  return QStringLiteral(":/pictures/CARD%1%2%3.png")
      .arg(number)
      .arg(four ? "-4C" : "")
      .arg(twice ? "@2x" : "");
}

QString ResourceModule::PlayerResource(int player, int variant) {
  return QStringLiteral(":/pictures/JPG_%1%2.jpg").arg(player).arg(variant);
}

QString ResourceModule::CursorResource(bool twice) {
  return twice ? QStringLiteral(":/pictures/COOL2@2x.png") : QStringLiteral(":/pictures/COOL2.png");
}

QString ResourceModule::TextTableResource() {
  return QStringLiteral(":/texts/texts.tsv");
}

QString ResourceModule::SoundResource(Sound sound) {
  return QStringLiteral(":/") + SoundFileName(sound);
}

QByteArray ResourceModule::SoundFile(Sound sound) const {
  if (!loaded) return {};
  QFile file(SoundResource(sound));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QSize ResourceModule::CardSize(int number) {
  // Numbers 0 and above 32 (the score cards) take the score card size.
  const bool scoreCard = number == 0 || number > 32;
  return scoreCard ? QSize(kScoreCardWidth, kScoreCardHeight) : QSize(kCardWidth, kCardHeight);
}

QImage ResourceModule::ReadCard(int number, bool twice, CardColours colours) const {
  if (!loaded) return {};
  QImage image;
  // Only a four-colour request tries the -4C name first; in either case a null image falls back to
  // the classic picture.
  if (colours == CardColours::Four) image = ReadImage(CardResource(number, twice, colours));
  // A module written before the four-colour deck has the classic cards only.
  if (image.isNull()) image = ReadImage(CardResource(number, twice));
  return image;
}

QImage ResourceModule::CardPicture(int number, CardColours colours) const {
  QImage image = ReadCard(number, false, colours);
  return image.isNull() ? EmptyPicture(CardSize(number), Qt::transparent) : image;
}

QImage ResourceModule::CardPicture2x(int number, CardColours colours) const {
  QImage image = ReadCard(number, true, colours);
  return image.isNull() ? EmptyPicture(CardSize(number) * 2, Qt::transparent) : image;
}

QPixmap ResourceModule::CardPixmap(int number, qreal devicePixelRatio, CardColours colours) const {
  // Any ratio above 1, for example 1.5, takes the 2x picture and marks it as ratio 2, so it paints
  // at the 1x size.
  const bool twice = devicePixelRatio > 1.0;
  QPixmap pixmap =
      QPixmap::fromImage(twice ? CardPicture2x(number, colours) : CardPicture(number, colours));
  pixmap.setDevicePixelRatio(twice ? 2.0 : 1.0);
  return pixmap;
}

QImage ResourceModule::PlayerPicture(int player, int variant) const {
  QImage image;
  QFile file(PlayerResource(player, variant));
  // The file is opened only when a module is loaded.
  if (loaded && file.open(QIODevice::ReadOnly)) image = DecodeJpeg(file.readAll());
  if (image.isNull())
    return EmptyPicture(QSize(kPlayerWidth, kPlayerHeight), QColor(128, 128, 128))
        .convertToFormat(QImage::Format_RGB888);
  return image;
}

std::optional<QCursor> ResourceModule::Cursor(qreal devicePixelRatio) const {
  if (!loaded) return std::nullopt;
  const QImage normal = ReadImage(CursorResource(false));
  if (normal.isNull()) return std::nullopt;
  const QStringList hotSpot = normal.text(QStringLiteral("HotSpot")).split(',');
  // Anything other than exactly two comma-separated parts puts the hot spot at 0,0; a part that is
  // not a number also reads as 0.
  const int hotX = hotSpot.size() == 2 ? hotSpot[0].toInt() : 0;
  const int hotY = hotSpot.size() == 2 ? hotSpot[1].toInt() : 0;
  const QImage twice = devicePixelRatio > 1.0 ? ReadImage(CursorResource(true)) : QImage();
  QPixmap pixmap = QPixmap::fromImage(twice.isNull() ? normal : twice);
  // The 2x picture is marked as ratio 2; when it is missing, the 1x picture is used at ratio 1.
  pixmap.setDevicePixelRatio(twice.isNull() ? 1.0 : 2.0);
  return QCursor(pixmap, hotX, hotY);
}

std::vector<int> ResourceModule::UsedTextIds() {
  std::vector<int> ids;
  for (const TextIdRange& range : kUsedTextIds)
    for (int id = range.First; id <= range.Last; ++id) ids.push_back(id);
  return ids;
}

std::vector<int> ResourceModule::CardNumbers() {
  // 37 numbers in all: score card 0, cards 1..32 and score cards 61..64.
  std::vector<int> numbers{0};
  for (int card = 1; card <= 32; ++card) numbers.push_back(card);
  for (int score = 61; score <= 64; ++score) numbers.push_back(score);
  return numbers;
}

namespace {

std::string Name(const QString& resource) {
  // Drops the leading ":/", so ":/pictures/COOL2.png" gives "pictures/COOL2.png".
  return resource.mid(2).toStdString();
}

void CheckPicture(const QString& resource, QSize size, std::vector<std::string>& faults) {
  const QImage image = ReadImage(resource);
  // Each picture gives at most one fault: missing or undecodable first, otherwise a size mismatch.
  if (image.isNull())
    faults.push_back(Name(resource) + ": missing or does not decode");
  else if (image.size() != size)
    faults.push_back(Name(resource) + ": " + std::to_string(image.width()) + "x" +
                     std::to_string(image.height()) + " instead of " +
                     std::to_string(size.width()) + "x" + std::to_string(size.height()));
}

}  // namespace

std::vector<std::string> ResourceModule::Check() const {
  if (!loaded) return {"the module is not loaded"};
  std::vector<std::string> faults;
  // Each used id is looked up with both the Russian and the English offset.
  for (int id : UsedTextIds())
    for (Language language : {Language::Russian, Language::English})
      if (LoadText(TextIdIn(language, id)).empty())
        faults.push_back("text " + std::to_string(TextIdIn(language, id)) + ": missing");
  for (CardColours colours : {CardColours::Two, CardColours::Four})
    for (int number : CardNumbers()) {
      // Score cards are checked in the classic colouring only.
      if (colours == CardColours::Four && !HasFourColours(number)) continue;
      CheckPicture(CardResource(number, false, colours), CardSize(number), faults);
      CheckPicture(CardResource(number, true, colours), CardSize(number) * 2, faults);
    }
  for (CardColours colours : {CardColours::Two, CardColours::Four})
    for (int number = 1; number <= 32; ++number) {
      const QString resource = CardResource(number, false, colours);
      const QImage card = ReadImage(resource);
      // The see-through mark drops the colour of this pixel, which must be the face's.
      if (!card.isNull() && qAlpha(card.pixel(0, card.height() - 1)) != 255)
        faults.push_back(Name(resource) + ": lower-left pixel is not the face");
    }
  for (int player = 1; player <= kPlayers; ++player)
    for (int variant = 1; variant <= kVariants; ++variant) {
      QFile file(PlayerResource(player, variant));
      // Player pictures go through DecodeJpeg, as in PlayerPicture; a null result has size 0x0 and
      // is reported.
      const QImage image = file.open(QIODevice::ReadOnly) ? DecodeJpeg(file.readAll()) : QImage();
      if (image.size() != QSize(kPlayerWidth, kPlayerHeight))
        faults.push_back(Name(PlayerResource(player, variant)) +
                         ": missing, not a JPEG or not 200x150");
    }
  CheckPicture(CursorResource(false), QSize(kCursorSize, kCursorSize), faults);
  CheckPicture(CursorResource(true), QSize(kCursorSize, kCursorSize) * 2, faults);
  const QStringList hotSpot =
      ReadImage(CursorResource(false)).text(QStringLiteral("HotSpot")).split(',');
  // The hot spot must lie inside the 1x picture; a missing HotSpot key counts as a fault too.
  const bool hotSpotInside = hotSpot.size() == 2 && hotSpot[0].toInt() >= 0 &&
                             hotSpot[0].toInt() < kCursorSize && hotSpot[1].toInt() >= 0 &&
                             hotSpot[1].toInt() < kCursorSize;
  if (!hotSpotInside) faults.push_back("pictures/COOL2.png: no hot spot inside the picture");
  for (Sound sound : kSounds) {
    // An empty string from SoundFault adds no fault line.
    const QString fault = SoundFault(SoundFile(sound));
    if (!fault.isEmpty()) faults.push_back(Name(SoundResource(sound)) + ": " + fault.toStdString());
  }
  return faults;
}

}  // namespace orv
