// Test double of the built-in executor: records every call and answers from a table of results.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "script/interpreter/BuiltinExecutor.h"
#include "script/interpreter/DispatchRegistry.h"
#include "script/interpreter/ElementTags.h"

namespace zr::interp::test {

// Answers built-in calls for interpreter tests and keeps a log of them. A call is first copied
// into a RecordedCall, then answered by a per-name function if one is set, else from the fixed
// results, else with the initial result. Tests set up the answers before running a script and read
// the log afterwards. Nothing here empties the log or the answers, so several runs on one object
// add up.
struct RecordedCall {
  QString name;
  QStringList values;  // each argument's ElementValeur
  QStringList types;   // each argument's TypeVariable
};

class RecordingExecutor final : public IBuiltinExecutor {
 public:
  TAllResultTypeExtended AssignFunctions(TiCompiler&, const QString& FunctionName,
                                         std::vector<TiExpressionRecord>& ParamList,
                                         bool) override {
    RecordedCall call{FunctionName, {}, {}};
    for (const TiExpressionRecord& argument : ParamList) {
      call.values.append(argument.ElementValeur);
      call.types.append(argument.TypeVariable.text());
    }
    calls.push_back(call);
    // A computed answer wins over a fixed one of the same name. It gets the record just logged, so
    // it can work from the argument texts.
    if (const auto found = computed.constFind(FunctionName); found != computed.cend())
      return found.value()(call);
    return answers.value(FunctionName, InitialBuiltinResult());
  }

  // Setting a second answer for a name replaces the first, since QHash::insert overwrites.
  void AnswerInteger(const QString& name, qint64 value) {
    TAllResultTypeExtended result = InitialBuiltinResult();
    result.TypeResult = vtype::INTEGER;
    result.ResultInteger = value;
    answers.insert(name, result);
  }
  // Leaves TypeResult as InitialBuiltinResult sets it, unlike the other two helpers.
  void AnswerString(const QString& name, const QString& value) {
    TAllResultTypeExtended result = InitialBuiltinResult();
    result.ResultString = value;
    answers.insert(name, result);
  }
  void AnswerBoolean(const QString& name, bool value) {
    TAllResultTypeExtended result = InitialBuiltinResult();
    result.TypeResult = vtype::BOOLEAN;
    result.ResultBoolean = value;
    answers.insert(name, result);
  }

  QStringList Names() const {
    QStringList names;
    for (const RecordedCall& call : calls) names.append(call.name);
    return names;
  }

  std::vector<RecordedCall> calls;
  QHash<QString, TAllResultTypeExtended> answers;
  // Answers computed per call, for built-ins whose value changes between calls.
  QHash<QString, std::function<TAllResultTypeExtended(const RecordedCall&)>> computed;
};

}  // namespace zr::interp::test
