// Pending inputs of terminal and USSD sessions: records in stable storage, reused, never removed.
#pragma once

#include <QMutex>
#include <QString>
#include <atomic>
#include <deque>
#include <functional>
#include <optional>

#include "script/interpreter/InputRecord.h"
#include "script/runtime/protocol/ServerObjectProtocol.h"

namespace zr::runtime {

struct TInputRecordArgs {
  QString InputRequest;
  QString SessionID;
  qint64 AccountID = 0;
  qint64 UserID = 0;
  qint64 VirtualAccountID = 0;
  qint64 APNEng = 0;
  qint64 AppID = 0;
  int TimeOut = 0;
  qint8 GUIType = 0;
  QString ServiceCode;
  bool InSubRoutine = false;
  QString ExternalReturnedValue;
  QString Status;
};

class TInputRecords {
 public:
  std::atomic<int> NBInputsCalls{0};
  std::atomic<int> NBInputsReUsedSameSession{0};
  std::atomic<int> NBInputsReUsedTerminated{0};
  // Dates and clock of the records; pinned in tests.
  TServerObjectProtocol Dates;
  // Called with the message and the index when input debugging is on.
  std::function<void(const QString&, int)> DebugLog;
  // Told of every record filled for a new prompt (its index), outside the lock; a stand-in for
  // the terminal listens here.
  std::function<void(int)> OnFilled;

  // The index of the record used (same session, a released one, or a new one); -1 on failure.
  int InputRecordAdd(const TInputRecordArgs& args);
  // The last record of the session; -1 when none.
  int InputRecordGetBySession(const QString& SessionID) const;

  int Count() const;
  std::optional<interp::TInputRecord> Record(int index) const;
  // Runs `change` on the record under the lock; false for a bad index.
  bool Update(int index, const std::function<void(interp::TInputRecord&)>& change);
  void Clear();

 private:
  void Fill(interp::TInputRecord& record, const TInputRecordArgs& args) const;
  int FindSessionLocked(const QString& SessionID) const;

  mutable QMutex mutex_;
  std::deque<interp::TInputRecord> records_;  // addresses stay put while it grows
};

}  // namespace zr::runtime
