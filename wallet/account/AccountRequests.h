// Account registration, basic and additional information: their slots, the
// save checks, the time-zone list and the typed requests.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::wallet {

inline constexpr auto kAccountBasicInfosCommand = "ACCOUNT_BASIC_INFOS";
inline constexpr auto kAccountRegistrationCommand = "ACCOUNT_REGISTRATION";
inline constexpr auto kUpdateAccountBasicInfosCommand = "UPDATE_ACCOUNT_BASIC_INFOS";
inline constexpr auto kCountryRegionsCommand = "COUNTRY_REGIONS";
inline constexpr auto kCountryCitiesCommand = "COUNTRY_CITIES";
inline constexpr auto kAccountAdditionalCommand = "ACCOUNT_BASIC_INFOS_ADDITIONNAL";
inline constexpr auto kUpdateAccountAdditionalCommand = "UPDATE_ACCOUNT_BASIC_INFOS_ADDITIONNAL";

// "UTC+11:30" down to "UTC-11:30" by half hours, "UTC" alone for zero.
const QStringList& TimeZoneItems();
// The zone's offset as sent: "+01:00", "0" for "UTC".
QString TimeZoneOffset(const QString& item);
// The list item of an offset ("+01:00" -> "UTC+01:00"); empty when none is.
QString TimeZoneItemOf(const QString& offset);

enum class TAccountKind : int { Personal = 0, Business = 1, Banking = 2 };

// What the window holds when "Save" is pressed.
struct TAccountBasics {
  QString Name, Country, CountryCode, Region, City, Currency;
  QDate Birth;
  TAccountKind Kind = TAccountKind::Business;
  QString Sector, SectorID, TimeZone;  // business only; TimeZone is the list item
  QString Login, Password, PasswordRetype, Sms, EMail;
  int Gender = 0;  // 0 none, 1 male, 2 female
  QString TelCode;
};

struct TSaveProblem {
  QString Message;
  QString Title;
};

// Where the save stands: a registration (AccountID 0) or an update, with or
// without the user's connection data.
struct TSaveTarget {
  qint64 AccountID = 0;
  qint64 UserID = 0;
  bool CertifiedOwnAccount = false;  // the signed-in, certified account
};

// The first reason to refuse a save, none when it may go.
std::optional<TSaveProblem> SaveProblem(const TAccountBasics& a, const TSaveTarget& target);

// 32 slots.
QStringList RegistrationSlots(const TAccountBasics& a);
// 32 slots; the user's connection data only when `withUser`.
QStringList UpdateBasicsSlots(const TAccountBasics& a, qint64 AccountID, int sessionAccountType,
                              qint64 UserID, bool withUser);

// A save's reply; a registration's also names the new account.
struct TAccountSaveReply {
  bool Answered = false;
  bool Ok = false;
  QString Status, Message;
  qint64 NewID = 0, NewID1 = 0;
  QString Type;
};
TAccountSaveReply ReadAccountSaveReply(const core::RequestResult& result);

// The loaded account: its reply slots (at least 20).
std::optional<QStringList> ReadAccountBasicInfos(const core::RequestResult& result);

// Region or city names of a look-up; empty on any failure.
QStringList ReadPlaceNames(const core::RequestResult& result);

// E-mail, P.O. box, two address lines, two telephones, short name.
using TAccountAdditional = std::array<QString, 7>;
inline constexpr int kShortNameLength = 11;
QStringList UpdateAdditionalSlots(const TAccountAdditional& fields, qint64 AccountID);
std::optional<TAccountAdditional> ReadAccountAdditional(const core::RequestResult& result);

core::RequestResult RequestAccountBasicInfos(core::TServerObject& server, qint64 AccountID,
                                             qint64 UserID);
core::RequestResult RequestAccountRegistration(core::TServerObject& server,
                                               const TAccountBasics& a);
core::RequestResult RequestUpdateAccountBasicInfos(core::TServerObject& server,
                                                   const QStringList& slotList);
core::RequestResult RequestCountryRegions(core::TServerObject& server, const QString& CountryCode);
core::RequestResult RequestCountryCities(core::TServerObject& server, const QString& CountryCode,
                                         const QString& typed);
core::RequestResult RequestAccountAdditional(core::TServerObject& server, qint64 AccountID);
core::RequestResult RequestUpdateAccountAdditional(core::TServerObject& server,
                                                   const TAccountAdditional& fields,
                                                   qint64 AccountID);

}  // namespace zr::wallet
