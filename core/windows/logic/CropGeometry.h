// Geometry of the picture crop: where the picture sits in the viewer, where
// the selection starts, how it is kept on the picture and what it cuts.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

namespace zr::core::windows {

struct TCropStart {
  QPointF Origin;    // Xo, Yo: the picture's offset inside the viewer
  QRectF Selection;  // the first selection rectangle, viewer coordinates
};

// A picture smaller than the viewer is centred; the selection starts 2 units
// inside the picture on every side.
TCropStart InitialCrop(const QSize& picture, const QSizeF& viewer);

// A selection left of or above the picture's origin snaps back to it.
QRectF KeepSelectionOnPicture(const QRectF& selection, const QPointF& origin);

// The part of the picture under the selection, as a picture of the
// selection's rounded size; a null image when the selection is empty.
QImage CutSelection(const QImage& picture, const QRectF& selection, const QPointF& origin);

}  // namespace zr::core::windows
