// The walk over one statement (left to right, one pending operator) and its loops and IF.
#pragma once

#include <QString>

#include "script/interpreter/CodeModel.h"
#include "script/interpreter/ResultRecord.h"

namespace zr::interp {

class TiCompiler;

namespace evaluator {

// How a step leaves the walk.
enum class TStep {
  GoOn,    // mark the element and go on
  End,     // the statement ends: its errors are listed, Indexe set
  Return,  // leave at once (BREAK, CONTINUE, EXIT, abort)
};

class TStatementWalk final {
 public:
  TStatementWalk(TiCompiler& compiler, TiCodeSource& code, bool showResult,
                 TAllResultTypeExtended& result);

  // Walks the statement; true when it ended normally (the end step applies).
  bool Run();
  bool ShowResult() const { return showResult_; }

 private:
  TStep Step(int i);
  TStep OpenParenthesis(int i);
  TStep Operand(int i);
  TStep Assignment(int i);
  TStep Control(int i);

  // Loops and IF instruction (EvaluatorControl.cpp).
  TStep ForLoop(int i);
  TStep RunForPasses(int i, qint64 start, qint64 stop, bool down, TiCodeSource& body);
  TStep ForError(int i);
  TStep WhileLoop(int i);
  TStep IfInstruction(int i);
  TStep BranchOutcome(int i, const TiCodeSource& branch);

  // Copies the elements from..to (included) into `into` and marks them skipped here.
  void CopyAndMark(int from, int to, TiCodeSource& into);
  // The body after the DO at doIndex, InLoop set on every element; false when there is none.
  bool TakeBody(int doIndex, TiCodeSource& body);
  // A THEN or ELSE part starting at first, as the IF instruction copies it.
  void CopyPart(int first, TiCodeSource& branch, bool thenPart);

  TiCompiler& compiler_;
  TiCodeSource& code_;
  bool showResult_;
  TAllResultTypeExtended& result_;
  TAllResultTypeExtended value_;  // the operand last taken
  QString operation_;             // the pending operator
};

}  // namespace evaluator
}  // namespace zr::interp
