// A line view a run writes to: the script editor's element, variable and error lists or a log memo.
#pragma once

#include <QString>

namespace zr::interp {

class IMonitorView {
 public:
  virtual ~IMonitorView() = default;
  virtual void Clear() = 0;
  virtual void AddLine(const QString& line) = 0;
  // A line with a check box (the element list checks skipped elements); a plain line by default.
  virtual void AddCheckedLine(const QString& line, bool checked) {
    (void)checked;
    AddLine(line);
  }
};

}  // namespace zr::interp
