/*
 * Each branch turns one message code into flags and row numbers of a TActorsNotice, and an
 * unrecognised code leaves its defaults, so the caller does nothing.
 */
#include "social/feed/actors/ActorsNotices.h"

#include "core/session/MessagesQueue.h"

namespace zr::social::actors {

TActorsNotice ActorsNotice(int VarInt1, int VarInt2, const QString& VarStr1) {
  TActorsNotice n;
  const bool ok = VarInt2 == core::kMsgSucceeded;
  if (VarInt1 == 1211) n.Validate = true;
  if (VarInt1 == 1) {
    n.StopLoading = true;
    n.Validate = ok;
  }
  if (VarInt1 == kMsgActorRelationShip) {
    n.RelationShipRow = VarInt2;
    // A text that is no number gives 0, which stands for a personal account.
    n.ActorAccountType = VarStr1.toInt();
    n.EndScan = true;
  }
  if (VarInt1 == kMsgActorSubscribed) {
    n.SubscribedRow = VarInt2;
    n.Validate = true;
    n.EndScan = true;
  }
  if (VarInt1 == 2 && ok) {
    n.StopLoading = true;
    n.Display = true;
  }
  if (VarInt1 == core::kMsgOfflineLoad && VarInt2 == core::kMsgOffline &&
      VarStr1 == QStringLiteral("2"))
    n.StopLoading = true;
  return n;
}

}  // namespace zr::social::actors
