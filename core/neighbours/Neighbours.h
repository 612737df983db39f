// The neighbouring subsystems' windows as the client core reaches them: each
// subsystem registers its implementation at start-up, tests install fakes.
#pragma once

#include <memory>

#include "core/neighbours/AppsWindows.h"
#include "core/neighbours/CrmWindows.h"
#include "core/neighbours/IMarketWindows.h"
#include "core/neighbours/IRelationsWindows.h"
#include "core/neighbours/ISocialWindows.h"
#include "core/neighbours/IWalletWindows.h"
#include "core/neighbours/MessengerWindows.h"
#include "core/neighbours/RuntimeWindows.h"

namespace zr::core::neighbours {

// A missing entry means the subsystem is not there; callers skip it.
struct TNeighbourWindows {
  std::shared_ptr<IRuntimeWindows> Runtime;
  std::shared_ptr<IAppsWindows> Apps;
  std::shared_ptr<IWalletWindows> Wallet;
  std::shared_ptr<IMarketWindows> Market;
  std::shared_ptr<ISocialWindows> Social;
  std::shared_ptr<IRelationsWindows> Relations;
  std::shared_ptr<IMessengerWindows> Messenger;
  std::shared_ptr<ICrmWindows> Crm;
};

// Main thread only: the windows live there.
const TNeighbourWindows& Neighbours();
void SetNeighbours(TNeighbourWindows windows);

// The terminal's session, when the applications' entries made the terminal
// window (it is made on first use); none otherwise.
IUssdTerminalSession* UssdTerminalSession();

// What every "_" does: the floating icon hides the program's windows and
// stands in for them (a bare X server has no minimised state). A window
// stays as it is when the relations' windows are not there or fail.
void MinimiseToIcon(QObject* window) noexcept;

// Installs windows for a scope and puts the previous ones back.
class TScopedNeighbours final {
 public:
  explicit TScopedNeighbours(TNeighbourWindows windows);
  ~TScopedNeighbours();
  TScopedNeighbours(const TScopedNeighbours&) = delete;
  TScopedNeighbours& operator=(const TScopedNeighbours&) = delete;

 private:
  TNeighbourWindows previous_;
};

}  // namespace zr::core::neighbours
