// The editors' requests through the access point record's.
#include "apps/common/AccessPointSave.h"

#include "apps/record/AccessPointRequests.h"

namespace zr::apps {

// Connects the editors to the access point record's requests: slots are built or taken ready-made,
// sent, and the reply is returned raw for a load or as an operation reply for a save or code
// request. LoadRefusal then judges a raw load reply.
core::RequestResult LoadAccessPoint(core::TServerObject& server, qint64 ID, qint64 AccountID,
                                    TServiceType type) {
  return RequestLoad(server, LoadSlots(ID, AccountID, type));
}

std::optional<QString> LoadRefusal(const core::RequestResult& result) {
  if (!result)
    return result.Error().message.isEmpty()
               ? QStringLiteral(
                     "The access point could not be loaded: no answer from the platform.")
               : result.Error().message;
  // Slot 0 is the status and slot 1 the message. Only the exact text "OK" counts as loaded;
  // otherwise the message wins over the status, so a status "ERR" with no message is shown as
  // "ERR".
  const QString status = result->Text(0);
  if (status == QStringLiteral("OK")) return std::nullopt;
  if (!result->Text(1).isEmpty()) return result->Text(1);
  if (!status.isEmpty()) return status;
  return QStringLiteral(
      "The platform sent no record for this access point: nothing was loaded, and it cannot be "
      "saved from this window.");
}

TOperationReply SaveAccessPoint(core::TServerObject& server, const TAccessPointSave& save) {
  return ReadOperationReply(RequestSave(server, save.Type(), save.Slots()));
}

TOperationReply RequestAccessCode(core::TServerObject& server, qint64 ID, qint64 AccountID) {
  return ReadOperationReply(RequestCode(server, CodeRequestSlots(ID, AccountID)));
}

}  // namespace zr::apps
