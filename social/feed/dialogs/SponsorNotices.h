// The sponsor dialog's answer to the window message queue, as data: what a
// notice addressed to it does.
#pragma once

#include <QString>
#include <optional>

#include "social/feed/dialogs/SponsorRequests.h"

namespace zr::social::dialogs {

struct TSponsorNotice {
  bool StopIndicator = false;
  bool SelectFirstOperator = false;
  bool SelectFirstCreditType = false;
  bool Realign = false;
  // A sponsoring's answer carried by the notice (status, message).
  std::optional<TSponsorAnswer> Answer;
  // A refused sponsoring: the last reply's message is shown.
  bool ShowServerMessage = false;
  bool EndScan = false;
};

TSponsorNotice SponsorNotice(int VarInt1, int VarInt2, const QString& VarStr1,
                             const QString& VarStr2);

}  // namespace zr::social::dialogs
