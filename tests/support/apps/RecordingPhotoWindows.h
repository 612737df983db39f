// Test support: photo windows that record each call and answer from fields.
#pragma once

#include <QString>
#include <QStringList>

#include "apps/neighbours/IPhotoWindows.h"
#include "core/images/ImageHeader.h"

namespace zr::apps::neighbours {

// Stands in for the photo windows in tests: each call is added to calls as one text holding the
// method's name and its arguments, and the answer comes from the two answer fields, which a test
// sets beforehand.
class TRecordingPhotoWindows final : public IPhotoWindows {
 public:
  bool SavePhotos(core::TZRImageHeader& Header) override {
    // Header.FilesList must point to a list, as it is read unchecked; files "a" and "b" are
    // recorded as "a,b".
    calls << QStringLiteral("SavePhotos %1 %2 %3 %4 %5 %6")
                 .arg(Header.FilesList->join(u','))
                 .arg(Header.ItemID)
                 .arg(Header.ItemType)
                 .arg(Header.AlbumID)
                 .arg(Header.AppID)
                 .arg(Header.MediaType);
    return savePhotosAnswer;
  }
  void ShowGallery(qint64 ItemID, qint64 ItemType, qint64 AlbumID, qint64 AppID) override {
    calls << QStringLiteral("ShowGallery %1 %2 %3 %4")
                 .arg(ItemID)
                 .arg(ItemType)
                 .arg(AlbumID)
                 .arg(AppID);
  }
  TZRImageDescription UpdatePhotDescription(const TZRImageDescription& description) override {
    calls << QStringLiteral("UpdatePhotDescription %1 %2")
                 .arg(description.ImageID)
                 .arg(description.Description);
    TZRImageDescription result = description;
    // An empty answer returns the caller's description unchanged with Saved false; any other text
    // replaces it and sets Saved.
    result.Saved = !descriptionAnswer.isEmpty();
    if (result.Saved) result.Description = descriptionAnswer;
    return result;
  }

  QStringList calls;
  bool savePhotosAnswer = true;
  QString descriptionAnswer;  // empty: the dialog was cancelled
};

}  // namespace zr::apps::neighbours
