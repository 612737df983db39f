// The platform API's mobile-money endpoints: placements and status checks answered from the data
// file's "mobilemoney" section, the query logged as sent.
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "tools/platform-sim/PlatformSim.h"

namespace zr::sim {

inline constexpr auto kMobileMoneyPrefix = "/ZR/MTN/MoMo/";

// {"mobilemoney": {"PlacePayment": {"699": "1, PaymentID=8841, Status=Pending", "*": "0, busy"},
//                  "CheckPayment": {"8841": "1|||Paid"}}}: PlacePayment by CustomerPhonenumber,
// CheckPayment by PaymentID, "*" for any other; a request nothing answers gets 404. The log
// line's command is the endpoint's name and its body the query as sent. None when the section
// is missing.
std::optional<QJsonObject> ParseMobileMoneySection(const QByteArray& json);
Route MakeMobileMoneyRoute(QJsonObject section);
// Registers the data file's section; false (with `error`) when unreadable.
bool RegisterMobileMoney(PlatformSim& sim, const QString& path, QString* error = nullptr);

}  // namespace zr::sim
