// The bill windows' requests, readers and column tables.
#include "wallet/bills/BillRequests.h"

#include <cmath>

#include "apps/common/PagerReader.h"
#include "apps/common/PaymentOperators.h"
#include "core/request/LoggedRequest.h"
#include "core/services/TextHelpers.h"
#include "wallet/money/MoneySlots.h"

namespace zr::wallet {
namespace {

using F = TCellFormat;

// Turns bill filters and payment data into positional text slots, sends them to the server and
// reads the replies back by field number. The Request functions hand a slot list to SendLogged
// under the bills category. The three bill lists start from one shared head, and the paid and
// settled lists add a second shared layer, so an index changed there moves in several requests at
// once. The column tables are built on first use and handed out by reference.
QString Num(qint64 value) {
  return QString::number(value);
}

// The account, currency, periods, search and page every bill list sends.
QStringList BillListHead(int count, const core::TSessionIdentity& session,
                         const TBillListFilter& f) {
  // The highest index written here is 12, so count must be at least 13; the callers pass 15 and
  // 32. Slots 7 to 11 are left for PaidOrSettledSlots to fill, and the plain bill list sends them
  // as MoneySlots made them.
  QStringList s = MoneySlots(count);
  s[0] = Num(session.AccountID);
  s[1] = f.Currency;
  s[2] = Num(f.Begin);
  s[3] = Num(f.End);
  // With Expiry off, slots 4 and 5 keep their initial values, so dates still held in the filter
  // are not sent.
  if (f.Expiry) {
    s[4] = Num(f.ExpiryBegin);
    s[5] = Num(f.ExpiryEnd);
  }
  s[6] = f.Search;
  s[12] = Num(f.Block);
  return s;
}

// Slots 0 to 12 that the paid and settled lists share.
QStringList PaidOrSettledSlots(const core::TSessionIdentity& session, const TBillListFilter& f) {
  QStringList s = BillListHead(32, session, f);
  s[7] = f.Account;
  s[8] = f.CountryCode;
  s[9] = "1";
  if (f.BillPeriod) {
    s[10] = Num(f.BillBegin);
    s[11] = Num(f.BillEnd);
  }
  return s;
}

// Columns 0 to 12 of the paid and settled lists.
std::vector<TListColumn> PaidOrSettledColumns(const QString& firstHeader) {
  // The number beside a header is not its place in the list: place 0 carries 13, while places 1 to
  // 12 carry their own index. Returning a fresh vector lets the settled list append columns
  // without touching the paid one.
  return {{13, firstHeader},
          {1, "Customer Name"},
          {2, "Reference"},
          {3, "Bill Number"},
          {4, "Paid Amount", F::Amount},
          {5, "Balance", F::Amount},
          {6, "Bill Date"},
          {7, "Bill Expiry"},
          {8, "Bill Amount", F::Amount},
          {9, "Currency"},
          {10, "Payment Date"},
          {11, "DateTime"},
          {12, "Informations"}};
}

}  // namespace

QStringList BillInfosSlots(qint64 BillID) {
  QStringList s = MoneySlots(12);
  s[0] = Num(BillID);
  return s;
}

// A failed request gives no bill. Fields are read by fixed position, and 13 is skipped between
// Balance in 12 and ExpiryPenalty in 14. Amounts and dates stay text, so nothing is rounded here.
std::optional<TBillInfos> ReadBillInfos(const core::RequestResult& result) {
  if (!result) return std::nullopt;
  const core::Reply& r = *result;
  TBillInfos bill;
  bill.CustomerName = r.Text(2);
  bill.Reference = r.Text(3);
  bill.Number = r.Text(4);
  bill.Amount = r.Text(5);
  bill.BillDate = r.Text(6);
  bill.ExpiryDate = r.Text(7);
  bill.MinimumPayment = r.Text(8);
  bill.Currency = r.Text(9);
  // Just the exact text "1" counts as published; an empty field or "true" gives false.
  bill.Published = r.Text(10) == QLatin1String("1");
  bill.Informations = r.Text(11);
  bill.Balance = r.Text(12);
  bill.ExpiryPenalty = r.Text(14);
  return bill;
}

std::optional<QStringList> BillPaymentSlots(const core::TSessionIdentity& session,
                                            const TBillPayment& p,
                                            const settings::FormatSettings& fs) {
  const std::optional<double> amount = core::services::StrToFloatZR(p.Amount);
  // The parse can yield no value, and a parsed value can still be infinite or not a number. Both
  // end here, before a slot list exists that could be sent.
  if (!amount || !std::isfinite(*amount)) return std::nullopt;
  // Keeps up to 15 significant digits and drops trailing zeros: 12.50 becomes "12.5", and with a
  // comma as the regional separator slot 2 gets "12,5". QString::number writes a point whatever
  // the locale, hence the replacement afterwards. From 1e15 upward the 'g' format switches to an
  // exponent, as in "1e+15".
  QString shortest = QString::number(*amount, 'g', 15);
  shortest.replace(QLatin1Char('.'), fs.DecimalSeparator);
  QStringList s = MoneySlots(32);
  s[0] = Num(session.AccountID);
  s[1] = Num(p.BillID);
  s[2] = shortest;
  s[3] = session.UserLogin;
  s[4] = Num(session.UserID);
  s[5] = p.Code;
  s[6] = p.OperatorID;
  s[7] = p.OperatorCurrency;
  return s;
}

QStringList BillsReferenceSlots(const QString& text, int block) {
  QStringList s = MoneySlots(15);
  s[0] = text;
  s[9] = "1";
  s[12] = Num(block);
  return s;
}

const TListColumns& BillsReferenceColumns() {
  static const TListColumns columns{{{13, "Issuer"},
                                     {1, "Customer Name"},
                                     {2, "Reference"},
                                     {3, "Number"},
                                     {4, "Amount", F::Amount},
                                     {5, "Balance", F::Amount},
                                     {6, "Date"},
                                     {7, "Expiry"},
                                     {8, "Min Payment"},
                                     {9, "Currency"},
                                     {10, "Published"},
                                     {11, "DateTime"},
                                     {12, "Informations"},
                                     {16, "Expiry Penalty Cost", F::Amount}},
                                    15,
                                    14};
  return columns;
}

std::optional<TBillOperators> ReadBillOperators(const core::RequestResult& result) {
  if (!result || result->Size() == 0) return std::nullopt;
  apps::TPagedReply group = apps::ReadColumnGroup(*result, 0, {2, 3, 4, 5, 6, 7});
  // The columns follow the order of the field numbers above, so c[0] is field 2 and c[5] is field
  // 7. The six members share one type, so a swapped pair would still compile and put names where
  // codes belong.
  auto& c = group.Columns;
  return TBillOperators{std::move(c[0]), std::move(c[1]), std::move(c[2]),
                        std::move(c[3]), std::move(c[4]), std::move(c[5])};
}

QStringList DirectPaymentSlots(const core::TSessionIdentity& session, const TDirectPayment& p,
                               const QString& today) {
  // Slots 2 to 8 follow the order of fields 2 to 8 in ReadBillInfos: customer, reference, number,
  // amount, bill date, expiry, minimum payment. Read that way, today fills both dates and the full
  // amount is also the minimum.
  QStringList s = MoneySlots(22);
  s[0] = Num(session.AccountID);
  s[1] = session.AccountName;
  s[2] = p.CustomerName;
  s[3] = p.Reference;
  s[4] = p.Number;
  s[5] = p.Amount;
  s[6] = today;
  s[7] = today;
  s[8] = p.Amount;
  s[9] = p.BillOperatorValue;
  s[10] = p.OperatorID;
  s[11] = p.Informations;
  s[12] = p.BillOperatorCode;
  return s;
}

QStringList BillsListSlots(const core::TSessionIdentity& session, const TBillListFilter& f) {
  return BillListHead(15, session, f);
}

QStringList BillsPaymentsSlots(const core::TSessionIdentity& session, const TBillListFilter& f) {
  QStringList s = PaidOrSettledSlots(session, f);
  // The page size goes in slot 13 here but in slot 15 for the settled list, so it cannot move into
  // the shared part.
  s[13] = f.MaxPageLines;
  return s;
}

QStringList BillsSettledSlots(const core::TSessionIdentity& session, const TBillListFilter& f) {
  QStringList s = PaidOrSettledSlots(session, f);
  s[14] = f.NewOnly ? "1" : "0";
  s[15] = f.MaxPageLines;
  return s;
}

const TListColumns& BillsListColumns() {
  static const TListColumns columns{{{1, "Customer Name"},
                                     {2, "Reference"},
                                     {3, "Number"},
                                     {4, "Amount", F::Amount},
                                     {5, "Balance", F::Amount},
                                     {6, "Date"},
                                     {7, "Expiry"},
                                     {8, "Min Payment"},
                                     {9, "Currency"},
                                     {10, "Published"},
                                     {11, "DateTime"},
                                     {12, "Informations"},
                                     {16, "ExpiryPenaltyAmount"},
                                     {17, "PhoneNumber"}},
                                    15,
                                    14};
  return columns;
}

const TListColumns& BillsPaymentsColumns() {
  static const TListColumns columns{PaidOrSettledColumns("Issuer"), 15, 14};
  return columns;
}

const TListColumns& BillsSettledColumns() {
  // The lambda runs once and appends two columns before the table becomes const. They land at
  // places 13 and 14 but carry the numbers 16 and 17.
  static const TListColumns columns = [] {
    TListColumns settled{PaidOrSettledColumns("Payer Account"), 15, 14};
    settled.Columns.push_back({16, "Payment ID"});
    settled.Columns.push_back({17, "PaymentID Ext"});
    return settled;
  }();
  return columns;
}

TBillImportFields BillImportFields(const QString& today, const QString& areaCode,
                                   const QString& currency) {
  // Names and Defaults are matched by index, so an entry added to one needs its partner at the
  // same place in the other: index 6 pairs CountryPhoneCode with areaCode, index 10 pairs Currency
  // with currency.
  TBillImportFields fields;
  fields.Names =
      QStringList{"CustomerName",   "BillReference",       "BillNumber",       "PhoneNumber",
                  "BillDate",       "ExpiryDate",          "CountryPhoneCode", "Amount",
                  "MinimumPayment", "ExpiryPenaltyAmount", "Currency",         "Informations"};
  fields.Defaults =
      QStringList{"", "", "", "", today, today, areaCode, "0", "0", "0", currency, ""};
  // Adds Reserved1 at index 12 up to Reserved10 at index 21, each with an empty default, which
  // takes both lists from 12 to 22 entries.
  for (int i = 1; i <= 10; ++i) {
    fields.Names << QStringLiteral("Reserved%1").arg(i);
    fields.Defaults << QString();
  }
  return fields;
}

QString DeleteBillQuestion(const QString& customerName) {
  return QStringLiteral("Do you confirm the delete of the bill of [") + customerName + "]";
}

core::RequestResult RequestBillInfos(core::TServerObject& server, qint64 BillID) {
  return core::SendLogged(server, kBillsCategory, kBillInfosCommand, BillInfosSlots(BillID));
}

// Takes finished slots rather than a TBillPayment, because BillPaymentSlots can refuse the amount.
// Call that first and send only when it returned a list.
core::RequestResult RequestBillPayment(core::TServerObject& server, const QStringList& slotList) {
  return core::SendLogged(server, kBillsCategory, kBillPaymentCommand, slotList);
}

core::RequestResult RequestBillsReference(core::TServerObject& server, const QString& text,
                                          int block) {
  return core::SendLogged(server, kBillsCategory, kBillsReferenceCommand,
                          BillsReferenceSlots(text, block));
}

core::RequestResult RequestBillsOperators(core::TServerObject& server, qint64 AccountID,
                                          const QString& Country) {
  return core::SendLogged(server, kBillsCategory, kBillsOperatorsCommand,
                          apps::OperatorsSlots(AccountID, Country));
}

core::RequestResult RequestDirectPayment(core::TServerObject& server,
                                         const core::TSessionIdentity& session,
                                         const TDirectPayment& p, const QString& today) {
  return core::SendLogged(server, kBillsCategory, kBillDirectPaymentCommand,
                          DirectPaymentSlots(session, p, today));
}

core::RequestResult RequestBillsList(core::TServerObject& server,
                                     const core::TSessionIdentity& session,
                                     const TBillListFilter& f) {
  return core::SendLogged(server, kBillsCategory, kBillsListCommand, BillsListSlots(session, f));
}

core::RequestResult RequestBillsPayments(core::TServerObject& server,
                                         const core::TSessionIdentity& session,
                                         const TBillListFilter& f) {
  return core::SendLogged(server, kBillsCategory, kBillsPaymentsCommand,
                          BillsPaymentsSlots(session, f));
}

core::RequestResult RequestBillsSettled(core::TServerObject& server,
                                        const core::TSessionIdentity& session,
                                        const TBillListFilter& f) {
  return core::SendLogged(server, kBillsCategory, kBillsSettledCommand,
                          BillsSettledSlots(session, f));
}

core::RequestResult RequestDeleteBill(core::TServerObject& server, qint64 BillID) {
  // The bill identifier is the one value filled in. Nothing is asked here, so confirming with the
  // DeleteBillQuestion text is up to the caller.
  QStringList s = MoneySlots(5);
  s[0] = Num(BillID);
  return core::SendLogged(server, kBillsCategory, kDeleteBillCommand, s);
}

}  // namespace zr::wallet
