// A private folder beside the target where an archive is unpacked before it
// is moved into place (private to this folder).
#pragma once

#include <QString>
#include <memory>

class QTemporaryDir;

namespace zr::zip {

class StagedFolder {
 public:
  // Makes the private folder beside `target`; valid() says whether it worked.
  // A target made by the move is 0700 when private, else 0755.
  StagedFolder(const QString& target, bool privateToUser);
  // Removes the private folder with what is left in it, and any folder above
  // the target that was made for it when nothing was moved into place.
  ~StagedFolder();
  StagedFolder(const StagedFolder&) = delete;
  StagedFolder& operator=(const StagedFolder&) = delete;

  bool valid() const;
  QString path() const;
  // Moves everything into the target: folders merge, files replace files. A
  // file over a folder, a folder over a file or a link on the way refuses
  // the whole move before anything changes.
  bool MoveIntoPlace();

 private:
  QString target_;
  bool private_ = false;
  QString madeAbove_;  // the outermost folder made to hold the target, if any
  std::unique_ptr<QTemporaryDir> dir_;
  bool moved_ = false;
};

}  // namespace zr::zip
