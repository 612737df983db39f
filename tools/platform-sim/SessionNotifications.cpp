// Paging the demo's notification rows by what each list has sent.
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
constexpr int kNotificationID = 27;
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

// Relevance below 2 of the notification flow: the circle list.
bool IsCircleList(const QStringList& s) {
  return s.value(3) == u"0" && s.value(4) == u"0";
}

// The count reply: slot 1 all social alerts, slot 2 the new circle alerts.
constexpr int kCountAll = 1;
constexpr int kCountCircle = 2;

}  // namespace

void Notifications::Register(SessionHandlers& handlers) {
  handlers.insert(kNotifications, Bound(this, &Notifications::Page));
}

// Slot 1 the rows the client holds ("0": a first page), 2 a newest shown ("" or "0": none), 3 the
// relevance, 4 the flow; a count (slot 7 "1") leaves out the circle alerts delivered.
std::optional<SessionAnswer> Notifications::Page(const QStringList& s, const DemoAnswer& demo) {
  if (s.value(7) == u"1") return Counts(s, demo);
  if (!(s.value(2).isEmpty() || s.value(2) == u"0")) return std::nullopt;
  const std::vector<Row> rows = AllNotifications(s, demo);
  // The client's count of rows placed moves with the alert pop-ups it keeps or
  // frees, so a next page is told by what this list sent since its first page.
  QSet<QString>& sent = sent_[s.mid(0, 1) + s.mid(3, 2)];
  if (s.value(1).toInt() == 0) sent.clear();
  std::vector<Row> page;
  int taken = 0;
  for (const Row& row : rows) {
    if (sent.contains(row.value(kNotificationID))) continue;
    if (Placed(row) && taken++ == kNotificationPage) break;
    page.push_back(row);
    sent.insert(row.value(kNotificationID));
    if (IsCircleList(s)) circleDelivered_[s.value(0)].insert(row.value(kNotificationID));
  }
  QStringList reply = EmptyPage(kNotificationLayout);
  PrependRows(reply, kNotificationLayout, page);
  return SessionAnswer{reply, QStringLiteral("session:notifications"), {0, 1, 3, 4}};
}

// The demo counts its newest circle alerts as new; each one the circle list
// delivered since leaves the count, or the client would ask for it after
// every count.
std::optional<SessionAnswer> Notifications::Counts(const QStringList& s, const DemoAnswer& demo) {
  QStringList reply = demo(kNotifications, s).value_or(QStringList());
  const int circle = reply.value(kCountCircle).toInt();
  if (reply.value(0) != u"OK" || circle <= 0) return std::nullopt;
  QStringList ask(12);
  ask[0] = s.value(0);
  ask[3] = ask[4] = QStringLiteral("0");
  const std::vector<Row> rows = AllNotifications(ask, demo);
  const QSet<QString> delivered = circleDelivered_.value(s.value(0));
  int gone = 0;
  for (int row = 0; row < circle && row < int(rows.size()); ++row)
    if (delivered.contains(rows[row].value(kNotificationID))) ++gone;
  reply[kCountCircle] = QString::number(circle - gone);
  reply[kCountAll] = QString::number(std::max(0, reply.value(kCountAll).toInt() - gone));
  return SessionAnswer{reply, QStringLiteral("session:notification-counts"), {0, 7}};
}

}  // namespace zr::sim
