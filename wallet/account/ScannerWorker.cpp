// The scanner worker.
#include "wallet/account/ScannerWorker.h"

namespace zr::wallet {

// Returns the same pool on each call, capped at one thread during the first.
QThreadPool& ScannerWorker() {
  static QThreadPool pool;
  static const bool once = [] {
    pool.setMaxThreadCount(1);
    return true;
  }();
  (void)once;
  return pool;
}

}  // namespace zr::wallet
