// The windows the start-up creates, by identifier: each has a factory, so
// the real windows replace their stand-ins as they are built.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <unordered_map>

#include "core/startup/StartupContext.h"
#include "core/startup/WindowIds.h"

namespace zr::core::startup {

// A factory returns the new window (or hidden object); none for the session
// object, whose creation initialises the global session. It may throw.
using WindowFactory = std::function<std::unique_ptr<QObject>(IStartupContext& context)>;
// Makes the blank stand-in of a window still to come.
using StandInFactory = std::function<std::unique_ptr<QObject>(TWindowId id)>;

class StartupWindows final {
 public:
  void Register(TWindowId id, WindowFactory factory);
  bool Has(TWindowId id) const;
  // Throws std::out_of_range for an identifier without a factory.
  std::unique_ptr<QObject> Create(TWindowId id, IStartupContext& context) const;

 private:
  std::unordered_map<TWindowId, WindowFactory> factories_;
};

// Every window of the two start-up orders as a stand-in from `standIn`, and
// the session object, whose timers find the home and QR windows' marks.
void RegisterStartupStandIns(StartupWindows& windows, const StandInFactory& standIn);

}  // namespace zr::core::startup
