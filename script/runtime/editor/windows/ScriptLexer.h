// The script language's styler for the code memo: four keyword groups, texts, numbers, comments.
#pragma once

#include <Qsci/qscilexercustom.h>

#include <QSet>
#include <QStringList>
#include <array>

namespace zr::runtime::editor {

class TScriptLexer final : public QsciLexerCustom {
  Q_OBJECT

 public:
  enum Style {
    Default = 0,
    Variable = 1,    // the editor's variable-list names
    Builtin = 2,     // the catalogue's names
    Registered = 3,  // published (registered) function names
    JavaScript = 4,  // the JavaScript-side names
    Text = 5,
    Number = 6,
    Comment = 7,
  };

  explicit TScriptLexer(QObject* parent = nullptr);

  const char* language() const override { return "ZRScript"; }
  QString description(int style) const override;
  void styleText(int start, int end) override;

  // group: 1 to 4, the Style of its words; letter case is ignored.
  void SetKeywords(int group, const QStringList& words);
  void AddKeywords(int group, const QStringList& words);
  void CopyKeywordsFrom(const TScriptLexer& other) { groups_ = other.groups_; }
  // The style a word takes (Default when it is in no group).
  int WordStyle(const QString& word) const;

 private:
  int StyleRun(const QString& text, int at, int& length) const;

  std::array<QSet<QString>, 5> groups_;  // index 0 unused
};

}  // namespace zr::runtime::editor
