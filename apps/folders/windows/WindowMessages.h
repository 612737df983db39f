// The message box and yes/no dialog as the applications' windows call them.
#pragma once

#include <QString>

#include "core/windows/logic/DialogProvider.h"

namespace zr::apps {

// The program's message box with the windows' font size; empty shows nothing.
inline void ShowBoxMessage(const QString& text, const QString& header) {
  core::windows::DialogProvider()->ShowMessage(text, header, 24, 0, -1);
}

inline bool AskConfirmation(const QString& text) {
  return core::windows::DialogProvider()->SelectAction(text, QStringLiteral("Confirmation"), -1);
}

}  // namespace zr::apps
