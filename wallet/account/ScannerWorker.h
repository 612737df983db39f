// The scanner's one worker thread: the scanner layer keeps process-wide
// state, so its calls run there one after another, never on the main thread
// (a capture blocks until a finger comes or the time-out passes).
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <utility>

namespace zr::wallet {

QThreadPool& ScannerWorker();

// Work() on the worker; Done(Window&, Result) on the main thread while the
// window lives.
template <class Window, class Work, class Done>
void RunOnScanner(Window* window, Work work, Done done) {
  QPointer<Window> self(window);
  ScannerWorker().start([self, work = std::move(work), done = std::move(done)]() mutable {
    auto result = work();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [self, done = std::move(done), result = std::move(result)]() mutable {
          if (self) done(*self, std::move(result));
        },
        Qt::QueuedConnection);
  });
}

}  // namespace zr::wallet
