// Random script generator: a small grammar walked with a seeded engine.
#include "tests/script/interpreter/ScriptGenerator.h"

#include <QStringList>
#include <iterator>
#include <random>

namespace zr::interp::test {
namespace {

constexpr int kMaxDepth = 3;

// A call and the kind of its answer (0 INTEGER, 1 DOUBLE, 2 STRING); %I, %D and %S stand for
// arguments of those types. Each family has calls without effects outside the run, and where it
// keeps named objects, calls that make and read them. A call whose answer outgrows its argument
// reads a few letters of it, or a text given its answer in a loop would grow pass after pass.
struct TCallTemplate {
  const char* text;
  int kind;
};

const TCallTemplate kCalls[] = {
    {"LEFTSTR(%S, %I)", 2},
    {"RIGHTSTR(%S, %I)", 2},
    {"UPPERCASE(%S)", 2},
    {"LOWERCASE(%S)", 2},
    {"TRIM(%S)", 2},
    {"LENGTH(%S)", 0},
    {"STRTOINT(%S)", 0},
    {"INTTOSTR(%I)", 2},
    {"POS(%S, %S)", 0},
    {"COPY(%S, %I, %I)", 2},
    {"STRINGREPLACE(LEFTSTR(%S, 6), %S, LEFTSTR(%S, 6))", 2},
    {"QUOTEDSTR(LEFTSTR(%S, 6))", 2},
    {"FLOATTOSTR(%D)", 2},
    {"STRTOFLOAT(%S)", 1},
    {"ABS(%I)", 0},
    {"SQRT(%D)", 1},
    {"ROUND(%D)", 0},
    {"PRED(%I)", 0},
    {"GETIDDATETIME()", 0},
    {"GETTICKCOUNT()", 0},
    {"NOWDATE()", 2},
    {"ENDOFAMONTH(%I, %I)", 2},
    {"ENCODEBASE64(LEFTSTR(%S, 6))", 2},
    {"URLENCODE(LEFTSTR(%S, 6))", 2},
    {"GETMD5STRING(%S)", 2},
    {"HTMLENCODE(LEFTSTR(%S, 6))", 2},
    {"ARRAYITEMADD('A1', %S)", 2},
    {"ARRAYITEMSCOUNT('A1')", 0},
    {"ARRAYGETVALUE('A1', %I)", 2},
    {"ARRAYITEMSCLEAR('A1')", 2},
    {"JSONARRAYITEMSCOUNT(%S)", 0},
    {"JSONVALUE('{\"a\":\"x\",\"b\":2}', %S)", 2},
    {"XMLNODECOUNT(%S)", 0},
    {"GETXMLTAGVALUE('<a><b>1</b></a>', %S, '')", 2},
    {"CSVCOLUMROWDATA('F1', %I, %I)", 2},
    {"WRITELOGS(%S)", 2},
    {"SYSTEMPLATFORMNAME()", 2},
    {"DATABASEINTRANSACTION()", 2},
    {"EXTRACTFILEEXT(%S)", 2},
    {"EXTRACTFILENAME(%S)", 2},
    {"WEBSOCKETCLIENTDISCONNECT(%S)", 2},
    {"INLINETERMINALLINK(%S, %S)", 2},
    {"MENUITEMCLEAR('M1')", 2},
};

class TGenerator final {
 public:
  TGenerator(std::uint32_t seed, bool calls) : random_(seed), calls_(calls) {}

  QString Script() {
    QStringList lines{QStringLiteral("VAR I0, I1, I2 : INTEGER;"),
                      QStringLiteral("VAR D0, D1 : DOUBLE;"),
                      QStringLiteral("VAR S0, S1 : STRING;"), QStringLiteral("VAR B0 : BOOLEAN;"),
                      QStringLiteral("VAR C0, C1, C2, W0, W1, W2 : INTEGER;")};
    const int statements = Pick(1, 6);
    for (int k = 0; k < statements; ++k) lines.append(Statement(0, false));
    return lines.join(QStringLiteral("\r\n"));
  }

 private:
  int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int percent) { return Pick(1, 100) <= percent; }
  template <int N>
  QString OneOf(const char* const (&texts)[N]) {
    return QString::fromUtf8(texts[Pick(0, N - 1)]);
  }

  QString IntOperand() {
    if (CallHere()) return CallOf(0);
    if (calls_ && Chance(10)) return QStringLiteral("CI0");
    if (Chance(50)) return OneOf({"I0", "I1", "I2", "C0", "C1"});
    if (Chance(3)) return QStringLiteral("4611686018427387904");  // overflows when doubled
    return QString::number(Pick(0, 20));
  }
  QString DoubleOperand() {
    if (CallHere()) return CallOf(1);
    if (calls_ && Chance(10)) return QStringLiteral("CD0");
    if (Chance(50)) return OneOf({"D0", "D1"});
    // A comma in the text of a script cuts the number (the regional separator varies per seed).
    return QString::number(Pick(0, 9)) + (Chance(3) ? u',' : u'.') + QString::number(Pick(0, 99));
  }
  QString Quoted() { return OneOf({"'ab'", "'it''s'", "''", "'x y'", "'Z'", "'a;b'"}); }
  QString StringOperand() {
    if (CallHere()) return CallOf(2);
    if (calls_ && Chance(10)) return QStringLiteral("CS0");
    return Chance(50) ? OneOf({"S0", "S1"}) : Quoted();
  }

  // An expression of the type named by kind (0 INTEGER, 1 DOUBLE, 2 STRING).
  QString Expr(int kind) {
    QString text = Operand(kind);
    const int steps = Pick(0, 3);
    for (int k = 0; k < steps; ++k) {
      const bool mixed = Chance(2);  // a wrong-typed operand or operator: an error road
      const int other = mixed ? Pick(0, 2) : kind;
      if (mixed)
        text += u' ' + OneOf({"+", "-", "*", "DIV", "/", "x"}) + u' ';
      else if (kind == 0)
        text += u' ' + OneOf({"+", "-", "*", "DIV", "+", "x"}) + u' ';
      else if (kind == 1)
        text += u' ' + OneOf({"+", "-", "*", "/", "x"}) + u' ';
      else
        text += QStringLiteral(" + ");
      // Texts grow by constants only, or loops would double them pass after pass.
      text += Chance(4)    ? QStringLiteral("0")
              : other == 2 ? Quoted()
              : Chance(15) ? Group(other)
                           : Operand(other);
    }
    return text;
  }
  // A parenthesised group after an operator, now and then of mixed types or nested.
  QString Group(int kind) {
    const int other = Chance(5) ? Pick(0, 1) : kind;
    const QString inner = Chance(10) ? Group(kind) : Operand(kind);
    return u'(' + Operand(kind) + u' ' + OneOf({"+", "-", "*", "x"}) + u' ' +
           (other == kind ? inner : Operand(other)) + u')';
  }
  QString Operand(int kind) {
    return kind == 0 ? IntOperand() : kind == 1 ? DoubleOperand() : StringOperand();
  }

  QString Comparison() {
    if (Chance(6)) return Alone();
    const int kind = Pick(0, 2);
    const int right = Chance(2) ? Pick(0, 2) : kind;  // a text against a number: an error road
    if (Chance(10)) return QStringLiteral("B0 ") + OneOf({"=", "<>"}) + QStringLiteral(" B0");
    return LeftSide(kind) + u' ' + OneOf({"=", "<>", "<", ">", "<=", ">="}) + u' ' + Expr(right);
  }
  // An operand standing alone as a condition: a BOOLEAN's value, false for any other type.
  QString Alone() {
    if (Chance(70)) return calls_ && Chance(50) ? QStringLiteral("CB0") : QStringLiteral("B0");
    return Operand(Pick(0, 2));
  }
  // A comparison's left side: an operand, or arithmetic, now and then opened by a parenthesis.
  QString LeftSide(int kind) {
    if (Chance(70)) return Operand(kind);
    QString text = Expr(kind);
    if (Chance(30))
      text = u'(' + text + (kind == 2 ? QStringLiteral(") + ") : QStringLiteral(") * ")) +
             Operand(kind);
    return text;
  }
  // An IF's condition, with or without parentheses around it and around its comparisons.
  QString Condition() {
    QString text = Chance(50) ? u'(' + Comparison() + u')' : Comparison();
    if (Chance(30))
      text += u' ' + OneOf({"AND", "OR", "XOR"}) + u' ' +
              (Chance(50) ? u'(' + Comparison() + u')' : Comparison());
    return Chance(50) ? u'(' + text + u')' : text;
  }

  // Now and then a call where an operand stands: inside expressions, conditions and arguments
  // (nested calls); a FOR's bounds take their own (StartCall, StopCall).
  bool CallHere() { return calls_ && nesting_ < 2 && Chance(8); }
  QString CallOf(int kind) {
    std::vector<const TCallTemplate*> fitting;
    for (const TCallTemplate& call : kCalls)
      if (call.kind == kind) fitting.push_back(&call);
    ++nesting_;
    QString text = Call(*fitting[std::size_t(Pick(0, int(fitting.size()) - 1))]);
    --nesting_;
    // A call of no arguments may stand without its parentheses.
    if (text.endsWith(QStringLiteral("()")) && Chance(30)) text.chop(2);
    return text;
  }

  // Arguments of the template's types; now and then one of another type or one too many.
  QString Call(const TCallTemplate& call) {
    QString text = QString::fromUtf8(call.text);
    for (int at = int(text.indexOf(u'%')); at >= 0; at = int(text.indexOf(u'%', at))) {
      const QChar type = text.at(at + 1);
      int kind = type == u'I' ? 0 : type == u'D' ? 1 : 2;
      if (Chance(3)) kind = Pick(0, 2);
      const QString argument = ArgumentGroup(Expr(kind), kind);
      text.replace(at, 2, argument);
      at += int(argument.size());
    }
    if (Chance(2))
      text.insert(text.size() - 1, text.endsWith(QStringLiteral("()")) ? QStringLiteral("1")
                                                                       : QStringLiteral(", 1"));
    return text;
  }

  // Now and then an argument in parentheses, once or twice, or a group opening it with more
  // after it, which the argument's walk leaves unread.
  QString ArgumentGroup(const QString& argument, int kind) {
    if (!Chance(8)) return argument;
    if (Chance(15))
      return u'(' + argument + (kind == 2 ? QStringLiteral(") + 'q'") : QStringLiteral(") + 1"));
    return Chance(25) ? QStringLiteral("((") + argument + QStringLiteral("))")
                      : u'(' + argument + u')';
  }

  QString CallAssignment() {
    static const char* const kTargets[][2] = {{"I0", "I1"}, {"D0", "D1"}, {"S0", "S1"}};
    const TCallTemplate& call = kCalls[Pick(0, int(std::size(kCalls)) - 1)];
    // Now and then an answer of another type than the variable's.
    const int kind = Chance(4) ? Pick(0, 2) : call.kind;
    return QString::fromUtf8(kTargets[kind][Pick(0, 1)]) + QStringLiteral(" := ") + Call(call) +
           u';';
  }

  QString Assignment() {
    if (calls_ && Chance(35)) return CallAssignment();
    static const char* const kTargets[] = {"I0", "I1", "I2", "D0", "D1", "S0", "S1", "B0"};
    const int target = Pick(0, 7);
    const QString name = QString::fromUtf8(kTargets[target]);
    if (target == 7)
      return name + (calls_ && Chance(50) ? QStringLiteral(" := CB0;") : QStringLiteral(" := B0;"));
    int kind = target < 3 ? 0 : target < 5 ? 1 : 2;
    if (Chance(2)) kind = Pick(0, 2);                       // a value of another type
    if (target >= 3 && target < 5 && Chance(30)) kind = 0;  // an INTEGER widened to DOUBLE
    if (Chance(5)) return name + QStringLiteral(" := ") + Expr(kind) + Choice(kind) + u';';
    return name + QStringLiteral(" := ") + Expr(kind) + u';';
  }

  // "IF condition THEN (value) ELSE (value)" as a group after an operator; the reference road
  // cuts the statement after its ELSE part.
  QString Choice(int kind) {
    const int other = Chance(5) ? Pick(0, 2) : kind;
    return (kind == 2 ? QStringLiteral(" + (IF ")
                      : u' ' + OneOf({"+", "-", "*"}) + QStringLiteral(" (IF ")) +
           Condition() + QStringLiteral(" THEN (") + Expr(kind) + QStringLiteral(") ELSE (") +
           Expr(other) + QStringLiteral("))") + (Chance(10) ? QStringLiteral(" * 2") : QString());
  }

  QString Statements(int depth, bool inLoop) {
    // A declaration inside a block: made once when the code is bound, a second one of a name
    // keeps the first type.
    QString text = Chance(5) ? OneOf({"VAR L0 : INTEGER; ", "VAR L0, L1 : STRING; ",
                                      "VAR I0 : STRING; ", "VAR D1 : DOUBLE; "})
                             : QString();
    const int statements = Pick(1, 3);
    for (int k = 0; k < statements; ++k) text += Statement(depth + 1, inLoop) + u' ';
    return text;
  }
  QString Block(int depth, bool inLoop) { return u'(' + Statements(depth, inLoop) + u')'; }

  QString Statement(int depth, bool inLoop) {
    const int roll = depth >= kMaxDepth ? Pick(0, 3) : Pick(0, 9);
    if (roll <= 3) return Assignment();
    if (roll == 4 && inLoop)
      return Chance(10)   ? QStringLiteral("EXIT;")
             : Chance(50) ? QStringLiteral("BREAK;")
                          : QStringLiteral("CONTINUE;");
    if (roll == 4) return Chance(20) ? QStringLiteral("EXIT;") : Assignment();
    if (roll <= 6) return If(depth, inLoop);
    if (roll <= 8) return For(depth);
    return While(depth);
  }

  QString If(int depth, bool inLoop) {
    QString text = QStringLiteral("IF ") + Condition() + QStringLiteral(" THEN ");
    if (Chance(25)) return text + Assignment();
    // A THEN part without parentheses ends at an ELSE, whose part the reference road never runs;
    // the tokeniser takes one ":=" at most in the two parts.
    if (Chance(10)) {
      QString assignment = Assignment();
      assignment.chop(1);
      const QString jump = Jump(inLoop);
      return text +
             (Chance(50) ? assignment + QStringLiteral(" ELSE ") + jump
                         : jump + QStringLiteral(" ELSE ") + assignment) +
             u';';
    }
    text += Block(depth, inLoop);
    if (Chance(40)) text += QStringLiteral(" ELSE ") + Block(depth, inLoop);
    return text + u';';
  }

  // BREAK, CONTINUE or EXIT without its ";".
  QString Jump(bool inLoop) {
    if (!inLoop || Chance(20)) return QStringLiteral("EXIT");
    return Chance(50) ? QStringLiteral("BREAK") : QStringLiteral("CONTINUE");
  }

  QString For(int depth) {
    const QString counter = QStringLiteral("C") + QString::number(depth % 3);
    QString text = QStringLiteral("FOR ") + counter + QStringLiteral(" := ") +
                   (CallBound()    ? StartCall()
                    : GroupBound() ? StartGroup()
                                   : QString::number(Pick(0, 3))) +
                   (Chance(30) ? " DOWNTO " : " TO ") +
                   (CallBound()    ? StopCall()
                    : GroupBound() ? StopGroup()
                    : Chance(20)   ? QStringLiteral("W0 + 1")
                                   : QString::number(Pick(0, 4))) +
                   QStringLiteral(" DO ");
    if (Chance(20)) return text + Assignment();
    return text + Block(depth, true) + u';';
  }

  // Calls in a FOR's bounds, whose answers stay small so that every loop stays short; some read
  // the counters, the loop's own among them, some end with a parenthesis, some fail.
  bool CallBound() { return calls_ && Chance(10); }
  QString StartCall() {
    return OneOf({"LENGTH(LEFTSTR(S1, 2)) - 1", "ABS(C0 - 1) + 0", "PRED(C2)", "GETTICKCOUNT DIV 0",
                  "LENGTH(ARRAYITEMADD('A1', 'f')) + C1"});
  }
  QString StopCall() {
    return OneOf({"LENGTH(LEFTSTR(S0, 3)) + 0", "ABS(C0 - 2)", "PRED(C1) + 1",
                  "LENGTH(LEFTSTR(S1, 27)) DIV 9", "LENGTH(CS0) + 1", "1 + LENGTH(INTTOSTR(C0))",
                  "LEFTSTR(S0, 1) + 1"});
  }

  // Groups in a FOR's bounds, small as the calls' answers there; some read the counters, some
  // mix types, some open the bound or hold calls.
  bool GroupBound() { return Chance(10); }
  QString StartGroup() {
    if (calls_ && Chance(30))
      return OneOf({"1 + (LENGTH(LEFTSTR(S1, 2)) - 1)", "(PRED(C1) + 1) * 1"});
    return OneOf({"1 + (C0 - 1)", "2 * (C1 DIV 3)", "(C2 + 1)", "0 + (1 + 0.5)"});
  }
  QString StopGroup() {
    if (calls_ && Chance(30))
      return OneOf({"C0 + (LENGTH(LEFTSTR(S0, 3)) - 1)", "2 * (1 + ABS(C1 - 1)) DIV 2"});
    return OneOf(
        {"W0 + (2 - 1)", "2 * (C1 + 1) - C1", "(C0 + 2)", "1 + (C2 x 'a')", "1 + (C0 - (C1 - 1))"});
  }

  // A guard counter of its own bounds every WHILE.
  QString While(int depth) {
    const QString guard = QStringLiteral("W") + QString::number(depth % 3);
    const QString bound = QString::number(Pick(0, 4));
    QString condition = Chance(50)
                            ? QStringLiteral("(") + guard + " < " + bound + u')'
                            : QStringLiteral("((") + guard + " < " + bound +
                                  QStringLiteral(") AND (") + Comparison() + QStringLiteral("))");
    return guard + QStringLiteral(" := 0; WHILE ") + condition + QStringLiteral(" DO (") + guard +
           QStringLiteral(" := ") + guard + QStringLiteral(" + 1; ") + Statements(depth, true) +
           QStringLiteral(");");
  }

  std::mt19937 random_;
  const bool calls_;
  int nesting_ = 0;
};

}  // namespace

QString GenerateScript(std::uint32_t seed) {
  return TGenerator(seed, false).Script();
}

QString GenerateScriptWithCalls(std::uint32_t seed) {
  return TGenerator(seed, true).Script();
}

}  // namespace zr::interp::test
