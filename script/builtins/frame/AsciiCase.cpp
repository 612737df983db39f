// Letter case of the 26 Latin letters only.
#include "script/builtins/frame/AsciiCase.h"

namespace zr::builtins {

QString AsciiLower(QString Text) {
  for (QChar& c : Text)
    if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + (u'a' - u'A'));
  return Text;
}

QString AsciiUpper(QString Text) {
  for (QChar& c : Text)
    if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - (u'a' - u'A'));
  return Text;
}

}  // namespace zr::builtins
