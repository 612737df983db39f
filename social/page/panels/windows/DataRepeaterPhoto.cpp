// The side-panel tile.
#include "social/page/panels/windows/DataRepeaterPhoto.h"

#include "core/home/windows/Swallowed.h"
#include "core/images/windows/PictureRelease.h"
#include "core/windows/OnClick.h"
#include "ui_DataRepeaterPhoto.h"

namespace zr::social::page::panels {

// Builds one tile from its record and passes clicks on to the callback given by the panel. The
// media type settles the form once, in the constructor: a video shows the play mark and loses its
// picture label, so Photo() is null from then on.
TDataRepeaterPhoto::TDataRepeaterPhoto(TPhotoTile tile, int DisplayIndex, TClick OnClick,
                                       QWidget* LayerParent)
    : QFrame(LayerParent),
      ui_(std::make_unique<Ui::DataRepeaterPhoto>()),
      tile_(std::move(tile)),
      displayIndex_(DisplayIndex),
      onClick_(std::move(OnClick)) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("DataRepeaterPhoto"));
  const bool video = tile_.MediaType != 0;
  ui_->PlayMark->setVisible(video);
  if (video) {
    delete ui_->Photo;
    ui_->Photo = nullptr;
  } else {
    ui_->Photo->setProperty("Tag", tile_.AccountID);
    ui_->Photo->setToolTip(tile_.Caption);
  }
  ui_->PhotoName->setText(tile_.Caption);
  ui_->PhotoName->setProperty("Tag", tile_.AccountID);
  // The explicit this-> is needed because the constructor's OnClick parameter hides the method of
  // that name.
  core::windows::OnClick(this, [this] { this->OnClick(); });
}

// Runs before QFrame deletes the child widgets, so a picture label is still alive here.
TDataRepeaterPhoto::~TDataRepeaterPhoto() {
  core::windows::ReleasePicture(ui_->Photo);
}

QLabel* TDataRepeaterPhoto::Photo() const {
  return ui_->Photo;
}

QLabel* TDataRepeaterPhoto::PhotoName() const {
  return ui_->PhotoName;
}

void TDataRepeaterPhoto::ShowCaption(bool shown) {
  ui_->PhotoNameLayer->setVisible(shown);
}

void TDataRepeaterPhoto::OnClick() {
  core::home::Swallowed([this] {
    // The callback gets a reference to the tile's own record, which lasts only as long as this
    // widget.
    if (onClick_) onClick_(tile_);
  });
}

}  // namespace zr::social::page::panels
