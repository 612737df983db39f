// "Photo Galery": the pictures of an album, a product or an application,
// one row each; pictures added, replaced, described and removed.
#pragma once

#include <QDialog>
#include <QFrame>
#include <memory>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "social/relations/GalleryRequests.h"

namespace Ui {
class TAccountPhotoGallerie;
class GalleryRow;
}  // namespace Ui

namespace zr::social::relations {

namespace gallery {

// One picture's row.
class TDataRepeater final : public QFrame {
  Q_OBJECT

 public:
  TDataRepeater(const TGalleryRow& record, qint64 AlbumID, QWidget* parent);
  ~TDataRepeater() override;

  qint64 ItemID = 0;
  qint64 AppID = 0;
  qint64 AlbumID = 0;
  qint64 ImageID = 0;
  int ImageType = 0;
  qint64 NEng = 0;
  QString Description;

  Ui::GalleryRow& Form() { return *ui_; }
  void SetDescription(const QString& text);

 signals:
  void pictureClicked();
  void descriptionClicked();

 private:
  std::unique_ptr<Ui::GalleryRow> ui_;
};

}  // namespace gallery

class TAccountPhotoGallerie final : public QDialog {
  Q_OBJECT

 public:
  explicit TAccountPhotoGallerie(
      core::home::TPictureLoader Pictures = core::home::ImageServicePictures(),
      QWidget* parent = nullptr);
  ~TAccountPhotoGallerie() override;

  // Nothing for item types 0 and -1; otherwise Prepare, then modal.
  void ShowGallery(qint64 ItemID, qint64 ItemType, qint64 AlbumID, qint64 AppID);
  // The show step: the item kept, a first load 100 ms later.
  void Prepare(qint64 ItemID, qint64 ItemType, qint64 AlbumID, qint64 AppID);

  void LoadGallery();
  void AddImages();
  void ReplaceImage(gallery::TDataRepeater* row);
  void EditDescription(gallery::TDataRepeater* row);
  void DeleteImage(gallery::TDataRepeater* row);
  void Upload();

  bool Validated = false;
  bool Loading() const;
  const std::vector<gallery::TDataRepeater*>& Rows() const { return rows_; }
  Ui::TAccountPhotoGallerie& Form() { return *ui_; }

 private:
  void Display(const TGalleryPage& page);
  void AddRow(const TGalleryRow& record);
  void ClearRows();
  void PageClicked();

  std::unique_ptr<Ui::TAccountPhotoGallerie> ui_;
  core::home::TPictureLoader pictures_;
  TGalleryAsk item_;
  int loads_ = 0;  // the load whose reply counts
  std::vector<gallery::TDataRepeater*> rows_;
};

}  // namespace zr::social::relations
