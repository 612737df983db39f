// Helpers the expression operations share with the statement evaluator.
#pragma once

#include <QString>
#include <exception>

#include "script/interpreter/CodeModel.h"
#include "script/interpreter/ResultRecord.h"

namespace zr::interp {

class TiCompiler;

namespace arithmetic {

// Merges an operand met with no operator pending into the running value: the running value takes
// its type, adds its numbers (raising on 64-bit overflow) and appends its text. Its Boolean is
// the operand's for a running value without type, else the AND of both.
void MergeOperand(TAllResultTypeExtended& running, const TAllResultTypeExtended& operand);

// "Types incompatibles [" + a + "-" + b + "]": a group, a condition, an assignment.
QString TypesIncompatibles(const QString& a, const QString& b);
// "Types incompatibles [" + a + "]-[" + b + "]": an operand of a statement.
QString TypesIncompatiblesOperand(const QString& a, const QString& b);

// The strict type test of groups and conditions: false, with the running value's Errors set, when
// the running value has a type and the operand's differs.
bool TypesMatch(TAllResultTypeExtended& running, const TAllResultTypeExtended& operand);

// On every way out of an evaluation: the code's messages to the main code, and the result's
// Errors to the errors monitor outside production.
void FinishEvaluation(TiCompiler& compiler, const TiCodeSource& code,
                      const TAllResultTypeExtended& result);

// The message of an exception caught by an evaluation.
QString ExceptionMessage(const std::exception& error);

// A condition evaluated into running (GetLogicalResult without the reset, so that a caller that
// catches an exception still sees the Boolean reached). ExitIndex is resolved as GetLogicalResult
// resolves it.
void EvaluateCondition(TiCompiler& compiler, TiCodeSource& code, int EntryIndex, int ExitIndex,
                       bool AssignFunctions, TAllResultTypeExtended& running);

}  // namespace arithmetic
}  // namespace zr::interp
