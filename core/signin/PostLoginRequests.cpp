// Account privileges and the connection's regional information.
#include "core/signin/PostLoginRequests.h"

#include <QCoreApplication>
#include <array>

#include "core/login/Login.h"
#include "core/login/SessionRequestContext.h"
#include "core/request/ServerObject.h"
#include "platform/log/Log.h"
#include "platform/settings/RegionalSettings.h"
#include "platform/threads/PoolTask.h"

namespace zr::core::signin {
namespace {

// Two requests sent through TServerObject, whose replies are copied by slot position into the
// session. Failures come back as a RequestResult and are logged here, so callers need only test
// the result. Privileges are fetched and stored on one pool thread, while a regional reply is
// fetched on a pool thread and applied by a call queued to the application object.
constexpr std::array kAccountPrivileges = {
    &TPrivilegeSet::CanTransfer,      &TPrivilegeSet::CanBuy,
    &TPrivilegeSet::CanPayBill,       &TPrivilegeSet::CanRecharge,
    &TPrivilegeSet::CanCreateProduct, &TPrivilegeSet::CanPublishProduct,
    &TPrivilegeSet::CanPublishBill,   &TPrivilegeSet::SkipBiometricAccessControl,
    &TPrivilegeSet::CanWithDraw,      &TPrivilegeSet::CanCertifyAccount,
    &TPrivilegeSet::CanCertifyUser,   &TPrivilegeSet::CanExchange};
// The slot is this base plus the array index, so reordering the array would assign values to the
// wrong privileges: CanPayBill, at index 2, reads slot 13, and the last entry reads slot 22.
constexpr int kFirstPrivilegeSlot = 11;

constexpr std::array kAccountAlerts = {
    &TAlertSet::SMSSystem,    &TAlertSet::SMSSales,    &TAlertSet::SMSTransfers,
    &TAlertSet::SMSPurchases, &TAlertSet::SMSPayBill,  &TAlertSet::SMSLogin,
    &TAlertSet::SMSWithDraw,  &TAlertSet::SMSPaidBill, &TAlertSet::SMSRecharge};
// Slots 23 to 30 are not read; the nine alerts take 31 to 39.
constexpr int kFirstAlertSlot = 31;

// The slots of a "GET_CLIENT_REGIONAL_INFOS" reply.
enum RegionalInfosSlot {
  // Numbering starts at 0 and follows the reply, so kIpAddress is slot 11; an enumerator inserted
  // in between would shift all later ones.
  kRegionalStatus,
  kCountryCode,
  kCountryName,
  kRegion,
  kCity,
  kLatitude,
  kLongitude,
  kZipCode,
  kTimeZone,
  kIddCode,
  kAreaCode,
  kIpAddress,
};

void LogFailure(const QString& command, const RequestError& error) {
  log::Write(QStringLiteral("core.signin"), command, QStringLiteral("failed: ") + error.message);
}

// Reads the reply into the account's privileges, then alerts, in slot order.
void ReadPrivileges(const Reply& reply, TPrivilegeSet& privileges, TAlertSet& alerts) {
  for (size_t i = 0; i < kAccountPrivileges.size(); ++i) {
    const auto value = reply.Int(kFirstPrivilegeSlot + int(i));
    // Stops the alerts as well: a bad slot 20 leaves slots 11 to 19 applied and the rest as they
    // were.
    if (!value) return;
    privileges.*kAccountPrivileges[i] = *value;
  }
  for (size_t i = 0; i < kAccountAlerts.size(); ++i) {
    const auto value = reply.Int(kFirstAlertSlot + int(i));
    if (!value) return;
    alerts.*kAccountAlerts[i] = *value;
  }
}

}  // namespace

RequestResult LoadAccountPrivileges(TLogin& session) {
  const QString command = QStringLiteral("ACCOUNT_PRIVILEGES_AND_ALERT");
  TServerObject server{SessionRequestContext(session)};
  RequestResult result =
      server.Request(command, {QString::number(session.Identity.Get().AccountID), QString()});
  // Returning before the edits leaves the session's privileges and alerts unchanged when the
  // request fails.
  if (!result) {
    LogFailure(command, result.Error());
    return result;
  }
  // Working on copies keeps the old value of each field that ReadPrivileges does not reach.
  TPrivilegeSet privileges = session.Privileges.Get().Account;
  TAlertSet alerts = session.Alerts.Get().Account;
  ReadPrivileges(*result, privileges, alerts);
  session.Privileges.Edit([&](TSessionPrivileges& p) { p.Account = privileges; });
  session.Alerts.Edit([&](TSessionAlerts& a) { a.Account = alerts; });
  // Success means that a reply came, not that each slot was readable; ReadPrivileges may have
  // stopped early.
  return result;
}

void StartAccountPrivileges() {
  threads::StartInGlobalPool([] { LoadAccountPrivileges(Login()); });
}

RequestResult RequestClientRegionalInfos() {
  const QString command = QStringLiteral("GET_CLIENT_REGIONAL_INFOS");
  TServerObject server{SessionRequestContext()};
  // The request is sent with five empty slots.
  RequestResult result = server.Request(command, QStringList(5));
  if (!result) LogFailure(command, result.Error());
  return result;
}

void ApplyClientRegionalInfos(TLogin& session, const Reply& reply) {
  // Any other status leaves InitZR untouched too.
  if (reply.Text(kRegionalStatus) != u"OK") return;
  const auto slot = [&reply](RegionalInfosSlot i) { return reply.Text(i); };
  session.Locations.Edit([&](TSessionLocations& locations) {
    records::TZRClientRegionsInfos& info = locations.ZRClientConnectionLocationInfos;
    // "-" in place of a country code keeps the earlier location but still counts as an answer, as
    // InitZR is set outside this block.
    if (slot(kCountryCode) != u"-") {
      info.CountryCode = slot(kCountryCode);
      info.CountryName = slot(kCountryName);
      info.REGION = slot(kRegion);
      info.CITY = slot(kCity);
      const auto latitude = settings::TextToFloat(slot(kLatitude));
      const auto longitude = settings::TextToFloat(slot(kLongitude));
      // The coordinates change as a pair or not at all; the text fields are updated either way.
      if (latitude && longitude) {
        info.LATITUDE = *latitude;
        info.LONGITUDE = *longitude;
      }
      info.ZIPCODE = slot(kZipCode);
      info.TIMEZONE = slot(kTimeZone);
      info.IDDCODE = slot(kIddCode);
      info.AREACODE = slot(kAreaCode);
      info.IPNetAdress = slot(kIpAddress);
    }
    info.InitZR = true;
  });
}

void StartClientRegionalInfos() {
  threads::StartInGlobalPool([] {
    RequestResult result = RequestClientRegionalInfos();
    if (!result) return;  // InitZR stays false: asked again at the next sign-in
    // The reply is captured by value, since the queued call may run after this task and its result
    // have ended.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [reply = *result] { ApplyClientRegionalInfos(Login(), reply); }, Qt::QueuedConnection);
  });
}

}  // namespace zr::core::signin
