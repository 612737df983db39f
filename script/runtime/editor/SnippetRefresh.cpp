// The snippet refresh task: request on a pool thread, reply applied on the receiver's thread.
#include "script/runtime/editor/SnippetRefresh.h"

#include <QPointer>

#include "core/login/SessionRequestContext.h"
#include "platform/settings/Settings.h"
#include "platform/threads/PoolTask.h"

namespace zr::runtime::editor {

// Runs the snippet request on a pool thread and queues its outcome to the receiver's thread. The
// fetch is passed in as a function, so the task itself knows nothing of sessions or the wire.
QString CatalogueFolder() {
  return settings::Settings::instance().LocalDataRoot();
}

SnippetFetch PlatformSnippetFetch() {
  return [] { return RequestSnippets(core::SessionRequestContext()); };
}

void StartSnippetRefresh(QObject* receiver, SnippetFetch fetch,
                         std::function<void(std::optional<TSnippetReply>)> done) {
  QPointer<QObject> guard(receiver);
  threads::StartInGlobalPool([guard, fetch = std::move(fetch), done = std::move(done)] {
    std::optional<TSnippetReply> reply;
    try {
      reply = fetch();
    } catch (...) {
      // A throwing fetch counts as no reply, so `done` still hears of the failure.
      reply.reset();
    }
    QMetaObject::invokeMethod(
        guard.data(),
        [guard, done, reply = std::move(reply)]() mutable {
          // Checked again on the receiver's thread, where `done` may touch it.
          if (guard) done(std::move(reply));
        },
        Qt::QueuedConnection);
  });
}

}  // namespace zr::runtime::editor
