// "ACCOUNT_GET_COMPILER_CODES_SNIPPED": the snippets and published functions from the platform.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/request/RequestContext.h"
#include "core/request/RequestResult.h"
#include "script/runtime/editor/PublishedFunctions.h"

namespace zr::runtime::editor {

struct TSnippet {
  QString name;
  QString code;
};

struct TSnippetReply {
  std::vector<TSnippet> snippets;
  TPublishedFunctions published;
};

QString SnippetCommand();
// 11 slots: slot 0 "get all", the others empty.
QStringList SnippetRequestSlots();
// None when a count is not a number (the platform answered something else).
std::optional<TSnippetReply> ReadSnippetReply(const core::Reply& reply);

// The request and its reading, on the calling (worker) thread.
std::optional<TSnippetReply> RequestSnippets(const core::RequestContext& context);

}  // namespace zr::runtime::editor
