// Scintilla editors are recognised by class name, so the shared windows need
// not link the editor component.
#include "core/windows/EditorExits.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

#include "core/windows/FocusWalk.h"

namespace zr::core::windows {
namespace {

// The editor's completion list is shown: Escape is the editor's, to close it.
bool ListOpen(const QWidget& editor) {
  const auto lists = editor.findChildren<QListWidget*>();
  return std::any_of(lists.begin(), lists.end(),
                     [](const QListWidget* list) { return list->isWindow() && list->isVisible(); });
}

bool EditorExitKey(QWidget* editor, const QKeyEvent& key) {
  if (!KeepsTab(*editor)) return false;
  if (ReadTabKey(key).Kind == TTabKey::WithCtrl) {
    MoveKeyboard(editor, ReadTabKey(key).Forward);
    return true;
  }
  if (key.key() != Qt::Key_Escape || key.modifiers() != Qt::NoModifier || ListOpen(*editor) ||
      !editor->parentWidget())
    return false;
  // As if the editor had left the key: its parents and then the window.
  QKeyEvent passed(key.type(), key.key(), key.modifiers(), key.text(), key.isAutoRepeat());
  QApplication::sendEvent(editor->parentWidget(), &passed);
  return true;
}

}  // namespace

bool KeepsTab(const QWidget& widget) {
  if (const auto* text = qobject_cast<const QTextEdit*>(&widget))
    return !text->isReadOnly() && !text->tabChangesFocus();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(&widget))
    return !plain->isReadOnly() && !plain->tabChangesFocus();
  return widget.inherits("QsciScintillaBase") && widget.isEnabled();
}

void WatchEditorExits(QObject* owner) {
  WatchFocusedKeys(owner, &EditorExitKey);
}

}  // namespace zr::core::windows
