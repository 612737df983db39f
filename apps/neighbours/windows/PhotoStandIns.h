// Plain windows showing the class name of each photo window until the
// photos subsystem arrives.
#pragma once

#include <QDialog>
#include <QPointer>
#include <map>

#include "apps/neighbours/IPhotoWindows.h"

namespace zr::apps::neighbours {

class TPhotoStandIns final : public IPhotoWindows {
 public:
  ~TPhotoStandIns() override;
  bool SavePhotos(core::TZRImageHeader& Header) override;
  void ShowGallery(qint64 ItemID, qint64 ItemType, qint64 AlbumID, qint64 AppID) override;
  TZRImageDescription UpdatePhotDescription(const TZRImageDescription& description) override;

 private:
  void ShowModal(const QString& className, const QString& detail);
  std::map<QString, QPointer<QDialog>> windows_;
};

}  // namespace zr::apps::neighbours
