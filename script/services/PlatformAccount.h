// The platform's own account (the runtime layer's ZRHO), whose scripts some built-ins trust with
// more. The runtime layer implements this beside IRuntimeLayer.
#pragma once

#include <QtGlobal>
#include <optional>

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

class IPlatformAccountSource {
 public:
  virtual ~IPlatformAccountSource() = default;
  virtual qint64 ZRHO() const = 0;
};

// The platform account of the run's layer; none when the layer does not tell, and then no
// session counts as the platform's.
std::optional<qint64> PlatformAccountOf(const interp::TRunState& Compiler);
// True when the run's session belongs to the platform account.
bool RunsForPlatformAccount(interp::TRunState& Compiler);
// The money built-ins' test: the owner is the platform account, or a stand-alone engine runs with
// it as the session's account.
bool ActsForHoldingAccount(interp::TRunState& Compiler);

}  // namespace zr::builtins
