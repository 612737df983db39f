// The tokeniser: a prepared script text into the main code's expression elements.
#include <cstdint>
#include <unordered_set>

#include "script/interpreter/Compiler.h"
#include "script/interpreter/ElementTags.h"
#include "script/interpreter/TokeniserTexts.h"
#include "script/interpreter/catalogue/Catalogue.h"

namespace zr::interp {
namespace {

using tokeniser::TokenTexts;
using tokeniser::WordRule;

// FNV-1a over the UTF-16 units: names are short, and Qt's seeded string hash costs more than the
// rest of the tokeniser's work on a word.
struct NameHash {
  std::size_t operator()(const QString& name) const noexcept {
    std::uint32_t h = 2166136261u;
    for (const QChar c : name) {
      h ^= c.unicode();
      h *= 16777619u;
    }
    return h;
  }
};

// Upper-cased names looked up without regard to case.
class TNameSet final {
 public:
  explicit TNameSet(const QStringList* list) {
    if (!list) return;
    for (const QString& name : *list) names_.insert(name.toUpper());
  }
  bool Contains(const QString& upper) const {
    return !names_.empty() && names_.find(upper) != names_.end();
  }

 private:
  std::unordered_set<QString, NameHash> names_;
};

// Words reach here only as ASCII letters, digits, "_" and ".", so a plain ASCII upper-casing is
// exact and needs one allocation.
QString AsciiUpper(QStringView word) {
  QString upper(word.size(), Qt::Uninitialized);
  QChar* out = upper.data();
  for (qsizetype i = 0; i < word.size(); ++i) {
    const char16_t c = word[i].unicode();
    out[i] = (c >= u'a' && c <= u'z') ? QChar(char16_t(c - (u'a' - u'A'))) : QChar(c);
  }
  return upper;
}

// One pass over the working text. The working text is kept as a start index into the whole text
// rather than copied after every token, so the scan is linear in the length of the script.
class TTokeniser final {
 public:
  TTokeniser(TiCompiler& compiler, const QString& text, std::vector<TiExpressionRecord>& out,
             TAllResultTypeExtended& result)
      : compiler_(compiler),
        text_(text),
        s_(text.constData()),
        n_(text.size()),
        out_(out),
        result_(result),
        texts_(TokenTexts::Shared()),
        systemVars_(compiler.ListBoxRuntimeVARs.get()),
        registered_(compiler.ListBoxFunctionsNamesRegistered.get()),
        hasCatalogue_(compiler.ListBoxFunctions != nullptr) {}

  // False when an error stopped tokenising.
  bool Run();

 private:
  QChar At(qsizetype i) const { return i < n_ ? s_[i] : QChar(); }
  void ConsumeThrough(qsizetype last) {
    start_ = last + 1;
    pos_ = 0;
  }
  void Pass();
  bool CommentRule(qsizetype idx);
  void TokenRule(qsizetype idx);
  bool SymbolRule(qsizetype idx);
  void Word(qsizetype idx);
  void Number(qsizetype idx);
  void StringConstant(qsizetype idx);
  void TagName(const QString& upper, bool fromNumber, qsizetype last);
  TiExpressionRecord& Append(const QString& tagText, const QString& element, const QString& value);
  void Fail(const QString& errors);

  TiCompiler& compiler_;
  const QString& text_;
  const QChar* s_;
  qsizetype n_;
  std::vector<TiExpressionRecord>& out_;
  TAllResultTypeExtended& result_;
  const TokenTexts& texts_;
  const TNameSet systemVars_;
  const TNameSet registered_;
  const bool hasCatalogue_;
  qsizetype start_ = 0;  // index of the working text's first character
  qsizetype pos_ = 0;    // 1-based scan position within the working text
  int column_ = 0;
  int line_ = 0;
  int assignments_ = 0;  // ":=" seen in the current statement
  bool stopped_ = false;
  bool failed_ = false;
};

bool TTokeniser::Run() {
  while (start_ < n_ && !stopped_) Pass();
  return !failed_;
}

void TTokeniser::Pass() {
  ++pos_;
  column_ = int(pos_);
  if (s_[start_] == u' ') {
    while (start_ < n_ && s_[start_] == u' ') ++start_;
    pos_ = 0;
    return;
  }
  const qsizetype idx = start_ + pos_ - 1;
  if (idx >= n_) {  // only skipped characters were left
    start_ = n_;
    return;
  }
  if (!CommentRule(idx)) TokenRule(idx);
}

// Line breaks and comments; true when the character was one of them.
bool TTokeniser::CommentRule(qsizetype idx) {
  const QChar c = s_[idx];
  if (c == u'\r') {
    ++line_;
    ConsumeThrough(At(idx + 1) == u'\n' ? idx + 1 : idx);
    return true;
  }
  if (c == u'{') {
    const qsizetype close = text_.indexOf(u'}', idx + 1);
    if (close < 0) {
      stopped_ = true;  // an open brace comment hides the rest, without error
      return true;
    }
    start_ = close;  // the next pass drops the comment with its "}"
    pos_ = 0;
    return true;
  }
  if (c == u'}') {
    ConsumeThrough(idx);
    return true;
  }
  if (c == u'/' && At(idx + 1) == u'/') {
    const qsizetype lineEnd = text_.indexOf(u'\r', idx + 2);
    start_ = lineEnd < 0 ? n_ : lineEnd;  // the line break is counted by its own pass
    pos_ = 0;
    return true;
  }
  return false;
}

// A character no rule recognises is skipped and dropped together with the next token.
void TTokeniser::TokenRule(qsizetype idx) {
  const QChar c = s_[idx];
  if (SymbolRule(idx)) return;
  if (TiCompiler::ISLettre(c, false))
    Word(idx);
  else if (c == u'\'')
    StringConstant(idx);
  else if (TiCompiler::ISDigit(c))
    Number(idx);
}

// Token rules 1 to 9: parentheses, separators, operators, comparators and assignment.
bool TTokeniser::SymbolRule(qsizetype idx) {
  const QChar c = s_[idx];
  const QChar next = At(idx + 1);
  const TokenTexts::Symbol* symbol = nullptr;
  if (c == u':' && next == u'=') {
    if (assignments_ > 0) {
      Fail(QStringLiteral("Missing instruction end \";\""));
      return true;
    }
    ++assignments_;
    symbol = &texts_.assign;
  } else if ((c == u'<' && (next == u'=' || next == u'>')) || (c == u'>' && next == u'=')) {
    symbol = texts_.TwoCharComparator(c, next);
  } else {
    symbol = texts_.OneCharSymbol(c);
  }
  if (!symbol) return false;
  if (symbol->resetsAssignments) assignments_ = 0;
  Append(*symbol->tag, symbol->element, symbol->value);
  ConsumeThrough(idx + symbol->value.size() - 1);
  return true;
}

void TTokeniser::Word(qsizetype idx) {
  qsizetype j = idx;
  while (j < n_ && s_[j] != u':' &&
         (TiCompiler::ISLettre(s_[j], true) || TiCompiler::ISDigit(s_[j])))
    ++j;
  if (j == idx) {  // a blank after skipped characters: no element
    ConsumeThrough(idx);
    return;
  }
  TagName(AsciiUpper(QStringView(s_ + idx, j - idx)), false, j - 1);
}

void TTokeniser::Number(qsizetype idx) {
  qsizetype j = idx;
  bool letters = false;
  for (; j < n_ && s_[j] != u':' && s_[j] != u' '; ++j) {
    if (TiCompiler::ISDigit(s_[j])) continue;
    if (!TiCompiler::ISLettre(s_[j], true)) break;
    letters = true;
  }
  const QString upper = AsciiUpper(QStringView(s_ + idx, j - idx));
  if (letters) {
    TagName(upper, true, j - 1);
    return;
  }
  TiExpressionRecord& e = Append(texts_.constante, upper, upper);
  e.TypeVariable = upper.contains(u'.') ? texts_.typeDouble : texts_.typeInteger;
  ConsumeThrough(j - 1);
}

// Names: functions, keywords and variables. last is the name's last character in the text.
void TTokeniser::TagName(const QString& upper, bool fromNumber, qsizetype last) {
  const bool function =
      (hasCatalogue_ && catalogue::IndexOf(QStringView(upper)) >= 0) || registered_.Contains(upper);
  const WordRule* rule = texts_.Keyword(upper);
  if (fromNumber && rule && rule->tag == &texts_.comparateur) rule = nullptr;
  const bool systemVar = systemVars_.Contains(upper);
  if (systemVar && !out_.empty() && out_.back().TypeElement == texts_.idecvar0) {
    Fail(u'[' + upper + QStringLiteral("] is a system variable name. it cannot be redeclared"));
    return;
  }
  if (rule && rule->resetsAssignments) assignments_ = 0;
  const QString* tagText = rule ? rule->tag : function ? &texts_.function : &texts_.variable;
  const bool variable = tagText == &texts_.variable;
  TiExpressionRecord& e = Append(*tagText, upper, variable ? QString() : upper);
  e.WasFunction = function;
  e.IsSystemVAR = variable && systemVar;
  ConsumeThrough(last);
}

void TTokeniser::StringConstant(qsizetype idx) {
  QString value;
  qsizetype from = idx + 1;
  for (;;) {
    const qsizetype quote = text_.indexOf(u'\'', from);
    if (quote < 0) {
      value += QStringView(s_ + from, n_ - from);
      const QString text = QStringLiteral("String not completed [") + value + u']';
      result_.Comment += text;
      Fail(result_.Errors + text);
      return;
    }
    value += QStringView(s_ + from, quote - from);
    if (At(quote + 1) == u'\'') {  // a doubled quote stands for one
      value += u'\'';
      from = quote + 2;
      continue;
    }
    TiExpressionRecord& e =
        Append(texts_.constante, QStringView(value).left(40).toString().toUpper(), value);
    e.TypeVariable = texts_.typeString;
    e.InQuotes = true;
    ConsumeThrough(quote);
    return;
  }
}

TiExpressionRecord& TTokeniser::Append(const QString& tagText, const QString& element,
                                       const QString& value) {
  TiExpressionRecord& e = out_.emplace_back();
  e.Element = element;
  e.ElementValeur = value;
  e.TypeElement = tagText;
  e.IndiceVariable = -1;
  e.EditorLine = line_;
  e.EditorCol = column_;
  e.Index = int(out_.size()) - 1;
  return e;
}

void TTokeniser::Fail(const QString& errors) {
  result_.Errors = errors;
  compiler_.Aborted = true;
  stopped_ = failed_ = true;
}

}  // namespace

bool TiCompiler::ISOperator(QChar Charactere) {
  const char16_t c = Charactere.unicode();
  return c == u'+' || c == u'-' || c == u'*' || c == u'x' || c == u'/';
}

bool TiCompiler::ISDigit(QChar Charactere) {
  const char16_t c = Charactere.unicode();
  return (c >= u'0' && c <= u'9') || c == u'.';
}

bool TiCompiler::ISLettre(QChar Charactere, bool ExcludeSpace) {
  const char16_t c = Charactere.unicode();
  if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_') return true;
  return c == u' ' && !ExcludeSpace;
}

TAllResultTypeExtended TiCompiler::NormaliserExpression(const QString& ChaineCode) {
  TAllResultTypeExtended result;
  if (Aborted || Exited) return result;
  RefreshClient();
  result.ResultString = QStringLiteral("Entry");
  if (!iMainExpression) iMainExpression = std::make_unique<TiCodeSource>();
  iMainExpression->Variables.clear();
  std::vector<TiExpressionRecord>& out = iMainExpression->Expression;
  out.clear();
  try {
    const QString text = u' ' + ChaineCode + u' ';
    out.reserve(std::size_t(text.size() / 4));
    TTokeniser tokeniser(*this, text, out, result);
    result.ResultBoolean1 = tokeniser.Run();
  } catch (const std::exception& e) {
    result.ResultBoolean1 = false;
    WriteTimingLog(QStringLiteral("NormaliserExpression Exception : ") +
                   QString::fromLocal8Bit(e.what()) + QStringLiteral(", Result = ") +
                   result.ResultString);
  }
  return result;
}

}  // namespace zr::interp
