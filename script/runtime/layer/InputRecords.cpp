// Pending-input records: same-session reuse, reuse of released records, else a new one.
#include "script/runtime/layer/InputRecords.h"

#include "core/wire/Guid.h"

namespace zr::runtime {

// Hands out pending-input records by index. InputRecordAdd takes the session's own record if there
// is one, else a terminated record released earlier, else a new one, and Fill overwrites it with
// the new request. Records are erased only by Clear, so an index stays in range until then, though
// its record may pass to another session. Fill and FindSessionLocked rely on the caller holding
// the mutex.
void TInputRecords::Fill(interp::TInputRecord& record, const TInputRecordArgs& args) const {
  const QDateTime now = Dates.Clock();
  // A new GUID at each filling gives a reused record a different reference from the input it held
  // before.
  record.InputReference = QString::number(args.AccountID) + core::wire::CreateGuid();
  record.InputRequest = args.InputRequest;
  record.SessionID = args.SessionID;
  record.Status = args.Status;
  record.InputReceived.clear();
  record.GotoUssdCode.clear();
  record.Expired = QStringLiteral("0");
  record.Terminated = false;
  record.IDDateTimeRelease = 0;
  record.AccountID = args.AccountID;
  record.UserID = args.UserID;
  record.VirtualAccountID = args.VirtualAccountID;
  record.APNEng = args.APNEng;
  record.AppID = args.AppID;
  record.TimeOut = args.TimeOut;
  record.GUIType = args.GUIType;
  record.ServiceCode = args.ServiceCode;
  record.InSubRoutine = args.InSubRoutine;
  record.ExternalReturnedValue = args.ExternalReturnedValue;
  record.DateTime = Dates.GetDateTime();
  record.IDDateTime = Dates.GetIDDateTime(now);
  // Whole days from a count of seconds: 172805 / 86400 gives 2.
  record.IDDate = int(record.IDDateTime / 86400);
  record.IDDateTimeResponse = record.IDDateTime;
}

int TInputRecords::FindSessionLocked(const QString& SessionID) const {
  // Searches from the end, so the highest index wins if several records carry the session.
  for (int i = int(records_.size()) - 1; i >= 0; --i)
    if (records_[i].SessionID == SessionID) return i;
  return -1;
}

int TInputRecords::InputRecordAdd(const TInputRecordArgs& args) {
  ++NBInputsCalls;
  QMutexLocker lock(&mutex_);
  int index = FindSessionLocked(interp::ShortString<128>(args.SessionID));
  const char* message = "Input Index Same Session";
  if (index >= 0) {
    ++NBInputsReUsedSameSession;
  } else {
    const qint64 now = Dates.GetIDDateTime(Dates.Clock());
    // The release must lie strictly before now: a record released at 1000 is not taken at 1000 but
    // is at 1001.
    for (size_t i = 0; i < records_.size() && index < 0; ++i)
      if (records_[i].Terminated && records_[i].IDDateTimeRelease < now) index = int(i);
    message = "Input Index ReUse";
    if (index >= 0) {
      ++NBInputsReUsedTerminated;
    } else {
      records_.emplace_back();
      index = int(records_.size()) - 1;
      message = "Input Index New";
    }
  }
  Fill(records_[index], args);
  // Unlocked before the callbacks, which may then call Record or Update; those take the same
  // non-recursive mutex.
  lock.unlock();
  if (DebugLog) DebugLog(QString::fromLatin1(message), index);
  if (OnFilled) OnFilled(index);
  return index;
}

int TInputRecords::InputRecordGetBySession(const QString& SessionID) const {
  QMutexLocker lock(&mutex_);
  return FindSessionLocked(SessionID);
}

int TInputRecords::Count() const {
  QMutexLocker lock(&mutex_);
  return int(records_.size());
}

std::optional<interp::TInputRecord> TInputRecords::Record(int index) const {
  QMutexLocker lock(&mutex_);
  if (index < 0 || index >= int(records_.size())) return std::nullopt;
  // Returns a copy; changes to the stored record go through Update.
  return records_[index];
}

bool TInputRecords::Update(int index, const std::function<void(interp::TInputRecord&)>& change) {
  QMutexLocker lock(&mutex_);
  if (index < 0 || index >= int(records_.size())) return false;
  // Runs under the lock, so `change` must not call this object's locking methods. It is not called
  // at all for an index out of range.
  change(records_[index]);
  return true;
}

// Indexes given out before this no longer refer to their records.
void TInputRecords::Clear() {
  QMutexLocker lock(&mutex_);
  records_.clear();
}

}  // namespace zr::runtime
