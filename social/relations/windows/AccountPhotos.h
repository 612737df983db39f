// "Albums List": an account's photo albums as a grid of tiles with cover,
// title, count and up to four thumbs; albums open, are edited in the
// gallery and created through the title dialog.
#pragma once

#include <QDialog>
#include <QFrame>
#include <QPointer>
#include <functional>
#include <memory>
#include <vector>

#include "core/home/windows/HomePictures.h"
#include "core/windows/BusyState.h"
#include "social/relations/AlbumRequests.h"

namespace Ui {
class TAccountPhotos;
class AlbumTile;
class TImageGroupTittle;
}  // namespace Ui

namespace zr::social::relations {

// TImageGroupTittle: an album's title, loaded and saved in pool tasks
// while the dialog stays modal with its indicator running.
class TImageGroupTittle final : public QDialog {
  Q_OBJECT

 public:
  explicit TImageGroupTittle(QWidget* parent = nullptr);
  ~TImageGroupTittle() override;

  // Prepare, then modal; the album after the dialog closed (the new one's
  // after a save).
  qint64 GetImageGroup(qint64 AccountID, qint64 GroupID, int ImageType);
  void Prepare(qint64 AccountID, qint64 GroupID, int ImageType);
  void Save();

  bool Validated = false;
  qint64 GroupID() const { return album_.GroupID; }
  bool Busy() const;
  Ui::TImageGroupTittle& Form() { return *ui_; }

 private:
  std::unique_ptr<Ui::TImageGroupTittle> ui_;
  core::windows::TBusyState busy_;
  TAlbumTitle album_;
};

// One album's tile.
class TIconGroup final : public QFrame {
  Q_OBJECT

 public:
  TIconGroup(const TAlbumRecord& album, int index, QWidget* parent);
  ~TIconGroup() override;

  int DisplyIndex = 0;
  TAlbumRecord Album;
  Ui::AlbumTile& Form() { return *ui_; }
  // The first pictures: the cover, then up to four thumbs.
  void ShowPictures(const std::vector<TAlbumPicture>& pictures,
                    const core::home::TPictureLoader& load);
  bool Pending() const;

 signals:
  void coverClicked();

 private:
  std::unique_ptr<Ui::AlbumTile> ui_;
};

struct TAccountPhotosHooks {
  core::home::TPictureLoader Pictures = core::home::ImageServicePictures();
  // TAccountPhotosGroupImages.LoadGroupPhotos.
  std::function<void(qint64 AccountID, qint64 UserID, qint64 GroupID)> OpenAlbum;
  // The gallery, modal; true when it closed validated.
  std::function<bool(qint64 ItemID, qint64 ItemType, qint64 AlbumID, qint64 AppID)> EditAlbum;
};

class TAccountPhotos final : public QDialog {
  Q_OBJECT

 public:
  explicit TAccountPhotos(TAccountPhotosHooks hooks = {}, QWidget* parent = nullptr);
  ~TAccountPhotos() override;

  // Nothing for an account of 0 or less; Prepare, then modal unless shown.
  void LoadForm(qint64 AccountID, qint64 UserID);
  bool Prepare(qint64 AccountID, qint64 UserID);
  void ActionLoadAlbums();
  void AddAlbum();

  bool Loading() const;
  const std::vector<TIconGroup*>& IconGroup() const { return tiles_; }
  Ui::TAccountPhotos& Form() { return *ui_; }
  TImageGroupTittle& TitleDialog();

 private:
  void DisplayGroups(const TAlbumsPage& page);
  void AddTile(const TAlbumRecord& album, int index);
  void LoadTilePictures(TIconGroup* tile);
  void ClearTiles();
  void PageClicked();
  void ModifyAlbum(TIconGroup* tile);

  std::unique_ptr<Ui::TAccountPhotos> ui_;
  TAccountPhotosHooks hooks_;
  qint64 accountID_ = 0;
  qint64 userID_ = 0;
  int block_ = -1;
  int loads_ = 0;  // the load whose reply counts
  std::vector<TIconGroup*> tiles_;
  QPointer<TImageGroupTittle> title_;  // owned by this window
};

}  // namespace zr::social::relations
