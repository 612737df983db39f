// What the client core opens of the script runtime's windows.
#pragma once

namespace zr::core::neighbours {

class IRuntimeWindows {
 public:
  virtual ~IRuntimeWindows() = default;
  // The command-server window (TCommandsManager), made on first use, modeless.
  virtual void ShowCommandsManager() = 0;
  // The home window's "Logs" button: shows it, or hides it when it is shown.
  virtual void ToggleCommandsManager() = 0;
};

}  // namespace zr::core::neighbours
