/*
 * Shows a relations message through the shared dialog provider, with the same font size of 24 each
 * time.
 */
#include "social/relations/windows/RelationMessages.h"

#include "core/windows/logic/DialogProvider.h"

namespace zr::social::relations {

void ShowRelationMessage(const QString& text, const QString& header) {
  constexpr int kMessageFontSize = 24;
  core::windows::DialogProvider()->ShowMessage(text, header, kMessageFontSize, 0, -1);
}

}  // namespace zr::social::relations
