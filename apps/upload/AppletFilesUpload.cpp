// The files upload run's rows.
#include "apps/upload/AppletFilesUpload.h"

#include <QFileInfo>

#include "core/services/TextHelpers.h"
#include "core/wire/Separators.h"

namespace zr::apps {

// Keeps a path for each queue row at the same index: Add appends to both lists, Clear empties
// both, and Registration reads them together to name the arrived files.
TAppletFilesUpload::TAddOutcome TAppletFilesUpload::Add(const QString& path,
                                                        const QString& /*description*/) {
  if (path.isEmpty()) return TAddOutcome::Skipped;
  if (QFileInfo(path).fileName().contains(core::wire::csSimple)) return TAddOutcome::Refused;
  paths_.push_back(path);
  Append();
  return TAddOutcome::Added;
}

void TAppletFilesUpload::Clear() {
  paths_.clear();
  TUploadQueue::Clear();
}

// Sizes are looked up when this runs, not at Add; a row cancelled after arriving is left out.
std::vector<TRegisteredFile> TAppletFilesUpload::Registration() const {
  std::vector<TRegisteredFile> files;
  for (int i = 0; i < Size(); ++i)
    if (!Row(i).Cancelled && Row(i).State == TUploadState::Arrived)
      files.push_back({QFileInfo(Path(i)).fileName(), core::services::FileSize(Path(i))});
  return files;
}

}  // namespace zr::apps
