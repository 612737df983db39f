// The message box as the money windows use it: a text under a title.
#pragma once

#include <QString>

namespace zr::wallet {

void Tell(const QString& text, const QString& title);

}  // namespace zr::wallet
