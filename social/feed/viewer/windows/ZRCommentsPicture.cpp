// The picture panel: the large picture with its zoom and rotation, and the
// "<" and ">" arrows that float above it at the panel's edges.
#include <QCursor>
#include <QLayout>
#include <QSignalBlocker>

#include "social/feed/viewer/windows/FitPicture.h"
#include "social/feed/viewer/windows/ZRComments.h"
#include "ui_ZRComments.h"

namespace zr::social::feed::viewer {
namespace {

constexpr int kArrowMargin = 6;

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
  ui_->TrackBarZoom->setRange(TFitPicture::kZoomFitted, TFitPicture::kZoomLargest);
  ui_->TrackBarZoom->setValue(TFitPicture::kZoomFitted);
  ui_->ArcDialRotate->setValue(90);
  connect(ui_->ArcDialRotate, &QDial::valueChanged, this,
          [this](int value) { ui_->ImageMain->SetRotation(90 - value); });
  connect(ui_->TrackBarZoom, &QSlider::valueChanged, ui_->ImageMain, &TFitPicture::SetZoom);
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
