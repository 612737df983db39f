// The completion lists under the market's edits: shown below their edit, as
// high as their items, hidden when there are none.
#pragma once

#include <QStringList>

class QLineEdit;
class QListWidget;
class QWidget;

namespace zr::market {

// A hidden list box of the host, named for tests.
QListWidget* MakeDropDown(QWidget& host, const QString& name);
// Refills the list and shows it under the edit, or hides it when empty.
void ShowDropDown(QListWidget& list, const QLineEdit& edit, QWidget& host,
                  const QStringList& items);

}  // namespace zr::market
