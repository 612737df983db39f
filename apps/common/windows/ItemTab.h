// A per-item tab (the inquiry menu, the vote items): the columns over its
// item table, the entry row's insert, update and cancel, moving, removing
// and clearing rows, and the buttons every such tab has. `Table` brings the
// entry row's rules (Apply, EditRow, Cancel, Clear, Empty, Fill, Normalise).
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "apps/common/ItemTable.h"
#include "apps/common/windows/ItemColumns.h"

namespace zr::apps {

// What differs between the item tabs' forms; their other controls share
// names ("ListBoxFields", "EditInsertItem", "ImageUp", "ButtonClear", ...).
struct TItemTabForm {
  QListView* LimitsView;
  QLineEdit* LimitBox;
  QLineEdit* IDBox;  // nullptr where identifiers are not typed
  QAbstractButton* Update;
  QAbstractButton* Cancel;
  bool SubVotesAndHintsFollow;  // false: they move only when scrolled themselves
};

// An entry row box and the entry's field it shows.
struct TEntryBox {
  QLineEdit* Edit;
  QString TItemEntry::*Field;
};

// The controls of an item tab's form, found below `tab`.
struct TItemTabControls {
  std::vector<TColumnView> Views;
  std::vector<TEntryBox> Boxes;
  QLineEdit* ItemBox;  // focused after an insert or update
  QComboBox* SubInquiries;
  QComboBox* SubVotes;
  QAbstractButton* Up;
  QAbstractButton* Down;
  QAbstractButton* Update;
  QAbstractButton* Remove;
  QAbstractButton* Cancel;
  QAbstractButton* Clear;
  QAbstractButton* HintsHelp;
};
TItemTabControls FindItemTabControls(QWidget* tab, const TItemTabForm& form);
// The hints' extended format, the same in every tab.
void ShowItemHintsHelp();

template <class Table>
class TItemTab : public QWidget {
 public:
  // The row chosen in the columns; -1 none.
  int CurrentRow() const { return columns_->CurrentRow(); }
  void SelectRow(int row) { columns_->Group().SelectRow(row); }

  // From a load reply; true when the table has items.
  bool Fill(const core::Reply& reply) {
    table_.Fill(reply);
    FillChoosers();
    Refresh(-1);
    return table_.Count() > 0;
  }
  // Everything emptied, as the editor's opening does.
  void Empty() {
    table_.Empty();
    FillChoosers();
    ShowEntry({});
    Refresh(-1);
  }
  void Normalise() {
    table_.Normalise();
    Refresh(CurrentRow());
  }

  // Insert or update from the entry row (any insert image, Enter).
  void InsertItem() {
    TItemEntry entry = ReadEntry();
    const TApplyOutcome outcome = table_.Apply(entry);
    if (const QString message = ApplyMessage(outcome); !message.isEmpty()) {
      TItemColumns::ShowPlainMessage(message);
      return;
    }
    if (outcome == TApplyOutcome::Reset) return;
    ShowEntry(entry);
    Refresh(outcome == TApplyOutcome::Inserted ? table_.Count() - 1 : CurrentRow());
    controls_.ItemBox->setFocus();
  }
  void EditSelected() {
    TItemEntry entry = ReadEntry();
    if (table_.EditRow(CurrentRow(), entry)) ShowEntry(entry);
  }
  void CancelEntry() {
    TItemEntry entry = ReadEntry();
    table_.Cancel(entry);
    ShowEntry(entry);
  }
  void MoveUp() { Refresh(table_.MoveUp(CurrentRow())); }
  void MoveDown() { Refresh(table_.MoveDown(CurrentRow())); }
  void RemoveSelected() {
    const int row = CurrentRow();
    if (table_.Remove(row)) Refresh(std::min(row, table_.Count() - 1));
  }
  void ClearRows() {
    table_.Clear();
    Cleared();
    Refresh(-1);
  }

 protected:
  using QWidget::QWidget;

  // After the form's set-up: the columns over the table; Enter in a box, the
  // row buttons, a row's double click and the hints' help wired.
  void WireItemTab(const TItemTabForm& form) {
    controls_ = FindItemTabControls(this, form);
    columns_ = new TItemColumns(table_, controls_.Views, this);
    connect(&columns_->Group(), &TColumnGroup::rowDoubleClicked, this, &TItemTab::EditSelected);
    for (const TEntryBox& box : controls_.Boxes)
      connect(box.Edit, &QLineEdit::returnPressed, this, &TItemTab::InsertItem);
    connect(controls_.Up, &QAbstractButton::clicked, this, &TItemTab::MoveUp);
    connect(controls_.Down, &QAbstractButton::clicked, this, &TItemTab::MoveDown);
    connect(controls_.Update, &QAbstractButton::clicked, this, &TItemTab::EditSelected);
    connect(controls_.Remove, &QAbstractButton::clicked, this, &TItemTab::RemoveSelected);
    connect(controls_.Cancel, &QAbstractButton::clicked, this, &TItemTab::CancelEntry);
    connect(controls_.Clear, &QAbstractButton::clicked, this, &TItemTab::ClearRows);
    connect(controls_.HintsHelp, &QAbstractButton::clicked, this, &ShowItemHintsHelp);
  }

  void Refresh(int row) { columns_->Refresh(row); }
  void FillChoosers() {
    TItemColumns::FillChooser(controls_.SubInquiries, table_.Inquiries());
    TItemColumns::FillChooser(controls_.SubVotes, table_.Votes());
  }
  TItemEntry ReadEntry() const {
    TItemEntry entry;
    for (const TEntryBox& box : controls_.Boxes) entry.*box.Field = box.Edit->text();
    entry.SubInquiry = controls_.SubInquiries->currentIndex();
    entry.SubVote = controls_.SubVotes->currentIndex();
    return entry;
  }
  void ShowEntry(const TItemEntry& entry) {
    for (const TEntryBox& box : controls_.Boxes) box.Edit->setText(entry.*box.Field);
    controls_.SubInquiries->setCurrentIndex(entry.SubInquiry);
    controls_.SubVotes->setCurrentIndex(entry.SubVote);
    EntryShown();
  }

  // After the entry row showed an entry.
  virtual void EntryShown() {}
  // After the table's Clear, before the columns show it.
  virtual void Cleared() {}

  Table table_;

 private:
  TItemColumns* columns_ = nullptr;
  TItemTabControls controls_{};
};

}  // namespace zr::apps
