// The common frame of the program's dialogs: no system border, dragged by
// the background, and the message memo's font size.
#pragma once

class QPlainTextEdit;
class QWidget;

namespace zr::core::windows {

class TWindowDragger;

// Frameless, draggable by the background (the shared dragger of the process).
void PrepareDialogWindow(QWidget* dialog);
TWindowDragger& SharedDragger();

// A size above 0 becomes the memo's font size (pixels); 0 or less keeps it.
void SetMemoFontSize(QPlainTextEdit* memo, int fontSize);

}  // namespace zr::core::windows
