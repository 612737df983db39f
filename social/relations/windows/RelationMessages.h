// The relations windows' message box: large text, no picture.
#pragma once

#include <QString>

namespace zr::social::relations {

void ShowRelationMessage(const QString& text, const QString& header);

}  // namespace zr::social::relations
