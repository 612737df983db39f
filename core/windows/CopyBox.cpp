// Copy box over text controls.
#include "core/windows/CopyBox.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "core/windows/KeyboardLoss.h"
#include "core/windows/logic/CopyBoxText.h"

namespace zr::core::windows {

// Lays a read-only memo over a text control so that its text can be selected and copied. Both
// enter methods go through Open, which gets the memo from MemoZRCopy, fills it by way of
// ControlText and moves it under the control's parent. Losing focus queues MemoZRCopyExit, which
// hides the memo and puts it back under home_, ready for the next control.
QString ControlText(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
  if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
  if (auto* plain = qobject_cast<const QPlainTextEdit*>(control)) return plain->toPlainText();
  if (auto* rich = qobject_cast<const QTextEdit*>(control)) return rich->toPlainText();
  return control ? control->property("text").toString() : QString();
}

TCopyBox::TCopyBox(QObject* parent) : QObject(parent), home_(std::make_unique<QWidget>()) {}

TCopyBox::~TCopyBox() = default;

QPlainTextEdit* TCopyBox::MemoZRCopy() {
  // The box dies with a window it was shown in; a fresh one replaces it.
  if (!memo_) {
    memo_ = new QPlainTextEdit(home_.get());
    memo_->setObjectName(QStringLiteral("MemoZRCopy"));
    memo_->setReadOnly(true);
    memo_->hide();
    // Leaving the focus handler before the box changes parent; the memo may
    // outlive the box in a window.
    OnFocusLoss(memo_, [self = QPointer(this)] {
      if (self) QMetaObject::invokeMethod(self, &TCopyBox::MemoZRCopyExit, Qt::QueuedConnection);
    });
  }
  return memo_;
}

void TCopyBox::ZRTextClickEnter(QWidget* textControl) {
  Open(textControl, true);
}

void TCopyBox::ZRTextDragEnter(QWidget* textControl) {
  Open(textControl, false);
}

void TCopyBox::Open(QWidget* textControl, bool selectAll) {
  if (!textControl || !textControl->parentWidget()) return;
  QPlainTextEdit* memo = MemoZRCopy();
  memo->setPlainText(CopyBoxText(ControlText(textControl)));
  // The control's x and y count from its parent, so the memo needs that same parent for the
  // geometry to match. setParent also hides the memo, hence the show() below.
  memo->setParent(textControl->parentWidget());
  memo->setGeometry(textControl->x(), textControl->y(), textControl->width(),
                    textControl->height() + 1);
  QFont font = textControl->font();
  // pixelSize() is -1 for a font set in points, which leads to the second branch: 9 pt becomes 8
  // pt.
  if (font.pixelSize() > 1)
    font.setPixelSize(font.pixelSize() - 1);
  else if (font.pointSizeF() > 1)
    font.setPointSizeF(font.pointSizeF() - 1);
  memo->setFont(font);
  memo->show();
  memo->raise();
  memo->setFocus();
  if (selectAll) {
    memo->selectAll();
  } else {
    QTextCursor cursor = memo->textCursor();
    cursor.clearSelection();
    // textCursor() hands out a copy, so the cleared selection counts only once it is set back.
    memo->setTextCursor(cursor);
  }
}

void TCopyBox::MemoZRCopyExit() {
  // Nothing to do when the memo died with its window or is already home.
  if (!memo_ || memo_->parentWidget() == home_.get()) return;
  memo_->hide();
  memo_->setParent(home_.get());
}

}  // namespace zr::core::windows
