// The deferred release of row pictures.
#include "core/images/windows/PictureRelease.h"

#include <QLabel>
#include <QPointer>

#include "core/images/PictureControl.h"
#include "core/images/windows/LabelPicture.h"

namespace zr::core::windows {
namespace {

// Stands in for the session form the released pictures wait on.
QWidget& ReleasedPictures() {
  static QPointer<QWidget> holder;
  if (!holder) {
    holder = new QWidget;
    holder->setObjectName(QStringLiteral("ReleasedPictures"));
  }
  return *holder;
}

}  // namespace

void ReleasePicture(QLabel* picture) {
  if (!picture) return;
  picture->hide();
  // No request ever bound to it: nothing waits, it goes now.
  if (!picture->findChild<TLabelPicture*>(QString(), Qt::FindDirectChildrenOnly)) {
    delete picture;
    return;
  }
  picture->setParent(&ReleasedPictures());
  picture->setProperty("TagFloat", core::kTagReleased);
}

}  // namespace zr::core::windows
