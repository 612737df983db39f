// The actors window's answer to the window message queue, as data: what a
// notice addressed to it does.
#pragma once

#include <QString>

namespace zr::social::actors {

// A row's subscription ended (the notice's second code is the row).
inline constexpr int kMsgActorSubscribed = 9;
// A row's relationship result (the second code is the row, the first text
// the listed person's account type).
inline constexpr int kMsgActorRelationShip = 8;

struct TActorsNotice {
  bool Validate = false;
  bool StopLoading = false;  // the indicator stops and the load is over
  bool Display = false;      // the last page is shown again
  int RelationShipRow = -1;
  int ActorAccountType = 0;
  int SubscribedRow = -1;
  bool EndScan = false;
};

TActorsNotice ActorsNotice(int VarInt1, int VarInt2, const QString& VarStr1);

}  // namespace zr::social::actors
