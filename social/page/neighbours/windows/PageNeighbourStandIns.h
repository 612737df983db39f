// Stand-ins for the social page's neighbouring services until their
// subsystems arrive: the windows among them show their class name, the
// loads send nothing.
#pragma once

#include "social/page/neighbours/PageNeighbours.h"

namespace zr::social::page {

TPageNeighbours PageNeighbourStandIns();

}  // namespace zr::social::page
