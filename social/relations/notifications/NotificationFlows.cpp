// The flow table of the bar's five icons.
#include "social/relations/notifications/NotificationFlows.h"

#include <stdexcept>

namespace zr::social::relations {

// Holds the header and list box name of the five flows in one table, built on first use and
// searched by FlowRow. The table is static, so the references handed out stay valid.
const std::vector<TFlowRow>& FlowTable() {
  static const std::vector<TFlowRow> table = {
      {TFlow::Sponsors, "Sponsors", "ScrollBoxDetailSponsor"},
      {TFlow::Notifications, "Notifications", "ScrollBoxDetailSocial"},
      {TFlow::Invitations, "Invitations", "ScrollBoxDetailContact"},
      {TFlow::Chats, "Inbox", "ScrollBoxDetailMessenger"},
      {TFlow::Sales, "Sales", "ScrollBoxDetailSales"},
  };
  return table;
}

const TFlowRow& FlowRow(TFlow flow) {
  for (const TFlowRow& row : FlowTable())
    if (row.Flow == flow) return row;
  // TFlow::None has no row and ends here.
  throw std::out_of_range("no such flow");
}

}  // namespace zr::social::relations
