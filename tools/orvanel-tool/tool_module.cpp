// orvanel-tool module: checks the resource module, prints its texts and draws a
// contact sheet of its pictures.
//
//   module check [FILE]        every text and picture the program uses; exit 1 when any lacks
//   module text FILE ID        LoadText(ID), UTF-8
//   module sheet FILE OUT.png  every picture on one sheet, on the table's colour
//
// FILE defaults to Orvanel11.rcc beside the tool.
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <iostream>
#include <memory>

#include "module/resource_module.h"
#include "rules/language_texts.h"
#include "tool_command.h"

namespace orv::tool {
namespace {

// Fonts, pixmaps and the application's folder need an application object.
void EnsureApplication() {
  // A second call reuses the application. The statics keep it, and the argc and argv it refers to,
  // alive for the rest of the process.
  if (QCoreApplication::instance()) return;
  // Only when the user has chosen no platform does it fall back to offscreen, so fonts and images
  // work without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "orvanel-tool";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
}

bool LoadModule(ResourceModule& module, const std::string& path) {
  EnsureApplication();
  // An empty path, as RunCheck passes when FILE is left out, means the module's default path.
  const QString file = path.empty() ? ResourceModule::DefaultPath() : QString::fromStdString(path);
  if (module.Load(file)) return true;
  std::cerr << "orvanel-tool module: cannot load " << file.toStdString() << "\n";
  return false;
}

// Each fault is printed on its own line, followed by their count. Exit 1 on any fault, and 2 when
// more than one FILE is given.
int RunCheck(const std::vector<std::string>& args) {
  if (args.size() > 1) return kExitUsage;
  ResourceModule module;
  if (!LoadModule(module, args.empty() ? std::string() : args[0])) return kExitFailure;
  const auto faults = module.Check();
  for (const auto& fault : faults) std::cout << fault << "\n";
  if (!faults.empty()) {
    std::cout << faults.size() << " faults\n";
    return kExitFailure;
  }
  // These totals are computed from the module's static lists and constants, not counted from the
  // loaded file.
  std::cout << "complete: " << ResourceModule::UsedTextIds().size() * 2 << " texts, "
            << ResourceModule::CardNumbers().size() * 2 << " card pictures, " << 32 * 2
            << " four-colour card pictures, "
            << ResourceModule::kPlayers * ResourceModule::kVariants
            << " player pictures, the cursor\n";
  return kExitOk;
}

// The ID must be a whole number and nothing else. For "12x", stoi stops after 2 of 3 characters,
// so it is refused. For "abc", or a number out of int range, stoi throws, used becomes 0, and that
// is refused too.
int RunText(const std::vector<std::string>& args) {
  if (args.size() != 2) return kExitUsage;
  std::size_t used = 0;
  int id = 0;
  try {
    id = std::stoi(args[1], &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used == 0 || used != args[1].size()) return kExitUsage;
  ResourceModule module;
  if (!LoadModule(module, args[0])) return kExitFailure;
  std::cout << module.LoadText(id) << "\n";
  return kExitOk;
}

// The card as the table shows it when it may not be played: its face colour left out.
QImage SeeThrough(const QImage& card) {
  // The image is converted to ARGB32 so that pixels can be given a transparent alpha.
  QImage marked = card.convertToFormat(QImage::Format_ARGB32);
  // The face colour is taken from the bottom-left pixel. Every pixel of exactly that colour,
  // anywhere in the card, becomes fully transparent.
  const QRgb face = marked.pixel(0, marked.height() - 1);
  for (int y = 0; y < marked.height(); ++y)
    for (int x = 0; x < marked.width(); ++x)
      if (marked.pixel(x, y) == face) marked.setPixel(x, y, qRgba(0, 0, 0, 0));
  return marked;
}

// Lays pictures out in rows, each with its name below it.
class Sheet {
 public:
  // The sheet is this wide. The image of RunSheet is allocated at this width and DrawSheet breaks
  // rows to fit it.
  static constexpr int kWidth = 1960;  // three players of three pictures a row
  explicit Sheet(QPainter& painter) : painter(painter) {}

  // The title starts on a fresh row. Its text baseline is 22 pixels below the row top, and the
  // next row begins 34 pixels down.
  void Title(const QString& text) {
    NewRow();
    painter.setPen(QColor(30, 30, 60));
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 14, QFont::Bold));
    painter.drawText(QPointF(kMargin, y + 22), text);
    y += 34;
  }
  // Pictures are shown pixel for pixel, twice-size ones at twice the size.
  void Add(QImage image, const QString& label) {
    // A ratio of 1 makes drawImage paint one image pixel per sheet pixel, so a twice-size picture
    // takes twice the room.
    image.setDevicePixelRatio(1.0);
    // Each slot is at least 64 pixels wide, so a narrow picture still leaves room for its label.
    const QSizeF size = QSizeF(std::max(image.width(), 64), image.height());
    // A picture that would reach past the right margin wraps to a new row first.
    if (x + size.width() > kWidth - kMargin) NewRow();
    painter.drawImage(QPointF(x, y), image);
    painter.setPen(QColor(20, 20, 20));
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    painter.drawText(QRectF(x, y + size.height() + 2, size.width(), 14), Qt::AlignHCenter, label);
    x += size.width() + kGap;
    // The 18 extra pixels cover the 2-pixel gap and the 14-pixel label drawn under the picture.
    rowHeight = std::max(rowHeight, int(size.height()) + 18);
  }
  // Both score cards of a team as the table lays them for `penalty` points.
  void AddScore(const ResourceModule& module, bool leftTeam, int penalty) {
    // The entry for the penalty shifts card 61 right for the left team, or card 62 left for the
    // right team. Then the upper card is drawn unshifted over it: 63 or 64 from penalty 3 on, card
    // 0 below that. Example: left team, penalty 4 puts card 61 at x 32 and card 63 at x 0.
    constexpr int kOffsets[8] = {0, 32, 60, 0, 32, 60, 103, 103};
    const int offset = leftTeam ? kOffsets[penalty] : -kOffsets[penalty];
    const int upper = penalty >= 3 ? (leftTeam ? 63 : 64) : 0;
    // The canvas is wide enough for one team's layout at x 0 and the other's at x 110. It is
    // filled with the sheet's own background colour.
    QImage place(97 + 110, 71, QImage::Format_ARGB32);
    place.fill(QColor(163, 163, 171));
    QPainter p(&place);
    const int left = leftTeam ? 0 : 110;
    p.drawImage(left + offset, 0, module.CardPicture(leftTeam ? 61 : 62));
    p.drawImage(left, 0, module.CardPicture(upper));
    p.end();
    Add(place, QStringLiteral("%1 %2").arg(leftTeam ? "left" : "right").arg(penalty));
  }
  void NewRow() {
    // The y position only advances when the row holds something, so a Title right after NewRow, or
    // two NewRow calls in a row, leave no empty row.
    if (x > kMargin) y += rowHeight + kGap;
    x = kMargin;
    rowHeight = 0;
  }
  // Includes the row still open and the bottom margin.
  int Height() const { return y + rowHeight + kMargin; }

 private:
  static constexpr int kMargin = 16, kGap = 12;
  QPainter& painter;
  int x = kMargin, y = kMargin, rowHeight = 0;
};

// Returns the height the sheet took.
int DrawSheet(QPainter& painter, const ResourceModule& module) {
  Sheet sheet(painter);
  for (CardColours colours : {CardColours::Two, CardColours::Four}) {
    const bool four = colours == CardColours::Four;
    sheet.Title(four ? QStringLiteral("Four-colour deck, cards 1..32")
                     : QStringLiteral("Cards 1..32"));
    for (int card = 1; card <= 32; ++card) {
      // The breaks come before cards 9, 15, 21 and 27, which gives rows of 8, 6, 6, 6 and 6 cards.
      if (card == 9 || card == 15 || card == 21 || card == 27) sheet.NewRow();
      sheet.Add(module.CardPicture(card, colours),
                QStringLiteral("CARD%1%2").arg(card).arg(four ? "-4C" : ""));
    }
  }
  sheet.Title(QStringLiteral("Score cards, cursor, cards marked see-through"));
  for (int number : {0, 61, 62, 63, 64})
    sheet.Add(module.CardPicture(number), QStringLiteral("CARD%1").arg(number));
  // Cursor() returns an empty value when the module has no cursor, and then no cursor picture is
  // added.
  if (auto cursor = module.Cursor()) sheet.Add(cursor->pixmap().toImage(), QStringLiteral("COOL2"));
  for (int card : {1, 8, 9, 18, 27})
    sheet.Add(SeeThrough(module.CardPicture(card)), QStringLiteral("marked %1").arg(card));
  sheet.Title(QStringLiteral("Score cards on the table, penalty points 0..7"));
  for (int penalty = 0; penalty <= 7; ++penalty) sheet.AddScore(module, true, penalty);
  sheet.NewRow();
  for (int penalty = 0; penalty <= 7; ++penalty) sheet.AddScore(module, false, penalty);
  sheet.Title(QStringLiteral("Twice the size"));
  for (int card : {1, 5, 11, 9, 16, 24, 32})
    sheet.Add(module.CardPicture2x(card), QStringLiteral("CARD%1@2x").arg(card));
  for (int number : {0, 61, 63})
    sheet.Add(module.CardPicture2x(number), QStringLiteral("CARD%1@2x").arg(number));
  if (auto cursor = module.Cursor(2.0))
    sheet.Add(cursor->pixmap().toImage(), QStringLiteral("COOL2@2x"));
  sheet.NewRow();
  for (int card : {4, 8, 11, 16})
    sheet.Add(module.CardPicture2x(card, CardColours::Four),
              QStringLiteral("CARD%1-4C@2x").arg(card));
  sheet.Title(QStringLiteral("Players 1..25, variants 1..3"));
  for (int player = 1; player <= ResourceModule::kPlayers; ++player) {
    // A new row starts before players 1, 4, 7 and so on. That puts three players of kVariants
    // pictures on each row.
    if (player % 3 == 1) sheet.NewRow();
    for (int variant = 1; variant <= ResourceModule::kVariants; ++variant)
      sheet.Add(module.PlayerPicture(player, variant),
                QStringLiteral("JPG_%1%2 %3")
                    .arg(player)
                    .arg(variant)
                    .arg(module.Text(
                        orv::TextIdIn(orv::Language::English, orv::kTextRosterBase + player))));
  }
  return sheet.Height();
}

// The sheet is drawn onto an image of this fixed height. Anything below it is cut off, and the
// saved file is cropped to the drawn height.
constexpr int kMaxSheetHeight = 6000;

int RunSheet(const std::vector<std::string>& args) {
  if (args.size() != 2) return kExitUsage;
  ResourceModule module;
  if (!LoadModule(module, args[0])) return kExitFailure;
  // RGB32 has no alpha, so the see-through cards show this background colour where their face was.
  QImage sheetImage(Sheet::kWidth, kMaxSheetHeight, QImage::Format_RGB32);
  sheetImage.fill(QColor(163, 163, 171));
  QPainter painter(&sheetImage);
  painter.setRenderHint(QPainter::Antialiasing);
  const int height = DrawSheet(painter, module);
  painter.end();
  // The image is saved as PNG whatever extension OUT has.
  if (!sheetImage.copy(0, 0, Sheet::kWidth, std::min(height, kMaxSheetHeight))
           .save(QString::fromStdString(args[1]), "PNG")) {
    std::cerr << "orvanel-tool module sheet: cannot write " << args[1] << "\n";
    return kExitFailure;
  }
  return kExitOk;
}

constexpr const char* kUsage =
    "module check [FILE] | module text FILE ID | module sheet FILE OUT.png";

int RunModule(const std::vector<std::string>& args) {
  // These are the words after the subcommand. With no arguments both iterators are end(), which
  // gives an empty list.
  const std::vector<std::string> rest(args.empty() ? args.end() : args.begin() + 1, args.end());
  // An unknown or missing subcommand leaves the status at kExitUsage. So does a subcommand that
  // returns it. In both cases the usage line is printed, while a load failure (exit 1) prints
  // none.
  int status = kExitUsage;
  if (args.empty())
    status = kExitUsage;
  else if (args[0] == "check")
    status = RunCheck(rest);
  else if (args[0] == "text")
    status = RunText(rest);
  else if (args[0] == "sheet")
    status = RunSheet(rest);
  if (status == kExitUsage) std::cerr << "usage: orvanel-tool " << kUsage << "\n";
  return status;
}

ToolCommandRegistration reg{"module", kUsage, RunModule};

}  // namespace
}  // namespace orv::tool
