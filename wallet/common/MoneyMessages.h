// The message box as the money windows use it: a text under a title.
#pragma once

#include <QString>

namespace zr::wallet {

void Tell(const QString& text, const QString& title);
// An accepted payment's message under "Server response", closing itself
// after the box's 120-second countdown.
void TellPaid(const QString& text);

}  // namespace zr::wallet
