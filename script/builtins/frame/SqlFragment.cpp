// The grammar of script-written conditions and SET lists: a tokeniser and a recursive-descent
// checker that writes the fragment again from its own pieces, never from the caller's text.
#include "script/builtins/frame/SqlFragment.h"

#include <vector>

namespace zr::builtins {
namespace {

// Turns a script's SQL fragment into tokens, then checks them by recursive descent while writing
// the accepted SQL piece by piece. TTokeniser runs first over the whole text; TChecker then walks
// the tokens with one position, appending to the pieces and to the bound values as it goes.
// Literals leave the SQL as placeholders and columns are written from the table's own list. The
// first refusal ends the work, and ParseSqlFragment then returns no fragment, so half-written
// pieces do not get out.
enum class TTok { Word, Column, Text, Number, Symbol, End };

struct TToken {
  TTok Kind = TTok::End;
  QString Value;  // Word: upper-cased; Column: as written; Text: unescaped; Symbol: operator
};

// Nesting this deep is no real condition; the limit keeps the checker's stack small.
constexpr int kMaxDepth = 64;

// ASCII letters only: an accented letter starts no bare name and has to stand inside back-quotes.
bool IsNameStart(QChar c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_' || c == u'$';
}

bool IsNamePart(QChar c) {
  return IsNameStart(c) || (c >= u'0' && c <= u'9');
}

bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// The character a backslash escape stands for; "\%" and "\_" keep their backslash, as LIKE
// patterns expect.
QString Unescaped(QChar c) {
  switch (c.unicode()) {
    case u'n':
      return QStringLiteral("\n");
    case u'r':
      return QStringLiteral("\r");
    case u't':
      return QStringLiteral("\t");
    case u'0':
      return QString(QChar(0));
    case u'%':
    case u'_':
      return QStringLiteral("\\") + c;
    default:
      return QString(c);
  }
}

class TTokeniser final {
 public:
  explicit TTokeniser(const QString& text) : text_(text) {}

  // False with a reason when a character starts no token.
  bool Run(std::vector<TToken>& out, QString& refusal) {
    // Blanks only separate tokens and are not kept, so later checks cannot tell "1abc" from "1
    // abc".
    while (true) {
      while (pos_ < text_.size() && text_.at(pos_).isSpace()) ++pos_;
      if (pos_ >= text_.size()) break;
      TToken token;
      if (!Next(token, refusal)) return false;
      out.push_back(token);
    }
    // The closing End token is what Peek falls back on, so the checker can look ahead without
    // testing the size.
    out.push_back({TTok::End, {}});
    return true;
  }

 private:
  bool Next(TToken& token, QString& refusal) {
    const QChar c = text_.at(pos_);
    if (c == u'\'' || c == u'"') return Quoted(c, TTok::Text, token, refusal);
    if (c == u'`') return Quoted(c, TTok::Column, token, refusal);
    if (IsDigit(c)) return Number(token);
    if (IsNameStart(c)) {
      const qsizetype start = pos_;
      while (pos_ < text_.size() && IsNamePart(text_.at(pos_))) ++pos_;
      // The spelling stays as written; keyword and column comparisons ignore case, and aliases and
      // refusals show the word as typed.
      token = {TTok::Word, text_.mid(start, pos_ - start)};
      return true;
    }
    return Symbol(token, refusal);
  }

  // Reads from the opening quote to its partner and leaves the position just after it. The value
  // holds the content without the quotes.
  bool Quoted(QChar quote, TTok kind, TToken& token, QString& refusal) {
    QString value;
    for (++pos_; pos_ < text_.size(); ++pos_) {
      const QChar c = text_.at(pos_);
      if (c == quote) {
        // A doubled quote is one quote of the content: 'a''b' gives a'b.
        if (pos_ + 1 < text_.size() && text_.at(pos_ + 1) == quote) {
          value += c;
          ++pos_;
          continue;
        }
        ++pos_;
        token = {kind, value};
        return true;
      }
      // Backslash escapes count in text only; in a back-quoted name the backslash is an ordinary
      // character. Taking the next character here also keeps an escaped quote from ending the
      // text.
      if (c == u'\\' && kind == TTok::Text && pos_ + 1 < text_.size()) {
        value += Unescaped(text_.at(++pos_));
        continue;
      }
      value += c;
    }
    refusal = QStringLiteral("unterminated quote");
    return false;
  }

  bool Number(TToken& token) {
    const qsizetype start = pos_;
    while (pos_ < text_.size() && IsDigit(text_.at(pos_))) ++pos_;
    // The point belongs to the number only when a digit follows: "12.5" is one token, while "12."
    // gives 12 and then a refused ".".
    if (pos_ + 1 < text_.size() && text_.at(pos_) == u'.' && IsDigit(text_.at(pos_ + 1))) {
      ++pos_;
      while (pos_ < text_.size() && IsDigit(text_.at(pos_))) ++pos_;
    }
    // "1abc" reads as a number and a name: the checker refuses the pair.
    token = {TTok::Number, text_.mid(start, pos_ - start)};
    return true;
  }

  bool Symbol(TToken& token, QString& refusal) {
    // Two-character operators come first; otherwise "<=" would be read as "<" followed by "=".
    static const char* const kSymbols[] = {"<>", "!=", "<=", ">=", "=", "<",
                                           ">",  "(",  ")",  ",",  "-", "*"};
    for (const char* symbol : kSymbols) {
      const QLatin1StringView s(symbol);
      if (QStringView(text_).mid(pos_).startsWith(s)) {
        // "--" opens a comment.
        if (s == QLatin1StringView("-") && pos_ + 1 < text_.size() && text_.at(pos_ + 1) == u'-')
          break;
        pos_ += s.size();
        // Both spellings of "not equal" become "<>", the only one Predicate looks for.
        token = {TTok::Symbol, s == QLatin1StringView("!=") ? QStringLiteral("<>") : QString(s)};
        return true;
      }
    }
    refusal = QStringLiteral("character \"") + text_.at(pos_) + QStringLiteral("\" not allowed");
    return false;
  }

  // Held by reference, so the text must outlive the tokeniser.
  const QString& text_;
  qsizetype pos_ = 0;
};

// Holds the grammar. The Take methods consume a token and write it, Expect consumes without
// writing, and each rule returns false once something has been refused. For Amount>=10 and
// Name='x' with prefix P, the result is `Amount` >= :P0 AND `Name` = :P1, with the texts 10 and x
// bound.
class TChecker final {
 public:
  TChecker(std::vector<TToken> tokens, const QStringList& columns, const QString& prefix)
      : tokens_(std::move(tokens)), columns_(columns), prefix_(prefix) {}

  bool Condition(bool aggregates = false) {
    aggregates_ = aggregates;
    if (!Or(0)) return false;
    return AtEnd();
  }

  bool SelectList() {
    // The star passes only as the entire list; in "*, Name" it falls through to Column, which
    // refuses it.
    if (IsSymbol(QStringLiteral("*")) && Peek(1).Kind == TTok::End)
      return TakeSymbol(QStringLiteral("*"));
    do {
      if (!(IsAggregate() ? Aggregate() : Column())) return false;
      if (TakeWord("AS")) {
        if (!Alias()) return false;
      } else if (Peek().Kind == TTok::Column || (Peek().Kind == TTok::Word && !IsListWord())) {
        if (!Alias()) return false;
      }
    } while (TakeSymbol(QStringLiteral(",")));
    return AtEnd();
  }

  bool ColumnList() {
    do {
      if (!Column()) return false;
    } while (TakeSymbol(QStringLiteral(",")));
    return AtEnd();
  }

  bool OrderList() {
    do {
      if (!(IsAggregate() ? Aggregate() : Column())) return false;
      // With neither word nothing is written, which leaves the direction to the database.
      if (!TakeWord("ASC")) TakeWord("DESC");
    } while (TakeSymbol(QStringLiteral(",")));
    return AtEnd();
  }

  bool Assignments() {
    do {
      if (!Column() || !Expect(QStringLiteral("="))) return false;
      // Expect does not write what it consumes, so the sign is added here.
      Emit(QStringLiteral("="));
      if (!Operand()) return false;
    } while (TakeSymbol(QStringLiteral(",")));
    return AtEnd();
  }

  TSqlFragment Result() const { return {pieces_.join(u' '), params_}; }
  const QString& Refusal() const { return refusal_; }

 private:
  const TToken& Peek(int ahead = 0) const {
    // Looking past the end yields the End token. An offset of -1 wraps round in unsigned
    // arithmetic to the previous token, which needs a position of at least 1.
    const std::size_t at = std::min(pos_ + std::size_t(ahead), tokens_.size() - 1);
    return tokens_[at];
  }
  bool IsWord(const char* word, int ahead = 0) const {
    const TToken& t = Peek(ahead);
    return t.Kind == TTok::Word &&
           t.Value.compare(QLatin1StringView(word), Qt::CaseInsensitive) == 0;
  }
  bool IsSymbol(const QString& symbol) const {
    return Peek().Kind == TTok::Symbol && Peek().Value == symbol;
  }
  bool TakeWord(const char* word) {
    if (!IsWord(word)) return false;
    ++pos_;
    Emit(QString::fromLatin1(word));
    return true;
  }
  bool TakeSymbol(const QString& symbol) {
    if (!IsSymbol(symbol)) return false;
    ++pos_;
    Emit(symbol);
    return true;
  }
  bool Expect(const QString& symbol) {
    if (IsSymbol(symbol)) {
      ++pos_;
      return true;
    }
    return Refuse(QStringLiteral("\"") + symbol + QStringLiteral("\" expected"));
  }
  bool AtEnd() { return Peek().Kind == TTok::End || Refuse(QStringLiteral("unexpected text")); }
  bool Refuse(const QString& why) {
    // The first reason is kept, since it lies closest to the offending token.
    if (refusal_.isEmpty()) refusal_ = why;
    return false;
  }
  void Emit(const QString& piece) { pieces_.append(piece); }
  void Bind(const QString& value) {
    // The number is the count of values bound so far, so names are unique within the fragment and
    // follow the order of the parameters.
    const QString name = u':' + prefix_ + QString::number(params_.size());
    params_.append({name, value});
    Emit(name);
  }

  // OR joins And groups and AND joins Not terms, which matches SQL precedence, so the rewritten
  // text needs no added parentheses. Depth grows only through NOT and parentheses; long flat
  // chains run in the loops.
  bool Or(int depth) {
    if (depth > kMaxDepth) return Refuse(QStringLiteral("too deeply nested"));
    do {
      if (!And(depth)) return false;
    } while (TakeWord("OR"));
    return true;
  }
  bool And(int depth) {
    do {
      if (!Not(depth)) return false;
    } while (TakeWord("AND"));
    return true;
  }
  bool Not(int depth) {
    if (depth > kMaxDepth) return Refuse(QStringLiteral("too deeply nested"));
    // Each NOT costs one level of recursion, so a long row of them meets the depth limit too.
    if (TakeWord("NOT")) return Not(depth + 1);
    // A parenthesis here opens a condition, not a value: "(Amount) = 1" is refused because Amount
    // alone has no comparison.
    if (TakeSymbol(QStringLiteral("("))) {
      if (!Or(depth + 1)) return false;
      if (!Expect(QStringLiteral(")"))) return false;
      Emit(QStringLiteral(")"));
      return true;
    }
    return Predicate();
  }

  bool Predicate() {
    if (!Operand()) return false;
    if (TakeWord("IS")) {
      TakeWord("NOT");
      return TakeWord("NULL") || Refuse(QStringLiteral("NULL expected after IS"));
    }
    // TakeSymbol compares the whole token, so "<" cannot match the start of "<=" and the order of
    // this list does not matter.
    for (const char* op : {"=", "<>", "<", ">", "<=", ">="})
      if (TakeSymbol(QString::fromLatin1(op))) return Operand();
    // NOT is consumed only when LIKE, IN or BETWEEN follows it; otherwise the refusal below speaks
    // of a missing comparison.
    const bool negated =
        IsWord("NOT") && (IsWord("LIKE", 1) || IsWord("IN", 1) || IsWord("BETWEEN", 1));
    if (negated) TakeWord("NOT");
    if (TakeWord("LIKE")) return Operand();
    if (TakeWord("IN")) return InList();
    if (TakeWord("BETWEEN"))
      return Operand() && (TakeWord("AND") || Refuse(QStringLiteral("AND expected"))) && Operand();
    return Refuse(QStringLiteral("comparison expected"));
  }

  bool InList() {
    if (!TakeSymbol(QStringLiteral("("))) return Refuse(QStringLiteral("\"(\" expected"));
    do {
      // At least one value is needed: for "IN ()" the operand meets ")" and is refused.
      if (!Operand()) return false;
    } while (TakeSymbol(QStringLiteral(",")));
    if (!Expect(QStringLiteral(")"))) return false;
    Emit(QStringLiteral(")"));
    return true;
  }

  // A literal (bound), NULL or a column; a sign only before a number.
  bool Operand() {
    const TToken& t = Peek();
    if (t.Kind == TTok::Text || t.Kind == TTok::Number) {
      ++pos_;
      // Numbers are bound as their text as well, so no literal reaches the SQL string.
      Bind(t.Value);
      return NotGlued();
    }
    // The sign and the number become one value, so "- 5" is bound as "-5". A sign before anything
    // else falls through to Column and is refused.
    if (t.Kind == TTok::Symbol && t.Value == u'-' && Peek(1).Kind == TTok::Number) {
      pos_ += 2;
      Bind(u'-' + Peek(-1).Value);
      return NotGlued();
    }
    if (IsWord("NULL")) return TakeWord("NULL");
    // Aggregates are operands only in an AggregateCondition; elsewhere Column refuses them as
    // functions.
    if (aggregates_ && IsAggregate()) return Aggregate();
    return Column();
  }

  bool IsAggregate() const {
    // The parenthesis decides, so a column that happens to be named Count can still be used as a
    // column.
    if (Peek(1).Kind != TTok::Symbol || Peek(1).Value != u'(') return false;
    for (const char* name : {"COUNT", "SUM", "MIN", "MAX", "AVG"})
      if (IsWord(name)) return true;
    return false;
  }
  // No blank between the name and "(": MySQL reads "COUNT (" as something else.
  bool Aggregate() {
    const QString name = Peek().Value.toUpper();
    // Steps over the name and the parenthesis that IsAggregate has already seen; calling this
    // without that test would skip unchecked tokens.
    pos_ += 2;
    Emit(name + u'(');
    // The star is accepted for COUNT alone; "SUM(*)" goes on to Column and is refused.
    if (name == u"COUNT" && IsSymbol(QStringLiteral("*"))) {
      TakeSymbol(QStringLiteral("*"));
    } else {
      TakeWord("DISTINCT");
      if (!Column()) return false;
    }
    if (!Expect(QStringLiteral(")"))) return false;
    Emit(QStringLiteral(")"));
    return true;
  }
  bool IsListWord() const { return IsWord("AS") || IsWord("ASC") || IsWord("DESC"); }
  // A name of letters, digits and "_" only, written back-quoted.
  bool Alias() {
    const TToken& t = Peek();
    bool plain = (t.Kind == TTok::Word || t.Kind == TTok::Column) && !t.Value.isEmpty();
    // A back-quoted alias can hold any character, so each one is tested. With no back-quote
    // possible in it, the name can be written without doubling; "$" passes as well.
    for (QChar c : t.Value) plain = plain && IsNamePart(c);
    if (!plain) return Refuse(QStringLiteral("alias expected"));
    ++pos_;
    Emit(u'`' + t.Value + u'`');
    return true;
  }

  // "1abc" or "'a''b'c": a value must not run straight into a name.
  bool NotGlued() {
    // Only a keyword may come next as a word: "Amount = 1 OR ..." goes on, "Amount = 1abc" is
    // refused.
    return Peek().Kind != TTok::Word || IsKeyword(Peek()) ||
           Refuse(QStringLiteral("value followed by a name"));
  }
  static bool IsKeyword(const TToken& t) {
    for (const char* word : {"AND", "OR", "NOT", "LIKE", "IN", "BETWEEN", "IS"})
      if (t.Value.compare(QLatin1StringView(word), Qt::CaseInsensitive) == 0) return true;
    return false;
  }

  bool Column() {
    const TToken& t = Peek();
    if (t.Kind != TTok::Word && t.Kind != TTok::Column)
      return Refuse(QStringLiteral("column expected"));
    // This comes before the column lookup, so even a listed name followed by "(" is refused as a
    // function.
    if (Peek(1).Kind == TTok::Symbol && Peek(1).Value == u'(')
      return Refuse(QStringLiteral("function \"") + t.Value + QStringLiteral("\" not allowed"));
    for (const QString& column : columns_)
      if (column.compare(t.Value, Qt::CaseInsensitive) == 0) {
        ++pos_;
        // The listed spelling is written, not the script's: AMOUNT becomes `Amount` when the table
        // says Amount. A back-quote inside the listed name is doubled so that it cannot end the
        // quoting.
        Emit(u'`' + QString(column).replace(u'`', QStringLiteral("``")) + u'`');
        return true;
      }
    return Refuse(QStringLiteral("unknown column \"") + t.Value + u'"');
  }

  std::vector<TToken> tokens_;
  // A reference to the caller's list, which has to live as long as the checker; within
  // ParseSqlFragment it does.
  const QStringList& columns_;
  QString prefix_;
  std::size_t pos_ = 0;
  bool aggregates_ = false;
  QStringList pieces_;
  TQueryParams params_;
  QString refusal_;
};

bool Check(TChecker& checker, TSqlFragmentKind kind) {
  switch (kind) {
    case TSqlFragmentKind::Condition:
      return checker.Condition();
    case TSqlFragmentKind::Assignments:
      return checker.Assignments();
    case TSqlFragmentKind::SelectList:
      return checker.SelectList();
    case TSqlFragmentKind::ColumnList:
      return checker.ColumnList();
    case TSqlFragmentKind::OrderList:
      return checker.OrderList();
    case TSqlFragmentKind::AggregateCondition:
      return checker.Condition(true);
  }
  return false;
}

}  // namespace

std::optional<TSqlFragment> ParseSqlFragment(const QString& Text, TSqlFragmentKind Kind,
                                             const QStringList& Columns, const QString& Prefix,
                                             QString* Refusal) {
  std::vector<TToken> tokens;
  QString why;
  TTokeniser tokeniser(Text);
  if (!tokeniser.Run(tokens, why)) {
    if (Refusal) *Refusal = why;
    return std::nullopt;
  }
  // The End token alone means the text was empty or blank. It is refused here under its own
  // reason.
  if (tokens.size() == 1) {
    if (Refusal) *Refusal = QStringLiteral("empty");
    return std::nullopt;
  }
  TChecker checker(std::move(tokens), Columns, Prefix);
  const bool ok = Check(checker, Kind);
  if (!ok) {
    if (Refusal) *Refusal = checker.Refusal();
    return std::nullopt;
  }
  return checker.Result();
}

}  // namespace zr::builtins
