// The shared upload scheduler.
#include "apps/upload/UploadQueue.h"

#include <algorithm>

namespace zr::apps {

// Decides which uploads start, wait or restart, while the caller runs the transfers and reports
// back. Rows are named by index and stay in the vector until Clear, as Cancel just marks them, so
// an index held by a running transfer stays right. NextToStart hands out rows; Arrived or Cancel
// then frees a place for a later call.
QString TUploadCounter::Text() const {
  return QStringLiteral("%1 / %2").arg(Arrived).arg(Shown);
}

int TUploadQueue::Append() {
  rows_.emplace_back();
  return Size() - 1;
}

// With two rows failed and one uploading this gives 3, so NextToStart starts nothing until a row
// arrives or is cancelled.
int TUploadQueue::Running() const {
  int running = 0;
  for (const TUploadRow& row : rows_)
    if (!row.Cancelled && row.Launched &&
        (row.State == TUploadState::Uploading || row.State == TUploadState::Failed))
      ++running;
  return running;
}

std::vector<int> TUploadQueue::NextToStart() {
  std::vector<int> started;
  int running = Running();
  for (int i = 0; i < Size() && running < kMaxRunningUploads; ++i) {
    TUploadRow& row = rows_[size_t(i)];
    if (row.Cancelled || row.Launched || row.State != TUploadState::Idle) continue;
    row.Launched = true;
    row.State = TUploadState::Uploading;
    row.Percent = 0;
    started.push_back(i);
    ++running;
  }
  return started;
}

void TUploadQueue::SetProgress(int row, qint64 sent, qint64 total) {
  if (!Valid(row) || total <= 0) return;
  // The multiplication comes first because integer division would lose the fraction: 3 of 8 gives
  // 37, not 0.
  rows_[size_t(row)].Percent = int(std::clamp<qint64>(sent * 100 / total, 0, 100));
}

void TUploadQueue::Arrived(int row) {
  if (!Valid(row)) return;
  rows_[size_t(row)].State = TUploadState::Arrived;
  rows_[size_t(row)].Percent = 100;
}

void TUploadQueue::Failed(int row) {
  if (Valid(row)) rows_[size_t(row)].State = TUploadState::Failed;
}

bool TUploadQueue::Reload(int row) {
  if (!Valid(row) || rows_[size_t(row)].Cancelled ||
      rows_[size_t(row)].State != TUploadState::Failed)
    return false;
  Restart(row);
  return true;
}

// Needs a valid index, which it does not test itself.
void TUploadQueue::Restart(int row) {
  TUploadRow& r = rows_[size_t(row)];
  r.Launched = true;
  r.State = TUploadState::Uploading;
  r.Percent = 0;
}

bool TUploadQueue::Cancel(int row) {
  if (!Valid(row)) return false;
  TUploadRow& r = rows_[size_t(row)];
  const bool running = r.State == TUploadState::Uploading;
  r.Cancelled = true;
  return running;
}

// An uploading row has to wait for its old transfer to end, so HDChanged remembers the request;
// TakeHdRestart then reports it once and clears it, ready for Restart.
THdAction TUploadQueue::ChangeHd(int row) {
  if (!Valid(row) || rows_[size_t(row)].Cancelled) return THdAction::None;
  TUploadRow& r = rows_[size_t(row)];
  if (r.State == TUploadState::Idle) return THdAction::None;
  if (r.State == TUploadState::Uploading) {
    r.HDChanged = true;
    return THdAction::AbortThenRestart;
  }
  r.HDChanged = false;
  return THdAction::RestartNow;
}

bool TUploadQueue::TakeHdRestart(int row) {
  if (!Valid(row) || !rows_[size_t(row)].HDChanged || rows_[size_t(row)].Cancelled) return false;
  rows_[size_t(row)].HDChanged = false;
  return true;
}

TUploadCounter TUploadQueue::Counter() const {
  TUploadCounter counter;
  for (const TUploadRow& row : rows_) {
    if (row.Cancelled) continue;
    ++counter.Shown;
    if (row.State == TUploadState::Arrived) ++counter.Arrived;
  }
  return counter;
}

}  // namespace zr::apps
