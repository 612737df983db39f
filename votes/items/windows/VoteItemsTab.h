// The "Items" tab of the vote editor: the vote items' columns as list views,
// the entry boxes under them and the row operations.
#pragma once

#include <memory>

#include "apps/common/windows/ItemTab.h"
#include "votes/items/VoteItems.h"

namespace Ui {
class TVoteItemsTab;
}

namespace zr::votes {

class TVoteItemsTab final : public apps::TItemTab<TVoteItems> {
  Q_OBJECT

 public:
  explicit TVoteItemsTab(QWidget* parent = nullptr);
  ~TVoteItemsTab() override;

  TVoteItems& Items() { return table_; }
  Ui::TVoteItemsTab& Form() { return *ui_; }

  void SubVoteApply();
  void SubVoteCancel();

 private:
  void EntryShown() override;
  void Cleared() override;
  void ConnectSubVoteArea();

  std::unique_ptr<Ui::TVoteItemsTab> ui_;
};

}  // namespace zr::votes
