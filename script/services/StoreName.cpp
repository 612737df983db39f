// Store names: one rule for every named store.
#include "script/services/StoreName.h"

#include "script/interpreter/ShortString.h"

namespace zr::builtins {

QString StoreName(const QString& Name) {
  QString upper = Name;
  for (QChar& c : upper)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
  return interp::TShortName(upper).text();
}

}  // namespace zr::builtins
