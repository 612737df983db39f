// Slots and readers of the activation and version requests.
#include "apps/folders/AppActivationRequests.h"

#include "apps/folders/AppFolderRequests.h"
#include "core/records/ReferenceLists.h"
#include "core/wire/FieldLists.h"

namespace zr::apps {
namespace {

// Turns activation and version requests into numbered text slots, sends them, and reads the
// replies back into structs. Each Load, Buy or Save function builds its slots, passes them to
// SendAppsRequest and hands the result to a reader. The position of a slot is its only label, so
// the indexes written here and read back must stay as the server knows them. Nothing is kept
// between calls.
constexpr int kSmallSlots = 4;
constexpr int kOperationSlots = 11;
constexpr int kVersionParts = 4;

QStringList Blank(int count) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, count);
  return slotList;
}

}  // namespace

QString CurrencyCode(const QString& entry) {
  // "EUR - Euro" gives "EUR"; an entry shorter than three characters comes back whole.
  return entry.left(3);
}

QStringList ActivationDetailsSlots(qint64 AppID, qint64 AccountID, const QString& currency) {
  QStringList slotList = Blank(kSmallSlots);
  slotList[0] = QString::number(AppID);
  slotList[1] = QString::number(AccountID);
  slotList[2] = currency;
  return slotList;
}

TActivationPrice ReadActivationPrice(const core::Reply& reply) {
  TActivationPrice price;
  price.Ok = reply.Text(0) == u"OK";
  // Amount and currency stay empty unless the reply says "OK", so callers test Ok before using
  // them.
  if (!price.Ok) return price;
  price.Amount = reply.Text(1);
  price.Currency = reply.Text(2);
  return price;
}

// Fills slots 0 to 6 and leaves 7 to 10 blank. Amount, years and code go out as the text they came
// in, with no conversion or check here.
QStringList ActivationDoSlots(const TActivationOrder& order) {
  QStringList slotList = Blank(kOperationSlots);
  slotList[0] = QString::number(order.AppID);
  slotList[1] = QString::number(order.AccountID);
  slotList[2] = order.Amount;
  slotList[3] = order.Currency;
  slotList[4] = order.Years;
  slotList[5] = order.Code;
  slotList[6] = QString::number(order.UserID);
  return slotList;
}

QStringList VersionDetailsSlots(qint64 AppID, qint64 AccountID) {
  QStringList slotList = Blank(kSmallSlots);
  slotList[0] = QString::number(AppID);
  slotList[1] = QString::number(AccountID);
  return slotList;
}

TAppVersionInfo ReadAppVersion(const core::Reply& reply) {
  TAppVersionInfo info;
  info.Ok = reply.Text(0) == u"OK";
  if (!info.Ok) return info;
  info.Description = reply.Text(2);
  QStringList parts;
  core::GetIDListDyn(reply.Text(1), parts, u".", true, false, false);
  for (const QString& part : parts) {
    if (part.isEmpty()) continue;
    const auto n = core::SlotToInt(part);
    // Reading stops at the first unusable part and keeps those before it: "2.x.5" gives {2}, and
    // "1.2.3.4.5" gives {1, 2, 3, 4}. Ok stays true even when no part was read.
    if (!n || *n < 0 || int(info.Parts.size()) == kVersionParts) break;
    info.Parts.push_back(*n);
  }
  return info;
}

QStringList VersionSaveSlots(qint64 AppID, const QStringList& parts, const QString& description,
                             qint64 AccountID) {
  QStringList slotList = Blank(kOperationSlots);
  slotList[0] = QString::number(AppID);
  slotList[1] = parts.join(u'.');
  slotList[2] = description;
  // The account is in slot 3 here, while the other requests in these functions carry it in slot 1.
  slotList[3] = QString::number(AccountID);
  return slotList;
}

TActivationPrice LoadActivationPrice(core::TServerObject& server, qint64 AppID, qint64 AccountID,
                                     const QString& currency) {
  const core::RequestResult result = SendAppsRequest(
      server, kActivationDetailsCommand, ActivationDetailsSlots(AppID, AccountID, currency));
  // A failed request and a refused one both come back with Ok false, so the caller cannot tell
  // them apart.
  return result ? ReadActivationPrice(*result) : TActivationPrice();
}

TOperationReply BuyActivation(core::TServerObject& server, const TActivationOrder& order) {
  // The result goes on unchecked because ReadOperationReply also takes a failed request and turns
  // it into an unanswered reply.
  return ReadOperationReply(
      SendAppsRequest(server, kActivationDoCommand, ActivationDoSlots(order)));
}

TAppVersionInfo LoadAppVersion(core::TServerObject& server, qint64 AppID, qint64 AccountID) {
  const core::RequestResult result =
      SendAppsRequest(server, kVersionDetailsCommand, VersionDetailsSlots(AppID, AccountID));
  return result ? ReadAppVersion(*result) : TAppVersionInfo();
}

TOperationReply SaveAppVersion(core::TServerObject& server, qint64 AppID, const QStringList& parts,
                               const QString& description, qint64 AccountID) {
  return ReadOperationReply(SendAppsRequest(
      server, kVersionSaveCommand, VersionSaveSlots(AppID, parts, description, AccountID)));
}

}  // namespace zr::apps
