// Small helpers over a comment block's parts, shared by the thread and the
// page's codes.
#pragma once

#include <QLabel>
#include <QLayout>
#include <QWidget>

#include "social/feed/CommentBlock.h"

namespace zr::social::feed {

// Failed comment pages asked again in a row.
inline constexpr int kCommentLoadRetries = 3;

template <class T = QWidget>
T* PartOf(ICommentBlock& block, TCommentPart part) {
  return qobject_cast<T*>(block.Part(part));
}

// A label in a layout takes its new width at once, not on the loop's next
// turn, so nothing is drawn cut meanwhile.
inline void SetLabelText(QLabel* label, const QString& text) {
  label->setText(text);
  if (QWidget* parent = label->parentWidget(); parent && parent->layout())
    parent->layout()->activate();
}

inline void SetPartText(ICommentBlock& block, TCommentPart part, const QString& text) {
  if (auto* label = PartOf<QLabel>(block, part)) SetLabelText(label, text);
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
