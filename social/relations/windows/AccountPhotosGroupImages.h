// "Photos": the pictures of one album, a page at a time, five tiles to a
// row with their social counts; a picture opens in the publication viewer.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "core/threads/SocialRecordsThread.h"
#include "core/windows/BusyState.h"
#include "social/page/neighbours/FeedServices.h"
#include "social/relations/AlbumImagesRequests.h"

namespace Ui {
class TAccountPhotosGroupImages;
}

namespace zr::apps {
class TPagerBinding;
}

namespace zr::social::relations {

namespace album_images {
class TIconImage;
}

// What the window reaches outside itself; each defaults to the registered
// service.
struct TAlbumImagesOpeners {
  // The viewer on one picture; its result (true: reload the page).
  std::function<bool(const page::TViewerOpening& opening)> Viewer;
  core::home::TPictureLoader Pictures;
  // A tile's counts load; `done` hears the filled record while `context` lives.
  std::function<void(core::TSocialRecords record, QObject* context, core::TSocialRecordsDone done)>
      LoadCounts;
};

class TAccountPhotosGroupImages final : public QDialog {
  Q_OBJECT

 public:
  explicit TAccountPhotosGroupImages(TAlbumImagesOpeners openers = {}, QWidget* parent = nullptr);
  ~TAccountPhotosGroupImages() override;

  // Loads the album's page and shows modally unless shown already; nothing
  // for an album or account of 0 or less.
  void LoadGroupPhotos(qint64 AccountID, qint64 UserID, qint64 AlbumID);
  // The same without the modal show.
  bool Prepare(qint64 AccountID, qint64 UserID, qint64 AlbumID);

  Ui::TAccountPhotosGroupImages& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  const std::vector<album_images::TIconImage*>& IconImage() const { return tiles_; }
  const QString& ListReferenceActive() const { return listReference_; }

  void LoadPhotos();
  void IconZoomClick(album_images::TIconImage& tile);
  // A tile's counts report: the first tile of this display with its record.
  void SocialRecordsDone(const core::TSocialRecords& record, bool completed);

  qint64 AccountID = 0;
  qint64 UserID = 0;
  qint64 AlbumID = 0;
  // The page of the next load; -1 a first load.
  int Block = -1;

 private:
  void FreeTiles();
  void DisPlayPhotos(int block, TAlbumImagesPage page);
  void AddTile(int index, TAlbumImageRecord record);
  void LoadSocial(album_images::TIconImage& tile);

  std::unique_ptr<Ui::TAccountPhotosGroupImages> ui_;
  TAlbumImagesOpeners openers_;
  apps::TPagerBinding* pager_;
  core::windows::TBusyState busy_;
  std::vector<album_images::TIconImage*> tiles_;
  QString listReference_;
};

}  // namespace zr::social::relations
