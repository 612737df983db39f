// Exchange, SMS-money and certification list requests.
#include "wallet/bills/ExchangeRequests.h"

#include "core/request/LoggedRequest.h"
#include "core/services/TextHelpers.h"
#include "core/wire/FieldLists.h"
#include "wallet/bills/BillRequests.h"

namespace zr::wallet {
namespace {

using F = TCellFormat;

// Builds and sends the requests for the currency exchange, SMS-money and certification lists, and
// deletes one certification. For each list a filter becomes numbered text slots with the account
// in slot 0, SendLogged sends them, and a column table built on first use names the reply's
// fields. The exchange and certification builders copy Begin and End unchanged, so a caller
// converts the dates beforehand, which is what ListDateText is for.
QStringList ListSlots(int count, qint64 AccountID) {
  QStringList s;
  core::InitializeDataBuffer(s, count);
  s[0] = QString::number(AccountID);
  return s;
}

}  // namespace

QStringList CurrenciesExchangesSlots(qint64 AccountID, const TExchangeFilter& f) {
  QStringList s = ListSlots(15, AccountID);
  s[1] = f.CurrencyFrom;
  s[2] = f.CurrencyTo;
  // The dates are text here, in slots 3 and 4, while SmsMoneySlots writes date identifiers into
  // slots 2 and 3, so the two layouts cannot share code by position.
  s[3] = f.Begin;
  s[4] = f.End;
  s[5] = f.Search;
  return s;
}

const TListColumns& CurrenciesExchangesColumns() {
  // The closing -1 stands where the two other tables have 10; this list's filter is also the one
  // without a Block to send.
  static const TListColumns columns{{{1, "User"},
                                     {2, "Currency From"},
                                     {3, "Initial Amount", F::Amount},
                                     {4, "Currency To"},
                                     {5, "Final Amount", F::Amount},
                                     {6, "Rate"},
                                     {7, "Date Time"},
                                     {8, "Informations"}},
                                    -1};
  return columns;
}

QStringList SmsMoneySlots(qint64 AccountID, const TSmsMoneyFilter& f) {
  QStringList s = ListSlots(11, AccountID);
  s[1] = f.Currency;
  s[2] = QString::number(f.Begin);
  s[3] = QString::number(f.End);
  s[4] = f.Search;
  s[6] = f.UserLogin;
  // Slot 10 is the last of the 11, so the size given to ListSlots cannot shrink. A filter left at
  // its default sends "-1" as its block.
  s[10] = QString::number(f.Block);
  return s;
}

const TListColumns& SmsMoneyColumns() {
  static const TListColumns columns{{{1, "To"},
                                     {2, "Amount", F::Amount},
                                     {3, "Currency"},
                                     {4, "User"},
                                     {5, "Used By"},
                                     {6, "DateTime"}},
                                    10};
  return columns;
}

QStringList CertificationListSlots(qint64 AccountID, const TCertificationFilter& f) {
  QStringList s = ListSlots(11, AccountID);
  s[1] = QString::number(f.Type);
  s[2] = f.Begin;
  s[3] = f.End;
  s[4] = f.Search;
  s[5] = QString::number(f.Issuer);
  s[10] = QString::number(f.Block);
  return s;
}

const TListColumns& CertificationListColumns() {
  static const TListColumns columns{{{1, "Account Name"},
                                     {2, "User Login"},
                                     {3, "DateTime"},
                                     {4, "Issuer Login"},
                                     {5, "Issuer Account"}},
                                    10,
                                    6};
  return columns;
}

QString DeleteCertificationQuestion(const QString& accountName) {
  return QStringLiteral("Do you confirm the delete of [%1] certification?").arg(accountName);
}

QString ListDateText(const QString& shown, const settings::FormatSettings& fs) {
  // The text is read with the display settings and written day first: under a year-month-day
  // display, 2024-03-05 goes out as 05/03/2024. Without this step the text sent would change with
  // the regional settings.
  const auto date = core::services::ReadShortDate(shown, fs);
  return date ? date->toString(QStringLiteral("dd/MM/yyyy")) : shown;
}

core::RequestResult RequestCurrenciesExchanges(core::TServerObject& server, qint64 AccountID,
                                               const TExchangeFilter& f) {
  return core::SendLogged(server, kBillsCategory, kCurrenciesExchangesCommand,
                          CurrenciesExchangesSlots(AccountID, f));
}

core::RequestResult RequestSmsMoney(core::TServerObject& server, qint64 AccountID,
                                    const TSmsMoneyFilter& f) {
  return core::SendLogged(server, kBillsCategory, kSmsMoneyListCommand,
                          SmsMoneySlots(AccountID, f));
}

core::RequestResult RequestCertificationList(core::TServerObject& server, qint64 AccountID,
                                             const TCertificationFilter& f) {
  return core::SendLogged(server, kBillsCategory, kCertificationListCommand,
                          CertificationListSlots(AccountID, f));
}

core::RequestResult RequestDeleteCertification(core::TServerObject& server,
                                               const QString& CertificationID) {
  // The identifier is already text, so this fills its own 5 slots instead of using ListSlots,
  // which takes a number. Slots 1 to 4 stay as initialised.
  QStringList s;
  core::InitializeDataBuffer(s, 5);
  s[0] = CertificationID;
  return core::SendLogged(server, kBillsCategory, kDeleteCertificationCommand, s);
}

}  // namespace zr::wallet
