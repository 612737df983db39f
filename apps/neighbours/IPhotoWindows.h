// What the applications' windows open of the photos subsystem: the picture
// uploader, the photo gallery and the picture description dialog. The photos
// subsystem registers its windows at start-up; until then stand-ins show the
// class names.
#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

namespace zr::core {
struct TZRImageHeader;
}

namespace zr::apps::neighbours {

// One picture's description record.
struct TZRImageDescription {
  qint64 AlbumID = 0;
  qint64 ImageID = 0;
  qint64 ProdID = 0;
  bool Saved = false;
  QString Description;
  QString FormHeader;
};

class IPhotoWindows {
 public:
  virtual ~IPhotoWindows() = default;
  // TAccountPhotoGalleryMultiUpload.SavePhotos, modal: true when saved.
  virtual bool SavePhotos(core::TZRImageHeader& Header) = 0;
  // TAccountPhotoGallerie.ShowGallery, modal; nothing for ItemType 0 or -1.
  virtual void ShowGallery(qint64 ItemID, qint64 ItemType, qint64 AlbumID, qint64 AppID) = 0;
  // TZRPhotoDescriptorUpdate.UpdatePhotDescription, modal.
  virtual TZRImageDescription UpdatePhotDescription(const TZRImageDescription& description) = 0;
};

// Main thread only. Until one is set, none: callers skip.
std::shared_ptr<IPhotoWindows> PhotoWindows();
void SetPhotoWindows(std::shared_ptr<IPhotoWindows> windows);

}  // namespace zr::apps::neighbours
