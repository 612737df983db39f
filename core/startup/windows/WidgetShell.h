// The start-up's window operations on Qt widgets.
#pragma once

#include "core/startup/WindowShell.h"

namespace zr::core::startup {

class TWidgetShell final : public IWindowShell {
 public:
  int PrimaryScreenWidth() const override;
  void KeepRunningWhenWindowsClose() override;
  void Show(QObject* window) override;
  void Hide(QObject* window) override;
  bool IsActiveWindow(const QObject* window) const override;
};

}  // namespace zr::core::startup
