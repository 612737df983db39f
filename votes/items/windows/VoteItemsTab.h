// The "Items" tab of the vote editor: the vote items' columns as list views,
// the entry boxes under them and the row operations.
#pragma once

#include <QWidget>
#include <memory>

#include "votes/items/VoteItems.h"

namespace Ui {
class TVoteItemsTab;
}

namespace zr::apps {
class TItemColumns;
}

namespace zr::votes {

class TVoteItemsTab final : public QWidget {
  Q_OBJECT

 public:
  explicit TVoteItemsTab(QWidget* parent = nullptr);
  ~TVoteItemsTab() override;

  TVoteItems& Items() { return items_; }
  Ui::TVoteItemsTab& Form() { return *ui_; }
  int CurrentRow() const;
  void SelectRow(int row);

  void Fill(const core::Reply& reply);
  void Empty();
  void Normalise();

  void InsertItem();
  void EditSelected();
  void CancelEntry();
  void SubVoteApply();
  void SubVoteCancel();
  void MoveUp();
  void MoveDown();
  void RemoveSelected();
  void ClearItems();

 private:
  TItemEntry ReadEntry() const;
  void ShowEntry(const TItemEntry& entry);
  void FillChoosers();
  void Refresh(int row);
  void ConnectEntryRow();

  std::unique_ptr<Ui::TVoteItemsTab> ui_;
  TVoteItems items_;
  apps::TItemColumns* columns_ = nullptr;
};

}  // namespace zr::votes
