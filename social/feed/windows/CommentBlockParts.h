// Small helpers over a comment block's parts, shared by the thread and the
// page's codes.
#pragma once

#include <QLabel>
#include <QWidget>

#include "social/feed/CommentBlock.h"

namespace zr::social::feed {

// Failed comment pages asked again in a row.
inline constexpr int kCommentLoadRetries = 3;

template <class T = QWidget>
T* PartOf(ICommentBlock& block, TCommentPart part) {
  return qobject_cast<T*>(block.Part(part));
}

inline void SetPartText(ICommentBlock& block, TCommentPart part, const QString& text) {
  if (auto* label = PartOf<QLabel>(block, part)) label->setText(text);
}

inline void HidePart(ICommentBlock& block, TCommentPart part) {
  if (auto* w = PartOf(block, part)) w->hide();
}

// The height rule forced to run again.
inline void Refit(ICommentBlock& block) {
  block.Values().CommentOld.clear();
  block.CommentTextResize();
}

}  // namespace zr::social::feed
