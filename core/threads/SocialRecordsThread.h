// Loading or changing an item's social counters in the background; the
// caller reads the record when the thread has ended.
#pragma once

#include <QPointer>
#include <QRunnable>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/images/SocialRecords.h"

namespace zr::core {

class TLogin;

inline constexpr int kSocialLoadTries = 2;

// A record's AlertForm that implements this hears, on the main thread, when
// the thread has ended; such a form owns its records until then.
class ISocialRecordsAlert {
 public:
  virtual ~ISocialRecordsAlert() = default;
  // `completed`: the counters were stored, or the fan change was sent.
  virtual void SocialRecordsDone(TSocialRecords* record, bool completed) = 0;
};

// The filled record, on the main thread; `completed` as for the alert.
using TSocialRecordsDone = std::function<void(const TSocialRecords& record, bool completed)>;

class TSocialRecordsThread final : public QRunnable {
 public:
  // Sets the record's AlertID (1111) and SocialType (3) when they are 0.
  TSocialRecordsThread(TLogin& session, TSocialRecords* SocialRecords);
  // The thread owns its record and hands a copy to `done` while `context`
  // lives.
  TSocialRecordsThread(TLogin& session, TSocialRecords record, QObject* context,
                       TSocialRecordsDone done);
  void run() override;

  TSocialRecords* SocialRecords;  // owned by the caller, alive until the thread ends
  qint32 Attemps = 0;

 private:
  bool LoadCounters();
  bool ToggleFan();
  void TellAlertForm(bool completed);
  void TellDone(bool completed);

  TLogin& session_;
  std::unique_ptr<TSocialRecords> owned_;
  QPointer<QObject> context_;
  TSocialRecordsDone done_;
};

// The request slots of the counters load (GET_PROD_SOCIAL_QUICK_INFOS).
QStringList QuickInfosSlots(const TSocialRecords& r, qint64 userIDRoot);

// Starts a TSocialRecordsThread in the pool; always true.
bool LoadSocialRecordsThreaded(TLogin& session, TSocialRecords* SocialRecords);
// The same for a record the caller may drop: it lives until the alert to its
// AlertForm was delivered.
void LoadSocialRecordsShared(TLogin& session, std::shared_ptr<TSocialRecords> records);
// The same on a record of the task's own: nothing of the caller is written
// from the pool, and a caller gone meanwhile hears nothing.
void LoadSocialRecordsThreaded(TLogin& session, TSocialRecords record, QObject* context,
                               TSocialRecordsDone done);

}  // namespace zr::core
