// A busy indicator's running flag is its enabled state: the loads it guards
// start only while it is off.
#pragma once

#include <QWidget>

namespace zr::social::page {

inline bool IndicatorRunning(const QWidget* indicator) {
  return indicator && indicator->isEnabled();
}

inline void StartIndicator(QWidget* indicator, bool show) {
  if (!indicator) return;
  indicator->setEnabled(true);
  if (show) indicator->show();
}

inline void StopIndicator(QWidget* indicator) {
  if (!indicator) return;
  indicator->setEnabled(false);
  indicator->hide();
}

}  // namespace zr::social::page
