// The pictures of the notification bar's five entries. The windows that host
// the bar have light and dark headers: a light body inside a dark outline
// reads on both.
#pragma once

#include <QIcon>

#include "social/relations/notifications/NotificationRecords.h"

namespace zr::social::relations {

// The side of a picture, in pixels.
inline constexpr int kBarPictureSide = 18;

// The picture of `flow`'s entry.
QIcon BarPicture(TFlow flow);

}  // namespace zr::social::relations
