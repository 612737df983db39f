// The recorder's counter text.
#include "social/relations/upload/RecordCounter.h"

namespace zr::social::relations::upload {

QString TRecordCounter::Tick() {
  if (started_) ++seconds_;
  started_ = true;
  const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
  // 3725 seconds read "01:02:05". Hours are not wrapped, so from 100 on they take three digits.
  return two(seconds_ / 3600) + u':' + two(seconds_ / 60 % 60) + u':' + two(seconds_ % 60);
}

}  // namespace zr::social::relations::upload
