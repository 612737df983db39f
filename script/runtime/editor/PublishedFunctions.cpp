// Reading and writing the six catalogue files of published functions.
#include "script/runtime/editor/PublishedFunctions.h"

#include <QDir>
#include <QFile>

#include "core/session/CacheFiles.h"
#include "platform/codec/AnsiCodec.h"

namespace zr::runtime::editor {

// Keeps six parallel lists in six text files, one entry to a line, with the position as the only
// link between them. Both Lists() overloads and CatalogueFileNames() follow one order, so index i
// pairs a list with its file when loading and saving. Changing one order alone would load entries
// into the wrong list.
std::array<QStringList*, 6> TPublishedFunctions::Lists() {
  return {&Names, &ScriptIDs, &Parameters, &Returns, &Descriptions, &Authors};
}

std::array<const QStringList*, 6> TPublishedFunctions::Lists() const {
  return {&Names, &ScriptIDs, &Parameters, &Returns, &Descriptions, &Authors};
}

QString TPublishedFunctions::At(const QStringList& list, int index) {
  return index >= 0 && index < list.size() ? list[index] : QString();
}

const std::array<QString, 6>& CatalogueFileNames() {
  static const std::array<QString, 6> names = {
      QStringLiteral("RegisteredNames.zr"),       QStringLiteral("RegisteredScriptID.zr"),
      QStringLiteral("RegisteredParameters.zr"),  QStringLiteral("RegisteredReturn.zr"),
      QStringLiteral("RegisteredDescription.zr"), QStringLiteral("RegisteredAuthor.zr")};
  return names;
}

QByteArray CatalogueFileText(const QStringList& entries) {
  QString text;
  for (QString entry : entries) {
    // The pair goes first so that it becomes one blank: "a\r\nb" is written as "a b".
    entry.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    entry.replace(u'\r', u' ').replace(u'\n', u' ');
    text += entry + QStringLiteral("\r\n");
  }
  return codec::UnicodeToAnsi(text);
}

QStringList CatalogueFileEntries(const QByteArray& text) {
  // Splitting an empty text would give one empty entry instead of none.
  if (text.isEmpty()) return {};
  QString all = codec::AnsiToUnicode(text);
  all.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  // Only one final break is dropped, so empty entries at the end survive: "a\r\n\r\n" gives "a"
  // and "".
  if (all.endsWith(u'\n')) all.chop(1);
  return all.split(u'\n');
}

int LoadCatalogueFiles(const QString& folder, TPublishedFunctions& functions) {
  const QDir dir(folder);
  const auto lists = functions.Lists();
  for (int i = 0; i < 6; ++i) {
    QFile file(dir.filePath(CatalogueFileNames()[i]));
    // The index equals the number of lists already loaded: if the third file is missing, 2 is
    // returned.
    if (!file.open(QIODevice::ReadOnly)) return i;
    *lists[i] = CatalogueFileEntries(file.readAll());
  }
  return 6;
}

bool SaveCatalogueFiles(const QString& folder, const TPublishedFunctions& functions) {
  if (!QDir().mkpath(folder)) return false;
  const QDir dir(folder);
  const auto lists = functions.Lists();
  bool saved = true;
  for (int i = 0; i < 6; ++i) {
    // The write stands left of &&, so the remaining files are still written after one has failed.
    saved =
        core::WriteCacheFile(dir.filePath(CatalogueFileNames()[i]), CatalogueFileText(*lists[i])) &&
        saved;
  }
  return saved;
}

}  // namespace zr::runtime::editor
