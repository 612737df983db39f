// The invitation rows' result codes.
#include "social/relations/notifications/InvitationAnswers.h"

namespace zr::social::relations {
namespace {

constexpr int kAnswered = 8;
constexpr int kRemoved = 9;
constexpr int kOffline = 100011;
constexpr int kOfflineResult = 100010;
const QString kOfflineInvitation = QStringLiteral("8");

}  // namespace

std::optional<TInvitationStep> InvitationStep(int VarInt1, int VarInt2, const QString& VarStr1,
                                              const QString& VarStr2) {
  if (VarInt1 == kAnswered || VarInt1 == kRemoved) {
    if (VarInt2 < 0) return std::nullopt;
    const bool accepted = VarInt1 == kAnswered && VarStr1 == QStringLiteral("1");
    return TInvitationStep{VarInt2, VarInt1 == kRemoved || accepted, false, accepted};
  }
  // The offline message does not name its row: the first string does, when
  // it is a row number.
  if (VarInt1 == kOffline && VarInt2 == kOfflineResult && VarStr2 == kOfflineInvitation) {
    bool number = false;
    const int row = VarStr1.toInt(&number);
    if (!number || row < 0) return std::nullopt;
    return TInvitationStep{row, false, true, false};
  }
  return std::nullopt;
}

}  // namespace zr::social::relations
