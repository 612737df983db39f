// The requests of the account's access codes: the paged list filtered by
// service type, delete, and the list's grid rows.
#pragma once

#include <QStringList>
#include <vector>

#include "apps/common/GridModel.h"
#include "apps/common/OperationReply.h"
#include "apps/common/PagerReader.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::apps {

inline constexpr auto kCodesListCommand = "ACCOUNT_USSD_ACCESS_CODES_LIST";
inline constexpr auto kCodeDeleteCommand = "ACCOUNT_USSD_ACCESS_CODE_DELETE";

// The "Type" filter; its index is the service type sent.
const QStringList& CodeTypeEntries();
enum TCodeFilter : int { AllCodes = 0, InquiryCodes = 1, NoCodeType = 2, VoteCodes = 3 };

// 22 slots: account, filter, block.
QStringList CodesListSlots(qint64 AccountID, int filter, int block);
// 12 slots: the code, filter.
QStringList CodeDeleteSlots(qint64 codeID, int filter);

inline const QStringList kCodesGridHeaders{
    QStringLiteral("Access Code"), QStringLiteral("Phone Code"), QStringLiteral("Expiry"),
    QStringLiteral("Active"),      QStringLiteral("Type"),       QStringLiteral("Disabled"),
    QStringLiteral("Description")};
TPagedReply ReadCodesList(const core::Reply& reply);
// One row per reply row, keyed by the code; a type outside 0 to 3 or an
// "Active" or "Disabled" value other than 0 or 1 ends the rows there.
std::vector<TGridRow> CodesGridRows(const TPagedReply& list);

// Failures are logged and returned.
std::optional<TPagedReply> LoadCodesList(core::TServerObject& server, qint64 AccountID, int filter,
                                         int block);
TOperationReply DeleteCode(core::TServerObject& server, qint64 codeID, int filter);

}  // namespace zr::apps
