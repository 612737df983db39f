// Comment removal for script texts, outside single-quoted strings.
#pragma once

#include <QString>

namespace zr::runtime {

// "//" to the line end and "(* … *)".
QString RemoveLineAndParenComments(const QString& Text);
// "/* … */" only.
QString RemoveSlashStarComments(const QString& Text);

}  // namespace zr::runtime
