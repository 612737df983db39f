// A busy indicator that background jobs switch on the main thread.
#pragma once

#include <QObject>

namespace zr::core {

class IBusyIndicator {
 public:
  virtual ~IBusyIndicator() = default;
  // The object whose thread owns the indicator and whose end means it is gone.
  virtual QObject* Object() = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual void SetVisible(bool visible) = 0;
};

}  // namespace zr::core
