// The recorder's elapsed time: the first tick after "Start" shows
// "00:00:00", each later tick adds one second; no limit.
#pragma once

#include <QString>

namespace zr::social::relations::upload {

class TRecordCounter final {
 public:
  void Start() { started_ = false, seconds_ = 0; }
  // The text after this tick.
  QString Tick();

 private:
  bool started_ = false;
  qint64 seconds_ = 0;
};

}  // namespace zr::social::relations::upload
