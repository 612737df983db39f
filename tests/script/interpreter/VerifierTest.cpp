// The syntax check and the statement-structure walks: parentheses, THEN, ELSE, IF ends, skip
// marks, sub-code write-back and the debug view.
#include <gtest/gtest.h>

#include "CompilerFixture.h"
#include "script/interpreter/ElementTags.h"
#include "script/interpreter/MonitorView.h"

namespace zr::interp {
namespace {

// Scripts are tokenised into the compiler's main code, and the syntax check or a statement walk is
// then run on it by element index. The walks answer with positions such as 6 for a THEN, leave
// Jump marks that Jumped() reads back, and write Error texts into the elements. Code() and
// Joined() both return Main(), so a later call in the same test replaces the elements an earlier
// reference showed. The last tests follow a copied statement back into the main code, the routing
// of debug messages, and the monitor listing.
class VerifierTest : public ::testing::Test, protected test::CompilerFixture {
 protected:
  // Tokenises into the main code; the structure methods then work on it.
  TiCodeSource& Code(const char* script) {
    // One compiler serves several scripts in a test. While this flag is set the walks return 0
    // without looking, so a stop must not carry over into the next script.
    compiler->Aborted = false;
    // EXPECT rather than ASSERT, because gtest's ASSERT macros need a void function. A script that
    // fails to tokenise is reported, but the test runs on.
    EXPECT_TRUE(compiler->NormaliserExpression(QString::fromUtf8(script)).ResultBoolean1);
    return Main();
  }
  // The pieces tokenised one after the other into one code: an IF with an assignment in each
  // branch is written with a ";" inside them, the tokeniser allowing one ":=" per statement.
  TiCodeSource& Joined(std::initializer_list<const char*> pieces) {
    // Collects copies, since the next Code() call replaces the elements of the main code.
    std::vector<TiExpressionRecord> all;
    for (const char* piece : pieces)
      for (TiExpressionRecord& e : Code(piece).Expression) {
        // Each piece is numbered from 0, so the index is moved on by what is already collected.
        // With 12 elements in the first piece, an ELSE that opens the second goes from 0 to 12.
        // The index must equal the position in the joined code.
        e.Index = int(all.size());
        all.push_back(e);
      }
    // Puts the joined elements where the walks and Jumped() look for them, in place of the last
    // piece.
    Main().Expression = std::move(all);
    return Main();
  }
  // Lists the Index of the marked elements in code order, so a comparison shows both missing and
  // surplus marks.
  std::vector<int> Jumped() {
    std::vector<int> jumped;
    for (const TiExpressionRecord& e : Main().Expression)
      if (e.Jump) jumped.push_back(e.Index);
    return jumped;
  }
};

// One script with its expected verdict. An element of -1 equals no Index, so a passing script must
// leave no error on its elements.
struct VerifyCase {
  const char* script;
  const char* error;  // empty: passes
  int element;        // the element that carries the error
};

// The element numbers count from 0 over the tokens. In "A := (-1);" they are A 0, := 1, ( 2 and
// the minus 3, so the sign is refused after a parenthesis although it passes after := and =. In "A
// := F();" the closing parenthesis, 4, carries the error, while in "A := (B)(C);" it is the second
// opening one, 5. Unbalanced parentheses are reported on element 0, wherever the odd one stands.
TEST_F(VerifierTest, VerifierTable) {
  const VerifyCase cases[] = {
      {"A := -1;", "", -1},
      {"IF A = -1 THEN B := 2;", "", -1},
      {"IF (A = 1) THEN (B := 2;) ELSE (B := 3;);", "", -1},
      {"A := G('(');", "", -1},  // a quoted parenthesis is a string, not a parenthesis
      {"A := (-1);", "Verifier l'agencement des opérateurs", 3},
      {"A := B - - C;", "Verifier l'agencement des opérateurs", 4},
      {"A := B + * C;", "Verifier l'agencement des opérateurs", 4},
      {"A := F();", "Verifier l'agencement des Parentheses", 4},
      {"A := (B)(C);", "Verifier l'agencement des Parentheses", 5},
      {"(1 + 2", "Verifier les parenthèses de l'expression0", 0},
      {"A := (1 + 2));", "Verifier les parenthèses de l'expression0", 0},
      {"+ A;", "Wrong initialization", 0},
      {"A := B +", "Incomplete Formula", 3},
      {"IF A = 1 THEN", "Incomplete Formula", 4},
      {"A B := 1;", "Verifier les agencements des Variables4", 1},
  };
  for (const VerifyCase& c : cases) {
    SCOPED_TRACE(c.script);
    TiCodeSource& code = Code(c.script);
    const TAllResultTypeExtended result = compiler->VerifierExpression(code);
    // The messages hold accented letters, so the literals are read as UTF-8. An empty text becomes
    // an empty QString, which also compares equal to the null one used in the loop below.
    const QString error = QString::fromUtf8(c.error);
    EXPECT_EQ(result.ResultBoolean1, error.isEmpty());
    EXPECT_EQ(result.Errors, error);
    // Checked for passing and failing scripts alike: the verdict does not change this text.
    EXPECT_EQ(result.ResultString, QStringLiteral("Entry"));
    // Looks at the whole code, so an error on the wrong element, or on a second one, fails too.
    for (const TiExpressionRecord& e : code.Expression)
      EXPECT_EQ(e.Error, e.Index == c.element ? error : QString()) << e.Index;
  }
}

// With parentheses around both branches the IF ends at 17, the closing parenthesis of the ELSE
// part, and not at the semicolon in 18. Skipping the ELSE part marks 13 to 17, which leaves the
// ELSE word at 12 and the semicolon unmarked.
TEST_F(VerifierTest, IfWithParenthesisedPartsAndElse) {
  // 0 IF 1 ( 2 A 3 = 4 1 5 ) 6 THEN 7 ( 8 B 9 := 10 2 11 ) 12 ELSE 13 ( 14 B 15 := 16 3 17 ) 18 ;
  TiCodeSource& code = Joined({"IF (A = 1) THEN (B := 2)", "ELSE (B := 3);"});
  EXPECT_EQ(compiler->GetAlors(0, code, false), 6);
  EXPECT_EQ(compiler->GetSinon(0, code, false), 12);
  EXPECT_EQ(compiler->GetIFInstructionEnd(0, code, false), 17);
  EXPECT_EQ(compiler->GetParentheseFermee(1, code, false), 5);
  // The walks above were called with false as last argument, which must find the positions without
  // marking anything. SkipElseInstructions takes no such argument and does mark.
  EXPECT_TRUE(Jumped().empty());
  EXPECT_EQ(compiler->SkipElseInstructions(0, code), 17);
  EXPECT_EQ(Jumped(), (std::vector<int>{13, 14, 15, 16, 17}));
}

// Without an ELSE the semicolon belongs to the IF: the end is 8, and marking covers 1 to 8. The IF
// word itself stays unmarked, as does the statement for C that follows.
TEST_F(VerifierTest, IfWithoutElseEndsAtItsSemicolon) {
  // 0 IF 1 A 2 = 3 1 4 THEN 5 B 6 := 7 2 8 ;
  TiCodeSource& code = Code("IF A = 1 THEN B := 2; C := 3;");
  EXPECT_EQ(compiler->GetAlors(0, code, false), 4);
  EXPECT_EQ(compiler->GetSinon(0, code, false), -1);
  EXPECT_EQ(compiler->SkipElseInstructions(0, code), -1);
  EXPECT_EQ(compiler->GetIFInstructionEnd(0, code, true), 8);
  EXPECT_EQ(Jumped(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// The ELSE at 9 is found only behind a parenthesised THEN part, so GetSinon answers -1 here. The
// end then falls on the first semicolon, 12, which takes the ELSE branch in with the IF.
TEST_F(VerifierTest, ElseAfterAnUnparenthesisedThenPartIsNotRecognised) {
  // 0 IF 1 A 2 = 3 1 4 THEN 5 B 6 := 7 2 8 ELSE 9 B 10 := 11 3 12 ;
  TiCodeSource& code = Joined({"IF A = 1 THEN B := 2", "ELSE B := 3;"});
  EXPECT_EQ(compiler->GetSinon(0, code, false), -1);
  EXPECT_EQ(compiler->GetIFInstructionEnd(0, code, false), 12);
}

// Here the marks include the closing semicolon, 12, unlike a parenthesised ELSE part, whose marks
// stop at its parenthesis. The statement D at 13 and 14 must stay unmarked.
TEST_F(VerifierTest, ElsePartWithoutParenthesesEndsAtItsSemicolon) {
  // 0 IF 1 ( 2 A 3 ) 4 THEN 5 ( 6 B 7 ) 8 ELSE 9 C 10 := 11 1 12 ; 13 D 14 ;
  TiCodeSource& code = Code("IF (A) THEN (B) ELSE C := 1; D;");
  EXPECT_EQ(compiler->GetIFInstructionEnd(0, code, false), 12);
  EXPECT_EQ(compiler->SkipElseInstructions(0, code), 12);
  EXPECT_EQ(Jumped(), (std::vector<int>{9, 10, 11, 12}));
  // An IF without THEN has no parts at all.
  TiCodeSource& noThen = Code("IF A; B := 1;");
  EXPECT_EQ(compiler->GetSinon(0, noThen, true), -1);
  EXPECT_TRUE(Jumped().empty());
  EXPECT_EQ(compiler->GetIFInstructionEnd(0, noThen, false), -1);
}

// Parentheses are matched by nesting: from 0 the partner is 4, not the first closing one at 3. The
// marks include both ends.
TEST_F(VerifierTest, MatchingParenthesisMarksWhatItWalks) {
  TiCodeSource& code = Code("((A))");
  EXPECT_EQ(compiler->GetParentheseFermee(0, code, true), 4);
  EXPECT_EQ(Jumped(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(compiler->GetNbParentheseOuvertes(code), 2);

  // The only closing parenthesis, at 5, belongs to the inner one at 3. The search from 0 runs out,
  // returns -1 and leaves its message on the element it started from.
  TiCodeSource& open = Code("(A + (B)");
  EXPECT_EQ(compiler->GetParentheseFermee(0, open, false), -1);
  EXPECT_EQ(open.Expression[0].Error, QStringLiteral("Parenthese fermée non trouvée..."));
}

// The semicolon inside 'x;y' is part of a string, so there are three statements and ten elements.
// Marking from 4 runs to the last one, 9.
TEST_F(VerifierTest, StatementCountsMarksAndErrors) {
  TiCodeSource& code = Code("A := 1; B := 'x;y'; C;");
  EXPECT_EQ(compiler->GetNBInstructions(code).ResultInteger, 3);
  compiler->MarkJumpCode(code, true, 4);
  EXPECT_EQ(Jumped(), (std::vector<int>{4, 5, 6, 7, 8, 9}));
  code.Expression[2].Error = QStringLiteral("two");
  code.Expression[5].Error = QStringLiteral("five");
  // Element 5 is marked, so its error is left out. The error that is reported comes with a line
  // break in front.
  EXPECT_EQ(compiler->GetErrors(code), QStringLiteral("\r\ntwo"));

  // A stopped compiler answers 0 and not -1. As 0 is also a valid position, the result alone does
  // not tell a stop from a find.
  compiler->Aborted = true;
  EXPECT_EQ(compiler->GetAlors(0, code, false), 0);
  EXPECT_EQ(compiler->GetParentheseFermee(0, code, false), 0);
  EXPECT_EQ(compiler->GetNbParentheseOuvertes(code), 0);
  EXPECT_EQ(compiler->GetNBInstructions(code).ResultInteger, 0);
}

// The main code has seven elements, and its second statement sits at 4 to 6. The copies keep those
// Index values, so statement[2] must go back to main[6] although its own position is 2.
TEST_F(VerifierTest, SubCodeIsCopiedBackByIndexWithoutItsAddedSemicolon) {
  TiCodeSource& main = Code("X := 1; Y := 2");
  TiCodeSource statement;
  for (std::size_t i = 4; i < main.Expression.size(); ++i)
    statement.Expression.push_back(main.Expression[i]);
  compiler->AddPointVirgule(statement);
  ASSERT_EQ(statement.Expression.size(), 4u);
  EXPECT_EQ(statement.Expression.back().TypeElement, tag::POINTVIRGULE);
  EXPECT_EQ(statement.Expression.back().IndiceVariable, -1);
  // Three kinds of change on three elements: a mark, an error, and an advice on the added
  // semicolon. This shows which of them each of the two write-back methods carries over.
  statement.Expression[0].Jump = true;
  statement.Expression[2].Error = QStringLiteral("bad value");
  statement.Expression[3].Advice = QStringLiteral("noted");

  // Carries the messages back but not the Jump marks. Those reach the main code with
  // AssignSubCodeToMainCode.
  compiler->UpLoadConstructionMessages(statement);
  EXPECT_EQ(main.Expression[6].Error, QStringLiteral("bad value"));
  EXPECT_FALSE(main.Expression[4].Jump);
  compiler->AssignSubCodeToMainCode(statement);
  EXPECT_TRUE(main.Expression[4].Jump);
  EXPECT_EQ(main.Expression[0].Element, "X");  // the added ";" has no place in the main code
  EXPECT_TRUE(main.Expression[0].Advice.isEmpty());
  EXPECT_EQ(main.Expression.size(), 7u);

  // A production interpreter keeps the main code's messages as they are.
  statement.Expression[2].Error = QStringLiteral("other");
  compiler->InProduction = true;
  compiler->UpLoadConstructionMessages(statement);
  EXPECT_EQ(main.Expression[6].Error, QStringLiteral("bad value"));
}

// Debug text needs DEBUG. It then goes to the user, unless an engine type is set or the
// interpreter is in production, where it goes to the station log instead.
TEST_F(VerifierTest, ExceptionReportsGoToTheStationLogOrTheUser) {
  compiler->ReportDebugText(QStringLiteral("silent"));  // DEBUG clear: nothing
  compiler->DEBUG = true;
  compiler->ReportDebugText(QStringLiteral("shown"));
  compiler->StandAloneEngineType = 1;
  compiler->ReportDebugText(QStringLiteral("engine"));
  // Put back to 0 so that InProduction alone must send the next text to the station log.
  compiler->StandAloneEngineType = 0;
  compiler->InProduction = true;
  compiler->ReportDebugText(QStringLiteral("production"));
  compiler->WriteTimingLog(QStringLiteral("untimed"));  // LOGS clear: nothing
  compiler->LOGS = true;
  compiler->WriteTimingLog(QStringLiteral("timed"));
  EXPECT_EQ(messages, QStringList{QStringLiteral("shown")});
  EXPECT_EQ(service.stationMessagesSec, (QStringList{QStringLiteral("engine|Server ipw|"),
                                                     QStringLiteral("production|Server ipw|"),
                                                     QStringLiteral("timed|Server ipw|")}));
}

// Records what the debug view writes. A plain line adds nothing to checked, so an empty checked
// list shows that the variant without check boxes was used.
class FakeMonitor final : public IMonitorView {
 public:
  void Clear() override {
    lines.clear();
    checked.clear();
  }
  void AddLine(const QString& line) override { lines.append(line); }
  void AddCheckedLine(const QString& line, bool check) override {
    lines.append(line);
    checked.append(check);
  }
  QStringList lines;
  QList<bool> checked;
};

TEST_F(VerifierTest, DebugViewListsElementsAndVariables) {
  FakeMonitor elements;
  FakeMonitor variables;
  TiCodeSource& code = Code("VAR N : INTEGER;\r\nN := 5;");
  ASSERT_TRUE(compiler->AssignVariables(code, true).ResultBoolean1);
  compiler->ExpressionReload(code, -1, -1, false);  // no monitors: nothing happens
  compiler->iExpressionMonitor = &elements;
  compiler->iExpressionVarMonitor = &variables;
  code.Expression[0].Jump = true;

  compiler->ExpressionReload(code, -1, -1, false);
  ASSERT_EQ(elements.lines.size(), 8);
  EXPECT_EQ(elements.lines[0],
            QStringLiteral("N  ->  ->  [VARIABLE]-[INTEGER]->[1]->[0]->[0]->[L=0,C=1]"));
  EXPECT_EQ(elements.lines[4],
            QStringLiteral("N  ->0  ->  [VARIABLE]-[INTEGER]->[5]->[0]->[0]->[L=1,C=1]"));
  EXPECT_TRUE(elements.checked.isEmpty());
  EXPECT_EQ(variables.lines, QStringList{QStringLiteral("N  ->  [INTEGER]-[0]")});

  // The monitor still holds the first listing. Getting exactly two lines shows that a reload
  // clears it before writing.
  compiler->ExpressionReload(code, 0, 2, true);
  ASSERT_EQ(elements.lines.size(), 2);
  EXPECT_EQ(elements.lines[0],
            QStringLiteral("VAR  ->VAR  ->  [IDECVAR0]-[]->[0]->[1]->[-1]->[L=0,C=1]"));
  EXPECT_EQ(elements.checked, (QList<bool>{true, false}));
}

}  // namespace
}  // namespace zr::interp
