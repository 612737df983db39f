// The common frame of the program's windows: no system border where the
// window draws its own header but a line of its own, dragged by the
// background, and the message memo's font size.
#pragma once

class QCoreApplication;
class QObject;
class QPlainTextEdit;
class QWidget;

namespace zr::core::windows {

class TWindowDragger;

// Frameless, draggable by the background (the shared dragger of the process),
// with the border of its own.
void PrepareDialogWindow(QWidget* dialog);
// A frameless window gets no border from the window manager: a line of its
// own along its rim, above its children and blind to the pointer, keeps it
// apart from the window under it. A second call adds nothing.
void DrawOwnBorder(QWidget* window);
// Whether the window draws that line.
bool HasOwnBorder(const QWidget& window);
TWindowDragger& SharedDragger();
// Dragged by its background with the shared dragger.
void DragByBackground(QWidget* window);
// Every window of the program shown from now on, however it was made, is
// dragged by its background with the shared dragger. Answers the watcher,
// owned by the application; deleting it ends the watch.
QObject* DragEveryWindow(QCoreApplication& app);

// A size above 0 becomes the memo's font size (pixels); 0 or less keeps it.
void SetMemoFontSize(QPlainTextEdit* memo, int fontSize);

}  // namespace zr::core::windows
