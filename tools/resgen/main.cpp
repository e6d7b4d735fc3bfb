// orvanel-resgen: draws every picture of the resource module, synthesises its sounds,
// gathers its text table and writes them with a Qt resource list into one folder, ready
// for `rcc --binary`.
//
//   orvanel-resgen --texts texts.tsv --roster roster.tsv --out DIR
//   orvanel-resgen --icons DIR      the desktop icons: orvanel-N.png and orvanel.svg
//
// The same sources always give the same bytes: no time, no randomness, fixed fonts.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <QStringList>
#include <iostream>
#include <map>

#include "app_icon.h"
#include "cards.h"
#include "cursor.h"
#include "jpeg_writer.h"
#include "portraits.h"
#include "score_cards.h"
#include "sounds.h"
#include "text_table.h"

namespace {

constexpr int kJpegQuality = 90;
constexpr int kPlayers = 25;
constexpr int kVariants = 3;

struct Options {
  QString texts, roster, out, icons;
};

bool ParseOptions(const QStringList& args, Options& options) {
  for (int i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == QLatin1String("--texts"))
      options.texts = args[i + 1];
    else if (args[i] == QLatin1String("--roster"))
      options.roster = args[i + 1];
    else if (args[i] == QLatin1String("--out"))
      options.out = args[i + 1];
    else if (args[i] == QLatin1String("--icons"))
      options.icons = args[i + 1];
    else
      return false;
  }
  return args.size() % 2 == 1 && (!options.out.isEmpty() || !options.icons.isEmpty());
}

// The module's files by their path inside it.
using ModuleFiles = std::map<QString, QByteArray>;

QByteArray PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  writer.setCompression(9);
  writer.write(image);
  return bytes;
}

void AddPictures(ModuleFiles& files) {
  const auto add = [&files](const QString& name, const QImage& normal, const QImage& twice) {
    files[QStringLiteral("pictures/%1.png").arg(name)] = PngBytes(normal);
    files[QStringLiteral("pictures/%1@2x.png").arg(name)] = PngBytes(twice);
  };
  for (int card = 1; card <= 32; ++card)
    add(QStringLiteral("CARD%1").arg(card), DrawCard(card, 1), DrawCard(card, 2));
  // The four-colour deck's cards, which the table shows when that setting is on.
  for (int card = 1; card <= 32; ++card)
    add(QStringLiteral("CARD%1-4C").arg(card), DrawCard(card, 1, DeckColours::Four),
        DrawCard(card, 2, DeckColours::Four));
  for (int score : {0, 61, 62, 63, 64})
    add(QStringLiteral("CARD%1").arg(score), DrawScoreCard(score, 1), DrawScoreCard(score, 2));
  add(QStringLiteral("COOL2"), DrawCursor(1), DrawCursor(2));
  for (int player = 1; player <= kPlayers; ++player)
    for (int variant = 1; variant <= kVariants; ++variant)
      files[QStringLiteral("pictures/JPG_%1%2.jpg").arg(player).arg(variant)] =
          EncodeJpeg(DrawPortrait(player, variant), kJpegQuality);
}

void AddSounds(ModuleFiles& files) {
  for (orv::Sound sound : orv::kSounds) files[orv::SoundFileName(sound)] = SynthesiseSound(sound);
}

QByteArray ResourceList(const ModuleFiles& files) {
  QByteArray qrc = "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
  for (const auto& [path, bytes] : files) qrc += "  <file>" + path.toUtf8() + "</file>\n";
  return qrc + "</qresource>\n</RCC>\n";
}

// Writes a file only when its bytes change, so rcc's inputs keep their times.
bool WriteIfChanged(const QString& path, const QByteArray& bytes) {
  QFile old(path);
  if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes) return true;
  old.close();
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The icons are written with zlib's usual compression: a menu loads them often.
QByteArray IconPngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

bool WriteIcons(const QString& out) {
  if (!QDir().mkpath(out)) return false;
  for (int size : kAppIconSizes)
    if (!WriteIfChanged(QStringLiteral("%1/orvanel-%2.png").arg(out).arg(size),
                        IconPngBytes(DrawAppIcon(size))))
      return false;
  return WriteIfChanged(out + QStringLiteral("/orvanel.svg"), AppIconSvg());
}

bool WriteModuleFolder(const QString& out, const ModuleFiles& files) {
  QDir dir;
  if (!dir.mkpath(out + "/pictures") || !dir.mkpath(out + "/texts") || !dir.mkpath(out + "/sounds"))
    return false;
  for (const auto& [path, bytes] : files)
    if (!WriteIfChanged(out + "/" + path, bytes)) return false;
  return WriteIfChanged(out + "/module.qrc", ResourceList(files));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  Options options;
  if (!ParseOptions(app.arguments(), options)) {
    std::cerr << "usage: orvanel-resgen --texts FILE --roster FILE --out DIR\n"
                 "       orvanel-resgen --icons DIR\n";
    return 2;
  }
  if (!options.icons.isEmpty() && !WriteIcons(options.icons)) {
    std::cerr << "orvanel-resgen: cannot write " << options.icons.toStdString() << "\n";
    return 1;
  }
  if (options.out.isEmpty()) return 0;
  ModuleFiles files;
  const TextTable table = ReadTextTable(options.texts, options.roster);
  for (const std::string& warning : table.Warnings)
    std::cerr << "orvanel-resgen: " << warning << "\n";
  files[QStringLiteral("texts/texts.tsv")] = QByteArray::fromStdString(FormatTextTable(table));
  AddPictures(files);
  AddSounds(files);
  if (!WriteModuleFolder(options.out, files)) {
    std::cerr << "orvanel-resgen: cannot write " << options.out.toStdString() << "\n";
    return 1;
  }
  return 0;
}
