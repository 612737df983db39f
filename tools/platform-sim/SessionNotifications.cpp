// Paging the demo's notification rows past the rows the client placed.
#include "tools/platform-sim/SessionNotifications.h"

#include "tools/platform-sim/SessionRows.h"

namespace zr::sim {
namespace {

const QString kNotifications = QStringLiteral("GET_SOCIAL_NOTIFICATIONS");

// The list reply: slot 0 rows, columns 2 to 39; column 30 not 0 hands the
// row to the alert pop-up instead of the list.
ColumnLayout NotificationLayout() {
  ColumnLayout layout{0, {}, 40};
  for (int column = 2; column <= 39; ++column) layout.columns.push_back(column);
  return layout;
}
const ColumnLayout kNotificationLayout = NotificationLayout();
constexpr int kHandedOver = 30;
constexpr int kNotificationPage = 5;

bool Placed(const Row& row) {
  const QString handed = row.value(kHandedOver);
  return handed.isEmpty() || handed == u"0";
}

// Every row of the list the request names, the demo's pages one after another.
std::vector<Row> AllNotifications(QStringList ask, const DemoAnswer& demo) {
  std::vector<Row> rows;
  for (int page = 0; page < 100; ++page) {
    ask[1] = QString::number(rows.size());
    const QStringList reply = demo(kNotifications, ask).value_or(QStringList());
    const int count = RowCount(reply, kNotificationLayout);
    for (int row = 0; row < count; ++row) rows.push_back(RowAt(reply, kNotificationLayout, row));
    if (count == 0) break;
  }
  return rows;
}

}  // namespace

void Notifications::Register(SessionHandlers& handlers) {
  handlers.insert(kNotifications, Bound(this, &Notifications::Page));
}

// Slot 1 the rows the client placed, 2 a newest shown ("" or "0": none), 3 the
// relevance, 4 the flow; counts (slot 7 "1") are the demo's.
std::optional<SessionAnswer> Notifications::Page(const QStringList& s, const DemoAnswer& demo) {
  if (s.value(7) == u"1" || !(s.value(2).isEmpty() || s.value(2) == u"0")) return std::nullopt;
  const std::vector<Row> rows = AllNotifications(s, demo);
  // A handed-over row goes with the page of the placed row before it.
  const int placedBefore = s.value(1).toInt();
  std::size_t next = 0;
  for (int placed = 0; next < rows.size() && placed < placedBefore; ++next)
    placed += Placed(rows[next]) ? 1 : 0;
  if (placedBefore > 0)
    while (next < rows.size() && !Placed(rows[next])) ++next;
  std::vector<Row> page;
  for (int taken = 0; next < rows.size(); ++next) {
    if (Placed(rows[next]) && taken++ == kNotificationPage) break;
    page.push_back(rows[next]);
  }
  QStringList reply = EmptyPage(kNotificationLayout);
  PrependRows(reply, kNotificationLayout, page);
  return SessionAnswer{reply, QStringLiteral("session:notifications"), {0, 1, 3, 4}};
}

}  // namespace zr::sim
