// The chat window's emotion board until the messenger arrives: the 48
// labels with drawn placeholder pictures.
#pragma once

#include <memory>

#include "social/page/neighbours/MessengerServices.h"

namespace zr::social::page {

std::shared_ptr<IEmotionBoard> EmotionBoardStandIn();

}  // namespace zr::social::page
