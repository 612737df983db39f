// The page's timers on a clock that tests can pin: a timer asks the clock
// for its next tick; the program's clock runs on the event loop, a manual
// clock runs the due ticks when told the time went by.
#pragma once

#include <QtGlobal>
#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace zr::social::page {

class TPageClock {
 public:
  virtual ~TPageClock() = default;
  // Runs `due` once after `ms`; the handle cancels it.
  virtual int Schedule(int ms, std::function<void()> due) = 0;
  virtual void Cancel(int handle) = 0;
};

// On the event loop of the thread it lives on.
class TEventLoopClock final : public TPageClock {
 public:
  TEventLoopClock();
  ~TEventLoopClock() override;
  int Schedule(int ms, std::function<void()> due) override;
  void Cancel(int handle) override;

 private:
  std::map<int, std::unique_ptr<QTimer>> timers_;
  int next_ = 0;
};

// Time moves only when Advance is called; ticks due at the same time run in
// the order they were scheduled.
class TManualClock final : public TPageClock {
 public:
  int Schedule(int ms, std::function<void()> due) override;
  void Cancel(int handle) override;
  void Advance(qint64 ms);
  qint64 Now() const { return now_; }

 private:
  struct TDue {
    qint64 At;
    int Handle;
    bool operator<(const TDue& other) const {
      return At != other.At ? At < other.At : Handle < other.Handle;
    }
  };
  std::map<TDue, std::function<void()>> due_;
  std::map<int, TDue> handles_;
  qint64 now_ = 0;
  int next_ = 0;
};

// A repeating timer with an interval and a tag; enabling starts its
// interval anew. A tick runs the handler with the timer still enabled, as
// the handlers disable and enable it themselves.
class TPageTimer final {
 public:
  TPageTimer(TPageClock& clock, int interval, std::function<void()> onTimer = {});
  ~TPageTimer();
  TPageTimer(const TPageTimer&) = delete;
  TPageTimer& operator=(const TPageTimer&) = delete;

  void SetOnTimer(std::function<void()> onTimer) { onTimer_ = std::move(onTimer); }
  void SetEnabled(bool enabled);
  bool Enabled() const { return enabled_; }
  void SetInterval(int ms);
  int Interval() const { return interval_; }
  // Disabled and enabled again.
  void Restart();

  int Tag = 0;

 private:
  void Arm();
  void Tick();

  TPageClock& clock_;
  int interval_;
  std::function<void()> onTimer_;
  bool enabled_ = false;
  int handle_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zr::social::page
