// Common dialog frame.
#include "core/windows/DialogChrome.h"

#include <QPlainTextEdit>
#include <QWidget>

#include "core/windows/WindowDragger.h"

namespace zr::core::windows {

TWindowDragger& SharedDragger() {
  static TWindowDragger dragger;
  return dragger;
}

void PrepareDialogWindow(QWidget* dialog) {
  dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  SharedDragger().Attach(dialog);
}

void SetMemoFontSize(QPlainTextEdit* memo, int fontSize) {
  if (fontSize <= 0) return;
  QFont font = memo->font();
  font.setPixelSize(fontSize);
  memo->setFont(font);
}

}  // namespace zr::core::windows
