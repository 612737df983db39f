// The item's background actions: accepting a proposed picture and joining
// the item's group.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::core {
class TServerObject;
}

namespace zr::social::feed {

QStringList AcceptPhotoSuggestionSlots(qint64 NEng);

struct TAcceptPhotoResult {
  QString Status;       // reply line 0; empty when the exchange left none
  QString RefusalText;  // line 1 when not "OK"
  qint64 ImageID = 0;   // line 1 when "OK"
};
// Pool thread.
TAcceptPhotoResult AcceptPhotoSuggestion(core::TServerObject& server, qint64 NEng);

QStringList GroupMemberAddSlots(qint64 GroupID, qint64 UserIDRoot, qint64 AccountID);

struct TGroupJoinResult {
  bool Completed = false;
  QString Status;   // line 0
  QString Message;  // line 1
};
// Pool thread.
TGroupJoinResult GroupMemberJoin(core::TServerObject& server, qint64 GroupID, qint64 UserIDRoot,
                                 qint64 AccountID);

}  // namespace zr::social::feed
