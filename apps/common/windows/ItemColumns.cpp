// Item columns.
#include "apps/common/windows/ItemColumns.h"

#include <QComboBox>
#include <QListView>

#include "apps/common/ItemTable.h"
#include "apps/common/ParallelColumnModel.h"
#include "core/windows/logic/DialogProvider.h"

namespace zr::apps {

// Joins an item table to its views by making one column model per view and adding the pair to a
// shared group. The models are children of this object and read the table in place, so the table
// must outlive it.
TItemColumns::TItemColumns(TItemTable& table, const std::vector<TColumnView>& views,
                           QObject* parent)
    : QObject(parent), group_(this) {
  for (const TColumnView& view : views) {
    auto* model = new TParallelColumnModel(table.Table(), view.Column, view.StateColumn, this);
    group_.Add(view.View, model, view.Follower);
  }
}

void TItemColumns::Refresh(int row) {
  // The order matters: the models re-read first, then the caller's row replaces the one the group
  // kept, and the widths are measured on the new texts.
  group_.Refresh();
  group_.SelectRow(row);
  group_.FitToTexts();
}

void TItemColumns::FillChooser(QComboBox* chooser, const TItemCatalogue& catalogue) {
  // Clearing and refilling would otherwise report index changes to the window as if the user had
  // chosen.
  const QSignalBlocker blocker(chooser);
  chooser->clear();
  chooser->addItems(catalogue.Names());
  chooser->setCurrentIndex(catalogue.Names().isEmpty() ? -1 : 0);
}

void TItemColumns::ShowPlainMessage(const QString& text) {
  core::windows::DialogProvider()->ShowPlainMessage(text);
}

}  // namespace zr::apps
