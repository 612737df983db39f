// Cash collect and market access point: load reply and save slots.
#include "apps/cashcollect/CashCollect.h"

#include "apps/record/AccessPointRequests.h"
#include "apps/record/AccessPointSlots.h"
#include "core/wire/FieldLists.h"

namespace zr::apps {
namespace {

using S = TAccessPointSlots;
using R = TAccessPointReplySlots;

// Translates between the general access point record and the few values that a cash collect or
// market line uses. Loading passes the request result to ReadCashCollect, which pairs operator
// identifiers with names and finds the chosen one. Saving fills a new slot list in
// CashCollectSaveSlots and reads the answer as an operation reply.
bool IsMarket(int ServiceType) {
  return ServiceType == int(TServiceType::Market);
}

}  // namespace

QString CashCollectTitle(int ServiceType) {
  return IsMarket(ServiceType) ? QStringLiteral("Market Service")
                               : QStringLiteral("Cash Collect Service");
}

std::optional<TCashCollectLoaded> ReadCashCollect(const core::RequestResult& result) {
  // The order of the tests matters: a failed result has no reply whose status could be read.
  if (!result || result->Text(0) != QStringLiteral("OK")) return std::nullopt;
  const core::Reply& reply = *result;
  TCashCollectLoaded loaded;
  loaded.Disabled = reply.Text(R::Disabled) == QStringLiteral("1");
  core::GetIDListDyn(reply.Text(R::OperatorIDs), loaded.OperatorIDs, u",", true, false, false);
  core::GetIDListDyn(reply.Text(R::OperatorNames), loaded.OperatorNames, u",", true, false, false);
  // The selector shows names: identifiers without a name are cut off.
  loaded.OperatorIDs = loaded.OperatorIDs.mid(0, loaded.OperatorNames.size());
  while (loaded.OperatorNames.size() > loaded.OperatorIDs.size()) loaded.OperatorNames.removeLast();
  // Searched after both lists are cut to one length, so the index fits either. With identifiers 7
  // and 9 but a single name, a stored operator 9 gives -1.
  loaded.Operator = int(loaded.OperatorIDs.indexOf(reply.Text(R::OperatorID)));
  return loaded;
}

QStringList CashCollectSaveSlots(const TCashCollectSave& save) {
  QStringList s = NewAccessPointSlots();
  s[S::ID] = QString::number(save.ID);
  s[S::AccountID] = QString::number(save.AccountID);
  // The editor asks for no name, so the chosen operator's name is stored as the record's.
  s[S::Name] = save.OperatorName;
  s[S::Description] = IsMarket(save.ServiceType) ? QStringLiteral("Market service")
                                                 : QStringLiteral("Cash Collect service");
  for (const int flag : {int(S::ContentType), int(S::Public), int(S::GrantAllAccess),
                         int(S::OwnDataOnly), int(S::Rate), int(S::VotingFrequency)})
    s[flag] = QStringLiteral("0");
  s[S::Disabled] = save.Disabled ? QStringLiteral("1") : QStringLiteral("0");
  s[S::ServiceType] = QString::number(save.ServiceType);
  s[S::OperatorID] = save.OperatorID;
  return s;
}

std::optional<TCashCollectLoaded> LoadCashCollect(core::TServerObject& server, qint64 ID,
                                                  qint64 AccountID) {
  return ReadCashCollect(RequestLoad(server, CashLoadSlots(ID, AccountID)));
}

TOperationReply SaveCashCollect(core::TServerObject& server, const TCashCollectSave& save) {
  // The service type travels twice, as an argument and in its slot; both come from the same save,
  // so they agree.
  return ReadOperationReply(
      RequestSave(server, TServiceType(save.ServiceType), CashCollectSaveSlots(save)));
}

}  // namespace zr::apps
