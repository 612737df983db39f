// The editors' requests through the access point record's.
#include "apps/common/AccessPointSave.h"

#include "apps/record/AccessPointRequests.h"

namespace zr::apps {

core::RequestResult LoadAccessPoint(core::TServerObject& server, qint64 ID, qint64 AccountID,
                                    TServiceType type) {
  return RequestLoad(server, LoadSlots(ID, AccountID, type));
}

TOperationReply SaveAccessPoint(core::TServerObject& server, const TAccessPointSave& save) {
  return ReadOperationReply(RequestSave(server, save.Type(), save.Slots()));
}

TOperationReply RequestAccessCode(core::TServerObject& server, qint64 ID, qint64 AccountID) {
  return ReadOperationReply(RequestCode(server, CodeRequestSlots(ID, AccountID)));
}

}  // namespace zr::apps
