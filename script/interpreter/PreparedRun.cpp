// The prepared road: blocks of prepared statements walked on slot values, the variables' texts
// written back once at the end.
#include "script/interpreter/PreparedRun.h"

#include <span>

#include "script/interpreter/ArithmeticValues.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/DispatchRegistry.h"
#include "script/interpreter/ElementTags.h"
#include "script/interpreter/PreparedCalls.h"
#include "script/interpreter/PureBuiltin.h"

namespace zr::interp::prepared {
namespace {

struct TStopped {};  // the run was aborted from outside

// How a statement leaves its block. An EXIT that left a loop stops the run without telling the
// statement around the loop: an IF part holding it, a WHILE, or a FOR on its last pass then end
// as if run through (QuietEnd), a FOR with passes left stops its statement (Quiet).
enum class TFlow : quint8 { Next, Break, Continue, Exit, Quiet, QuietEnd };

bool IsQuiet(TFlow flow) {
  return flow == TFlow::Quiet || flow == TFlow::QuietEnd;
}

// The user interface breathes every so many statements instead of on every step; its own
// once-per-second limit keeps what a user sees unchanged.
constexpr unsigned kRefreshEvery = 1024;

// The same text, by place first: the kept copies hold their texts alive, so a text at the same
// place is the same text.
inline bool SameText(const QString& a, const QString& b) {
  return (a.data_ptr().data() == b.data_ptr().data() && a.size() == b.size()) || a == b;
}

bool SameVariable(const TiVariableRecord& a, const TiVariableRecord& b, const QString& value) {
  return SameText(a.Valeur, value) && SameText(a.Nom, b.Nom) &&
         SameText(a.TypeVariable, b.TypeVariable) && a.OriginVariable == b.OriginVariable;
}

// The type tag of an argument record.
const ShortString<32>& TypeText(TValueType type) {
  static const ShortString<32> kTypes[] = {QString(), QString(vtype::STRING),
                                           QString(vtype::INTEGER), QString(vtype::DOUBLE),
                                           QString(vtype::BOOLEAN)};
  return kTypes[std::size_t(type)];
}

class TRun final {
 public:
  TRun(TiCompiler& compiler, const TPreparedScript& script, TCallLog& log)
      : compiler_(compiler),
        script_(script),
        log_(log),
        callers_(compiler.CodeVariables),
        tracking_(!script.calls.empty()),
        values_(ValueTable(script)),
        slots_(values_.data(), script.initial.size()),
        callerValues_(slots_.data() + slots_.size(), script.callers.size()),
        answers_(callerValues_.data() + callerValues_.size(), script.calls.size()),
        written_(script.initial.size(), 0),
        dirty_(script.initial.size(), 0),
        texts_(script.initial.size()) {}

  // The caller's variables the script reads, and with calls the state a built-in may see or
  // change; false when a caller's value does not read as its type.
  bool Begin() {
    for (std::size_t k = 0; k < script_.callers.size(); ++k) {
      const TCallerSlot& caller = script_.callers[k];
      std::optional<TValue> value =
          FromText(caller.type, callers_->Variables[std::size_t(caller.variable)].Valeur);
      if (!value) return false;
      callerValues_[k] = std::move(*value);
    }
    if (!tracking_) return true;
    snapshot_ = compiler_.iMainExpression->Variables;
    for (const TiVariableRecord& v : snapshot_) known_.push_back(v.Valeur);
    if (callers_) callerSnapshot_ = callers_->Variables;
    for (const TCallerSlot& caller : script_.callers) callerUsed_.push_back(caller.variable);
    std::vector<QString> names;
    IBuiltinExecutor* executor = compiler_.Host().BuiltinExecutor;
    for (const TCallSite& site : script_.calls) {
      names.push_back(site.name);
      bodies_.push_back(executor ? executor->Resolve(site.name) : nullptr);
      // "F()" hands the full call one empty argument: left to it.
      const bool emptyCall = site.arguments.empty() && !site.bare;
      pures_.push_back(executor && !emptyCall ? executor->ResolvePure(site.name) : nullptr);
    }
    PlacePureArguments();
    log_.SetNames(std::move(names));
    return true;
  }

  // After a leave: the variables the script uses as the run found them (a built-in's change to
  // another stays, as it stays on the reference road, which replays the calls without running
  // them), and the stopping call's other effects undone.
  void Restore() {
    if (log_.Empty()) return;
    RestoreUsed(compiler_.iMainExpression->Variables, snapshot_, script_.used);
    const std::optional<TStoppingCall>& stop = log_.Stopping();
    if (!stop) return;
    if (stop->callerVariables && callers_)
      RestoreUsed(callers_->Variables, callerSnapshot_, callerUsed_);
    if (stop->aborted) compiler_.Aborted = false;
    if (stop->exited) compiler_.Exited = false;
  }

  // The script; the last top-level statement's result goes to result.
  void Script(TAllResultTypeExtended& result) {
    result.ResultString = QStringLiteral("Entry");
    for (const TStatement& s : script_.blocks.front().statements) {
      result = TAllResultTypeExtended{};
      if (s.kind == TKind::Assign || s.kind == TKind::AssignInteger)
        AssignResult(slots_[std::size_t(s.slot)], result);
      const TFlow flow = Statement(s);
      if (flow == TFlow::Exit || flow == TFlow::Quiet) {
        result = TAllResultTypeExtended{};
        exited_ = true;
        return;
      }
      result.Indexe = QStringLiteral("-1");
      if (flow == TFlow::QuietEnd) {
        exited_ = true;
        return;
      }
    }
  }

  void WriteBack() {
    auto& variables = compiler_.iMainExpression->Variables;
    for (std::size_t k = 0; k < slots_.size(); ++k)
      if (written_[k])
        variables[k].Valeur = slots_[k].type == TValueType::Double ? texts_[k] : ToText(slots_[k]);
    if (exited_) compiler_.Exited = true;
  }

 private:
  // An assignment statement's result: the variable's value before, merged as its first operand.
  static void AssignResult(const TValue& old, TAllResultTypeExtended& result) {
    TValue merged;
    Merge(merged, old);
    result.TypeResult = TypeName(merged.type);
    result.ResultInteger = merged.i;
    result.ResultDouble = merged.d;
    result.ResultString = merged.s;
    result.ResultBoolean = merged.b;
  }

  // A stop asked while the user interface breathed ends the run where it stands, as the
  // reference road's checks before each pass do.
  void Breathe() {
    compiler_.RefreshClient();
    if (compiler_.Aborted || compiler_.Exited) throw TStopped{};
  }

  // Slots, callers' values, answers and constants in the order of the operands' places.
  static std::vector<TValue> ValueTable(const TPreparedScript& script) {
    std::vector<TValue> values = script.initial;
    values.resize(values.size() + script.callers.size() + script.calls.size());
    values.insert(values.end(), script.constants.begin(), script.constants.end());
    values.resize(values.size() + script.groups.size());
    return values;
  }

  [[gnu::always_inline]] const TValue& Operand(const TOperand& operand) const {
    return values_[std::size_t(operand.at)];
  }

  // A statement's value: its first operand merged into an empty value, then each operator.
  void Value(const TExpr& expr, TValue& value) const {
    Merge(value, Operand(expr.first));
    for (const TExprStep& step : expr.steps) Arith(value, Step(step, value), step.op);
  }

  // A group's type must be the running value's: the reference road refuses it otherwise.
  [[gnu::always_inline]] const TValue& Step(const TExprStep& step, const TValue& running) const {
    const TValue& operand = Operand(step.operand);
    if (step.operand.group >= 0 && operand.type != running.type) throw TLeave{};
    return operand;
  }

  // Groups after the statement's calls, inner ones first; each with one type throughout.
  void Groups(const std::vector<int>& groups) {
    const std::size_t first = values_.size() - script_.groups.size();
    for (const int g : groups) {
      TValue value;
      ArgumentValue(script_.groups[std::size_t(g)], value);
      values_[first + std::size_t(g)] = std::move(value);
    }
  }

  // A part's calls, then its groups, inner ones first.
  [[gnu::always_inline]] void CallsAndGroups(const std::vector<int>& calls,
                                             const std::vector<int>& groups) {
    if (!calls.empty()) Calls(calls);
    if (!groups.empty()) Groups(groups);
  }

  // Only the value the condition picks is made.
  void Choices(const std::vector<int>& choices) {
    const std::size_t first = values_.size() - script_.groups.size();
    for (const int c : choices) {
      const TChoice& choice = script_.choices[std::size_t(c)];
      TValue value;
      ArgumentValue(Holds(choice.condition) ? choice.then : choice.other, value);
      values_[first + std::size_t(choice.group)] = std::move(value);
    }
  }

  // INTEGER arithmetic known at preparation: on the numbers alone, as the tagged values give it.
  [[gnu::always_inline]] qint64 IntegerValue(const TExpr& expr) const {
    qint64 value = Operand(expr.first).i;
    for (const TExprStep& step : expr.steps)
      value = IntegerArith(value, Operand(step.operand).i, step.op);
    return value;
  }

  // Every operand's value, the calls' answers included, is an INTEGER.
  bool AllIntegers(const TExpr& expr) const {
    if (Operand(expr.first).type != TValueType::Integer) return false;
    for (const TExprStep& step : expr.steps)
      if (Operand(step.operand).type != TValueType::Integer) return false;
    return true;
  }

  bool Integers(const TComparison& atom) const {
    return atom.integers ||
           (atom.integerCalls && AllIntegers(atom.right) && AllIntegers(atom.left));
  }

  [[gnu::always_inline]] bool Holds(const TComparison& atom) const {
    if (Integers(atom))
      return IntegerHolds(IntegerValue(atom.left), IntegerValue(atom.right), atom.op);
    return MixedHolds(atom);
  }

  bool MixedHolds(const TComparison& atom) const {
    if (atom.alone) {
      const TValue& value = Operand(atom.left.first);
      return value.type == TValueType::Boolean && value.b;
    }
    TValue left;
    Merge(left, Operand(atom.left.first));
    for (const TExprStep& step : atom.left.steps) NumberArith(left, Step(step, left), step.op);
    TValue right = Operand(atom.right.first);
    for (const TExprStep& step : atom.right.steps) Arith(right, Step(step, right), step.op);
    Compare(left, right, atom.op);
    return left.b;
  }

  // Every comparison is made; each connective takes the rest as its right side.
  bool Holds(const TCondition& condition) const {
    const std::size_t n = condition.atoms.size();
    if (n == 1) return Holds(condition.atoms.front());
    bool rest = Holds(condition.atoms[n - 1]);
    for (std::size_t k = n - 1; k-- > 0;) {
      const bool left = Holds(condition.atoms[k]);
      switch (condition.connects[k]) {
        case TConnect::And:
          rest = left && rest;
          break;
        case TConnect::Or:
          rest = left || rest;
          break;
        case TConnect::Xor:
          rest = left != rest;
          break;
      }
    }
    return rest;
  }

  [[gnu::always_inline]] void Assign(int slot, const TExpr& expr) {
    TValue& target = slots_[std::size_t(slot)];
    if (target.type == TValueType::Integer &&
        (expr.integers || (expr.integerCalls && AllIntegers(expr)))) {
      target.i = IntegerValue(expr);
      Touch(std::size_t(slot));
      return;
    }
    AssignValue(slot, expr);
  }

  // Kept apart so that the INTEGER case above stays small where it is inlined.
  [[gnu::noinline]] void AssignValue(int slot, const TExpr& expr) {
    TValue value;
    Value(expr, value);
    Put(slot, value);
  }

  void Put(int slot, TValue& value) {
    TValue& target = slots_[std::size_t(slot)];
    if (value.type == TValueType::Integer && target.type == TValueType::Double) {
      value.d = double(value.i);
      value.type = TValueType::Double;
    }
    if (value.type != target.type) throw TLeave{};
    Store(slot, value);
  }

  // The variable holds the value's text: a DOUBLE is read back from it as the next read would.
  void Store(int slot, TValue& value) {
    TValue& target = slots_[std::size_t(slot)];
    Touch(std::size_t(slot));
    switch (target.type) {
      case TValueType::Integer:
        target.i = value.i;
        break;
      case TValueType::Boolean:
        target.b = value.b;
        break;
      case TValueType::String:
        target.s = std::move(value.s);
        break;
      default: {
        QString text = ToText(value);
        const std::optional<TValue> read = FromText(TValueType::Double, text);
        if (!read) throw TLeave{};
        target.d = read->d;
        texts_[std::size_t(slot)] = std::move(text);
      }
    }
  }

  // The commonest statement of a loop body is made here, without the statement dispatch.
  TFlow Block(int block) {
    for (const TStatement& s : script_.blocks[std::size_t(block)].statements) {
      if (s.kind == TKind::AssignInteger) {
        Tick();
        AssignInteger(s);
        continue;
      }
      const TFlow flow = Statement(s);
      if (flow != TFlow::Next) return flow;
    }
    return TFlow::Next;
  }

  [[gnu::always_inline]] void Tick() {
    if (++count_ % kRefreshEvery == 0) Breathe();
  }

  [[gnu::always_inline]] void AssignInteger(const TStatement& s) {
    slots_[std::size_t(s.slot)].i = IntegerValue(s.expr);
    Touch(std::size_t(s.slot));
  }

  TFlow Statement(const TStatement& s) {
    Tick();
    switch (s.kind) {
      case TKind::Declaration:
        return TFlow::Next;
      case TKind::AssignInteger:
        AssignInteger(s);
        return TFlow::Next;
      case TKind::Assign:
        CallsAndGroups(s.calls, s.groups);
        if (!s.choices.empty()) Choices(s.choices);
        Assign(s.slot, s.expr);
        return TFlow::Next;
      case TKind::For:
        return For(s);
      case TKind::While:
        return While(s);
      case TKind::If:
        return If(s);
      case TKind::Break:
        return TFlow::Break;
      case TKind::Continue:
        return TFlow::Continue;
      case TKind::Exit:
        return TFlow::Exit;
    }
    return TFlow::Next;
  }

  TFlow If(const TStatement& s) {
    CallsAndGroups(s.calls, s.groups);
    const bool holds = Holds(s.condition);
    const int part = holds ? s.body : s.other;
    if (part < 0) return TFlow::Next;
    const TFlow flow = Block(part);
    if (!IsQuiet(flow)) return flow;
    // Stopped, the reference road's walk leaves the THEN part unmarked after an ELSE part and
    // then reads its elements as if met anew: left to it.
    if (!holds) throw TLeave{};
    return TFlow::QuietEnd;
  }

  // The counter takes each value in turn whatever the body wrote to it; it keeps the last one.
  TFlow For(const TStatement& s) {
    CallsAndGroups(s.calls, s.groups);
    Assign(s.slot, s.expr);
    const qint64 start = slots_[std::size_t(s.slot)].i;
    if (start != qint64(qint32(start))) throw TLeave{};  // not an INTEGER the loop can take
    CallsAndGroups(s.stopCalls, s.stopGroups);
    TValue stopValue;
    Value(s.stop, stopValue);
    if (stopValue.type != TValueType::Integer) throw TLeave{};
    const qint64 stop = qint32(quint32(quint64(stopValue.i)));
    TValue& counter = slots_[std::size_t(s.slot)];
    for (qint64 v = start; s.down ? v >= stop : v <= stop; v += s.down ? -1 : 1) {
      counter.i = v;
      Touch(std::size_t(s.slot));
      const TFlow flow = Block(s.body);
      if (flow == TFlow::Break) break;
      if (flow == TFlow::Exit) return TFlow::Quiet;
      if (IsQuiet(flow)) return v == stop ? TFlow::QuietEnd : TFlow::Quiet;
    }
    return TFlow::Next;
  }

  TFlow While(const TStatement& s) {
    for (;;) {
      CallsAndGroups(s.calls, s.groups);
      if (!Holds(s.condition)) break;
      const TFlow flow = Block(s.body);
      if (flow == TFlow::Break) break;
      if (flow == TFlow::Exit) return TFlow::Quiet;
      if (IsQuiet(flow)) return TFlow::QuietEnd;  // its condition reads false once stopped
    }
    return TFlow::Next;
  }

  [[gnu::always_inline]] void Touch(std::size_t k) {
    written_[k] = 1;
    if (!tracking_ || dirty_[k]) return;
    dirty_[k] = 1;
    dirtyList_.push_back(k);
  }

  QString TextOf(std::size_t k) const {
    return slots_[k].type == TValueType::Double ? texts_[k] : ToText(slots_[k]);
  }

  // A built-in sees the variables as the reference road would have left them by now.
  void SyncVariables() {
    auto& variables = compiler_.iMainExpression->Variables;
    for (const std::size_t k : dirtyList_) {
      dirty_[k] = 0;
      variables[k].Valeur = TextOf(k);
      known_[k] = variables[k].Valeur;
    }
    dirtyList_.clear();
  }

  // Only the variables the script uses are looked at: another one a built-in changes is left as
  // it leaves it on both roads.
  bool VariablesChanged() const {
    const auto& variables = compiler_.iMainExpression->Variables;
    if (variables.size() != snapshot_.size()) return true;
    for (const int k : script_.used) {
      const std::size_t at = std::size_t(k);
      if (!SameVariable(variables[at], snapshot_[at], known_[at])) return true;
    }
    return false;
  }

  bool CallersChanged() const {
    if (!callers_) return false;
    const auto& variables = callers_->Variables;
    if (variables.size() != callerSnapshot_.size()) return true;
    for (const int k : callerUsed_) {
      const std::size_t at = std::size_t(k);
      if (!SameVariable(variables[at], callerSnapshot_[at], callerSnapshot_[at].Valeur))
        return true;
    }
    return false;
  }

  static void RestoreUsed(std::vector<TiVariableRecord>& variables,
                          const std::vector<TiVariableRecord>& snapshot,
                          const std::vector<int>& used) {
    if (variables.size() != snapshot.size()) {
      variables = snapshot;
      return;
    }
    for (const int k : used) variables[std::size_t(k)] = snapshot[std::size_t(k)];
  }

  // An argument's or a group's value as the reference road's group walk reads it: operands of
  // one type only.
  void ArgumentValue(const TExpr& expr, TValue& value) const {
    Merge(value, Operand(expr.first));
    for (const TExprStep& step : expr.steps) {
      const TValue& operand = Operand(step.operand);
      if (operand.type != value.type) throw TLeave{};
      Arith(value, operand, step.op);
    }
  }

  void Arguments(const TCallSite& site, std::vector<TiExpressionRecord>& out) const {
    if (site.arguments.empty() && !site.bare)
      out.emplace_back().IndiceVariable = -1;  // "F()": one empty
    for (const TExpr& expr : site.arguments) {
      if (expr.steps.empty() && expr.first.constant >= 0) {  // its text made once
        const std::size_t constant = std::size_t(expr.first.constant);
        TiExpressionRecord& argument = out.emplace_back();
        argument.TypeVariable = TypeText(script_.constants[constant].type);
        argument.ElementValeur = script_.constantTexts[constant];
        argument.IndiceVariable = -1;
        continue;
      }
      TValue value;
      ArgumentValue(expr, value);
      TiExpressionRecord& argument = out.emplace_back();
      argument.TypeVariable = TypeText(value.type);
      argument.ElementValeur = ToText(value);
      argument.IndiceVariable = -1;
    }
  }

  // The statement's calls through the compiler (the frame), each answer kept as the reference
  // road reads the constant it becomes.
  void Calls(const std::vector<int>& sites) {
    for (const int index : sites) {
      const TCallSite& site = script_.calls[std::size_t(index)];
      if (!site.groups.empty()) Groups(site.groups);
      if (pureSites_[std::size_t(index)].body && PureCall(index)) continue;
      std::vector<TiExpressionRecord>& arguments = arguments_;  // fresh records, reused storage
      arguments.clear();
      Arguments(site, arguments);
      if (!log_.HasRoom()) throw TLeave{};
      if (compiler_.Aborted || compiler_.Exited) throw TStopped{};
      SyncVariables();
      const TAllResultTypeExtended answer =
          CallBuiltin(compiler_, bodies_[std::size_t(index)], site.name, arguments, false);
      answers_[std::size_t(index)] = Received(index, answer);
    }
  }

  // A built-in that reads and changes nothing of the run, answered from the argument values in
  // place; false when the full call must make it (nothing has run then).
  bool PureCall(int index) {
    const TCallSite& site = script_.calls[std::size_t(index)];
    TPureSite& pure = pureSites_[std::size_t(index)];
    for (std::size_t k = 0; k < site.arguments.size(); ++k) {
      const TExpr& expr = site.arguments[k];
      if (expr.steps.empty()) continue;  // read in place
      pure.computed[k] = TValue{};
      ArgumentValue(expr, pure.computed[k]);
    }
    if (!log_.HasRoom()) throw TLeave{};
    if (compiler_.Aborted || compiler_.Exited) throw TStopped{};
    // The platform check the frame makes, once per site: its answer stays for the run.
    if (pure.allowed == TPlatform::Unchecked)
      pure.allowed = compiler_.CheckPlatform(site.name).ResultBoolean ? TPlatform::Allowed
                                                                      : TPlatform::Refused;
    if (pure.allowed == TPlatform::Refused) return false;
    TValue& answer = answers_[std::size_t(index)];
    if (!pure.body->Answer(pure.arguments, answer)) return false;
    log_.Add(index, answer);
    return true;
  }

  // Per call site answered from values: where each argument's value lies, found once (an
  // operand in place, or the value computed for it on each call).
  void PlacePureArguments() {
    pureSites_.resize(script_.calls.size());
    for (std::size_t index = 0; index < script_.calls.size(); ++index) {
      TPureSite& pure = pureSites_[index];
      pure.body = pures_[index];
      if (!pure.body) continue;
      const std::vector<TExpr>& arguments = script_.calls[index].arguments;
      pure.computed.resize(arguments.size());
      for (std::size_t k = 0; k < arguments.size(); ++k)
        pure.arguments.push_back(arguments[k].steps.empty() ? &Operand(arguments[k].first)
                                                            : &pure.computed[k]);
    }
  }

  // Anything beyond a plain value (errors, a stop, changed variables, another type) is logged
  // with the call, and the reference road takes the run over from the start.
  TValue Received(int site, const TAllResultTypeExtended& answer) {
    const bool aborted = compiler_.Aborted, exited = compiler_.Exited;
    const bool mainChanged = VariablesChanged(), callersChanged = CallersChanged();
    const TValueType type = TypeFromName(answer.TypeResult);
    if (aborted || exited || mainChanged || callersChanged || !answer.Errors.isEmpty() ||
        type == TValueType::None) {
      TStoppingCall stop{answer, aborted, exited, std::nullopt, std::nullopt};
      if (mainChanged) stop.variables = compiler_.iMainExpression->Variables;
      if (callersChanged) stop.callerVariables = callers_->Variables;
      log_.AddStopping(site, std::move(stop));
      throw TLeave{};
    }
    log_.Add(site, answer);
    return AnswerValue(type, answer);
  }

  // The value the constant the answer becomes reads as: only a DOUBLE's text may read back as
  // another number than the answer's.
  static TValue AnswerValue(TValueType type, const TAllResultTypeExtended& answer) {
    TValue value;
    value.type = type;
    switch (type) {
      case TValueType::Integer:
        value.i = answer.ResultInteger;
        break;
      case TValueType::Boolean:
        value.b = answer.ResultBoolean;
        break;
      case TValueType::String:
        value.s = answer.ResultString;
        break;
      default: {
        std::optional<TValue> read = FromText(type, ValueText(answer));
        if (!read) throw TLeave{};
        return std::move(*read);
      }
    }
    return value;
  }

  TiCompiler& compiler_;
  const TPreparedScript& script_;
  TCallLog& log_;
  TiCodeSource* callers_;
  const bool tracking_;         // the script calls built-ins
  std::vector<TValue> values_;  // never resized: the spans below and the operands index it
  std::span<TValue> slots_;
  std::span<TValue> callerValues_;
  std::span<TValue> answers_;    // per call site: its last answer
  std::vector<quint8> written_;  // bytes: set on every pass of a loop
  std::vector<quint8> dirty_;    // written since the built-ins last saw the variables
  std::vector<std::size_t> dirtyList_;
  std::vector<QString> texts_;  // DOUBLE slots: the text last written
  std::vector<TiVariableRecord> snapshot_;
  std::vector<TiExpressionRecord> arguments_;
  std::vector<QString> known_;  // the texts the variables hold since the last call
  std::vector<int> callerUsed_;
  std::vector<TiVariableRecord> callerSnapshot_;
  std::vector<const TBuiltinBody*> bodies_;  // per call site: resolved once
  enum class TPlatform : quint8 { Unchecked, Allowed, Refused };
  std::vector<const IPureBuiltin*> pures_;  // per call site: its answer from values, if any
  struct TPureSite {
    const IPureBuiltin* body = nullptr;
    TPlatform allowed = TPlatform::Unchecked;
    std::vector<const TValue*> arguments;
    std::vector<TValue> computed;  // per argument with operators: its value on this call
  };
  std::vector<TPureSite> pureSites_;
  unsigned count_ = 0;
  bool exited_ = false;
};

}  // namespace

bool RunPrepared(TiCompiler& compiler, const TPreparedScript& script,
                 TAllResultTypeExtended& result, TCallLog& calls) {
  TRun run(compiler, script, calls);
  if (!run.Begin()) return false;
  TAllResultTypeExtended reached;
  try {
    run.Script(reached);
  } catch (const TLeave&) {
    run.Restore();
    return false;
  } catch (const TStopped&) {
    reached = TAllResultTypeExtended{};  // the variables keep what the run had written
  }
  run.WriteBack();
  result = std::move(reached);
  return true;
}

bool TryPreparedRoad(TiCompiler& compiler, const TiCodeSource& code, bool showResult,
                     TAllResultTypeExtended& result, TCallLog& calls) {
  // The errors monitor does not watch the walk: the prepared road leaves wherever the reference
  // road would write to it, and the built-ins write to it themselves.
  const bool watched = showResult || compiler.iExpressionMonitor || compiler.iExpressionVarMonitor;
  if (compiler.ReferenceRoadOnly || watched || &code != compiler.iMainExpression.get())
    return false;
  const std::optional<TPreparedScript> script = PrepareScript(code, compiler.CodeVariables);
  if (!script || !RunPrepared(compiler, *script, result, calls)) return false;
  ++compiler.PreparedRoadRuns;
  return true;
}

}  // namespace zr::interp::prepared
