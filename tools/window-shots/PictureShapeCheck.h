// Every picture control of a window keeps the shape of its picture, but for
// the few that stretch theirs by design.
#pragma once

#include <QStringList>

class QWidget;

namespace zr::shots {

// Empty when a 4:3 and a 3:4 picture shown in each picture control of the
// window come out in their own ratio, within a pixel; else a line per
// control that draws one out of shape. The controls that stretch by design
// are left out.
QStringList PictureShapeFaults(QWidget& window);

}  // namespace zr::shots
