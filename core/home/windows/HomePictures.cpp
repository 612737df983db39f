// One picture interface per label, made on its first request.
#include "core/home/windows/HomePictures.h"

#include <QLabel>

#include "core/images/ImageService.h"
#include "core/images/windows/LabelPicture.h"

namespace zr::core::home {

// Builds the loader that passes a label's picture request to the image service. The picture object
// is a direct child of its label: later requests find and reuse it, and it is deleted along with
// the label.
TPictureLoader ImageServicePictures() {
  return [](QLabel* label, const TPictureAsk& ask) {
    auto* picture =
        label->findChild<windows::TLabelPicture*>(QString(), Qt::FindDirectChildrenOnly);
    if (!picture) picture = new windows::TLabelPicture(label);
    ImageService().LoadPhotoThreaded(
        ask.ItemID, ask.ItemType, picture, ask.ThumbNumber, ask.ImageID, ask.PostToParentForm,
        ask.DisplayLoading, ask.FitInParent, ask.DownLoadOnly, ask.PreviewID, ask.Placeholder);
  };
}

}  // namespace zr::core::home
