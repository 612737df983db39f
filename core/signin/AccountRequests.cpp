// Account privileges and the connection's regional information.
#include "core/signin/AccountRequests.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <array>

#include "core/Login.h"
#include "core/ReferenceLists.h"
#include "core/ServerObject.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::core::signin {
namespace {

// Two requests sent once a session exists, with their positional replies copied into that session.
// The account request runs wholly on a pool thread: it copies the stored privileges and alerts,
// overwrites them slot by slot and stores both copies back. The regional request is split: a pool
// thread waits for the reply, and a call queued to the application object applies it. In both, one
// string list carries the request out and the reply back.
constexpr std::array kAccountPrivileges = {
    &TPrivilegeSet::CanTransfer,      &TPrivilegeSet::CanBuy,
    &TPrivilegeSet::CanPayBill,       &TPrivilegeSet::CanRecharge,
    &TPrivilegeSet::CanCreateProduct, &TPrivilegeSet::CanPublishProduct,
    &TPrivilegeSet::CanPublishBill,   &TPrivilegeSet::SkipBiometricAccessControl,
    &TPrivilegeSet::CanWithDraw,      &TPrivilegeSet::CanCertifyAccount,
    &TPrivilegeSet::CanCertifyUser,   &TPrivilegeSet::CanExchange};
// Array position plus this base gives the slot, so the array order is part of the reply format:
// CanTransfer reads slot 11 and CanExchange, at index 11, reads slot 22.
constexpr int kFirstPrivilegeSlot = 11;

constexpr std::array kAccountAlerts = {
    &TAlertSet::SMSSystem,    &TAlertSet::SMSSales,    &TAlertSet::SMSTransfers,
    &TAlertSet::SMSPurchases, &TAlertSet::SMSPayBill,  &TAlertSet::SMSLogin,
    &TAlertSet::SMSWithDraw,  &TAlertSet::SMSPaidBill, &TAlertSet::SMSRecharge};
// Nine alerts from here cover slots 31 (SMSSystem) to 39 (SMSRecharge).
constexpr int kFirstAlertSlot = 31;

// A reply too short for the slot gives the same empty result as text that SlotToInt turns down, so
// callers need one test for both.
std::optional<qint32> SlotNumber(const QStringList& reply, int slot) {
  return slot < reply.size() ? SlotToInt(reply[slot]) : std::nullopt;
}

// Reads the reply into the account's privileges, then alerts, in slot order.
void ReadPrivileges(const QStringList& reply, TPrivilegeSet& privileges, TAlertSet& alerts) {
  for (size_t i = 0; i < kAccountPrivileges.size(); ++i) {
    const auto value = SlotNumber(reply, kFirstPrivilegeSlot + int(i));
    // This leaves the whole function, alerts included: if slot 15 is unreadable, slots 11 to 14
    // are taken and everything later keeps its old value.
    if (!value) return;
    privileges.*kAccountPrivileges[i] = *value;
  }
  for (size_t i = 0; i < kAccountAlerts.size(); ++i) {
    const auto value = SlotNumber(reply, kFirstAlertSlot + int(i));
    if (!value) return;
    alerts.*kAccountAlerts[i] = *value;
  }
}

}  // namespace

void LoadAccountPrivileges(TLogin& session) {
  try {
    TServerObject server;
    server.ZRDataHeader = QStringLiteral("ACCOUNT_PRIVILEGES_AND_ALERT");
    QStringList buffer{QString::number(session.Identity.Get().AccountID), QString()};
    server.WriteReadBuffer(buffer, 0, true, true);
    // Starting from the stored values lets fields that ReadPrivileges does not reach keep them.
    TPrivilegeSet privileges = session.Privileges.Get().Account;
    TAlertSet alerts = session.Alerts.Get().Account;
    ReadPrivileges(buffer, privileges, alerts);
    session.Privileges.Edit([&](TSessionPrivileges& p) { p.Account = privileges; });
    session.Alerts.Edit([&](TSessionAlerts& a) { a.Account = alerts; });
  } catch (...) {
    // The fields read so far stay; nothing is reported.
  }
}

void StartAccountPrivileges() {
  QThreadPool::globalInstance()->start([] { LoadAccountPrivileges(Login()); });
}

QStringList RequestClientRegionalInfos() {
  try {
    TServerObject server;
    server.ZRDataHeader = QStringLiteral("GET_CLIENT_REGIONAL_INFOS");
    QStringList buffer(5);
    // The list is overwritten here; from now on its slots are the reply's.
    server.WriteReadBuffer(buffer, 0, true, true);
    return buffer;
  } catch (...) {
    return {};
  }
}

void ApplyClientRegionalInfos(TLogin& session, const QStringList& reply) {
  if (reply.isEmpty() || reply[0] != u"OK") return;
  // A missing slot reads as empty text, so a short reply blanks the later text fields instead of
  // indexing past the end.
  const auto slot = [&reply](int i) { return i < reply.size() ? reply[i] : QString(); };
  session.Locations.Edit([&](TSessionLocations& locations) {
    records::TZRClientRegionsInfos& info = locations.ZRClientConnectionLocationInfos;
    // With "-" as country code the stored location is left alone, yet InitZR is still set below.
    if (slot(1) != u"-") {
      info.CountryCode = slot(1);
      info.CountryName = slot(2);
      info.REGION = slot(3);
      info.CITY = slot(4);
      const auto latitude = settings::TextToFloat(slot(5));
      const auto longitude = settings::TextToFloat(slot(6));
      // Both must parse, so a new latitude is not paired with an old longitude.
      if (latitude && longitude) {
        info.LATITUDE = *latitude;
        info.LONGITUDE = *longitude;
      }
      info.ZIPCODE = slot(7);
      info.TIMEZONE = slot(8);
      info.IDDCODE = slot(9);
      info.AREACODE = slot(10);
      info.IPNetAdress = slot(11);
    }
    info.InitZR = true;
  });
}

void StartClientRegionalInfos() {
  QThreadPool::globalInstance()->start([] {
    const QStringList reply = RequestClientRegionalInfos();
    // The lambda owns a copy of the reply because it runs after this task's local list may be
    // gone.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [reply] { ApplyClientRegionalInfos(Login(), reply); },
        Qt::QueuedConnection);
  });
}

}  // namespace zr::core::signin
