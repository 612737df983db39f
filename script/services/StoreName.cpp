// Store names: one rule for every named store.
#include "script/services/StoreName.h"

#include "script/interpreter/BuiltinInterface.h"

namespace zr::builtins {

QString UpperStoreText(QString Name) {
  for (QChar& c : Name)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
  return Name;
}

QString StoreName(const QString& Name) {
  return interp::TShortName(UpperStoreText(Name)).text();
}

}  // namespace zr::builtins
