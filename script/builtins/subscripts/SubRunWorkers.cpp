// The workers of threaded sub-runs. A worker reads only the frame its built-in filled; the caller
// is reached for the write-back alone, and not at all once it has ended.
#include "script/builtins/subscripts/SubRunWorkers.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>
#include <QThreadPool>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>

#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/subscripts/SubRun.h"
#include "script/services/SubRunStop.h"

namespace zr::builtins {

class TWorkerEnd {
 public:
  void Finish() {
    std::lock_guard lock(mutex_);
    done_ = true;
    ended_.notify_all();
  }
  void WaitAtMost(std::chrono::milliseconds span) {
    std::unique_lock lock(mutex_);
    ended_.wait_for(lock, span, [this] { return done_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool done_ = false;
};

namespace {

using interp::IMonitorView;
using TMonitorField = IMonitorView* TRunState::*;

// The process's sub-run threads and the children running on them.
class TSubRunPool {
 public:
  static TSubRunPool& Instance() {
    // Never destroyed: workers may still end while the process exits.
    static auto* pool = new TSubRunPool;
    return *pool;
  }
  // The work goes through a queue of our own, so the hand-over to the pool thread is ordered
  // by a lock every checker sees, not only by the pool's internal one.
  void Start(std::function<void()> Work) {
    {
      std::lock_guard lock(queueMutex_);
      queue_.push_back(std::move(Work));
    }
    threads_.start([this] { RunNext(); });
  }
  void Track(TRunState* child) {
    QMutexLocker lock(&mutex_);
    running_.insert(child);
    if (stopping_) child->Aborted = true;
  }
  void Untrack(TRunState* child) {
    QMutexLocker lock(&mutex_);
    running_.erase(child);
  }
  void Stop() {
    {
      QMutexLocker lock(&mutex_);
      stopping_ = true;
      for (TRunState* child : running_) child->Aborted = true;
    }
    WaitForWorkers();
    QMutexLocker lock(&mutex_);
    stopping_ = false;
  }

 private:
  // A child may be blocked on a call queued to this thread (a dialog, a window action): those
  // calls are delivered while waiting, or neither side would ever move.
  void WaitForWorkers() {
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) {
      threads_.waitForDone();
      return;
    }
    while (!threads_.waitForDone(10)) QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
  }

  void RunNext() {
    std::function<void()> work;
    {
      std::lock_guard lock(queueMutex_);
      if (queue_.empty()) return;
      work = std::move(queue_.front());
      queue_.pop_front();
    }
    work();
  }

  std::mutex queueMutex_;
  std::deque<std::function<void()>> queue_;
  QThreadPool threads_;
  QMutex mutex_;
  std::set<TRunState*> running_;
  bool stopping_ = false;
};

// A worker's lines for one of the caller's lists: handed to the main thread, written there only
// while the caller lives and still shows that list.
class TQueuedMonitor final : public IMonitorView {
 public:
  TQueuedMonitor(TInterpreterRef caller, IMonitorView* target, TMonitorField field)
      : caller_(std::move(caller)), target_(target), field_(field) {}
  void Clear() override {
    Post([](IMonitorView& view) { view.Clear(); });
  }
  void AddLine(const QString& line) override {
    Post([line](IMonitorView& view) { view.AddLine(line); });
  }

 private:
  void Post(std::function<void(IMonitorView&)> write) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return;
    QMetaObject::invokeMethod(
        app,
        [caller = caller_, target = target_, field = field_, write = std::move(write)] {
          WithLiveInterpreter(caller, [&](TRunState& c) {
            if (c.*field == target) write(*target);
          });
        },
        Qt::QueuedConnection);
  }

  TInterpreterRef caller_;
  IMonitorView* target_;
  TMonitorField field_;
};

// The caller's list as the snapshot names it, queued; none when the caller showed none.
std::unique_ptr<IMonitorView> Queued(const TBuiltinFrame& frame, TMonitorField field) {
  IMonitorView* target = (*frame.iCompilerSub).*field;
  if (!target) return nullptr;
  return std::make_unique<TQueuedMonitor>(frame.Interpreter, target, field);
}

std::unique_ptr<TRunState> WorkerChild(const TRunState& snapshot, TWorkerKind kind) {
  auto child = interp::TRunState::Make(snapshot.Host());
  child->InputsRequestCounter = snapshot.InputsRequestCounter.load();
  child->StandAloneEngineType = kind == TWorkerKind::SubScript ? 0 : snapshot.StandAloneEngineType;
  child->IsServerScript = kind == TWorkerKind::Cached ? snapshot.IsServerScript : true;
  child->IsThreadedScript = true;
  child->ExecutionID = snapshot.ExecutionID;
  child->DisplayInputs = snapshot.DisplayInputs;
  child->Silent = snapshot.Silent;
  return child;
}

// What one worker borrows and makes; every piece goes back whatever way the worker ends.
struct TWorkerRun {
  TBuiltinFrame& Frame;
  TWorkerKind Kind;
  std::unique_ptr<TRunState> Child;
  interp::IServiceObject* Run = nullptr;
  QString Answer;

  ~TWorkerRun() {
    if (Child) TSubRunPool::Instance().Untrack(Child.get());
    try {
      Child.reset();
    } catch (...) {
      // The objects still go back.
    }
    if (Run && Frame.Layer) {
      try {
        Frame.Layer->GarbageCollect(Run, 1, false);
      } catch (...) {
        // The frame's objects still go back.
      }
    }
    EndSubRun(Frame);
  }
};

void RunOnWorker(TWorkerRun& w) {
  TBuiltinFrame& f = w.Frame;
  const TRunState& snapshot = *f.iCompilerSub;
  w.Child = WorkerChild(snapshot, w.Kind);
  TSubRunPool::Instance().Track(w.Child.get());
  // An object of the worker's own: a connection is used only on the thread that opened it.
  w.Run = f.Layer->ServerObjectLightGet(f.ServerObjectLightSub->ConnectionText(), nullptr, {});
  w.Run->TerminalUserSessionCopy(f.ServerObjectLightSub->TerminalUserSession());
  w.Run->TerminalUserSession().ServerAdress =
      f.ServerObjectLightSub->TerminalUserSession().ServerAdress;
  if (w.Kind != TWorkerKind::SubScript) ++f.Layer->Counters().ExternalFunction_Threaded;
  const bool monitors = w.Kind == TWorkerKind::Cached;
  const auto elements = monitors ? Queued(f, &TRunState::iExpressionMonitor) : nullptr;
  const auto variables = monitors ? Queued(f, &TRunState::iExpressionVarMonitor) : nullptr;
  const auto errors = monitors ? Queued(f, &TRunState::iExpressionErrorsMonitor) : nullptr;
  const auto memo = w.Kind == TWorkerKind::SubScript ? Queued(f, &TRunState::MemoLogs) : nullptr;
  TAllResultTypeExtended result;
  w.Child->ExecuteExpression(f.StaticText, *f.CodeVariablesSub, w.Run, elements.get(),
                             variables.get(), errors.get(), true, QString(), memo.get(), result);
  w.Answer = result.ResultString;
  const int counter = w.Child->InputsRequestCounter.load();
  const bool aborted = w.Child->Aborted;
  WithLiveInterpreter(f.Interpreter, [&](TRunState& caller) {
    caller.InputsRequestCounter = counter;
    if (aborted) caller.Aborted = true;
  });
  if (w.Kind == TWorkerKind::SubScript && snapshot.InProduction)
    RestoreInputReference(f, w.Run->ConnectionText(), w.Run->TerminalUserSession());
}

void Failed(TWorkerRun& w, const QString& message) {
  TBuiltinFrame& f = w.Frame;
  if (!f.Layer) return;
  if (w.Kind == TWorkerKind::SubScript) {
    const TRunState& snapshot = *f.iCompilerSub;
    if (snapshot.InProduction && snapshot.DEBUG && w.Run)
      w.Run->WriteStationMessage(QStringLiteral("Compiler Subroutine Root : ") + message,
                                 QStringLiteral("Server ipw"), QString());
    return;
  }
  const int count = ++f.Layer->Counters().ExternalFunction_Threaded_Errors;
  if (!f.Layer->DEBUG_ExternalFunction_Threaded_Errors()) return;
  const QString category = QStringLiteral("ExternalFunction_Threaded Exception [Count:") +
                           QString::number(count) + QStringLiteral("][Level:") +
                           QString::number(f.Level) + u']';
  f.Layer->LogObjectAdd(category, message, 0, 100);
  f.Layer->LogObjectAdd(category, w.Answer, 0, 100);
}

// The frame goes before the end is told, so a waiter finds everything handed back.
void Work(std::shared_ptr<TBuiltinFrame> frame, TWorkerKind kind,
          const std::shared_ptr<TWorkerEnd>& end) {
  try {
    TWorkerRun w{*frame, kind, {}, nullptr, {}};
    try {
      RunOnWorker(w);
    } catch (...) {
      Failed(w, CurrentException().Message);
    }
  } catch (...) {
    // Outside the handler the worker ends silently.
  }
  frame.reset();
  end->Finish();
}

}  // namespace

std::shared_ptr<TWorkerEnd> StartSubRunWorker(std::shared_ptr<TBuiltinFrame> Frame,
                                              TWorkerKind Kind) {
  static const bool stopperSet = [] {
    SetSubRunStopper(&StopSubRunWorkers);
    return true;
  }();
  (void)stopperSet;
  auto end = std::make_shared<TWorkerEnd>();
  TSubRunPool::Instance().Start(
      [frame = std::move(Frame), Kind, end]() mutable { Work(std::move(frame), Kind, end); });
  return end;
}

void WaitForWorker(const std::shared_ptr<TWorkerEnd>& End, qint32 Milliseconds) {
  if (Milliseconds == -1 || !End) return;
  End->WaitAtMost(std::chrono::milliseconds(quint32(Milliseconds)));
}

void StopSubRunWorkers() {
  TSubRunPool::Instance().Stop();
}

}  // namespace zr::builtins
