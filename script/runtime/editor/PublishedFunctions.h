// The platform's published functions: six parallel lists kept in the "Registered*.zr" files.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

namespace zr::runtime::editor {

struct TPublishedFunctions {
  QStringList Names, ScriptIDs, Parameters, Returns, Descriptions, Authors;

  // The six lists in file order: names, script identifiers, parameters, returns, descriptions,
  // authors.
  std::array<QStringList*, 6> Lists();
  std::array<const QStringList*, 6> Lists() const;
  int Count() const { return int(Names.size()); }
  // Entry i of a list, empty when that list is shorter (a partly loaded set).
  static QString At(const QStringList& list, int index);
};

// "RegisteredNames.zr" … "RegisteredAuthor.zr", in file order.
const std::array<QString, 6>& CatalogueFileNames();

// One entry per line, each ending with CR LF, in the ANSI code page. A line break inside an entry
// becomes a blank, so the six files stay parallel.
QByteArray CatalogueFileText(const QStringList& entries);
QStringList CatalogueFileEntries(const QByteArray& text);

// Loads the files from `folder` in file order; the first missing or unreadable file leaves it and
// every later list untouched. Returns how many lists were loaded.
int LoadCatalogueFiles(const QString& folder, TPublishedFunctions& functions);
// Writes the six files (0600); false when one could not be written.
bool SaveCatalogueFiles(const QString& folder, const TPublishedFunctions& functions);

}  // namespace zr::runtime::editor
