// Ends a test peer's own thread with everything the peer made on it.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QThread>

namespace zr::test {

// The root is deleted on its own thread before the loop stops: a deleteLater posted just
// before quit() may never run, leaking the sockets and their TLS state.
inline void EndPeerThread(QObject* root, QThread& thread) {
  if (root)
    QMetaObject::invokeMethod(
        root, [root] { delete root; }, Qt::BlockingQueuedConnection);
  thread.quit();
  thread.wait();
}

}  // namespace zr::test
