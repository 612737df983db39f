// The currency exchange, SMS-money and certification lists and the
// certification delete. The exchange and certification lists take their
// dates as the shown text; the SMS-money list as date identifiers.
#pragma once

#include <QString>
#include <QStringList>

#include "core/request/RequestResult.h"
#include "wallet/common/ListColumns.h"

namespace zr::core {
class TServerObject;
}

namespace zr::wallet {

inline constexpr auto kCurrenciesExchangesCommand = "ACCOUNT_CURRENCIES_EXCHANGES_LIST";
inline constexpr auto kSmsMoneyListCommand = "ACCOUNT_SMSSMSMONEY_LIST";
inline constexpr auto kCertificationListCommand = "BUSINESS_ACCOUNT_CERTIFICATION_LIST";
inline constexpr auto kDeleteCertificationCommand = "ACCOUNT_DELETE_CERTICATION";

struct TExchangeFilter {
  QString CurrencyFrom, CurrencyTo, Begin, End, Search;
};
QStringList CurrenciesExchangesSlots(qint64 AccountID, const TExchangeFilter& f);
const TListColumns& CurrenciesExchangesColumns();

struct TSmsMoneyFilter {
  QString Currency, UserLogin, Search;
  int Begin = 0, End = 0;  // date identifiers
  int Block = -1;
};
QStringList SmsMoneySlots(qint64 AccountID, const TSmsMoneyFilter& f);
const TListColumns& SmsMoneyColumns();

struct TCertificationFilter {
  int Type = 0;    // 0 all, 1 account, 2 user certifications
  int Issuer = 0;  // 0 the current account, 1 any account
  QString Begin, End, Search;
  int Block = -1;
};
QStringList CertificationListSlots(qint64 AccountID, const TCertificationFilter& f);
// The certification identifier is the grid's key.
const TListColumns& CertificationListColumns();
QString DeleteCertificationQuestion(const QString& accountName);

// A date edit's text as these lists send it: dd/MM/yyyy whatever the
// regional settings show; a text that is no date goes as typed.
QString ListDateText(const QString& shown, const settings::FormatSettings& fs);

core::RequestResult RequestCurrenciesExchanges(core::TServerObject& server, qint64 AccountID,
                                               const TExchangeFilter& f);
core::RequestResult RequestSmsMoney(core::TServerObject& server, qint64 AccountID,
                                    const TSmsMoneyFilter& f);
core::RequestResult RequestCertificationList(core::TServerObject& server, qint64 AccountID,
                                             const TCertificationFilter& f);
core::RequestResult RequestDeleteCertification(core::TServerObject& server,
                                               const QString& CertificationID);

}  // namespace zr::wallet
