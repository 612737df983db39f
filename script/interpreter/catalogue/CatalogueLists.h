// Fills the interpreter's parallel catalogue lists at its construction.
#pragma once

#include <QStringList>

namespace zr::interp {

// The string lists of the interpreter that the catalogue fills. A null pointer is a list the
// interpreter does not have (on production platforms the six help-text lists are not created).
struct CatalogueLists {
  QStringList* functions = nullptr;         // ListBoxFunctions
  QStringList* functionsPF = nullptr;       // ListBoxFunctionsPF
  QStringList* functionsParams = nullptr;   // ListBoxFunctionsParams
  QStringList* functionsResults = nullptr;  // ListBoxFunctionsResults
  QStringList* functionsDesc = nullptr;     // ListBoxFunctionsDesc
  QStringList* sqlCommands = nullptr;       // ListBoxSQLCommands
  QStringList* functionsJs = nullptr;       // ListBoxFunctionsJs
  QStringList* functionsJsParams = nullptr;
  QStringList* functionsJsResults = nullptr;
  QStringList* functionsJsDesc = nullptr;
};

// Appends, in order: every entry's name and platform list; its three texts when canCode is set (for
// the first entry when inProduction is not set instead); the SQL command words; the JavaScript-side
// names, with their three texts when canCode is set. The texts are shared copies of strings built
// once, so building an interpreter allocates no text.
void RegisterCatalogue(const CatalogueLists& lists, bool inProduction, bool canCode);

}  // namespace zr::interp
