// The module's text table, gathered from texts.tsv and roster.tsv.
#pragma once

#include <QString>
#include <map>
#include <string>
#include <vector>

// The texts by id: Russian at the id, English at id + 1000.
struct TextTable {
  std::map<int, std::string> Texts;
  std::vector<std::string> Warnings;  // lines that were skipped, and why
};

// Reads `id<TAB>Russian<TAB>English` lines (the texts) and
// `number<TAB>Russian<TAB>English<TAB>sketch` lines (the roster, at ids 100 + number).
// A missing file adds nothing; lines starting with # and blank lines are skipped.
TextTable ReadTextTable(const QString& textsPath, const QString& rosterPath);

// The table as the module stores it: `id<TAB>text` a line, ascending ids, UTF-8.
std::string FormatTextTable(const TextTable& table);
