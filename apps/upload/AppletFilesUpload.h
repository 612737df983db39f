// The rows of one files upload run: the shared scheduler plus each row's
// file and description and what the registration names.
#pragma once

#include <QString>
#include <vector>

#include "apps/folders/AppletFilesRequests.h"
#include "apps/upload/UploadQueue.h"

namespace zr::apps {

class TAppletFilesUpload final : public TUploadQueue {
 public:
  // An empty path adds nothing; a name holding a backquote is refused (it
  // would split the registration's lists).
  enum class TAddOutcome { Added, Skipped, Refused };
  TAddOutcome Add(const QString& path, const QString& description);

  const QString& Path(int row) const { return paths_[size_t(row)]; }
  // Shown, arrived rows: base name and local size.
  std::vector<TRegisteredFile> Registration() const;
  void Clear();

 private:
  std::vector<QString> paths_;
};

}  // namespace zr::apps
