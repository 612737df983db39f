// The access point requests: load, the cash collect and market load, the
// code request and both saves, each through the caller's request object.
#pragma once

#include <QString>
#include <QStringList>

#include "apps/record/AccessPointEnums.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::apps {

inline constexpr auto kLoadCommand = "ACCOUNT_USSD_ACCESS_POINTS_LOAD";
inline constexpr auto kCodeRequestCommand = "ACCOUNT_USSD_ACCESS_POINTS_CODE_REQUEST";
inline constexpr auto kSaveFinalCommand = "ACCOUNT_USSD_ACCESS_POINTS_SAVE_FINAL";
inline constexpr auto kSaveCommand = "ACCOUNT_USSD_ACCESS_POINTS_SAVE";

// 5 slots: identifier, account, service type.
QStringList LoadSlots(qint64 ID, qint64 AccountID, TServiceType type);
// 12 slots: identifier and account; no service type.
QStringList CashLoadSlots(qint64 ID, qint64 AccountID);
// Laid out as the inquiry load.
QStringList CodeRequestSlots(qint64 ID, qint64 AccountID);

// Failures are logged and returned.
core::RequestResult RequestLoad(core::TServerObject& server, const QStringList& slotList);
core::RequestResult RequestCode(core::TServerObject& server, const QStringList& slotList);
// The inquiry sends "..._SAVE_FINAL" with backquotes kept (scripts hold
// them); the other types "..._SAVE" with backquotes removed.
core::RequestResult RequestSave(core::TServerObject& server, TServiceType type,
                                const QStringList& slotList);

}  // namespace zr::apps
