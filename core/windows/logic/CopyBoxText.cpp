// Copy box text cleaning.
#include "core/windows/logic/CopyBoxText.h"

namespace zr::core::windows {

QString CopyBoxText(const QString& text) {
  QString out = text;
  for (const char* marker : {"#13", "#10", "#10#13", "#13#10"}) out.remove(QLatin1String(marker));
  return out;
}

}  // namespace zr::core::windows
