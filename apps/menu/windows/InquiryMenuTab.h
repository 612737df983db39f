// The "Menu" tab of the inquiry editor: the menu's columns as list views,
// the entry row above them and the row operations.
#pragma once

#include <QWidget>
#include <memory>

#include "apps/menu/InquiryMenu.h"

namespace Ui {
class TInquiryMenuTab;
}

namespace zr::apps {

class TItemColumns;

class TInquiryMenuTab final : public QWidget {
  Q_OBJECT

 public:
  explicit TInquiryMenuTab(QWidget* parent = nullptr);
  ~TInquiryMenuTab() override;

  TInquiryMenu& Menu() { return menu_; }
  Ui::TInquiryMenuTab& Form() { return *ui_; }
  // The row chosen in the columns; -1 none.
  int CurrentRow() const;
  void SelectRow(int row);

  // From a load reply; true when the menu has items (the editor then shows this tab).
  bool Fill(const core::Reply& reply);
  // Everything emptied, as the editor's opening does.
  void Empty();
  void Normalise();

  // Insert or update from the entry row (any insert image, Enter).
  void InsertItem();
  void EditSelected();
  void CancelEntry();
  void MoveUp();
  void MoveDown();
  void RemoveSelected();
  void ClearMenu();

 private:
  TItemEntry ReadEntry() const;
  void ShowEntry(const TItemEntry& entry);
  void Refresh(int row);
  void ConnectEntryRow();

  std::unique_ptr<Ui::TInquiryMenuTab> ui_;
  TInquiryMenu menu_;
  TItemColumns* columns_ = nullptr;
};

}  // namespace zr::apps
