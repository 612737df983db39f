// The flows a bar click chooses: header text and the list box shown.
#pragma once

#include <vector>

#include "social/relations/notifications/NotificationRecords.h"

namespace zr::social::relations {

struct TFlowRow {
  TFlow Flow;
  const char* Header;
  const char* ListBox;  // object name of the flow's list box
};

const std::vector<TFlowRow>& FlowTable();
const TFlowRow& FlowRow(TFlow flow);

}  // namespace zr::social::relations
