// The request object: exchange, HTTP round trip and reply decoding.
#include "core/ServerObject.h"

#include <QUuid>

#include "core/DateIdentifiers.h"
#include "core/FieldLists.h"
#include "platform/http/HttpPost.h"
#include "core/Login.h"
#include "core/OuterLayer.h"
#include "platform/log/Log.h"
#include "platform/settings/Settings.h"

namespace zr::core {
namespace {

// Carries a request from slots to slots: WriteReadBuffer tries the response cache, HttpRequest
// guards against exceptions, RoundTrip frames, wraps and posts, and DecodeReply opens the answer.
// One string list serves as both input and output, so anything that needs the request slots must
// run before the reply replaces them. CachedIndexDeep links the two halves, from the cache entry
// made for the request to the answer stored in it. Hosts, time limits and failure counts come from
// the shared session.
constexpr auto kLogCategory = "core.request";
constexpr auto kFailureLinePrefix = "HttpRequest Response PROTOCOLFINAL: ";

QByteArray ProtocolUrl(const TLogin& session) {
  const QString ssl = session.ActiveHostSSL();
  const QString url = ssl.isEmpty() ? QStringLiteral("http://") + session.ActiveHost()
                                    : QStringLiteral("https://") + ssl;
  return (url + QLatin1String(wire::kProtocolFinalPath)).toUtf8();
}

}  // namespace

TServerObject::TServerObject(const QString&) {
  ++Login().NBServerOnjectCreated;
}

TServerObject::~TServerObject() {
  ++Login().NBServerOnjectDestroyed;
}

void TServerObject::Release() {
  Active = false;
  Busy = false;
}

// Opens no connection and ignores its arguments; it only reports the session's flag.
bool TServerObject::ServerConnect(bool, bool, int, bool) const {
  return Login().InternetConnection.load();
}

// Returns true once an exchange was attempted, even if it failed; the sign of failure is an empty
// Buffer. False means the connection flag was off or an exception was caught here.
bool TServerObject::WriteReadBuffer(QStringList& Buffer, int, bool FilterDelimiters,
                                    bool Encrypted) {
  TLogin& session = Login();
  if (!session.InternetConnection) {
    Buffer.clear();
    return false;
  }
  try {
    const auto cache = session.ResponseCache();
    if (session.AutoRestoreMode) {
      // In restore mode a hit is answered from the cache without any network traffic.
      if (const auto hit = cache->FindDeep(ZRDataHeader, Buffer)) {
        CachedIndexDeep = hit->Index;
        cache->MarkUsed(hit->Index);
        Buffer = wire::SplitSlots(hit->Answer);
        return true;
      }
      session.AutoRestoreMode = false;  // the first miss ends restore mode for everyone
    }
    // Must come before HttpRequest, while Buffer still holds the request slots the cache entry is
    // made from.
    AddDeepBuffer(Buffer);
    HttpRequest(Buffer, true, FilterDelimiters, Encrypted);
    return true;
  } catch (...) {
    Buffer.clear();
    return false;
  }
}

// An exception from the cache ends here as false, which WriteReadBuffer ignores, so a failing
// cache does not stop the request.
bool TServerObject::AddDeepBuffer(const QStringList& Buffer) {
  try {
    const int index = Login().ResponseCache()->AddDeep(ZRDataHeader, Buffer);
    if (index >= 0) CachedIndexDeep = index;
    return true;
  } catch (...) {
    return false;
  }
}

// Empties Buffer so the caller cannot take request slots for a reply, then reports to both the
// general log and the command-server log.
void TServerObject::Fail(QStringList& Buffer, const QString& message) const {
  Buffer.clear();
  log::Write(QString::fromLatin1(kLogCategory), QStringLiteral("HttpRequest ") + ZRDataHeader,
             message);
  Login().CommandServerLogLine(QLatin1String(kFailureLinePrefix) + message);
}

bool TServerObject::HttpRequest(QStringList& Buffer, bool UpdateCache, bool FilterDelimiters,
                                bool Encrypted) {
  try {
    return RoundTrip(Buffer, UpdateCache, FilterDelimiters, Encrypted);
  } catch (...) {
    ++Login().NetworkFailCount;
    Buffer.clear();
    return false;
  }
}

bool TServerObject::RoundTrip(QStringList& Buffer, bool UpdateCache, bool FilterDelimiters,
                              bool Encrypted) {
  TLogin& session = Login();
  // Refused slots end the request before anything is framed or sent.
  if (const QString refused = wire::RefusedSlotsError(Buffer, FilterDelimiters);
      !refused.isEmpty()) {
    Fail(Buffer, refused);
    return false;
  }
  const OuterLayer outer;
  QString body = wire::FrameRequest(Buffer, ZRDataHeader, FilterDelimiters, Encrypted,
                                    settings::Settings::instance().RequestKeyConstant());
  // Without a header the framed body is posted as it is, with no outer wrapping.
  if (!ZRDataHeader.isEmpty()) {
    const auto wrapped = outer.Encrypt(body, session.ZRPlatform());
    if (!wrapped) {
      ++session.NetworkFailCount;
      Fail(Buffer, outer.LastError());
      return false;
    }
    body = *wrapped;
  }
  zr::http::HttpPostRequest post;
  post.Url = ProtocolUrl(session);
  post.Body = body.toUtf8();
  post.ConnectTimeOutMs = session.GlobalSocketTimeOutConnect;
  post.ReadTimeOutMs = session.RequestTimeOutRead;
  const zr::http::HttpPostResult reply = zr::http::HttpPost(post);
  // The request is already in the post body; from here on Buffer may hold only reply slots.
  Buffer.clear();
  if (!reply.Ok) {
    Fail(Buffer, reply.Error);
    return false;
  }
  return DecodeReply(Buffer, reply.Body, UpdateCache);
}

// Undoes the layers in reverse order, the outer one first and then the framed reply. Buffer is
// filled only when both open and the version is accepted.
bool TServerObject::DecodeReply(QStringList& Buffer, const QByteArray& body, bool UpdateCache) {
  TLogin& session = Login();
  const OuterLayer outer;
  const auto plain = outer.Decrypt(QString::fromUtf8(body));
  if (!plain) {
    Fail(Buffer, outer.LastError());
    return false;
  }
  const wire::OpenedReply opened = wire::OpenReply(*plain);
  if (opened.status == wire::ReplyStatus::DecryptFailed) {
    Fail(Buffer, QStringLiteral("reply could not be decrypted"));
    return false;
  }
  // Reset before the version check, because an InvalidVersion reply also shows that the platform
  // was reached.
  session.NetworkFailCount = 0;
  if (opened.status == wire::ReplyStatus::InvalidVersion) {
    // Not an answer: nothing to store, no slot to hand out.
    Fail(Buffer, opened.text);
    return false;
  }
  const auto cache = session.ResponseCache();
  Buffer = wire::SplitSlots(opened.text);
  // -1 means no cache entry belongs to this request. The raw text is stored, not the slots, since
  // a later hit is split again in WriteReadBuffer. A storing error is swallowed because the reply
  // is already in Buffer.
  if (CachedIndexDeep != -1) {
    try {
      cache->StoreDeepAnswer(CachedIndexDeep, opened.text);
    } catch (...) {
    }
  }
  if (UpdateCache)
    cache->RecordOrdinary(ZRDataHeader, CachedIndex, CacheLevel, DataSentBuffer, Buffer);
  return true;
}

void TServerObject::GetFieldsListFromString(const QString& StringIn, QStringList& FieldsListeOut,
                                            const QString& Separator) {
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

// Id128 leaves out braces and hyphens, so the result is 32 hexadecimal digits in upper case.
QString TServerObject::CreateGuid() {
  return QUuid::createUuid().toString(QUuid::Id128).toUpper();
}

int TServerObject::GetIDHeure(const QString& Heure) {
  return core::GetIDHeure(Heure);
}

qint64 TServerObject::GetIDDateTime() {
  return core::GetIDDateTime();
}

}  // namespace zr::core
