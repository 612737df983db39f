// Errors of a pass are ignored: the next pass tries again.
#include "core/threads/ImageDownloadManager.h"

namespace zr::core {

TImageDownLoadManager::TImageDownLoadManager(std::function<bool()> pass, int intervalMs)
    : pass_(std::move(pass)), intervalMs_(intervalMs) {}

TImageDownLoadManager::~TImageDownLoadManager() {
  Stop();
}

void TImageDownLoadManager::run() {
  bool waiting = true;
  do {
    try {
      waiting = pass_ && pass_();
    } catch (...) {
      waiting = true;
    }
    ++passes_;
  } while (Pause(waiting ? intervalMs_ : -1));
}

}  // namespace zr::core
