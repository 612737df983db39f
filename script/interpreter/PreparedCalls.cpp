// The prepared road's call log: one small entry per call, answers kept only when they change.
#include "script/interpreter/PreparedCalls.h"

#include <cstring>

#include "script/interpreter/Compiler.h"

namespace zr::interp::prepared {
namespace {

// The fields the answer's value text is made from.
TValue Kept(const TAllResultTypeExtended& answer) {
  TValue value;
  value.type = TypeFromName(answer.TypeResult);
  value.i = answer.ResultInteger;
  value.d = answer.ResultDouble;
  value.b = answer.ResultBoolean;
  // The text is copied only for a STRING, which keeps entries of the other types small.
  if (value.type == TValueType::String) value.s = answer.ResultString;
  return value;
}

// The answer's value as kept; the other fields do not make its text.
bool SameValue(const TValue& kept, const TValue& answer) {
  if (kept.type != answer.type) return false;
  switch (answer.type) {
    case TValueType::String:
      return kept.s == answer.s;
    case TValueType::Integer:
      return kept.i == answer.i;
    case TValueType::Double:
      // Compares bits, not numbers: 0.0 and -0.0 count as different, and a NaN equals one with the
      // same bits, so a replay returns exactly what was recorded.
      return std::memcmp(&kept.d, &answer.d, sizeof kept.d) == 0;
    case TValueType::Boolean:
      return kept.b == answer.b;
    default:
      return false;
  }
}

TAllResultTypeExtended Rebuilt(const TValue& value) {
  TAllResultTypeExtended answer;
  answer.ResultBoolean1 = true;
  answer.TypeResult = TypeName(value.type);
  answer.ResultInteger = value.i;
  answer.ResultDouble = value.d;
  answer.ResultBoolean = value.b;
  answer.ResultString = value.s;
  return answer;
}

// Variables are replaced whole, and only when the call changed them; the stop flags are only ever
// set here, not cleared.
void Apply(TiCompiler& compiler, const TStoppingCall& call) {
  if (call.variables && compiler.iMainExpression)
    compiler.iMainExpression->Variables = *call.variables;
  if (call.callerVariables && compiler.CodeVariables)
    compiler.CodeVariables->Variables = *call.callerVariables;
  if (call.aborted) compiler.Aborted = true;
  if (call.exited) compiler.Exited = true;
}

}  // namespace

// Sites calling the same name share one index: F, G, F gives names F, G and site indexes 0, 1, 0.
// It must run before any Add, which looks the site up in siteNames_.
void TCallLog::SetNames(std::vector<QString> names) {
  for (const QString& name : names) {
    int index = NameIndex(name);
    if (index < 0) {
      index = int(names_.size());
      names_.push_back(name);
    }
    siteNames_.push_back(index);
  }
  last_.assign(names_.size(), TValue{});
}

int TCallLog::NameIndex(const QString& name) const {
  for (std::size_t k = 0; k < names_.size(); ++k)
    if (names_[k] == name) return int(k);
  return -1;
}

void TCallLog::Add(int site, const TAllResultTypeExtended& answer) {
  Add(site, Kept(answer));
}

void TCallLog::AddValue(int site, const TValue& answer) {
  const int name = siteNames_[std::size_t(site)];
  TValue& last = last_[std::size_t(name)];
  const bool fresh = !SameValue(last, answer);
  // The bit is pushed for repeats too, since its position is the call's number. Answers 5, 5, 7
  // from one name give bits 1, 0, 1 and two stored answers.
  PushFresh(fresh);
  if (!fresh) return;
  last = answer;
  answers_.push_back({name, last});
}

void TCallLog::AddStopping(int site, TStoppingCall call) {
  // Takes a place in the call count without a stored answer, because the whole answer sits in
  // stopping_.
  PushFresh(false);
  stoppingName_ = siteNames_[std::size_t(site)];
  stopping_ = std::move(call);
}

bool TCallLog::Replay(TiCompiler& compiler, const QString& name, TAllResultTypeExtended& answer) {
  if (next_ >= calls_) return false;
  // Recording left each name's final answer in last_, so the first replayed call starts it afresh.
  if (next_ == 0) {
    last_.assign(names_.size(), TValue{});
    seen_.assign(names_.size(), false);
  }
  const int index = NameIndex(name);
  const bool last = stopping_ && next_ + 1 == calls_;
  bool known = index >= 0 && (!last || index == stoppingName_);
  // nextAnswer_ moves only on a set bit, which keeps it in step with next_ although answers_ is
  // shorter.
  if (known && !last && Fresh(next_)) {
    TAnswer& recorded = answers_[nextAnswer_];
    known = recorded.name == index;
    if (known) {
      last_[std::size_t(index)] = recorded.value;
      seen_[std::size_t(index)] = true;
      ++nextAnswer_;
    }
  } else if (known && !last) {
    // A repeat has no stored answer of its own, so this name must already have replayed one.
    known = seen_[std::size_t(index)];
  }
  if (!known) {
    next_ = calls_;  // not the call recorded: from here on the built-ins run
    return false;
  }
  ++next_;
  if (last) {
    Apply(compiler, *stopping_);
    answer = stopping_->answer;
    return true;
  }
  answer = Rebuilt(last_[std::size_t(index)]);
  return true;
}

TReplayScope::TReplayScope(TiCompiler& compiler, TCallLog& log) : compiler_(compiler) {
  if (log.Empty()) return;
  // The compiler keeps a plain pointer, so the log must outlive this scope.
  compiler_.CallReplay = &log;
  installed_ = true;
}

TReplayScope::~TReplayScope() {
  // Resets to null rather than to an earlier log, and leaves the pointer alone when the log was
  // empty.
  if (installed_) compiler_.CallReplay = nullptr;
}

}  // namespace zr::interp::prepared
