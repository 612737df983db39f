// The requests of the inquiry and vote editors over the access point record:
// load, the code request, and a save whose slots are laid out on the window's
// thread (the record and its list are read from the widgets' models) and
// sent on the task's.
#pragma once

#include <QStringList>
#include <optional>

#include "apps/common/OperationReply.h"
#include "apps/record/AccessPointEnums.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::apps {

class TAccessPointSave final {
 public:
  TAccessPointSave(TServiceType type, QStringList slotList)
      : type_(type), slots_(std::move(slotList)) {}
  TServiceType Type() const { return type_; }
  const QStringList& Slots() const { return slots_; }

 private:
  TServiceType type_;
  QStringList slots_;
};

// Failures are logged; the load's reply is read by the editor's models.
core::RequestResult LoadAccessPoint(core::TServerObject& server, qint64 ID, qint64 AccountID,
                                    TServiceType type);
// What the editor tells the user when a load brought no record: the reply's
// own message, or why none came. Nothing for a load answered "OK".
std::optional<QString> LoadRefusal(const core::RequestResult& result);
TOperationReply SaveAccessPoint(core::TServerObject& server, const TAccessPointSave& save);
TOperationReply RequestAccessCode(core::TServerObject& server, qint64 ID, qint64 AccountID);

}  // namespace zr::apps
