// Turns a text control into a selectable copy box: a memo laid over the
// control with its text, returned to its hidden home when it loses focus.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

class QPlainTextEdit;
class QWidget;

namespace zr::core::windows {

class TCopyBox final : public QObject {
  Q_OBJECT

 public:
  explicit TCopyBox(QObject* parent = nullptr);
  ~TCopyBox() override;

  // Click variant: the whole text selected. Drag variant: no selection.
  void ZRTextClickEnter(QWidget* textControl);
  void ZRTextDragEnter(QWidget* textControl);
  // The box lost focus: back home, hidden.
  void MemoZRCopyExit();

  QPlainTextEdit* MemoZRCopy();

 private:
  void Open(QWidget* textControl, bool selectAll);

  std::unique_ptr<QWidget> home_;
  QPointer<QPlainTextEdit> memo_;
};

// The text a control shows (labels, edits, buttons, text boxes).
QString ControlText(const QWidget* control);

}  // namespace zr::core::windows
