// The request object: exchange, HTTP round trip and reply decoding.
#include "core/request/ServerObject.h"

#include "core/protocol/OuterLayer.h"
#include "core/protocol/WireFraming.h"
#include "core/records/DateIdentifiers.h"
#include "core/request/RequestFailureWatch.h"
#include "core/wire/FieldLists.h"
#include "core/wire/Guid.h"
#include "platform/http/HttpPost.h"
#include "platform/log/Log.h"

namespace zr::core {
namespace {

// Carries one command to the platform and turns the answer into slots. Request checks the online
// flag, stores the command in ZRDataHeader and calls Exchange, which answers from the deep cache
// in restore mode or goes on through Send to RoundTrip. RoundTrip frames, wraps and posts the
// slots; DecodeReply opens the body and feeds the caches. The lower steps read the command from
// ZRDataHeader, so it must be set before WriteReadBuffer, HttpRequest or AddDeepBuffer is called
// directly. Failures come back as values, with exceptions caught in Exchange and Send.
constexpr auto kLogCategory = "core.request";
constexpr auto kFailureLinePrefix = "HttpRequest Response PROTOCOLFINAL: ";

// The shared counters are optional, so a null pointer is skipped rather than followed.
void Count(std::atomic<int>* counter) {
  if (counter) ++*counter;
}

}  // namespace

TServerObject::TServerObject(RequestContext context) : context_(std::move(context)) {
  // Replacing a null cache here lets the later steps use context_.cache without checking it.
  if (!context_.cache) context_.cache = std::make_shared<NullResponseCache>();
  Count(context_.shared.objectsCreated);
}

TServerObject::~TServerObject() {
  Count(context_.shared.objectsDestroyed);
}

// Clears the two flags and nothing else; the destroyed count moves only in the destructor.
void TServerObject::Release() {
  Active = false;
  Busy = false;
}

bool TServerObject::ServerConnect(bool, bool, int, bool) const {
  // A context without an online flag counts as online.
  return !context_.shared.online || context_.shared.online->load();
}

RequestResult TServerObject::Request(const QString& command, QStringList slotList,
                                     const RequestOptions& options) {
  // Returns before the watch is told, so an offline attempt neither adds to its count nor resets
  // it.
  if (!ServerConnect()) return RequestError{RequestFailure::Offline, QStringLiteral("offline")};
  ZRDataHeader = command;
  RequestResult result = Exchange(slotList, options);
  // An answer from the deep cache counts as a success too. Direct HttpRequest calls do not pass
  // here, so the watch does not hear of them.
  if (RequestFailureWatch* watch = context_.failureWatch)
    result ? watch->Succeeded() : watch->Failed(result.Error());
  return result;
}

RequestResult TServerObject::Exchange(const QStringList& slotList, const RequestOptions& options) {
  try {
    std::atomic<bool>* restore = context_.shared.restoreMode;
    if (restore && restore->load()) {
      // A hit returns without touching the network. A miss clears the shared flag, so later
      // requests of the objects sharing it skip this lookup.
      if (const auto hit = context_.cache->FindDeep(ZRDataHeader, slotList)) {
        CachedIndexDeep = hit->Index;
        context_.cache->MarkUsed(hit->Index);
        return Reply(wire::SplitSlots(hit->Answer));
      }
      *restore = false;  // the first miss ends restore mode for everyone
    }
    // The deep cache learns of the request only once it has an answer.
    return Send(slotList, true, options, &slotList);
  } catch (...) {
    return RequestError{RequestFailure::Unexpected, QStringLiteral("unexpected error")};
  }
}

bool TServerObject::WriteReadBuffer(QStringList& Buffer, int CacheLevelIn, bool FilterDelimitersIn,
                                    bool Encrypted) {
  // Buffer is moved into the request, so both outcomes below must give it a defined content again.
  RequestResult result =
      Request(ZRDataHeader, std::move(Buffer), {FilterDelimitersIn, Encrypted, CacheLevelIn});
  if (result) {
    Buffer = (*result).TakeSlots();
    return true;
  }
  Buffer.clear();
  const RequestFailure kind = result.Error().kind;
  // A time-out, for example, is a Transport failure and returns true with an empty Buffer, so true
  // alone does not mean a reply came.
  return kind != RequestFailure::Offline && kind != RequestFailure::Unexpected;
}

bool TServerObject::AddDeepBuffer(const QStringList& Buffer) {
  try {
    const int index = context_.cache->AddDeep(ZRDataHeader, Buffer);
    if (index >= 0) CachedIndexDeep = index;
    return true;
  } catch (...) {
    return false;
  }
}

// Failures detected in RoundTrip and DecodeReply are built here, which gets them logged; the
// offline and unexpected errors are returned without passing through it.
RequestError TServerObject::Fail(RequestFailure kind, const QString& message,
                                 long httpStatus) const {
  log::Write(QString::fromLatin1(kLogCategory), QStringLiteral("HttpRequest ") + ZRDataHeader,
             message);
  if (context_.failureLog) context_.failureLog(QLatin1String(kFailureLinePrefix) + message);
  return RequestError{kind, message, httpStatus};
}

void TServerObject::CountNetworkFailure() const {
  Count(context_.shared.networkFailCount);
}

bool TServerObject::HttpRequest(QStringList& Buffer, bool UpdateCache, bool FilterDelimitersIn,
                                bool Encrypted) {
  RequestResult result = HttpRequest(Buffer, UpdateCache, {FilterDelimitersIn, Encrypted, 0});
  // The list is replaced on failure as well, so request slots are not left behind to be taken for
  // a reply.
  Buffer = result ? (*result).TakeSlots() : QStringList();
  return bool(result);
}

RequestResult TServerObject::HttpRequest(const QStringList& slotList, bool UpdateCache,
                                         const RequestOptions& options) {
  // The null keeps a direct round trip out of the deep cache; only Exchange passes its slots on
  // for registration.
  return Send(slotList, UpdateCache, options, nullptr);
}

RequestResult TServerObject::Send(const QStringList& slotList, bool UpdateCache,
                                  const RequestOptions& options, const QStringList* deepRequest) {
  try {
    return RoundTrip(slotList, UpdateCache, options, deepRequest);
  } catch (...) {
    // HttpRequest reaches Send without the catch in Exchange, so exceptions must be stopped here
    // too.
    CountNetworkFailure();
    return RequestError{RequestFailure::Unexpected, QStringLiteral("unexpected error")};
  }
}

RequestResult TServerObject::RoundTrip(const QStringList& slotList, bool UpdateCache,
                                       const RequestOptions& options,
                                       const QStringList* deepRequest) {
  // Checked before framing and with the same filter setting the framing uses, so a refused slot
  // ends the request before anything is posted.
  if (const QString refused = wire::RefusedSlotsError(slotList, options.filterDelimiters);
      !refused.isEmpty())
    return Fail(RequestFailure::BadSlot, refused);
  const OuterLayer outer;
  QString body = wire::FrameRequest(slotList, ZRDataHeader, options.filterDelimiters,
                                    options.encrypted, context_.keyConstant);
  // With an empty command the framed text is posted without the outer layer.
  if (!ZRDataHeader.isEmpty()) {
    const auto wrapped = outer.Encrypt(body, context_.platformRole);
    if (!wrapped) {
      CountNetworkFailure();
      return Fail(RequestFailure::Envelope, outer.LastError());
    }
    body = *wrapped;
  }
  zr::http::HttpPostRequest post;
  post.Url = context_.url;
  post.Body = body.toUtf8();
  post.ConnectTimeOutMs = context_.connectTimeOutMs;
  post.ReadTimeOutMs = context_.readTimeOutMs;
  const zr::http::HttpPostResult reply = zr::http::HttpPost(post);
  if (!reply.Ok) {
    // Status 404 becomes Refused and 503 becomes Transport; of these two kinds, only Refused adds
    // to the failure watch's count.
    const bool refused = reply.Status >= 400 && reply.Status < 500;
    return Fail(refused ? RequestFailure::Refused : RequestFailure::Transport, reply.Error,
                reply.Status);
  }
  return DecodeReply(reply.Body, UpdateCache, deepRequest);
}

RequestResult TServerObject::DecodeReply(const QByteArray& body, bool UpdateCache,
                                         const QStringList* deepRequest) {
  const OuterLayer outer;
  const auto plain = outer.Decrypt(QString::fromUtf8(body));
  if (!plain) return Fail(RequestFailure::Undecodable, outer.LastError());
  const wire::OpenedReply opened = wire::OpenReply(*plain);
  if (opened.status == wire::ReplyStatus::DecryptFailed)
    return Fail(RequestFailure::Undecodable, QStringLiteral("reply could not be decrypted"));
  // Reset as soon as the reply has been opened and before the version check, so an invalid-version
  // answer also clears the count.
  if (context_.shared.networkFailCount) *context_.shared.networkFailCount = 0;
  // Not an answer: nothing to store, no slot to hand out.
  if (opened.status == wire::ReplyStatus::InvalidVersion)
    return Fail(RequestFailure::InvalidVersion, opened.text);
  if (deepRequest && AddDeepBuffer(*deepRequest) && CachedIndexDeep != -1) {
    // An exception while storing is swallowed, because the answer is already in hand and must
    // still reach the caller.
    try {
      context_.cache->StoreDeepAnswer(CachedIndexDeep, opened.text);
    } catch (...) {
    }
  }
  // The deep cache takes the unsplit text, the ordinary cache the split slots, so the split comes
  // between the two.
  Reply reply(wire::SplitSlots(opened.text));
  if (UpdateCache)
    context_.cache->RecordOrdinary(ZRDataHeader, CachedIndex, CacheLevel, DataSentBuffer,
                                   reply.Slots());
  return reply;
}

void TServerObject::GetFieldsListFromString(const QString& StringIn, QStringList& FieldsListeOut,
                                            const QString& Separator) {
  // The core:: qualifier picks the free function; without it the name would find this member and
  // the call would recurse.
  core::GetFieldsListFromString(StringIn, FieldsListeOut, Separator);
}

QString TServerObject::GetFieldListAsString(const QStringList& FieldList) {
  return core::GetFieldListAsString(FieldList);
}

void TServerObject::GetStringFieldsAsList(const QString& StringList, int NBFields,
                                          QStringList& Liste) {
  core::GetStringFieldsAsList(StringList, NBFields, Liste);
}

void TServerObject::InitializeiDataBuffer(QStringList& Liste, int Count, const QString& Fill) {
  // Both spellings of this method forward to the same free function, so they behave alike.
  core::InitializeDataBuffer(Liste, Count, Fill);
}

void TServerObject::InitializeDataBuffer(QStringList& Liste, int Count, const QString& Fill) {
  core::InitializeDataBuffer(Liste, Count, Fill);
}

void TServerObject::GetIDListDyn(const QString& StringList, QStringList& Liste,
                                 const QString& Separator, bool DenyEmpty, bool DenyZero,
                                 bool ApplyTrim) {
  core::GetIDListDyn(StringList, Liste, Separator, DenyEmpty, DenyZero, ApplyTrim);
}

QString TServerObject::CreateGuid() {
  return wire::CreateGuid();
}

int TServerObject::GetIDHeure(const QString& Heure) {
  // The qualifier is needed here and in GetIDDateTime for the same reason: the member's own name
  // hides the free function.
  return core::GetIDHeure(Heure);
}

qint64 TServerObject::GetIDDateTime() {
  return core::GetIDDateTime();
}

}  // namespace zr::core
