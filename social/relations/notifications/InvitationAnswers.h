// What the centre's results do to one invitation row: an answered request
// hides the row (an accepted one also reloads the social page's contacts
// and relations), a request that could not leave shows its button again.
#pragma once

#include <QString>
#include <optional>

namespace zr::social::relations {

struct TInvitationStep {
  int Row = 0;
  bool HideRow = false;
  bool ShowAction = false;
  // The social page's messenger contacts and relations load again.
  bool ReloadPage = false;
};

// None for a message that is not an invitation row's.
std::optional<TInvitationStep> InvitationStep(int VarInt1, int VarInt2, const QString& VarStr1,
                                              const QString& VarStr2);

// An invitation row as the results reach it; the list's rows implement it.
class IInvitationRow {
 public:
  virtual ~IInvitationRow() = default;
  // The row's busy indicator stops.
  virtual void StopPending() = 0;
  // The layer hides and its tag becomes -1.
  virtual void HideRow() = 0;
  virtual void ShowAction() = 0;
};

}  // namespace zr::social::relations
