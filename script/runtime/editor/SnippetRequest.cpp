// Slots and reply reading of the snippet and published-function request.
#include "script/runtime/editor/SnippetRequest.h"

#include "core/request/ServerObject.h"
#include "core/wire/FieldLists.h"

namespace zr::runtime::editor {
namespace {

// Builds the platform request for snippets and published functions and turns its reply into lists.
// RequestSnippets sends the command with its slots and hands a successful reply to
// ReadSnippetReply, which checks both counts before it reads a single column. Each column is one
// reply slot holding a list of fields, and the entries at the same index in parallel columns
// belong together.
enum SnippetSlot {
  kSnippetCount = 0,
  kSnippetNames = 2,
  kSnippetCodes = 3,
  kPublishedCount = 4,
  kPublishedFirst = 5,  // names, script identifiers, parameters, returns, descriptions, authors
};

// A count from the wire sizes lists; beyond this it is a broken reply, not a catalogue.
constexpr int kMaxItems = 100000;

QStringList Column(const core::Reply& reply, int slot, int count) {
  QStringList list;
  core::GetStringFieldsAsList(reply.Text(slot), count, list);
  return list;
}

}  // namespace

QString SnippetCommand() {
  return QStringLiteral("ACCOUNT_GET_COMPILER_CODES_SNIPPED");
}

QStringList SnippetRequestSlots() {
  QStringList slotList(11);
  slotList[0] = QStringLiteral("get all");
  return slotList;
}

std::optional<TSnippetReply> ReadSnippetReply(const core::Reply& reply) {
  const auto snippetCount = reply.Int(kSnippetCount);
  const auto publishedCount = reply.Int(kPublishedCount);
  // Zero is a valid count and gives empty lists; 100000 still passes, 100001 does not. One bad
  // count rejects the whole reply, so callers never get half a catalogue.
  if (!snippetCount || !publishedCount || *snippetCount < 0 || *publishedCount < 0 ||
      *snippetCount > kMaxItems || *publishedCount > kMaxItems) {
    return std::nullopt;
  }
  TSnippetReply read;
  const QStringList names = Column(reply, kSnippetNames, *snippetCount);
  const QStringList codes = Column(reply, kSnippetCodes, *snippetCount);
  for (int i = 0; i < *snippetCount; ++i) {
    read.snippets.push_back({TPublishedFunctions::At(names, i), TPublishedFunctions::At(codes, i)});
  }
  const auto lists = read.published.Lists();
  // Lists() gives pointers into `read.published`, in the order of slots 5 to 10: i = 0 fills the
  // names, i = 5 the authors.
  for (int i = 0; i < 6; ++i) *lists[i] = Column(reply, kPublishedFirst + i, *publishedCount);
  return read;
}

std::optional<TSnippetReply> RequestSnippets(const core::RequestContext& context) {
  core::TServerObject server{context};
  core::RequestOptions options;
  options.cacheLevel = 0;
  options.filterDelimiters = true;
  options.encrypted = true;
  const core::RequestResult result =
      server.Request(SnippetCommand(), SnippetRequestSlots(), options);
  if (!result) return std::nullopt;
  return ReadSnippetReply(*result);
}

}  // namespace zr::runtime::editor
