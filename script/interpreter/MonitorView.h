// A line view a run writes to: the script editor's element, variable and error lists or a log memo.
#pragma once

#include <QString>

namespace zr::interp {

class IMonitorView {
 public:
  virtual ~IMonitorView() = default;
  virtual void Clear() = 0;
  virtual void AddLine(const QString& line) = 0;
};

}  // namespace zr::interp
