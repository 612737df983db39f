// The credit type list of the transfer and recharge windows, and the
// currency code of a currency item.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::wallet {

inline constexpr auto kCreditTypesCommand = "ACCOUNT_LOAD_CREDITS_TYPES";

// Parallel lists, one entry per credit type.
struct TCreditTypes {
  QStringList IDs, Names;
};

// 7 slots: the account and the flag ("0" in the money windows).
QStringList CreditTypesSlots(qint64 AccountID, const QString& Flag = QStringLiteral("0"));
// Any reply that came; a bad row count reads as none.
std::optional<TCreditTypes> ReadCreditTypes(const core::RequestResult& result);
core::RequestResult RequestCreditTypes(core::TServerObject& server, qint64 AccountID,
                                       const QString& Flag = QStringLiteral("0"));

// A currency item ("XAF - CFA franc") sends its first three characters.
QString CurrencyCode(const QString& item);

}  // namespace zr::wallet
