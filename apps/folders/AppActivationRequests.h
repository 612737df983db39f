// An application's paid activation (price and purchase) and its production
// version (load and save).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "apps/common/OperationReply.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::apps {

inline constexpr auto kActivationDetailsCommand = "ACCOUNT_APP_ACTIVATION_DETAILS_LOAD";
// Carries the financial code: never cached on disk, logged or replayed.
inline constexpr auto kActivationDoCommand = "ACCOUNT_APP_ACTIVATION_DO";
inline constexpr auto kVersionDetailsCommand = "ACCOUNT_APP_VERSION_DETAILS_LOAD";
inline constexpr auto kVersionSaveCommand = "ACCOUNT_APP_VERSION_SAVE";

// The currency code of a currency entry: its first three characters.
QString CurrencyCode(const QString& entry);

// 4 slots: application, account, currency code, empty.
QStringList ActivationDetailsSlots(qint64 AppID, qint64 AccountID, const QString& currency);

struct TActivationPrice {
  bool Ok = false;
  QString Amount;
  QString Currency;
};
TActivationPrice ReadActivationPrice(const core::Reply& reply);

struct TActivationOrder {
  qint64 AppID = 0;
  qint64 AccountID = 0;
  QString Amount;
  QString Currency;  // the code
  QString Years;     // "1" to "10"
  QString Code;      // the financial code as typed
  qint64 UserID = 0;
};
// 11 slots.
QStringList ActivationDoSlots(const TActivationOrder& order);

// 4 slots: application, account.
QStringList VersionDetailsSlots(qint64 AppID, qint64 AccountID);

struct TAppVersionInfo {
  bool Ok = false;
  std::vector<int> Parts;  // major, minor, release, build: as many as read
  QString Description;
};
// Parts stop at the first that is no number; at most four.
TAppVersionInfo ReadAppVersion(const core::Reply& reply);

// 11 slots: application, the parts joined by ".", description, account.
QStringList VersionSaveSlots(qint64 AppID, const QStringList& parts, const QString& description,
                             qint64 AccountID);

// The requests the windows make; a failure is logged and reads as a price or
// version that is not Ok (or an unanswered operation reply).
TActivationPrice LoadActivationPrice(core::TServerObject& server, qint64 AppID, qint64 AccountID,
                                     const QString& currency);
TOperationReply BuyActivation(core::TServerObject& server, const TActivationOrder& order);
TAppVersionInfo LoadAppVersion(core::TServerObject& server, qint64 AppID, qint64 AccountID);
TOperationReply SaveAppVersion(core::TServerObject& server, qint64 AppID, const QStringList& parts,
                               const QString& description, qint64 AccountID);

}  // namespace zr::apps
