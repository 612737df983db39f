// The money movement lists' requests and column tables.
#include "wallet/money/MoneyLists.h"

#include "core/request/LoggedRequest.h"
#include "wallet/money/MoneySlots.h"

namespace zr::wallet {
namespace {

using F = TCellFormat;

// Turns a filter and the session's identity into the positional slots of four list requests, sends
// them, and describes how the replies fill a grid. A slot builder starts from the common account,
// currency and period slots and adds its own; the matching Request function sends them under that
// list's command. The result then goes to ReadMoneyList with the same list's column table. Slot
// positions differ between the lists, so builder, command and table have to be kept as one set.
QString Num(qint64 value) {
  return QString::number(value);
}

// Slots 0 to 3 of every money list: account, currency and period.
QStringList PeriodSlots(int count, const core::TSessionIdentity& session,
                        const TMoneyListFilter& f) {
  // Slots past 3 stay as MoneySlots left them until the caller fills them, so count has to exceed
  // the caller's highest index, such as 12 for purchases.
  QStringList s = MoneySlots(count);
  s[0] = Num(session.AccountID);
  s[1] = f.Currency;
  s[2] = Num(f.Begin);
  s[3] = Num(f.End);
  return s;
}

// The blanks hold the places of the later captions: Cash Sponsor is at 3, Sale/Bill at 4 and Cash
// Collect at 6. Removing a blank would shift those after it.
const QStringList& CategoryCaptions() {
  static const QStringList captions{"Credit",      "", "", "Cash Sponsor", "Sale/Bill", "",
                                    "Cash Collect"};
  return captions;
}

}  // namespace

// Type and CreditType go as indexes, while MaxPageLines goes as the text it was given. NewOnly
// becomes 1 or 0 and is not left blank when off.
QStringList RechargesSlots(const core::TSessionIdentity& session, const TMoneyListFilter& f) {
  QStringList s = PeriodSlots(32, session, f);
  s[4] = Num(f.Type);
  s[5] = Num(session.AccountType);
  s[6] = f.NewOnly ? "1" : "0";
  s[7] = f.Search;
  s[8] = f.MaxPageLines;
  s[9] = Num(f.CreditType);
  s[10] = Num(f.Block);
  return s;
}

// The search text sits in slot 4 here but in slot 7 for recharges, and the filter's User is sent
// by this list alone. Slots 7 to 9 stay blank.
QStringList TransfersListSlots(const core::TSessionIdentity& session, const TMoneyListFilter& f) {
  QStringList s = PeriodSlots(22, session, f);
  s[4] = f.Search;
  s[5] = "1";
  s[6] = f.User;
  s[10] = Num(f.Block);
  return s;
}

QStringList PurchasesListSlots(const core::TSessionIdentity& session, const TMoneyListFilter& f) {
  QStringList s = PeriodSlots(15, session, f);
  s[4] = f.Search;
  // Without a market period slots 5 and 6 stay blank instead of carrying the filter's default 0.
  if (f.MarketDays) {
    s[5] = Num(f.MarketBegin);
    s[6] = Num(f.MarketEnd);
  }
  // The block goes in slot 12 here, but in slot 10 for the other three lists.
  s[12] = Num(f.Block);
  return s;
}

// Type and account type take slots 4 and 5 as for recharges. Of the filter's other fields past the
// period just the block is sent, so a search text or user set there has no effect on this list.
QStringList WithdrawsListSlots(const core::TSessionIdentity& session, const TMoneyListFilter& f) {
  QStringList s = PeriodSlots(22, session, f);
  s[4] = Num(f.Type);
  s[5] = Num(session.AccountType);
  s[10] = Num(f.Block);
  return s;
}

// The entries stand in the grid's column order, which is not their numbering: 6 and 10 are absent,
// so Category has number 11 but view column 8. This table uses EndsRow where the other three use
// EndsDisplay.
const TListColumns& RechargesColumns() {
  static const TListColumns columns{{{1, "From"},
                                     {2, "Amount", F::Amount},
                                     {3, "Currency"},
                                     {4, "DateTime"},
                                     {5, "Operator", F::Text, {}, true},
                                     {7, "Credit Type"},
                                     {8, "Payment ID", F::Amount},
                                     {9, "Settlement", F::Settlement},
                                     {11, "Category", F::Caption, CategoryCaptions()},
                                     {12, "Item Designation"},
                                     {13, "Item Description"},
                                     {14, "Settled", F::Caption, FalseTrueCaptions()},
                                     {15, "PaymentID Ext"}},
                                    10,
                                    -1,
                                    TUnreadable::EndsRow};
  return columns;
}

const TListColumns& TransfersListColumns() {
  static const TListColumns columns{{{1, "To"},
                                     {2, "Amount", F::Amount},
                                     {3, "Currency"},
                                     {4, "User"},
                                     {5, "DateTime"},
                                     {6, "Operator", F::Text, {}, true},
                                     {8, "Credit Type"}},
                                    10,
                                    -1,
                                    TUnreadable::EndsDisplay};
  return columns;
}

// Number 14 stands first, so it takes view column 0 and moves Product, number 1, to view column 1.
// Sorting the entries by number would rearrange the grid.
const TListColumns& PurchasesListColumns() {
  static const TListColumns columns{{{14, ""},
                                     {1, "Product"},
                                     {2, "Quatity", F::Amount},
                                     {3, "Amount", F::Amount},
                                     {4, "Currency"},
                                     {5, "Market Day"},
                                     {6, "Seller"},
                                     {7, "Unit Name"},
                                     {8, "Publication"},
                                     {9, "Request1"},
                                     {10, "Request2"},
                                     {11, "DateTime"},
                                     {12, "Informations"},
                                     {13, "Purchase Code"},
                                     {15, "Serial Numbers"}},
                                    19,
                                    -1,
                                    TUnreadable::EndsDisplay};
  return columns;
}

const TListColumns& WithdrawsListColumns() {
  static const TListColumns columns{{{1, "From"},
                                     {2, "Amount", F::Amount},
                                     {3, "Currency"},
                                     {4, "DateTime"},
                                     {5, "Operator"},
                                     {6, "Recipient"}},
                                    10,
                                    -1,
                                    TUnreadable::EndsDisplay};
  return columns;
}

std::optional<TListPage> ReadMoneyList(const TListColumns& columns,
                                       const core::RequestResult& result,
                                       const settings::FormatSettings& fs) {
  // The check has to come before the dereference. A reply that came but is empty still goes on to
  // ReadListPage, unlike in ReadBalances, which answers nullopt for it.
  if (!result) return std::nullopt;
  return ReadListPage(columns, *result, fs);
}

core::RequestResult RequestRecharges(core::TServerObject& server,
                                     const core::TSessionIdentity& session,
                                     const TMoneyListFilter& f) {
  return core::SendLogged(server, kMoneyCategory, kRechargesCommand, RechargesSlots(session, f));
}

core::RequestResult RequestTransfersList(core::TServerObject& server,
                                         const core::TSessionIdentity& session,
                                         const TMoneyListFilter& f) {
  return core::SendLogged(server, kMoneyCategory, kTransfersListCommand,
                          TransfersListSlots(session, f));
}

core::RequestResult RequestPurchasesList(core::TServerObject& server,
                                         const core::TSessionIdentity& session,
                                         const TMoneyListFilter& f) {
  return core::SendLogged(server, kMoneyCategory, kPurchasesListCommand,
                          PurchasesListSlots(session, f));
}

// The result is handed back unread; ReadMoneyList with WithdrawsListColumns makes the page of it.
core::RequestResult RequestWithdrawsList(core::TServerObject& server,
                                         const core::TSessionIdentity& session,
                                         const TMoneyListFilter& f) {
  return core::SendLogged(server, kMoneyCategory, kWithdrawsListCommand,
                          WithdrawsListSlots(session, f));
}

}  // namespace zr::wallet
