// The bill windows' requests: one bill and its payment, the search by
// reference, the bill operators and the direct payment, the three bill lists
// and the delete. Bill identifiers are 64-bit throughout.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "core/login/SessionState.h"
#include "core/request/RequestResult.h"
#include "platform/settings/RegionalSettings.h"
#include "wallet/common/ListColumns.h"

namespace zr::core {
class TServerObject;
}

namespace zr::wallet {

inline constexpr auto kBillInfosCommand = "ACCOUNT_BILL_INFOS";
inline constexpr auto kBillPaymentCommand = "ZR_BILL_PAYMENT_FINAL";
inline constexpr auto kBillsReferenceCommand = "ACCOUNT_BILLS_REFERENCE";
inline constexpr auto kBillsOperatorsCommand = "ACCOUNT_LOAD_BILLS_OPERATORS";
inline constexpr auto kBillDirectPaymentCommand = "OPERATOR_BILL_DIRECT_PAYMENT";
inline constexpr auto kBillsListCommand = "ACCOUNT_BILLS_LIST";
inline constexpr auto kBillsPaymentsCommand = "ACCOUNT_BILLS_PAYMENTS_LIST";
inline constexpr auto kBillsSettledCommand = "ACCOUNT_BILLS_SETTLED_LIST";
inline constexpr auto kDeleteBillCommand = "ACCOUNT_DELETE_BILL";

inline const QString kBillsCategory = QStringLiteral("wallet.bills");

// One bill as the platform knows it.
struct TBillInfos {
  QString CustomerName, Reference, Number, Amount, BillDate, ExpiryDate, MinimumPayment, Currency,
      Informations, Balance, ExpiryPenalty;
  bool Published = false;
};
QStringList BillInfosSlots(qint64 BillID);
std::optional<TBillInfos> ReadBillInfos(const core::RequestResult& result);

struct TBillPayment {
  qint64 BillID = 0;
  QString Amount;  // as shown; sent as a number in shortest form
  QString Code;
  QString OperatorID, OperatorCurrency;
};
// None when the amount is no number: nothing is sent then.
std::optional<QStringList> BillPaymentSlots(const core::TSessionIdentity& session,
                                            const TBillPayment& p,
                                            const settings::FormatSettings& fs);

// The search by bill number or contract.
QStringList BillsReferenceSlots(const QString& text, int block);
const TListColumns& BillsReferenceColumns();

// Bill operators: parallel lists, one entry per operator.
struct TBillOperators {
  QStringList Codes, Values, Names, Instructions, ReferencePrompts, NumberPrompts;
};
std::optional<TBillOperators> ReadBillOperators(const core::RequestResult& result);

struct TDirectPayment {
  QString CustomerName, Reference, Number, Amount, Informations;
  QString BillOperatorValue, BillOperatorCode;  // the bill operator's columns 3 and 2
  QString OperatorID;                           // the financial operator
};
QStringList DirectPaymentSlots(const core::TSessionIdentity& session, const TDirectPayment& p,
                               const QString& today);

// Filters of the three bill lists; dates as date identifiers, the optional
// groups sent only while active.
struct TBillListFilter {
  QString Currency;
  int Begin = 0, End = 0;
  bool Expiry = false;
  int ExpiryBegin = 0, ExpiryEnd = 0;
  bool BillPeriod = false;
  int BillBegin = 0, BillEnd = 0;
  QString Search, Account, CountryCode, MaxPageLines;
  bool NewOnly = false;
  int Block = -1;
};
QStringList BillsListSlots(const core::TSessionIdentity& session, const TBillListFilter& f);
QStringList BillsPaymentsSlots(const core::TSessionIdentity& session, const TBillListFilter& f);
QStringList BillsSettledSlots(const core::TSessionIdentity& session, const TBillListFilter& f);
const TListColumns& BillsListColumns();
const TListColumns& BillsPaymentsColumns();
const TListColumns& BillsSettledColumns();

// The 22 fields of a bill import and their defaults.
struct TBillImportFields {
  QStringList Names, Defaults;
};
TBillImportFields BillImportFields(const QString& today, const QString& areaCode,
                                   const QString& currency);
QString DeleteBillQuestion(const QString& customerName);

core::RequestResult RequestBillInfos(core::TServerObject& server, qint64 BillID);
core::RequestResult RequestBillPayment(core::TServerObject& server, const QStringList& slotList);
core::RequestResult RequestBillsReference(core::TServerObject& server, const QString& text,
                                          int block);
core::RequestResult RequestBillsOperators(core::TServerObject& server, qint64 AccountID,
                                          const QString& Country);
core::RequestResult RequestDirectPayment(core::TServerObject& server,
                                         const core::TSessionIdentity& session,
                                         const TDirectPayment& p, const QString& today);
core::RequestResult RequestBillsList(core::TServerObject& server,
                                     const core::TSessionIdentity& session,
                                     const TBillListFilter& f);
core::RequestResult RequestBillsPayments(core::TServerObject& server,
                                         const core::TSessionIdentity& session,
                                         const TBillListFilter& f);
core::RequestResult RequestBillsSettled(core::TServerObject& server,
                                        const core::TSessionIdentity& session,
                                        const TBillListFilter& f);
core::RequestResult RequestDeleteBill(core::TServerObject& server, qint64 BillID);

}  // namespace zr::wallet
