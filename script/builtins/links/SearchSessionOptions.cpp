// Search session options through the protocol's flat JSON member reader.
#include "script/builtins/links/SearchSessionOptions.h"

#include "script/runtime/protocol/JsonHelpers.h"

namespace zr::builtins {

bool IsNonBlockingSearch(const QString& Options) {
  QString headers;
  if (!runtime::GetSimpleJSonValue(Options, QStringLiteral("Headers"), headers, QString(), 0))
    return false;
  QString flag;
  if (!runtime::GetSimpleJSonValue(headers, QStringLiteral("NONBlocking"), flag, QString(), 0))
    return false;
  return flag == u"1";
}

}  // namespace zr::builtins
