// Loading the published functions from disk and refreshing them and the snippets from the platform.
#pragma once

#include <QObject>
#include <functional>
#include <optional>

#include "script/runtime/editor/SnippetRequest.h"

namespace zr::runtime::editor {

// The folder of the six catalogue files: the local data folder (the install folder is read-only);
// the interpreter reads the published functions from there too.
QString CatalogueFolder();

using SnippetFetch = std::function<std::optional<TSnippetReply>()>;
// The platform request with the signed-in session's context.
SnippetFetch PlatformSnippetFetch();

// Runs `fetch` in a pool task and hands its outcome (none when it failed) to `done` on `receiver`'s
// thread, unless the receiver is gone by then.
void StartSnippetRefresh(QObject* receiver, SnippetFetch fetch,
                         std::function<void(std::optional<TSnippetReply>)> done);

}  // namespace zr::runtime::editor
