// Each stand-in is made on first use and kept, as the real windows will be.
#include "apps/neighbours/windows/PhotoStandIns.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/images/ImageHeader.h"

namespace zr::apps::neighbours {

// Shows a labelled modal dialog in place of each photo window and reports that nothing was saved.
// The public calls format their arguments into a detail text and pass it to ShowModal, which looks
// up the dialog by class name, builds it if needed and blocks until it closes. The dialogs have no
// parent, so the destructor deletes them.
TPhotoStandIns::~TPhotoStandIns() {
  for (auto& [name, window] : windows_) delete window.data();
}

void TPhotoStandIns::ShowModal(const QString& className, const QString& detail) {
  // A new name gets a null entry here, and the reference lets the assignment below fill the map
  // itself.
  QPointer<QDialog>& window = windows_[className];
  if (!window) {
    window = new QDialog();
    window->setObjectName(className);
    window->setWindowTitle(className);
    auto* label = new QLabel(window);
    label->setObjectName(QStringLiteral("LabelClassName"));
    label->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(window))->addWidget(label);
    window->resize(360, 160);
  }
  window->findChild<QLabel*>(QStringLiteral("LabelClassName"))->setText(className + u'\n' + detail);
  if (!window->isVisible()) window->exec();
}

bool TPhotoStandIns::SavePhotos(core::TZRImageHeader& Header) {
  ShowModal(QStringLiteral("TAccountPhotoGalleryMultiUpload"),
            QStringLiteral("ItemType %1, AppID %2").arg(Header.ItemType).arg(Header.AppID));
  return false;
}

void TPhotoStandIns::ShowGallery(qint64 ItemID, qint64 ItemType, qint64 AlbumID, qint64 AppID) {
  if (ItemType == 0 || ItemType == -1) return;
  ShowModal(QStringLiteral("TAccountPhotoGallerie"),
            QStringLiteral("ItemID %1, ItemType %2, AlbumID %3, AppID %4")
                .arg(ItemID)
                .arg(ItemType)
                .arg(AlbumID)
                .arg(AppID));
}

TZRImageDescription TPhotoStandIns::UpdatePhotDescription(const TZRImageDescription& description) {
  ShowModal(QStringLiteral("TZRPhotoDescriptorUpdate"),
            QStringLiteral("ImageID %1").arg(description.ImageID));
  TZRImageDescription result = description;
  // The caller gets its description back unchanged except for Saved, which is cleared even if it
  // came in set.
  result.Saved = false;
  return result;
}

}  // namespace zr::apps::neighbours
