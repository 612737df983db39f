// One chosen file's row in the picture uploader: its picture, description,
// the people tagged on it, three progress bars, "HD", "Reload" and "Cancel".
#pragma once

#include <QFrame>
#include <atomic>
#include <memory>
#include <vector>

#include "core/images/SocialRecords.h"
#include "core/records/ReferenceLists.h"

class QAction;
class QLineEdit;

namespace Ui {
class TUploadRow;
}

namespace zr::social::relations::upload {

class TDataRepeater final : public QFrame {
  Q_OBJECT

 public:
  TDataRepeater(const core::TPhotoUploadParam& param, QWidget* parent);
  ~TDataRepeater() override;
  Ui::TUploadRow& Form() { return *ui_; }

  core::TPhotoUploadParam PhotoUploadParam;
  int T1Width = 0, T1Height = 0, T2Width = 0, T2Height = 0, T4Width = 0, T4Height = 0;
  std::shared_ptr<std::atomic<bool>> Abort = std::make_shared<std::atomic<bool>>(false);
  int Run = 0;  // ends of an earlier run of this row are ignored

  // The three thumbnails' sizes, then the files are removed.
  void MeasureAndRemoveThumbs();
  void ShowEnd(bool arrived);
  // The tagging part, for a personal account unless the window restricts
  // the tags to its automatic ones.
  void ShowTagging(bool on);

  // "Add": focuses a field still waiting for its pick, else appends one.
  void AutoAddTag();
  void ClearingEditChangeTracking(QLineEdit* edit);
  // The user ids of the visible fields' picked relations, in field order.
  std::vector<qint64> TagUserIDs(const std::vector<core::TZRUserHeader>& relations) const;
  const std::vector<QLineEdit*>& EditIdentification() const { return editIdentification_; }

 private:
  std::unique_ptr<Ui::TUploadRow> ui_;
  QAction* actionAutoAddTag_ = nullptr;
  std::vector<QLineEdit*> editIdentification_;
};

}  // namespace zr::social::relations::upload
