// The answer "NO-DEFAULT-CODE" of the money operations: the account has no
// financial code yet, and the user is offered to set one.
#pragma once

#include <QString>

namespace zr::wallet {

inline constexpr auto kNoDefaultCodeStatus = "NO-DEFAULT-CODE";

bool IsNoDefaultCode(const QString& status);
// The platform's message, CR LF CR LF and "YES to update code now...".
QString NoDefaultCodeQuestion(const QString& message);
// Asks under "Server response"; Yes opens the code change on its financial
// tab, modally. True when the user said Yes.
bool OfferFinancialCodeChange(const QString& message);

}  // namespace zr::wallet
