// The upload run's rows and scheduler.
#include "apps/upload/AppletFilesUpload.h"

#include <QFileInfo>
#include <algorithm>

#include "core/services/TextHelpers.h"
#include "core/wire/Separators.h"

namespace zr::apps {

QString TUploadCounter::Text() const {
  return QStringLiteral("%1 / %2").arg(Arrived).arg(Shown);
}

TAppletFilesUpload::TAddOutcome TAppletFilesUpload::Add(const QString& path,
                                                        const QString& description) {
  if (path.isEmpty()) return TAddOutcome::Skipped;
  if (QFileInfo(path).fileName().contains(core::wire::csSimple)) return TAddOutcome::Refused;
  rows_.push_back({path, description});
  return TAddOutcome::Added;
}

int TAppletFilesUpload::Running() const {
  int running = 0;
  for (const TUploadRow& row : rows_)
    if (!row.Cancelled && row.Launched &&
        (row.State == TUploadState::Uploading || row.State == TUploadState::Failed))
      ++running;
  return running;
}

std::vector<int> TAppletFilesUpload::NextToStart() {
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

void TAppletFilesUpload::SetProgress(int row, qint64 sent, qint64 total) {
  if (!Valid(row) || total <= 0) return;
  rows_[size_t(row)].Percent = int(std::clamp<qint64>(sent * 100 / total, 0, 100));
}

void TAppletFilesUpload::Arrived(int row) {
  if (!Valid(row)) return;
  rows_[size_t(row)].State = TUploadState::Arrived;
  rows_[size_t(row)].Percent = 100;
}

void TAppletFilesUpload::Failed(int row) {
  if (Valid(row)) rows_[size_t(row)].State = TUploadState::Failed;
}

bool TAppletFilesUpload::Reload(int row) {
  if (!Valid(row) || rows_[size_t(row)].Cancelled ||
      rows_[size_t(row)].State != TUploadState::Failed)
    return false;
  Restart(row);
  return true;
}

void TAppletFilesUpload::Restart(int row) {
  TUploadRow& r = rows_[size_t(row)];
  r.Launched = true;
  r.State = TUploadState::Uploading;
  r.Percent = 0;
}

bool TAppletFilesUpload::Cancel(int row) {
  if (!Valid(row)) return false;
  TUploadRow& r = rows_[size_t(row)];
  const bool running = r.State == TUploadState::Uploading;
  r.Cancelled = true;
  return running;
}

THdAction TAppletFilesUpload::ChangeHd(int row) {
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

bool TAppletFilesUpload::TakeHdRestart(int row) {
  if (!Valid(row) || !rows_[size_t(row)].HDChanged || rows_[size_t(row)].Cancelled) return false;
  rows_[size_t(row)].HDChanged = false;
  return true;
}

TUploadCounter TAppletFilesUpload::Counter() const {
  TUploadCounter counter;
  for (const TUploadRow& row : rows_) {
    if (row.Cancelled) continue;
    ++counter.Shown;
    if (row.State == TUploadState::Arrived) ++counter.Arrived;
  }
  return counter;
}

std::vector<TRegisteredFile> TAppletFilesUpload::Registration() const {
  std::vector<TRegisteredFile> files;
  for (const TUploadRow& row : rows_)
    if (!row.Cancelled && row.State == TUploadState::Arrived)
      files.push_back({QFileInfo(row.Path).fileName(), core::services::FileSize(row.Path)});
  return files;
}

}  // namespace zr::apps
