// A load is tried twice and changes the record only with a complete answer;
// a fan change is made locally first and stays so offline.
#include "core/threads/SocialRecordsThread.h"

#include <QCoreApplication>
#include <QPointer>
#include <array>

#include "core/login/Login.h"
#include "core/login/SessionRequestContext.h"
#include "core/request/ServerObject.h"
#include "platform/log/Log.h"
#include "platform/threads/PoolTask.h"

namespace zr::core {
namespace {

// Loads an item's social counters or switches the user's fan state in a pool task, then reports on
// the main thread. SocialAction picks the work, and the outcome goes either to a callback or to
// the record's AlertForm. The three starters at the end differ in who owns the record: the caller,
// a shared pointer or the task itself. Requests are lists of texts whose meaning depends on
// position, so the slot enums fix the layout.
enum QuickInfosSlot {
  kInfoItemID,
  kInfoItemImageID,
  kInfoUserID,
  kInfoSocialType,
  kInfoItemProdPubID,
  kInfoImageType,
  kInfoItemAccountID,
  kInfoZRImageID,
  kInfoSharesType,
  kInfoSponsorsType,
  kInfoAlbumID = 11,
  kInfoProdImageSpecific,
  kInfoCommentID,
  kInfoUserIDRoot,
  kInfoSlots = 18,
};

// The explicit values keep gaps in the numbering: slots 6, 7, 13 and 17 to 21 are not filled but
// still count towards the 22 sent.
enum JoinFansSlot {
  kFanItemID,
  kFanItemImageID,
  kFanUserID,
  kFanItemAccountID,
  kFanGroupID,
  kFanUserLogin,
  kFanSessionAccountID = 8,
  kFanItemProdPubID,
  kFanImageType,
  kFanActivityID,
  kFanCommentID,
  kFanVisibility = 14,
  kFanUserIDRoot,
  kFanJoin,
  kFanSlots = 22,
};

// The reply's counters, in slot order.
constexpr std::array kCounters = {&TSocialRecords::FansCount,     &TSocialRecords::YouAreFan,
                                  &TSocialRecords::CommentsCount, &TSocialRecords::YourComments,
                                  &TSocialRecords::SharesCount,   &TSocialRecords::YourShares,
                                  &TSocialRecords::SponsorsCount, &TSocialRecords::YourSponsors};

QString N(qint64 value) {
  return QString::number(value);
}

void LogFailure(const QString& command, const RequestError& error) {
  log::Write(QStringLiteral("core.threads"), command, QStringLiteral("failed: ") + error.message);
}

}  // namespace

// The list is created at its full 18 entries, so slots can be set by index and the unused ones (10
// and 15 to 17) stay as empty texts that hold the later positions.
QStringList QuickInfosSlots(const TSocialRecords& r, qint64 userIDRoot) {
  QStringList slotList(kInfoSlots);
  slotList[kInfoItemID] = N(r.ItemID);
  slotList[kInfoItemImageID] = N(r.ItemImageID);
  slotList[kInfoUserID] = N(r.UserID);
  slotList[kInfoSocialType] = N(r.SocialType);
  slotList[kInfoItemProdPubID] = N(r.ItemProdPubID);
  slotList[kInfoImageType] = N(r.ImageType);
  slotList[kInfoItemAccountID] = N(r.ItemAccountID);
  slotList[kInfoZRImageID] = N(r.ZRImageID);
  slotList[kInfoSharesType] = N(r.SharesType);
  slotList[kInfoSponsorsType] = N(r.SponsorsType);
  slotList[kInfoAlbumID] = N(r.AlbumID);
  slotList[kInfoProdImageSpecific] =
      r.ProdImageSpecific ? QStringLiteral("1") : QStringLiteral("0");
  slotList[kInfoCommentID] = N(r.CommentID);
  slotList[kInfoUserIDRoot] = N(userIDRoot);
  return slotList;
}

namespace {

QStringList JoinFansSlots(const TSocialRecords& r, const TSessionIdentity& session) {
  QStringList slotList(kFanSlots);
  slotList[kFanItemID] = N(r.ItemID);
  slotList[kFanItemImageID] = N(r.ItemImageID);
  slotList[kFanUserID] = N(r.UserID);
  slotList[kFanItemAccountID] = N(r.ItemAccountID);
  slotList[kFanGroupID] = N(r.GroupID);
  slotList[kFanUserLogin] = r.UserLogin;
  slotList[kFanSessionAccountID] = N(session.AccountID);
  slotList[kFanItemProdPubID] = N(r.ItemProdPubID);
  slotList[kFanImageType] = N(r.ImageType);
  slotList[kFanActivityID] = N(r.ActivityID);
  slotList[kFanCommentID] = N(r.CommentID);
  slotList[kFanVisibility] = N(r.Visibility);
  slotList[kFanUserIDRoot] = N(session.UserIDRoot);
  slotList[kFanJoin] = QStringLiteral("1");
  return slotList;
}

}  // namespace

TSocialRecordsThread::TSocialRecordsThread(TLogin& session, TSocialRecords* records)
    : SocialRecords(records), session_(session) {
  // The defaults are written into the record itself, so a caller that passed a pointer sees them
  // even when the request fails. The pointer must not be null.
  if (SocialRecords->AlertID == 0) SocialRecords->AlertID = 1111;
  if (SocialRecords->SocialType == 0) SocialRecords->SocialType = 3;
}

TSocialRecordsThread::TSocialRecordsThread(TLogin& session, TSocialRecords record, QObject* context,
                                           TSocialRecordsDone done)
    : TSocialRecordsThread(session, new TSocialRecords(std::move(record))) {
  // The delegated constructor only stored the bare pointer; from here the task frees the record.
  owned_.reset(SocialRecords);
  // The copied record may still name a form; clearing it leaves `done` as the only one to be told.
  owned_->AlertForm = nullptr;
  context_ = context;
  done_ = std::move(done);
}

// Any other SocialAction sends nothing and reports completed as false. An exception also lands at
// the report below, so the listener is told of failures too.
void TSocialRecordsThread::run() {
  bool completed = false;
  try {
    if (SocialRecords->SocialAction == 0) {
      // The second try runs only when the first failed. Attemps counts the failures: 0 after an
      // immediate success, 2 when both tries failed.
      for (Attemps = 0; Attemps < kSocialLoadTries; ++Attemps)
        if ((completed = LoadCounters())) break;
    } else if (SocialRecords->SocialAction == 1) {
      completed = ToggleFan();
    }
  } catch (...) {
  }
  if (done_)
    TellDone(completed);
  else
    TellAlertForm(completed);
}

void TSocialRecordsThread::TellDone(bool completed) {
  // The record is copied into the queued call because the pool may free this task, and the record
  // with it, before the main thread gets there.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [context = context_, done = std::move(done_), record = *SocialRecords, completed] {
        // Tested at delivery, on the main thread, since the context can be destroyed while the
        // call waits in the queue.
        if (context) done(record, completed);
      },
      Qt::QueuedConnection);
}

void TSocialRecordsThread::TellAlertForm(bool completed) {
  QPointer<QObject> form = SocialRecords->AlertForm;
  if (!form) return;
  TSocialRecords* record = SocialRecords;
  // Only the pointer to the record travels, so the record must live until this call has run, not
  // just until run() returns.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [form, record, completed] {
        // A form that does not implement ISocialRecordsAlert, or that is gone by now, is skipped.
        if (auto* alert = dynamic_cast<ISocialRecordsAlert*>(form.data()))
          alert->SocialRecordsDone(record, completed);
      },
      Qt::QueuedConnection);
}

bool TSocialRecordsThread::LoadCounters() {
  const QString command = QStringLiteral("GET_PROD_SOCIAL_QUICK_INFOS");
  TServerObject server{SessionRequestContext(session_)};
  const RequestResult result =
      server.Request(command, QuickInfosSlots(*SocialRecords, session_.Identity.Get().UserIDRoot));
  if (!result) {
    LogFailure(command, result.Error());
    return false;
  }
  // The counters are collected here first: if the sixth is missing or no number, the five already
  // read are dropped and the record keeps its old values.
  std::array<qint64, kCounters.size()> values{};
  for (size_t i = 0; i < kCounters.size(); ++i) {
    const auto value = result->Int64(int(i));
    if (!value) return false;
    values[i] = *value;
  }
  for (size_t i = 0; i < kCounters.size(); ++i) SocialRecords->*kCounters[i] = values[i];
  return true;
}

bool TSocialRecordsThread::ToggleFan() {
  // The record changes before the request is built and is not put back on failure. With FansCount
  // 10 and YouAreFan 0 it becomes 11 and 1; the next call brings back 10 and 0.
  TSocialRecords& r = *SocialRecords;
  if (r.YouAreFan != 0) {
    r.FansCount -= 1;
    r.YouAreFan = 0;
  } else {
    r.FansCount += 1;
    r.YouAreFan = 1;
  }
  const QString command = QStringLiteral("JOIN_FANS");
  TServerObject server{SessionRequestContext(session_)};
  const RequestResult result = server.Request(command, JoinFansSlots(r, session_.Identity.Get()));
  if (!result) LogFailure(command, result.Error());
  return bool(result);
}

bool LoadSocialRecordsThreaded(TLogin& session, TSocialRecords* SocialRecords) {
  // A null record starts nothing, yet the answer is still true, so the result does not tell
  // whether a load is under way.
  if (SocialRecords) threads::StartInGlobalPool(new TSocialRecordsThread(session, SocialRecords));
  return true;
}

void LoadSocialRecordsShared(TLogin& session, std::shared_ptr<TSocialRecords> records) {
  // The lambda's copy of the shared pointer keeps the record alive during the run. The session is
  // held by reference and must outlive the task.
  threads::StartInGlobalPool([&session, records] {
    TSocialRecordsThread(session, records.get()).run();
    // Queued after the thread's alert, so the record outlives its delivery.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [records] {}, Qt::QueuedConnection);
  });
}

void LoadSocialRecordsThreaded(TLogin& session, TSocialRecords record, QObject* context,
                               TSocialRecordsDone done) {
  threads::StartInGlobalPool(
      new TSocialRecordsThread(session, std::move(record), context, std::move(done)));
}

}  // namespace zr::core
