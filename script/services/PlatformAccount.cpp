// Finds the platform account on the run's runtime layer.
#include "script/services/PlatformAccount.h"

#include "script/interpreter/BuiltinInterface.h"

namespace zr::builtins {

std::optional<qint64> PlatformAccountOf(const interp::TRunState& Compiler) {
  // The cast gives null both for a missing layer and for one that does not implement the source.
  const auto* source = dynamic_cast<const IPlatformAccountSource*>(Compiler.Host().RuntimeLayer);
  if (!source) return std::nullopt;
  return source->ZRHO();
}

bool RunsForPlatformAccount(interp::TRunState& Compiler) {
  const std::optional<qint64> account = PlatformAccountOf(Compiler);
  // The optional is tested first, so an unknown account never compares equal to an owner, not even
  // to owner 0.
  return account && Compiler.ServerObjectLight &&
         Compiler.ServerObjectLight->TerminalUserSession().OwnerAccountID == *account;
}

bool ActsForHoldingAccount(interp::TRunState& Compiler) {
  const std::optional<qint64> account = PlatformAccountOf(Compiler);
  if (!account || !Compiler.ServerObjectLight) return false;
  const interp::TTerminalUserSession& s = Compiler.ServerObjectLight->TerminalUserSession();
  // With platform account 7, a session of owner 9 and AccountID 7 passes only under
  // PF_STAND_ALONE; owner 7 passes on any platform.
  return s.OwnerAccountID == *account ||
         (Compiler.ZRPlatform == QLatin1StringView("PF_STAND_ALONE") && s.AccountID == *account);
}

}  // namespace zr::builtins
