// The picture panel: the large picture with its zoom and rotation, and the
// "<" and ">" arrows that float above it at the panel's edges.
#include <QCursor>
#include <QGridLayout>
#include <QLayout>
#include <QSignalBlocker>

#include "social/feed/viewer/windows/FitPicture.h"
#include "social/feed/viewer/windows/ZRComments.h"
#include "ui_ZRComments.h"

namespace zr::social::feed::viewer {
namespace {

constexpr int kArrowMargin = 6;
constexpr QSize kVideoSize(640, 480);

}  // namespace

void TZRComments::PreparePicturePanel() {
  // Out of the panel's row, so that they are never pushed aside nor drawn
  // under the picture, whatever its size.
  for (QPushButton* arrow : {ui_->ImageLeft, ui_->ImageRight}) {
    ui_->LayoutPanelImage->removeWidget(arrow);
    arrow->resize(arrow->minimumSize());
    arrow->raise();
  }
  ShowArrows(false);
  PrepareVideoStage();
  ui_->TrackBarZoom->setRange(TFitPicture::kZoomFitted, TFitPicture::kZoomLargest);
  ui_->TrackBarZoom->setValue(TFitPicture::kZoomFitted);
  ui_->ArcDialRotate->setValue(90);
  connect(ui_->ArcDialRotate, &QDial::valueChanged, this,
          [this](int value) { ui_->ImageMain->SetRotation(90 - value); });
  connect(ui_->TrackBarZoom, &QSlider::valueChanged, ui_->ImageMain, &TFitPicture::SetZoom);
}

// The video player stands centred on the picture at its own size, smaller
// only on a smaller panel: a layout centres an item its maximum keeps small.
void TZRComments::PrepareVideoStage() {
  videoStage_ = new QWidget(ui_->ImageMain);
  videoStage_->setObjectName(QStringLiteral("VideoStage"));
  videoStage_->setMaximumSize(kVideoSize);
  videoStage_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // A press on the video is the player's, not a step to the next picture.
  videoStage_->setAttribute(Qt::WA_NoMousePropagation);
  auto* stage = new QGridLayout(ui_->ImageMain);
  stage->setContentsMargins(0, 0, 0, 0);
  stage->addWidget(videoStage_, 0, 0);
  videoStage_->hide();
}

void TZRComments::PlaceArrows() {
  const QRect panel = ui_->PanelImage->rect();
  QPushButton* left = ui_->ImageLeft;
  QPushButton* right = ui_->ImageRight;
  left->move(kArrowMargin, panel.center().y() - left->height() / 2);
  right->move(panel.width() - right->width() - kArrowMargin,
              panel.center().y() - right->height() / 2);
}

void TZRComments::ShowArrows(bool shown) {
  PlaceArrows();
  for (QPushButton* arrow : {ui_->ImageLeft, ui_->ImageRight}) {
    arrow->setVisible(shown);
    arrow->raise();
  }
}

void TZRComments::ResetPicture() {
  ui_->ImageMain->Reset();
  const QSignalBlocker dial(ui_->ArcDialRotate);
  const QSignalBlocker zoom(ui_->TrackBarZoom);
  ui_->ArcDialRotate->setValue(90);
  ui_->TrackBarZoom->setValue(TFitPicture::kZoomFitted);
  // The arrows show while the pointer is over the panel, as after a hover.
  QWidget* panel = ui_->PanelImage;
  ShowArrows(panel->isVisible() && panel->rect().contains(panel->mapFromGlobal(QCursor::pos())));
}

}  // namespace zr::social::feed::viewer
