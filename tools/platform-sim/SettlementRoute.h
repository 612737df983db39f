// The simulator's transfer-token settlement script: answers each token from the data file's
// "settlements" section and logs the raw body it was sent.
#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

#include "tools/platform-sim/PlatformSim.h"

namespace zr::sim {

inline constexpr auto kSettlementRoutePath = "/zr/apps/ZRSCRIPT";
inline constexpr auto kSettlementScriptID = "128805";
// The command name the request log gives a settlement; its one slot is the token id.
inline constexpr auto kSettlementCommand = "SETTLE_TOKEN";

// "settlements": {"<TokenID>": {"ResultString": "Settled", "ResultBoolean": "true"}, ...}; a
// token without an entry is answered {"ResultString":"Token not found","ResultBoolean":"false"}.
std::optional<QJsonObject> LoadSettlements(const QString& path, QString* error = nullptr);

// POST "/zr/apps/ZRSCRIPT?scriptID=128805" with {"TokenID":"<id>"}; another script is refused.
Route MakeSettlementRoute(QJsonObject settlements);

}  // namespace zr::sim
