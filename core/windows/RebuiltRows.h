// Rows and tiles a reload frees and builds again: the keyboard that was on
// one of them goes to the rebuilt one of the same item, on the control of
// the same name, rather than to whatever follows the freed row.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>

#include "core/windows/KeyboardHold.h"

class QWidget;

namespace zr::core::windows {

class TRebuiltRows final : public QObject {
 public:
  // Watches the rows inside `rows`, a child of it.
  explicit TRebuiltRows(QWidget* rows);

  // Names the item a row shows; its controls belong to that item.
  static void SetRowKey(QWidget* row, const QVariant& key);

  // Before the rows are freed: notes the item and control with the keyboard
  // and holds the keyboard on the window until its row comes back.
  void Hold();
  // A row was built: the held item's control takes the keyboard.
  void Built(QWidget* row);
  // The rebuild is over: a keyboard still held, its item gone, goes to the
  // first control of the rows.
  void Settled();

 private:
  QWidget* rows_;
  TKeyboardHold hold_;
  QVariant key_;
  QStringList path_;  // names from the row down to the control
};

}  // namespace zr::core::windows
