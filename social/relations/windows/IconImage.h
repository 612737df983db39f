// One picture tile of the album images window: the picture and its strip of
// fan, comment, share and sponsor counts.
#pragma once

#include <QFrame>
#include <functional>
#include <memory>

#include "core/images/SocialRecords.h"
#include "social/relations/AlbumImagesRequests.h"

namespace Ui {
class GroupImageTile;
}

namespace zr::social::relations::album_images {

class TIconImage final : public QFrame {
  Q_OBJECT

 public:
  TIconImage(TAlbumImageRecord record, qint64 AccountID, qint64 AlbumID, QWidget* parent);
  ~TIconImage() override;

  Ui::GroupImageTile& Form() { return *ui_; }
  const TAlbumImageRecord& Record() const { return record_; }
  qint64 NEng() const { return record_.NEng; }

  // The counts before their report arrives.
  void ShowCountsLoading();
  // The counts of the tile's report.
  void ShowCounts(const core::TSocialRecords& record);

  // A click on the picture.
  std::function<void(TIconImage&)> IconZoomClick;

  qint64 AccountID = 0;
  qint64 AlbumID = 0;
  core::TSocialRecords SocialRecords;

 private:
  std::unique_ptr<Ui::GroupImageTile> ui_;
  TAlbumImageRecord record_;
};

}  // namespace zr::social::relations::album_images
