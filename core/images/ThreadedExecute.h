// One action run as a background job, with an optional busy indicator.
#pragma once

#include <QPointer>
#include <QRunnable>
#include <QString>
#include <functional>

#include "core/images/BusyIndicator.h"

namespace zr::core {

class TLogin;

inline constexpr auto kNoJobText = "No job for thread to execute";

// The job and its arguments (the action's Tag and Caption).
struct TActionJob {
  std::function<void(const TActionJob&)> OnExecute;
  int Tag = 0;
  QString Caption;
};

class TZRThreadedExecute final : public QRunnable {
 public:
  explicit TZRThreadedExecute(TLogin& session);

  // Starts in the pool; the pool frees it when it ends.
  void Start();
  void run() override;

  TActionJob ActionJob;
  IBusyIndicator* ImageLoading = nullptr;  // not owned
  bool DisplayLoading = true;

 private:
  // Switches the indicator on the main thread.
  void Indicate(bool busy);

  TLogin& session_;
  QPointer<QObject> indicatorObject_;
};

}  // namespace zr::core
