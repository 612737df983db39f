// The remove step of a gallery row, shared by the applications' files
// gallery and the item gallery: the confirmation, then the row hidden while
// the platform removes its entry, shown again unless it did.
#pragma once

#include <QtGlobal>

class QObject;
class QWidget;

namespace zr::apps {

struct TGalleryRemoveRow {
  QWidget* Row = nullptr;
  QWidget* Pending = nullptr;  // the row's busy indicator
  QWidget* Remove = nullptr;   // the row's "Delete"
  qint64 NEng = 0;             // 0: the row has no entry, nothing happens
};

// The request runs in the shared request task owned by `owner`; a row freed
// meanwhile is left alone.
void RemoveGalleryRow(QObject* owner, const TGalleryRemoveRow& row);

}  // namespace zr::apps
