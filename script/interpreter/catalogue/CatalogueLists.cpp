// Fills the interpreter's parallel catalogue lists from the catalogue table.
#include "script/interpreter/catalogue/CatalogueLists.h"

#include "script/interpreter/catalogue/Catalogue.h"

namespace zr::interp {
namespace {

// The table's columns as string lists, made once and then shared by every interpreter.
struct Columns {
  QStringList names, platforms, params, results, descs;
  QStringList sqlWords;
  QStringList jsNames, jsParams, jsResults, jsDescs;

  Columns() {
    for (const CatalogueEntry& e : catalogue::Entries()) {
      names << QString::fromLatin1(e.name);
      platforms << QString::fromLatin1(e.platforms);
      params << QString::fromLatin1(e.params);
      results << QString::fromLatin1(e.result);
      descs << QString::fromLatin1(e.desc);
    }
    for (const char* word : catalogue::SqlCommandWords()) sqlWords << QString::fromLatin1(word);
    for (const JsFunctionEntry& f : catalogue::JsFunctions()) {
      jsNames << QString::fromLatin1(f.name);
      jsParams << QString::fromLatin1(f.params);
      jsResults << QString::fromLatin1(f.result);
      jsDescs << QString::fromLatin1(f.desc);
    }
  }
};

const Columns& SharedColumns() {
  static const Columns columns;  // built once, thread-safe
  return columns;
}

void Append(QStringList* list, const QStringList& column) {
  if (list == nullptr) return;
  if (list->isEmpty()) {
    *list = column;  // implicitly shared: no copy of the strings
  } else {
    *list += column;
  }
}

void AppendFirst(QStringList* list, const QStringList& column) {
  if (list != nullptr) list->append(column.first());
}

}  // namespace

void RegisterCatalogue(const CatalogueLists& lists, bool inProduction, bool canCode) {
  const Columns& c = SharedColumns();
  Append(lists.functions, c.names);
  Append(lists.functionsPF, c.platforms);
  if (canCode) {
    Append(lists.functionsParams, c.params);
    Append(lists.functionsResults, c.results);
    Append(lists.functionsDesc, c.descs);
  } else if (!inProduction) {
    // A development platform that may not code still keeps the first entry's texts.
    AppendFirst(lists.functionsParams, c.params);
    AppendFirst(lists.functionsResults, c.results);
    AppendFirst(lists.functionsDesc, c.descs);
  }
  Append(lists.sqlCommands, c.sqlWords);
  Append(lists.functionsJs, c.jsNames);
  if (canCode) {
    Append(lists.functionsJsParams, c.jsParams);
    Append(lists.functionsJsResults, c.jsResults);
    Append(lists.functionsJsDesc, c.jsDescs);
  }
}

}  // namespace zr::interp
