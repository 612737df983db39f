// Random script generator: a small grammar walked with a seeded engine.
#include "tests/script/interpreter/ScriptGenerator.h"

#include <QStringList>
#include <random>

namespace zr::interp::test {
namespace {

constexpr int kMaxDepth = 3;

class TGenerator final {
 public:
  explicit TGenerator(std::uint32_t seed) : random_(seed) {}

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
    if (Chance(50)) return OneOf({"I0", "I1", "I2", "C0", "C1"});
    if (Chance(3)) return QStringLiteral("4611686018427387904");  // overflows when doubled
    return QString::number(Pick(0, 20));
  }
  QString DoubleOperand() {
    if (Chance(50)) return OneOf({"D0", "D1"});
    // A comma in the text of a script cuts the number (the regional separator varies per seed).
    return QString::number(Pick(0, 9)) + (Chance(3) ? u',' : u'.') + QString::number(Pick(0, 99));
  }
  QString Quoted() { return OneOf({"'ab'", "'it''s'", "''", "'x y'", "'Z'", "'a;b'"}); }
  QString StringOperand() { return Chance(50) ? OneOf({"S0", "S1"}) : Quoted(); }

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
      text += Chance(4) ? QStringLiteral("0") : other == 2 ? Quoted() : Operand(other);
    }
    return text;
  }
  QString Operand(int kind) {
    return kind == 0 ? IntOperand() : kind == 1 ? DoubleOperand() : StringOperand();
  }

  QString Comparison() {
    const int kind = Pick(0, 2);
    const int right = Chance(2) ? Pick(0, 2) : kind;  // a text against a number: an error road
    if (Chance(10)) return QStringLiteral("B0 ") + OneOf({"=", "<>"}) + QStringLiteral(" B0");
    return Operand(kind) + u' ' + OneOf({"=", "<>", "<", ">", "<=", ">="}) + u' ' + Expr(right);
  }
  QString Condition() {
    QString text = Chance(50) ? u'(' + Comparison() + u')' : Comparison();
    if (Chance(30))
      text += u' ' + OneOf({"AND", "OR", "XOR"}) + QStringLiteral(" (") + Comparison() + u')';
    return u'(' + text + u')';
  }

  QString Assignment() {
    static const char* const kTargets[] = {"I0", "I1", "I2", "D0", "D1", "S0", "S1", "B0"};
    const int target = Pick(0, 7);
    const QString name = QString::fromUtf8(kTargets[target]);
    if (target == 7) return name + QStringLiteral(" := B0;");
    int kind = target < 3 ? 0 : target < 5 ? 1 : 2;
    if (Chance(2)) kind = Pick(0, 2);                       // a value of another type
    if (target >= 3 && target < 5 && Chance(30)) kind = 0;  // an INTEGER widened to DOUBLE
    return name + QStringLiteral(" := ") + Expr(kind) + u';';
  }

  QString Statements(int depth, bool inLoop) {
    QString text;
    const int statements = Pick(1, 3);
    for (int k = 0; k < statements; ++k) text += Statement(depth + 1, inLoop) + u' ';
    return text;
  }
  QString Block(int depth, bool inLoop) { return u'(' + Statements(depth, inLoop) + u')'; }

  QString Statement(int depth, bool inLoop) {
    const int roll = depth >= kMaxDepth ? Pick(0, 3) : Pick(0, 9);
    if (roll <= 3) return Assignment();
    if (roll == 4 && inLoop)
      return Chance(50) ? QStringLiteral("BREAK;") : QStringLiteral("CONTINUE;");
    if (roll == 4) return Chance(20) ? QStringLiteral("EXIT;") : Assignment();
    if (roll <= 6) return If(depth, inLoop);
    if (roll <= 8) return For(depth);
    return While(depth);
  }

  QString If(int depth, bool inLoop) {
    QString text = QStringLiteral("IF ") + Condition() + QStringLiteral(" THEN ");
    if (Chance(25)) return text + Assignment();
    text += Block(depth, inLoop);
    if (Chance(40)) text += QStringLiteral(" ELSE ") + Block(depth, inLoop);
    return text + u';';
  }

  QString For(int depth) {
    const QString counter = QStringLiteral("C") + QString::number(depth % 3);
    QString text = QStringLiteral("FOR ") + counter + QStringLiteral(" := ") +
                   QString::number(Pick(0, 3)) + (Chance(30) ? " DOWNTO " : " TO ") +
                   (Chance(20) ? QStringLiteral("W0 + 1") : QString::number(Pick(0, 4))) +
                   QStringLiteral(" DO ");
    if (Chance(20)) return text + Assignment();
    return text + Block(depth, true) + u';';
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
};

}  // namespace

QString GenerateScript(std::uint32_t seed) {
  return TGenerator(seed).Script();
}

}  // namespace zr::interp::test
