// Slots and replies of the billing plan requests.
#include "apps/billing/BillingRequests.h"

#include "core/request/LoggedRequest.h"
#include "core/wire/FieldLists.h"

namespace zr::apps {
namespace {

// Fills the slots of the list, delete and load requests, sends these and the save through
// SendLogged under one category, and turns the answers into what the windows use. The list path
// runs from BillingListSlots to ReadBillingList, whose columns BillingGridRows then picks by
// TListColumn. Delete and load hand back the plain request result, so their callers judge the
// reply, while a save comes back already read as an operation reply.
QString Category() {
  return QStringLiteral("apps.billing");
}

// These values index kListSlots and the columns split by it, so a new column must take the same
// place in both. GsmCredit, for example, is 2 and comes from the third entry, reply slot 8.
enum TListColumn : int { PlanID, ZRCredit, GsmCredit, Currency, Disabled, Infos };
// Reply slots of the columns above, in that order.
const std::vector<int> kListSlots{1, 3, 8, 4, 6, 9};

QStringList Slots(int count) {
  QStringList slotList;
  core::InitializeDataBuffer(slotList, count);
  return slotList;
}

}  // namespace

QStringList BillingListSlots(qint64 AccountID, qint64 AccessPointNEng, int block) {
  QStringList slotList = Slots(22);
  slotList[0] = QString::number(AccountID);
  slotList[1] = QString::number(AccessPointNEng);
  SetPagerBlock(slotList, block);
  return slotList;
}

QStringList BillingDeleteSlots(qint64 planID) {
  QStringList slotList = Slots(12);
  slotList[0] = QString::number(planID);
  return slotList;
}

QStringList BillingLoadSlots(qint64 planID, qint64 AccountID) {
  QStringList slotList = Slots(4);
  slotList[0] = QString::number(planID);
  slotList[1] = QString::number(AccountID);
  slotList[2] = QStringLiteral("1");
  return slotList;
}

TPagedReply ReadBillingList(const core::Reply& reply) {
  return ReadPagedReply(reply, kListSlots);
}

std::vector<TGridRow> BillingGridRows(const TPagedReply& list) {
  std::vector<TGridRow> rows;
  const auto& c = list.Columns;
  for (int row = 0; row < list.Rows; ++row) {
    const std::optional<QString> disabled = FalseTrueText(c[Disabled][row]);
    if (!disabled) break;
    // The plan identifier becomes the row's key and not a cell. The five cells must keep the order
    // of kBillingGridHeaders.
    rows.push_back(
        {c[PlanID][row],
         {c[ZRCredit][row], c[GsmCredit][row], c[Currency][row], *disabled, c[Infos][row]}});
  }
  return rows;
}

std::optional<TPagedReply> LoadBillingList(core::TServerObject& server, qint64 AccountID,
                                           qint64 AccessPointNEng, int block) {
  const core::RequestResult result = SendLogged(
      server, Category(), kBillingListCommand, BillingListSlots(AccountID, AccessPointNEng, block));
  // A failed request gives nullopt, which keeps it apart from an answered list without rows.
  if (!result) return std::nullopt;
  return ReadBillingList(*result);
}

core::RequestResult RequestBillingDelete(core::TServerObject& server, qint64 planID) {
  return SendLogged(server, Category(), kBillingDeleteCommand, BillingDeleteSlots(planID));
}

core::RequestResult RequestBillingLoad(core::TServerObject& server, qint64 planID,
                                       qint64 AccountID) {
  return SendLogged(server, Category(), kBillingLoadCommand, BillingLoadSlots(planID, AccountID));
}

TOperationReply SaveBillingPlan(core::TServerObject& server, const TBillingPlanKey& key,
                                const TBillingPlan& plan) {
  return ReadOperationReply(
      SendLogged(server, Category(), kBillingSaveCommand, BillingSaveSlots(key, plan)));
}

}  // namespace zr::apps
