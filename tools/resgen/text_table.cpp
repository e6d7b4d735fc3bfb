/*
 * Gathers the module's texts from two tab-separated files into one table keyed by id, then writes
 * it out as id-tab-text lines. ReadTextTable reads the texts and then the roster, each through
 * ReadSource with its own rule for turning the first column into an id. Every line that is read is
 * stored twice, once for Russian and once for English. A missing file or a bad line only adds a
 * warning.
 */
#include "text_table.h"

#include <QFile>
#include <QStringList>

#include "match/match_contract.h"
#include "rules/language_texts.h"
#include "rules/text_ids.h"

namespace {

constexpr int kRosterBase = orv::kTextRosterBase;
constexpr int kPlayers = orv::kRosterSize;
using orv::kLastTextId;

// Which ids a source may fill: the roster owns 101..125, the texts the rest.
bool TextIdAllowed(int id) {
  // The ids from kRosterBase + 1 to kRosterBase + kPlayers belong to the roster; kRosterBase
  // itself is still open to the texts.
  return id >= 1 && id <= kLastTextId && (id <= kRosterBase || id > kRosterBase + kPlayers);
}
bool RosterNumberAllowed(int number) {
  return number >= 1 && number <= kPlayers;
}

std::string Clean(const QString& text) {
  QString cleaned = text.trimmed();
  // Tabs become spaces, since a tab would split the stored `id<TAB>text` line.
  cleaned.replace(QLatin1Char('\t'), QLatin1Char(' '));
  return cleaned.toStdString();
}

// Adds the Russian and English columns of every valid line; `toId` maps the number in
// the first column to the Russian id, or -1 when the number is out of place.
template <typename ToId>
void ReadSource(const QString& path, int minimumColumns, ToId toId, TextTable& table) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    table.Warnings.push_back(path.toStdString() + ": not found");
    return;
  }
  int lineNumber = 0;
  for (const QByteArray& raw : file.readAll().split('\n')) {
    ++lineNumber;
    // Dropping '\r' lets files with Windows line endings read the same.
    const QString line = QString::fromUtf8(raw).remove(QLatin1Char('\r'));
    // The '#' check is on the untrimmed line, so only a '#' in the very first column marks a
    // comment.
    if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const QStringList columns = line.split(QLatin1Char('\t'));
    bool ok = false;
    // Checking the column count first guarantees that columns 1 and 2 exist below; a short line
    // leaves ok false.
    const int id = columns.size() >= minimumColumns ? toId(columns[0].trimmed().toInt(&ok)) : -1;
    const std::string where = path.toStdString() + ":" + std::to_string(lineNumber);
    if (!ok || id < 0) {
      table.Warnings.push_back(where + ": skipped, not a valid line");
    } else if (table.Texts.count(id)) {
      table.Warnings.push_back(where + ": skipped, id " + std::to_string(id) + " given twice");
    } else {
      table.Texts[orv::TextIdIn(orv::Language::Russian, id)] = Clean(columns[1]);
      table.Texts[orv::TextIdIn(orv::Language::English, id)] = Clean(columns[2]);
    }
  }
}

}  // namespace

TextTable ReadTextTable(const QString& textsPath, const QString& rosterPath) {
  TextTable table;
  ReadSource(
      textsPath, 3, [](int id) { return TextIdAllowed(id) ? id : -1; }, table);
  ReadSource(
      rosterPath, 3, [](int n) { return RosterNumberAllowed(n) ? kRosterBase + n : -1; }, table);
  return table;
}

std::string FormatTextTable(const TextTable& table) {
  std::string out;
  for (const auto& [id, text] : table.Texts) {
    // Empty texts are left out, and the map's ordering gives ascending ids.
    if (text.empty()) continue;
    out += std::to_string(id) + "\t" + text + "\n";
  }
  return out;
}
