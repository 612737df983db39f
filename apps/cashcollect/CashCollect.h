// A cash collect or market access point as its editor reads and writes it:
// only the operator and the "Disabled" box, over the access point record.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "apps/common/OperationReply.h"
#include "apps/record/AccessPointEnums.h"
#include "core/request/RequestResult.h"

namespace zr::core {
class TServerObject;
}

namespace zr::apps {

// "Cash Collect Service" (4) or "Market Service" (5).
QString CashCollectTitle(int ServiceType);

struct TCashCollectLoaded {
  bool Disabled = false;
  QStringList OperatorIDs, OperatorNames;  // parallel
  int Operator = -1;                       // -1 when none matches
};
// Only a reply whose status is "OK".
std::optional<TCashCollectLoaded> ReadCashCollect(const core::RequestResult& result);

struct TCashCollectSave {
  qint64 ID = 0;
  qint64 AccountID = 0;
  int ServiceType = 4;
  QString OperatorName, OperatorID;
  bool Disabled = false;
};
// The 132 save slots: the operator, the description of the type, the flag
// slots "0", the service type; the inquiry and vote slots empty.
QStringList CashCollectSaveSlots(const TCashCollectSave& save);

// Failures are logged and read as nothing loaded (or an unanswered reply).
std::optional<TCashCollectLoaded> LoadCashCollect(core::TServerObject& server, qint64 ID,
                                                  qint64 AccountID);
TOperationReply SaveCashCollect(core::TServerObject& server, const TCashCollectSave& save);

}  // namespace zr::apps
