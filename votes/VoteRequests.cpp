// The vote editor's requests over the access point record's.
#include "votes/VoteRequests.h"

#include "apps/record/AccessPointRequests.h"

namespace zr::votes {

// Ties the access point record's requests to the vote service type. The load carries the type in
// its slots, so RequestVoteLoad needs a list built here; the save passes it separately.
QStringList VoteLoadSlots(qint64 ID, qint64 AccountID) {
  return apps::LoadSlots(ID, AccountID, apps::TServiceType::Vote);
}

core::RequestResult RequestVoteLoad(core::TServerObject& server, const QStringList& slotList) {
  return apps::RequestLoad(server, slotList);
}

core::RequestResult RequestVoteSave(core::TServerObject& server, const QStringList& slotList) {
  return apps::RequestSave(server, apps::TServiceType::Vote, slotList);
}

}  // namespace zr::votes
