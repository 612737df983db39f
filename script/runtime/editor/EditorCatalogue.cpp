// Hint texts, insertion texts and search over the interpreter's catalogue for the editor panes.
#include "script/runtime/editor/EditorCatalogue.h"

#include "script/interpreter/catalogue/Catalogue.h"

namespace zr::runtime::editor {
namespace {

// Builds the texts the editor shows and inserts for catalogue functions, and finds functions by
// name. FromInterpreter copies two tables into parallel lists, one set for the built-ins and one
// for the JavaScript functions. A function is then an index into its set, found with IndexOf or
// JsIndexOf and passed to the hint and insertion methods. The free functions do the text layout
// and know nothing of those lists, so they also work for functions kept elsewhere.
const QString kLineBreak = QStringLiteral("\r\n");

// Scans from the front, so the first of two equal names wins. The -1 for an absent name may be
// passed on as an index: the methods that take one check it.
int FirstIndex(const QStringList& list, const QString& name) {
  for (int i = 0; i < list.size(); ++i) {
    if (list[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  }
  return -1;
}

QString At(const QStringList& list, int index) {
  return index >= 0 && index < list.size() ? list[index] : QString();
}

}  // namespace

// Every memo is a heading, a line break and the value; the first also opens with the name, as in
// "ABS\r\nParams\r\nX".
TFunctionHints BuiltinHints(const QString& name, const QString& params, const QString& result,
                            const QString& desc) {
  return {name + kLineBreak + QStringLiteral("Params") + kLineBreak + params,
          QStringLiteral("Return ") + kLineBreak + result,
          QStringLiteral("Description ") + kLineBreak + desc};
}

TFunctionHints PublishedHints(const QString& name, const QString& params, const QString& returns,
                              const QString& desc, const QString& author) {
  return {
      name + kLineBreak + QStringLiteral("Params: ") + params,
      QStringLiteral("Returns: ") + returns,
      QStringLiteral("Description: ") + desc + kLineBreak + QStringLiteral("Author: ") + author};
}

// The whole name has to match: "while" counts, "WHILEX" does not.
bool IsStatementWord(const QString& name) {
  static const QStringList words = {"IF",    "FOR",  "DO",      "TO",   "VAR",
                                    "BREAK", "EXIT", "IF-ELSE", "WHILE"};
  return words.contains(name.toUpper());
}

QString BuiltinInsertion(const QString& name, const QString& params) {
  // Tested before the empty params, because a statement word inserts its params text alone,
  // without name or semicolon. For other names, params "X" give "ABS(X);" and empty params give
  // "ABS;".
  if (IsStatementWord(name)) return params;
  if (params.isEmpty()) return name + u';';
  return CallInsertion(name, params);
}

QString CallInsertion(const QString& name, const QString& params) {
  return name + u'(' + params + QStringLiteral(");");
}

// positions[k] is the place of names[k] in the searched list, which leads from a hit back to its
// entry. An empty text matches every name.
TCatalogueSearch SearchCatalogue(const QString& text, const QStringList& names) {
  TCatalogueSearch found;
  const QString needle = text.toLower();
  for (int i = 0; i < names.size(); ++i) {
    if (!names[i].toLower().contains(needle)) continue;
    found.names.append(names[i]);
    found.positions.push_back(i);
  }
  return found;
}

TEditorCatalogue TEditorCatalogue::FromInterpreter() {
  TEditorCatalogue catalogue;
  // Each entry adds to all four lists, because one index has to address the same function in each
  // of them.
  for (const interp::CatalogueEntry& entry : interp::catalogue::Entries()) {
    catalogue.names.append(QString::fromLatin1(entry.name));
    catalogue.params.append(QString::fromLatin1(entry.params));
    catalogue.results.append(QString::fromLatin1(entry.result));
    catalogue.descs.append(QString::fromLatin1(entry.desc));
  }
  for (const interp::JsFunctionEntry& entry : interp::catalogue::JsFunctions()) {
    catalogue.jsNames.append(QString::fromLatin1(entry.name));
    catalogue.jsParams.append(QString::fromLatin1(entry.params));
    catalogue.jsResults.append(QString::fromLatin1(entry.result));
    catalogue.jsDescs.append(QString::fromLatin1(entry.desc));
  }
  return catalogue;
}

int TEditorCatalogue::IndexOf(const QString& name) const {
  return FirstIndex(names, name);
}

int TEditorCatalogue::JsIndexOf(const QString& name) const {
  return FirstIndex(jsNames, name);
}

// An index out of range still gives the headings, with empty values after them.
TFunctionHints TEditorCatalogue::Hints(int index) const {
  return BuiltinHints(At(names, index), At(params, index), At(results, index), At(descs, index));
}

TFunctionHints TEditorCatalogue::JsHints(int index) const {
  return BuiltinHints(At(jsNames, index), At(jsParams, index), At(jsResults, index),
                      At(jsDescs, index));
}

QString TEditorCatalogue::Insertion(int index) const {
  // Without this test an unknown name would insert a lone ";".
  if (index < 0 || index >= names.size()) return {};
  return BuiltinInsertion(names[index], At(params, index));
}

QString TEditorCatalogue::JsInsertion(int index) const {
  // Here the test keeps "();" from being inserted for an unknown name.
  if (index < 0 || index >= jsNames.size()) return {};
  return CallInsertion(jsNames[index], At(jsParams, index));
}

QStringList TEditorCatalogue::CompletionNames() const {
  QStringList completion;
  for (const QString& name : names) {
    const QString upper = name.toUpper();
    // Whole names are compared, so "IF-ELSE" is not left out along with "IF".
    if (upper != u"IF" && upper != u"FOR" && upper != u"WHILE") completion.append(name);
  }
  return completion;
}

}  // namespace zr::runtime::editor
