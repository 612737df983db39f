// Built-in calls made on the prepared road, kept so that the reference road, taking a run over,
// receives the same answers and effects without running any built-in a second time.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "script/interpreter/CodeModel.h"
#include "script/interpreter/PreparedValues.h"
#include "script/interpreter/ResultRecord.h"

namespace zr::interp {
class TiCompiler;
}

namespace zr::interp::prepared {

// The call the prepared road stopped after: its whole answer and what it changed beyond it.
struct TStoppingCall {
  TAllResultTypeExtended answer;
  bool aborted = false;  // the call set the stop
  bool exited = false;
  std::optional<std::vector<TiVariableRecord>> variables;  // as the call left them, if changed
  std::optional<std::vector<TiVariableRecord>> callerVariables;
};

class TCallLog final {
 public:
  // The call sites' names, by site index.
  void SetNames(std::vector<QString> names);
  bool Empty() const { return calls_ == 0; }
  // False once the log is full: a further call must then be left to the reference road.
  bool HasRoom() const { return calls_ < kMaxCalls && answers_.size() < kMaxAnswers && !stopping_; }
  // A call whose answer's type is one of the four value types; only its value is kept.
  void Add(int site, const TAllResultTypeExtended& answer);
  // A call answered from values alone (of one of the four value types).
  void Add(int site, const TValue& answer) {
    // An INTEGER answer as the last of its name is a loop's commonest call: one bit.
    const TValue& last = last_[std::size_t(siteNames_[std::size_t(site)])];
    if (answer.type == TValueType::Integer && last.type == TValueType::Integer &&
        answer.i == last.i) {
      PushFresh(false);
      return;
    }
    AddValue(site, answer);
  }
  void AddStopping(int site, TStoppingCall call);
  const std::optional<TStoppingCall>& Stopping() const { return stopping_; }

  // The reference road's next call: true, with the answer recorded for it (and the stopping
  // call's effects applied), while the log lasts; a name that differs ends the replay.
  bool Replay(TiCompiler& compiler, const QString& name, TAllResultTypeExtended& answer);

 private:
  struct TAnswer {
    int name;  // index into names_
    TValue value;
  };
  // Bounds the memory a long loop of calls may take; past them the reference road runs on.
  static constexpr std::size_t kMaxCalls = std::size_t(1) << 26;
  static constexpr std::size_t kMaxAnswers = std::size_t(1) << 18;

  int NameIndex(const QString& name) const;
  void AddValue(int site, const TValue& answer);

  std::vector<QString> names_;  // distinct names
  std::vector<int> siteNames_;  // per call site: its name's index
  // Per call, one bit: its answer differs from the last one of its name.
  [[gnu::always_inline]] void PushFresh(bool fresh) {
    if (calls_ % 64 == 0) fresh_.push_back(0);
    if (fresh) fresh_.back() |= quint64(1) << (calls_ % 64);
    ++calls_;
  }
  bool Fresh(std::size_t call) const { return (fresh_[call / 64] >> (call % 64)) & 1; }

  std::vector<quint64> fresh_;
  std::size_t calls_ = 0;
  std::vector<TAnswer> answers_;
  std::vector<TValue> last_;  // per name: the last answer added, then the last replayed
  std::vector<bool> seen_;    // per name, while replaying: an answer was replayed
  std::optional<TStoppingCall> stopping_;
  int stoppingName_ = -1;
  std::size_t next_ = 0;
  std::size_t nextAnswer_ = 0;
};

// Hands a log with calls to the compiler's built-in calls for the scope's lifetime.
class TReplayScope final {
 public:
  TReplayScope(TiCompiler& compiler, TCallLog& log);
  ~TReplayScope();
  TReplayScope(const TReplayScope&) = delete;
  TReplayScope& operator=(const TReplayScope&) = delete;

 private:
  TiCompiler& compiler_;
  bool installed_ = false;
};

}  // namespace zr::interp::prepared
