// Hands a row's picture to the deferred release: a label a picture request
// is bound to outlives its row until the image service frees it.
#pragma once

class QLabel;

namespace zr::core::windows {

void ReleasePicture(QLabel* picture);

}  // namespace zr::core::windows
