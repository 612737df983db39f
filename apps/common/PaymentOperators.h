// The financial operators list the payment windows choose from: one
// request, three parallel columns.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::apps {

inline constexpr auto kOperatorsCommand = "ACCOUNT_LOAD_FINANCIALS_OPERATORS";

// Parallel lists, one entry per operator.
struct TPaymentOperators {
  QStringList IDs, Currencies, Names;
};

// 7 slots: the account, "1" and, where the window gives one, the country.
QStringList OperatorsSlots(qint64 AccountID, const QString& Country = {});
// The operators of any reply that came, whatever its status.
std::optional<TPaymentOperators> ReadOperators(const core::RequestResult& result);

// Failures are logged under the caller's category and returned.
core::RequestResult RequestPaymentOperators(core::TServerObject& server, const QString& category,
                                            qint64 AccountID, const QString& Country = {});

}  // namespace zr::apps
