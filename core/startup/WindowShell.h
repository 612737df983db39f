// What the start-up sequence does to its windows, so the sequence itself
// never touches a widget; the window library implements it, tests fake it.
#pragma once

#include <QObject>

namespace zr::core::startup {

class IWindowShell {
 public:
  virtual ~IWindowShell() = default;
  // The primary screen's width; 0 without a screen.
  virtual int PrimaryScreenWidth() const = 0;
  // Only the splash window's close ends the program, not the last window's.
  virtual void KeepRunningWhenWindowsClose() = 0;
  // Each does nothing for an object that is not a window.
  virtual void Show(QObject* window) = 0;
  virtual void Hide(QObject* window) = 0;
  virtual bool IsActiveWindow(const QObject* window) const = 0;
};

}  // namespace zr::core::startup
