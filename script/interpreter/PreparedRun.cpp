// The prepared road: blocks of prepared statements walked on slot values, the variables' texts
// written back once at the end.
#include "script/interpreter/PreparedRun.h"

#include "script/interpreter/Compiler.h"

namespace zr::interp::prepared {
namespace {

struct TStopped {};  // the run was aborted from outside

// How a statement leaves its block.
enum class TFlow : quint8 { Next, Break, Continue, Exit };

// The user interface breathes every so many statements instead of on every step; its own
// once-per-second limit keeps what a user sees unchanged.
constexpr unsigned kRefreshEvery = 1024;

class TRun final {
 public:
  TRun(TiCompiler& compiler, const TPreparedScript& script)
      : compiler_(compiler),
        script_(script),
        slots_(script.initial),
        written_(script.initial.size(), false),
        texts_(script.initial.size()) {}

  // The script; the last top-level statement's result goes to result.
  void Script(TAllResultTypeExtended& result) {
    result.ResultString = QStringLiteral("Entry");
    for (const TStatement& s : script_.blocks.front().statements) {
      result = TAllResultTypeExtended{};
      if (s.kind == TKind::Assign) AssignResult(slots_[std::size_t(s.slot)], result);
      if (Statement(s) == TFlow::Exit) {
        result = TAllResultTypeExtended{};
        exited_ = true;
        return;
      }
      result.Indexe = QStringLiteral("-1");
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

  const TValue& Operand(const TOperand& operand) const {
    return operand.slot >= 0 ? slots_[std::size_t(operand.slot)]
                             : script_.constants[std::size_t(operand.constant)];
  }

  // A statement's value: its first operand merged into an empty value, then each operator.
  void Value(const TExpr& expr, TValue& value) const {
    Merge(value, Operand(expr.first));
    for (const TExprStep& step : expr.steps) Arith(value, Operand(step.operand), step.op);
  }

  bool Holds(const TComparison& atom) const {
    TValue left;
    Merge(left, Operand(atom.left));
    TValue right = Operand(atom.right.first);
    for (const TExprStep& step : atom.right.steps) Arith(right, Operand(step.operand), step.op);
    Compare(left, right, atom.op);
    return left.b;
  }

  // Every comparison is made; each connective takes the rest as its right side.
  bool Holds(const TCondition& condition) const {
    const std::size_t n = condition.atoms.size();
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

  void Assign(int slot, const TExpr& expr) {
    TValue value;
    Value(expr, value);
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
    written_[std::size_t(slot)] = true;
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

  TFlow Block(int block) {
    for (const TStatement& s : script_.blocks[std::size_t(block)].statements) {
      const TFlow flow = Statement(s);
      if (flow != TFlow::Next) return flow;
    }
    return TFlow::Next;
  }

  TFlow Statement(const TStatement& s) {
    if (++count_ % kRefreshEvery == 0) Breathe();
    switch (s.kind) {
      case TKind::Declaration:
        return TFlow::Next;
      case TKind::Assign:
        Assign(s.slot, s.expr);
        return TFlow::Next;
      case TKind::For:
        return For(s);
      case TKind::While:
        return While(s);
      case TKind::If: {
        const int part = Holds(s.condition) ? s.body : s.other;
        return part < 0 ? TFlow::Next : Block(part);
      }
      case TKind::Break:
        return TFlow::Break;
      case TKind::Continue:
        return TFlow::Continue;
      case TKind::Exit:
        return TFlow::Exit;
    }
    return TFlow::Next;
  }

  // The counter takes each value in turn whatever the body wrote to it; it keeps the last one.
  TFlow For(const TStatement& s) {
    Assign(s.slot, s.expr);
    const qint64 start = slots_[std::size_t(s.slot)].i;
    if (start != qint64(qint32(start))) throw TLeave{};  // not an INTEGER the loop can take
    TValue stopValue;
    Value(s.stop, stopValue);
    if (stopValue.type != TValueType::Integer) throw TLeave{};
    const qint64 stop = qint32(quint32(quint64(stopValue.i)));
    TValue& counter = slots_[std::size_t(s.slot)];
    for (qint64 v = start; s.down ? v >= stop : v <= stop; v += s.down ? -1 : 1) {
      counter.i = v;
      written_[std::size_t(s.slot)] = true;
      const TFlow flow = Block(s.body);
      if (flow == TFlow::Break) break;
      if (flow == TFlow::Exit) return flow;
    }
    return TFlow::Next;
  }

  TFlow While(const TStatement& s) {
    while (Holds(s.condition)) {
      const TFlow flow = Block(s.body);
      if (flow == TFlow::Break) break;
      if (flow == TFlow::Exit) return flow;
    }
    return TFlow::Next;
  }

  TiCompiler& compiler_;
  const TPreparedScript& script_;
  std::vector<TValue> slots_;
  std::vector<bool> written_;
  std::vector<QString> texts_;  // DOUBLE slots: the text last written
  unsigned count_ = 0;
  bool exited_ = false;
};

}  // namespace

bool RunPrepared(TiCompiler& compiler, const TPreparedScript& script,
                 TAllResultTypeExtended& result) {
  TRun run(compiler, script);
  TAllResultTypeExtended reached;
  try {
    run.Script(reached);
  } catch (const TLeave&) {
    return false;
  } catch (const TStopped&) {
    reached = TAllResultTypeExtended{};  // the variables keep what the run had written
  }
  run.WriteBack();
  result = std::move(reached);
  return true;
}

bool TryPreparedRoad(TiCompiler& compiler, const TiCodeSource& code, bool showResult,
                     TAllResultTypeExtended& result) {
  const bool watched = showResult || compiler.iExpressionMonitor ||
                       compiler.iExpressionVarMonitor ||
                       (compiler.iExpressionErrorsMonitor && !compiler.InProduction);
  const bool callerVariables = compiler.CodeVariables && !compiler.CodeVariables->Variables.empty();
  if (compiler.ReferenceRoadOnly || watched || callerVariables ||
      &code != compiler.iMainExpression.get())
    return false;
  const std::optional<TPreparedScript> script = PrepareScript(code);
  return script && RunPrepared(compiler, *script, result);
}

}  // namespace zr::interp::prepared
