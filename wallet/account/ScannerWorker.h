// The scanner's one worker thread: the scanner layer keeps process-wide
// state, so its calls run there one after another, never on the main thread
// (a capture blocks until a finger comes or the time-out passes).
#pragma once

#include <QThreadPool>
#include <utility>

#include "core/request/RequestTask.h"

namespace zr::wallet {

QThreadPool& ScannerWorker();

// Work() on the worker; Done(Window&, Result) on the main thread while the
// window lives.
template <class Window, class Work, class Done>
void RunOnScanner(Window* window, Work work, Done done) {
  core::StartPoolTask(ScannerWorker(), window, std::move(work), std::move(done));
}

}  // namespace zr::wallet
