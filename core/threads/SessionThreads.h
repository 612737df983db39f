// The three background threads that the end of start-up launches, in their
// order, and stops again in reverse when the program ends.
#pragma once

#include <QStringList>
#include <memory>

#include "core/threads/ComponentDestroyer.h"
#include "core/threads/ConnectivityChecker.h"
#include "core/threads/ImageDownloadManager.h"

namespace zr::core {

struct TSessionThreadsTiming {
  int ConnectionCheckIntervalMs = kConnectionCheckIntervalMs;
  TComponentDestroyerTiming Destroyer;
};

class TSessionThreads final {
 public:
  explicit TSessionThreads(TSessionThreadsTiming timing = {});
  ~TSessionThreads();
  TSessionThreads(const TSessionThreads&) = delete;
  TSessionThreads& operator=(const TSessionThreads&) = delete;

  // Image download manager, component destroyer, connectivity checker.
  void Start();
  void Stop();
  // Class names of the threads started, in order.
  QStringList Started() const { return started_; }

  TZRInternetConnection* InternetConnection() const { return checker_.get(); }
  TZRComponentDestroyer* ComponentDestroyer() const { return destroyer_.get(); }

 private:
  TSessionThreadsTiming timing_;
  std::unique_ptr<TImageDownLoadManager> images_;
  std::unique_ptr<TZRComponentDestroyer> destroyer_;
  std::unique_ptr<TZRInternetConnection> checker_;
  QStringList started_;
};

}  // namespace zr::core
