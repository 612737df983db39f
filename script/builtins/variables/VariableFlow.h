// The add, read and update flow of the session and application variables, once: a kind names
// its table, run lists, keys and the answers where the two kinds differ.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "script/builtins/frame/BuiltinRow.h"
#include "script/builtins/variables/VariableRoads.h"

namespace zr::builtins {

// The pairs of a status answer besides Status and Message, in their order.
enum class TAnswerPairs {
  Echo,              // Name, Value, GroupID as given
  EchoWithoutValue,  // Name, "", GroupID
  EchoWithoutGroup,  // Name, Value
  Blank,             // Name, Value, GroupID all ""
  BlankValueFirst,   // Value, Name, GroupID all ""
};

// A refusal outside the table road or a missing variable: its pairs and production message.
struct TVariableAnswer {
  TAnswerPairs Pairs;
  QString Message;
};

struct TVariableKind {
  QString Table;
  TRunLists (*Lists)(interp::TRunState& Compiler);
  // Reloads the run lists from the table; Reading before a read.
  void (*Synchronise)(interp::TRunState& Compiler, bool Reading);
  // The session's identifier columns of a new row.
  QList<QPair<QString, QVariant>> (*IdColumns)(interp::TRunState& Compiler);
  // The session's columns that find its own row on an update, in order; empty when the row is
  // the script's (found by ScriptID).
  QList<QPair<QString, QVariant>> (*RowColumns)(interp::TRunState& Compiler);
  QString GetSignature;     // quoted by an empty name
  QString UpdateSignature;  // quoted by an empty name
  TVariableAnswer AddRefusal;
  TVariableAnswer GetRefusal;
  TAnswerPairs GetNotFound;
  TVariableAnswer UpdateRefusal;
  TAnswerPairs UpdateNotFound;
  bool SynchroniseBeforeUpdate;
  bool UpdateMovesGroup;   // an update also sets the variable's group
  bool AnswerFailedWrite;  // a failed row write is answered instead of raised
};

void AddVariable(TBuiltinCall& Call, const TVariableKind& Kind);
void GetVariable(TBuiltinCall& Call, const TVariableKind& Kind);
void UpdateVariable(TBuiltinCall& Call, const TVariableKind& Kind);

}  // namespace zr::builtins
