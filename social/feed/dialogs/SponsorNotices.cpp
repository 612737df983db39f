/*
 * Maps a notice's two numbers and two texts to the steps the sponsor dialog then carries out,
 * touching no window itself. A pair that matches no branch gives the default notice, which does
 * nothing and lets the scan go on.
 */
#include "social/feed/dialogs/SponsorNotices.h"

#include "core/session/MessagesQueue.h"

namespace zr::social::dialogs {

TSponsorNotice SponsorNotice(int VarInt1, int VarInt2, const QString& VarStr1,
                             const QString& VarStr2) {
  TSponsorNotice n;
  const bool ok = VarInt2 == core::kMsgSucceeded;
  if (VarInt1 == 1 && ok) {
    n.Realign = true;
    n.EndScan = true;
  } else if (VarInt1 == 2 && ok) {
    n.StopIndicator = true;
    // The notice brings no result number, so 0 stands in.
    n.Answer = TSponsorAnswer{VarStr1, VarStr2, 0};
    n.EndScan = true;
  } else if (VarInt1 == 2 && VarInt2 == core::kMsgNotCarriedOut) {
    n.StopIndicator = true;
    n.ShowServerMessage = true;
    n.EndScan = true;
  } else if (VarInt1 == 3 && ok) {
    // EndScan stays false here.
    n.StopIndicator = true;
    n.SelectFirstOperator = true;
    n.Realign = true;
  } else if (VarInt1 == 4 && ok) {
    n.StopIndicator = true;
    n.SelectFirstCreditType = true;
    n.Realign = true;
  } else if (VarInt1 == core::kMsgOfflineLoad && VarInt2 == core::kMsgOffline) {
    n.StopIndicator = VarStr1 == QStringLiteral("2") || VarStr1 == QStringLiteral("3");
    n.EndScan = true;
  }
  return n;
}

}  // namespace zr::social::dialogs
