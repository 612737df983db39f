// The editor's catalogue panes without widgets: hints, insertion texts, search and keyword groups.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace zr::runtime::editor {

// The three hint memos of a pane.
struct TFunctionHints {
  QString params;
  QString result;
  QString desc;
};

// Hints of the built-in at a catalogue position (also used for the JavaScript pane with its list).
TFunctionHints BuiltinHints(const QString& name, const QString& params, const QString& result,
                            const QString& desc);
TFunctionHints PublishedHints(const QString& name, const QString& params, const QString& returns,
                              const QString& desc, const QString& author);

// The statement words insert their template, not a call.
bool IsStatementWord(const QString& name);
QString BuiltinInsertion(const QString& name, const QString& params);
// JavaScript and published functions: always name + "(" + params + ");".
QString CallInsertion(const QString& name, const QString& params);

// The "Search" tab: names containing the text (letter case ignored) in catalogue order, with their
// positions in the "All" list.
struct TCatalogueSearch {
  QStringList names;
  std::vector<int> positions;
};
TCatalogueSearch SearchCatalogue(const QString& text, const QStringList& names);

// The interpreter's catalogue as the editor shows it.
struct TEditorCatalogue {
  QStringList names, params, results, descs;
  QStringList jsNames, jsParams, jsResults, jsDescs;

  static TEditorCatalogue FromInterpreter();
  // First position of a name, letter case ignored; -1 when absent.
  int IndexOf(const QString& name) const;
  int JsIndexOf(const QString& name) const;
  TFunctionHints Hints(int index) const;
  TFunctionHints JsHints(int index) const;
  QString Insertion(int index) const;
  QString JsInsertion(int index) const;
  // The script styler's completion list: every built-in name but IF, FOR and WHILE.
  QStringList CompletionNames() const;
};

}  // namespace zr::runtime::editor
