// The prepared form of a script: its statements cut once, operands bound to variable slots,
// constants converted, operators and keywords as small codes, blocks as jump targets.
#pragma once

#include <optional>
#include <vector>

#include "script/interpreter/CodeModel.h"
#include "script/interpreter/PreparedValues.h"

namespace zr::interp::prepared {

// A variable slot (index into the main code's variables), a caller's variable (index into the
// script's caller slots), a constant of the pool or the answer of a call site made before.
struct TOperand {
  int slot = -1;
  int constant = -1;
  int caller = -1;
  int call = -1;
  int group = -1;  // a parenthesised group, made after its statement's calls
  // Its place in the run's one table: slots, callers' values, answers, constants, groups.
  int at = -1;
};

struct TExprStep {
  TArith op;
  TOperand operand;
};

// operand (operator operand)*, left to right.
struct TExpr {
  TOperand first;
  std::vector<TExprStep> steps;
  bool integers = false;  // INTEGER operands only (known at preparation), no "/"
  // As integers, but for calls' answers: INTEGER arithmetic when the answers are INTEGERs.
  bool integerCalls = false;
};

struct TComparison {
  TExpr left;  // its arithmetic on numbers only: a condition checks texts otherwise
  TCompare op;
  TExpr right;                // its first operand taken as is, then the arithmetic that follows
  bool integers = false;      // an INTEGER compared with INTEGER arithmetic
  bool integerCalls = false;  // the same when the calls' answers are INTEGERs
  // One operand and no comparison: its BOOLEAN value, false for a value of any other type.
  bool alone = false;
};

// comparison (connective comparison)*, each connective taking the rest as its right side.
struct TCondition {
  std::vector<TComparison> atoms;
  std::vector<TConnect> connects;
};

// A built-in called with its arguments' values; an empty list stands for "F()", which hands the
// built-in one empty argument, unless the name stands alone ("F"), which hands it none.
struct TCallSite {
  QString name;
  std::vector<TExpr> arguments;
  std::vector<int> groups;  // the groups in its arguments, inner ones first, made right before it
  bool bare = false;
};

// A caller's variable read by the script: the type it was bound with and the variable whose
// value a read takes (the last of that name).
struct TCallerSlot {
  TValueType type = TValueType::None;
  int variable = -1;
};

// AssignInteger: an INTEGER variable given INTEGER arithmetic without calls.
enum class TKind : quint8 {
  Declaration,
  Assign,
  AssignInteger,
  For,
  While,
  If,
  Break,
  Continue,
  Exit
};

// "( IF condition THEN ( value ) ELSE ( value ) )" as an operand: the value the condition
// picks, in the run's place of its group.
struct TChoice {
  TCondition condition;
  TExpr then;
  TExpr other;
  int group = -1;
};

struct TStatement {
  TKind kind = TKind::Declaration;
  int slot = -1;               // the assigned or counted variable
  std::vector<int> calls;      // call sites made first (and before every WHILE test), in this order
  std::vector<int> groups;     // then the groups, inner ones first
  std::vector<int> choices;    // then an assignment's choice
  std::vector<int> stopCalls;  // a FOR's call sites made after its start was assigned
  std::vector<int> stopGroups;  // then its stop's groups
  TExpr expr;                   // the assigned value, or the FOR's start
  TExpr stop;                   // the FOR's stop value
  bool down = false;
  TCondition condition;
  int body = -1;   // loop body or THEN part (block index)
  int other = -1;  // ELSE part
};

struct TBlock {
  std::vector<TStatement> statements;
};

struct TPreparedScript {
  std::vector<TBlock> blocks;  // block 0: the script
  std::vector<TValue> constants;
  std::vector<QString> constantTexts;  // per constant: its text as a call's argument
  std::vector<TValue> initial;         // per slot: the value its text holds at preparation
  std::vector<TCallSite> calls;
  std::vector<TExpr> groups;
  std::vector<TChoice> choices;
  std::vector<TCallerSlot> callers;
  std::vector<int> used;  // the slots the script reads or writes
};

// The prepared form of a bound main code read beside the caller's variables (none when null);
// empty when the code holds anything the prepared road does not take (a group opening a call's
// argument with more after it, groups opening with a parenthesis or opening a FOR's bound, a
// bound ending with a call's parenthesis in a FOR of one instruction, declarations after use,
// errors), which the reference road then runs.
std::optional<TPreparedScript> PrepareScript(const TiCodeSource& main,
                                             const TiCodeSource* callerVariables = nullptr);

}  // namespace zr::interp::prepared
