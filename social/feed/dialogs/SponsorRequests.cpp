// ACCOUNT_TRANSFER_SPONSORING_FINAL: it carries the financial code, so its
// slots are never logged nor cached.
#include "social/feed/dialogs/SponsorRequests.h"

#include "core/request/LoggedRequest.h"
#include "platform/settings/RegionalSettings.h"

namespace zr::social::dialogs {
namespace {

// Slots 3, 12, 13, 25 and 29 to 31 are never written and go out as empty strings, keeping the
// others in position.
constexpr int kSponsorSlots = 32;

QString One(bool on) {
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

bool SponsorAmountValid(const QString& amount) {
  // Text that does not parse gives no value and is refused just like zero or a negative number.
  // Spaces around the number are ignored for the check.
  const std::optional<double> value = settings::TextToFloat(amount.trimmed());
  return value && *value > 0;
}

// Turns the form's list positions into the IDs the transfer needs. All checks come before the
// first copy, so a sponsoring is either complete or not returned.
std::optional<TSponsoring> TakeSponsoring(const TSponsorForm& form,
                                          const apps::TPaymentOperators& operators,
                                          const wallet::TCreditTypes& creditTypes) {
  const int op = form.OperatorIndex;
  const int type = form.CreditTypeIndex;
  // The same index reads both lists, so it must fit both: with three IDs but two currencies, index
  // 2 is refused. An empty box gives -1 and is refused too.
  if (op < 0 || op >= operators.IDs.size() || op >= operators.Currencies.size())
    return std::nullopt;
  // The credit type is required for money as well, since its ID is sent in either case.
  if (type < 0 || type >= creditTypes.IDs.size()) return std::nullopt;
  if (form.Credit && form.Currency.isEmpty()) return std::nullopt;
  TSponsoring s;
  s.Amount = form.Amount;
  // Credit uses the currency chosen in the form; money takes the one that belongs to the operator,
  // and the form's choice is ignored.
  s.Currency = form.Credit ? form.Currency : operators.Currencies[op];
  s.Comment = form.Comment;
  s.Hidden = form.Hidden;
  s.Credit = form.Credit;
  s.OperatorID = operators.IDs[op];
  s.CreditTypeID = creditTypes.IDs[type];
  s.FinancialCode = form.FinancialCode;
  return s;
}

QStringList SponsoringSlots(const TSponsorSender& from, const TSponsoredItem& item,
                            const TSponsoring& s) {
  QStringList slotList(kSponsorSlots);
  slotList[0] = QString::number(from.AccountID);
  slotList[1] = from.AccountName;
  slotList[2] = from.UserLogin;
  slotList[4] = s.Amount;
  slotList[5] = s.Currency;
  // A fixed text; the typed financial code travels in slot 24.
  slotList[6] = QStringLiteral("***");
  slotList[7] = QString::number(item.ItemAccountID);
  slotList[8] = QString::number(from.UserID);
  slotList[9] = QStringLiteral("1");
  slotList[10] = QStringLiteral("0");
  slotList[11] = QStringLiteral("0");
  slotList[14] = QStringLiteral("1");
  slotList[15] = QString::number(item.ItemID);
  slotList[16] = QString::number(item.ImageID);
  slotList[17] = QString::number(item.ItemType);
  slotList[18] = s.Comment;
  slotList[19] = QString::number(item.ProdPubID);
  slotList[20] = QString::number(item.AlbumID);
  slotList[21] = One(s.Hidden);
  slotList[22] = QString::number(item.Visibility);
  slotList[23] = QString::number(item.GroupID);
  slotList[24] = s.FinancialCode;
  slotList[26] = s.OperatorID;
  slotList[27] = One(s.Credit);
  slotList[28] = s.CreditTypeID;
  return slotList;
}

TSponsorAnswer ReadSponsorAnswer(const core::Reply& reply) {
  // The third field falls back to 0 when it gives no number, so a refusal without one can still be
  // read.
  return {reply.Text(0), reply.Text(1), reply.Int64(2).value_or(0)};
}

std::optional<apps::TPaymentOperators> LoadSponsorOperators(core::TServerObject& server,
                                                            qint64 AccountID) {
  return apps::ReadOperators(
      apps::RequestPaymentOperators(server, QStringLiteral("social"), AccountID));
}

std::optional<wallet::TCreditTypes> LoadSponsorCreditTypes(core::TServerObject& server,
                                                           qint64 AccountID) {
  return wallet::ReadCreditTypes(wallet::RequestCreditTypes(server, AccountID));
}

std::optional<TSponsorAnswer> TransferSponsoring(core::TServerObject& server,
                                                 const TSponsorSender& from,
                                                 const TSponsoredItem& item, const TSponsoring& s) {
  const core::RequestResult result =
      core::SendLogged(server, QStringLiteral("social"), "ACCOUNT_TRANSFER_SPONSORING_FINAL",
                       SponsoringSlots(from, item, s));
  // None means that no reply came. A refusal is still an answer, with its own status and message
  // for the caller to show.
  if (!result) return std::nullopt;
  return ReadSponsorAnswer(*result);
}

}  // namespace zr::social::dialogs
