// Account registration and information requests.
#include "wallet/account/AccountRequests.h"

#include "apps/common/PagerReader.h"
#include "core/records/DateIdentifiers.h"
#include "core/request/LoggedRequest.h"
#include "core/services/TextHelpers.h"
#include "core/wire/FieldLists.h"

namespace zr::wallet {
namespace {

// Turns account data into numbered slot lists, sends them through core::SendLogged and reads the
// replies back into plain values. A slot's position is its meaning, so the builders and readers
// here must keep their indexes. SaveProblem is the check to run before a save, since the slot
// builders and request functions do not call it. The time-zone functions convert between the list
// items a user picks and the offsets that are sent.
const QString kAccountCategory = QStringLiteral("wallet.account");
const QString kFieldMissing = QStringLiteral("Field value missing...");
const QString kAlert = QStringLiteral("Alert");
constexpr int kBasicsSlots = 32;
constexpr int kBasicsReplySlots = 20;

QStringList BlankSlots(int count) {
  QStringList s;
  core::InitializeDataBuffer(s, count);
  return s;
}

bool Business(const TAccountBasics& a) {
  return a.Kind == TAccountKind::Business;
}

// Slots 0 to 8, 10 to 12 and 16: what a registration and an update share.
void FillPlaceAndKind(QStringList& s, const TAccountBasics& a) {
  s[0] = a.Name;
  s[1] = a.Country;
  s[2] = a.CountryCode;
  s[3] = a.Region;
  s[4] = a.City;
  // Only the code at the front is sent: "EUR - Euro" becomes "EUR".
  s[5] = a.Currency.left(3);
  s[6] = core::services::ZRDate(a.Birth);
  // An invalid birth date sends an empty identifier rather than a number computed from no date.
  s[7] = a.Birth.isValid() ? QString::number(core::IDDateOf(a.Birth)) : QString();
  s[8] = a.EMail;
  s[10] = QString::number(static_cast<int>(a.Kind));
  // For the other kinds slots 11, 12 and 16 stay as BlankSlots left them, even if the fields hold
  // text.
  if (Business(a)) {
    s[11] = a.Sector;
    s[12] = a.SectorID;
    s[16] = TimeZoneOffset(a.TimeZone);
  }
}

}  // namespace

// The list is built once, on the first call, and the same reference is returned afterwards. It
// runs from the highest offset to the lowest and has 47 items: 23 on each side and "UTC" in the
// middle.
const QStringList& TimeZoneItems() {
  static const QStringList items = [] {
    QStringList list;
    for (int halfHours = 23; halfHours >= -23; --halfHours) {
      if (halfHours == 0) {
        list << QStringLiteral("UTC");
        continue;
      }
      // The sign is added separately, so the division works on a positive number: -3 gives 90
      // minutes and "UTC-01:30", 23 gives 690 minutes and "UTC+11:30".
      const int minutes = std::abs(halfHours) * 30;
      list << QStringLiteral("UTC%1%2:%3")
                  .arg(halfHours > 0 ? QLatin1Char('+') : QLatin1Char('-'))
                  .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                  .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    return list;
  }();
  return items;
}

// Drops the three letters of "UTC", so "UTC+05:30" gives "+05:30". The item is not checked against
// the list.
QString TimeZoneOffset(const QString& item) {
  if (item == QLatin1String("UTC")) return QStringLiteral("0");
  return item.mid(3, 12);
}

// The reverse of TimeZoneOffset, limited to offsets the list offers: "-03:30" gives "UTC-03:30",
// while "+05:45" or "+12:00" gives an empty string.
QString TimeZoneItemOf(const QString& offset) {
  const QString trimmed = offset.trimmed();
  if (trimmed.isEmpty()) return {};
  // Skipping the first character accepts zero with either sign, "+00:00" and "-00:00", besides the
  // "0" that TimeZoneOffset produces.
  if (trimmed == u"0" || trimmed.mid(1) == u"00:00") return QStringLiteral("UTC");
  const QString item = QStringLiteral("UTC") + trimmed;
  return TimeZoneItems().contains(item) ? item : QString();
}

// The checks run in a fixed order and the first failure is the one reported, so moving one changes
// which message the user sees. The certified account is refused before its fields are looked at.
std::optional<TSaveProblem> SaveProblem(const TAccountBasics& a, const TSaveTarget& target) {
  if (target.CertifiedOwnAccount)
    return TSaveProblem{
        QStringLiteral("This Account is certified. Basic informations can not be updated"),
        QStringLiteral("Server response")};
  const auto missing = TSaveProblem{kFieldMissing, kAlert};
  if (a.Name.isEmpty() || a.Country.isEmpty() || a.City.isEmpty() || a.Currency.isEmpty() ||
      !a.Birth.isValid())
    return missing;
  if (a.Kind == TAccountKind::Banking)
    return TSaveProblem{QStringLiteral("Contact Zandorel for banking account creation..."), kAlert};
  // An update without a user carries no connection data, so the remaining checks do not apply:
  // AccountID 12 with UserID 0 passes here. A registration has AccountID 0 and always goes on.
  if (target.AccountID != 0 && target.UserID == 0) return std::nullopt;
  if (a.Login.isEmpty() || a.Sms.isEmpty() || a.Password.isEmpty()) return missing;
  // Without a zone the business slot would be sent empty.
  if (Business(a) && (a.Sector.isEmpty() || a.TimeZone.isEmpty())) return missing;
  if (a.Password != a.PasswordRetype)
    return TSaveProblem{QStringLiteral("Password entered are different..."), kAlert};
  if (!core::services::IsValidEmail(a.EMail))
    return TSaveProblem{QStringLiteral("Invalid email address..."), kAlert};
  // Five characters are refused and six pass. An update that returned above is not held to this
  // length.
  if (a.Name.size() < 6)
    return TSaveProblem{QStringLiteral("Account name must contain at least 6 characters"), kAlert};
  return std::nullopt;
}

// Slots 17 and 18 carry the gender and telephone code here but the account ID and session account
// type in UpdateBasicsSlots, so the two layouts cannot be swapped.
QStringList RegistrationSlots(const TAccountBasics& a) {
  QStringList s = BlankSlots(kBasicsSlots);
  FillPlaceAndKind(s, a);
  s[13] = a.Login;
  s[14] = a.Password;
  s[15] = a.Sms;
  s[17] = QString::number(a.Gender);
  s[18] = a.TelCode;
  return s;
}

QStringList UpdateBasicsSlots(const TAccountBasics& a, qint64 AccountID, int sessionAccountType,
                              qint64 UserID, bool withUser) {
  QStringList s = BlankSlots(kBasicsSlots);
  FillPlaceAndKind(s, a);
  s[17] = QString::number(AccountID);
  s[18] = QString::number(sessionAccountType);
  // Both conditions are needed: without a positive user ID, or when the caller does not ask for
  // it, slots 19 to 23 stay blank and no login or password is sent.
  if (UserID > 0 && withUser) {
    s[19] = QString::number(UserID);
    s[20] = a.Login;
    s[21] = a.Password;
    s[22] = QString::number(a.Gender);
    s[23] = a.EMail;
  }
  return s;
}

// Answered separates a failed or empty reply from one in which the server refused the save. Ok is
// true only for the exact status "OK", and an ID that cannot be read becomes 0.
TAccountSaveReply ReadAccountSaveReply(const core::RequestResult& result) {
  TAccountSaveReply reply;
  if (!result || result->Size() == 0) return reply;
  reply.Answered = true;
  reply.Status = result->Text(0);
  reply.Ok = reply.Status == u"OK";
  reply.Message = result->Text(1);
  reply.NewID = result->Int64(2).value_or(0);
  reply.NewID1 = result->Int64(3).value_or(0);
  reply.Type = result->Text(6);
  return reply;
}

// Padding short replies lets callers read slots 0 to 19 without a size check; longer replies keep
// their extra slots.
std::optional<QStringList> ReadAccountBasicInfos(const core::RequestResult& result) {
  if (!result || result->Size() == 0) return std::nullopt;
  QStringList s = result->Slots();
  while (s.size() < kBasicsReplySlots) s << QString();
  return s;
}

// Slot 0 gives the row count, taken as 0 when unreadable, and a single column is unpacked. A
// failed request and a reply with no names both come back as an empty list.
QStringList ReadPlaceNames(const core::RequestResult& result) {
  if (!result) return {};
  std::vector<QStringList> columns;
  apps::UnpackColumns(*result, result->Int(0).value_or(0), {1}, columns);
  return columns.empty() ? QStringList() : columns.front();
}

// The seven fields take slots 0 to 6 in array order, and the account ID goes to slot 17.
QStringList UpdateAdditionalSlots(const TAccountAdditional& fields, qint64 AccountID) {
  QStringList s = BlankSlots(25);
  for (int i = 0; i < int(fields.size()); ++i) s[i] = fields[i];
  // Slot 6 is the short name, cut to 11 characters whatever the window allowed.
  s[6] = s[6].left(kShortNameLength);
  s[17] = QString::number(AccountID);
  return s;
}

std::optional<TAccountAdditional> ReadAccountAdditional(const core::RequestResult& result) {
  if (!result || result->Size() == 0) return std::nullopt;
  TAccountAdditional fields;
  for (int i = 0; i < int(fields.size()); ++i) fields[i] = result->Text(i);
  return fields;
}

core::RequestResult RequestAccountBasicInfos(core::TServerObject& server, qint64 AccountID,
                                             qint64 UserID) {
  QStringList s = BlankSlots(4);
  s[0] = QString::number(AccountID);
  s[1] = QString::number(UserID);
  return core::SendLogged(server, kAccountCategory, kAccountBasicInfosCommand, s);
}

core::RequestResult RequestAccountRegistration(core::TServerObject& server,
                                               const TAccountBasics& a) {
  return core::SendLogged(server, kAccountCategory, kAccountRegistrationCommand,
                          RegistrationSlots(a));
}

// The list goes out exactly as given, so the caller builds it first with UpdateBasicsSlots.
core::RequestResult RequestUpdateAccountBasicInfos(core::TServerObject& server,
                                                   const QStringList& slotList) {
  return core::SendLogged(server, kAccountCategory, kUpdateAccountBasicInfosCommand, slotList);
}

// The second slot stays empty here; the city request puts the typed text there.
core::RequestResult RequestCountryRegions(core::TServerObject& server, const QString& CountryCode) {
  return core::SendLogged(server, kAccountCategory, kCountryRegionsCommand,
                          {CountryCode, QString()}, {.cacheLevel = 1});
}

core::RequestResult RequestCountryCities(core::TServerObject& server, const QString& CountryCode,
                                         const QString& typed) {
  return core::SendLogged(server, kAccountCategory, kCountryCitiesCommand, {CountryCode, typed},
                          {.cacheLevel = 1});
}

core::RequestResult RequestAccountAdditional(core::TServerObject& server, qint64 AccountID) {
  QStringList s = BlankSlots(4);
  s[0] = QString::number(AccountID);
  return core::SendLogged(server, kAccountCategory, kAccountAdditionalCommand, s);
}

core::RequestResult RequestUpdateAccountAdditional(core::TServerObject& server,
                                                   const TAccountAdditional& fields,
                                                   qint64 AccountID) {
  return core::SendLogged(server, kAccountCategory, kUpdateAccountAdditionalCommand,
                          UpdateAdditionalSlots(fields, AccountID));
}

}  // namespace zr::wallet
