// A failed try is repeated at once, but never a "not found": the host's
// answer stands for the session. The last outcome is handed back to the
// image service, which applies it to every request sharing the file.
#include "core/images/ImageDownloadJob.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/images/PrivateSave.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestContext.h"
#include "core/request/ServerObject.h"
#include "platform/http/HttpGet.h"
#include "platform/log/Log.h"

namespace zr::core {
namespace {

// The slots of a "GET_ZRIMAGE_PROFILE_ID" request and reply.
enum ProfileSlot { kProfileItemID, kProfileThumbNumber, kProfileItemType, kProfileImageID };
enum ProfileReplySlot { kProfileStatus, kProfileIdentifier, kProfileNoPhoto };
constexpr int kProfileRequestSlots = 7;
constexpr long kHttpNotFound = 404;

void LogFailure(const QString& what, const QString& why) {
  log::Write(QStringLiteral("core.images"), what, QStringLiteral("failed: ") + why);
}

}  // namespace

TImageDownLoadThread::TImageDownLoadThread(TZRImageService& service, int index)
    : service_(service), ZRImageID(index) {}

void TImageDownLoadThread::run() {
  TImageFetch outcome = TImageFetch::Failed;
  for (Attemps = 0; Attemps < kImageFetchTries; ++Attemps) {
    outcome = Fetch();
    if (outcome != TImageFetch::Failed) break;
  }
  service_.JobFinished(ZRImageID, outcome, LocalFileName);
}

TImageFetch TImageDownLoadThread::Fetch() {
  const std::optional<TImageJobTarget> target = service_.JobTarget(ZRImageID);
  if (!target || target->Cancelled) return TImageFetch::Nothing;
  TImageKey key = target->Key;
  // Nothing to fetch still ends the request: its holder shows the placeholder.
  if (key.ItemID == -1 || key.ImageID == 0) return TImageFetch::NoPicture;
  if (key.ImageID == -1) {
    // Another holder's question was answered since this one was registered.
    if (service_.KnownWithoutProfile(ZRImageID)) return TImageFetch::NoPicture;
    const std::optional<qint64> identifier = AskProfileIdentifier(key);
    if (!identifier) return TImageFetch::Failed;
    if (*identifier != -1) key.ImageID = *identifier;
    if (key.ImageID == 0) return TImageFetch::NoPicture;
  }
  // Found missing by another holder since this one was registered.
  if (service_.KnownMissing(key)) return TImageFetch::Missing;
  return Download(key);
}

std::optional<qint64> TImageDownLoadThread::AskProfileIdentifier(const TImageKey& key) {
  const QString command = QStringLiteral("GET_ZRIMAGE_PROFILE_ID");
  QStringList slotList(kProfileRequestSlots);
  slotList[kProfileItemID] = QString::number(key.ItemID);
  slotList[kProfileThumbNumber] = QString::number(key.ThumbNumber);
  slotList[kProfileItemType] = QString::number(key.ItemType);
  slotList[kProfileImageID] = QString::number(key.ImageID);
  TServerObject server{SessionRequestContext()};
  const RequestResult result = server.Request(command, slotList);
  if (!result) {
    LogFailure(command, result.Error().message);
    return std::nullopt;
  }
  if (result->Text(kProfileStatus) != u"OK") return key.ImageID;
  const qint64 identifier = result->Int64(kProfileIdentifier).value_or(0);
  std::optional<int> noPhoto;
  if (key.ItemType == 2) noPhoto = result->Int(kProfileNoPhoto).value_or(1);
  service_.SetProfileImage(ZRImageID, identifier, noPhoto);
  return identifier;
}

TImageFetch TImageDownLoadThread::Download(const TImageKey& key) {
  LocalFileName = Login().LocalAppDataPath(true) + CacheFileName(key);
  if (QFile::exists(LocalFileName)) return TImageFetch::Fetched;
  const QString url = RemotePictureUrl(Login().ActiveHostImages(), key);
  if (url.isEmpty()) return TImageFetch::Failed;
  http::HttpGetRequest request;
  request.Url = url.toUtf8();
  request.ConnectTimeOutMs = Login().GlobalSocketTimeOutConnect;
  const http::HttpGetResult got = http::HttpGet(request);
  if (!got.Ok) {
    LogFailure(url, got.Error);
    return got.Status == kHttpNotFound ? TImageFetch::Missing : TImageFetch::Failed;
  }
  // An empty answer is no picture: nothing is cached for it.
  if (got.Body.isEmpty()) return TImageFetch::NoPicture;
  return SavePrivateFile(LocalFileName, got.Body) ? TImageFetch::Fetched : TImageFetch::Failed;
}

}  // namespace zr::core
