// The modal account search: the user types part of a name, the platform
// answers block by block, the pick goes back to the caller.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "core/records/ClientRecords.h"
#include "core/services/PickerRequests.h"
#include "core/session/MessagesQueue.h"
#include "core/windows/BusyState.h"

namespace Ui {
class TAccountSearch;
}

class QListWidget;

namespace zr::core::windows {

class TAccountSearch final : public QDialog, public IMessageConsumer {
  Q_OBJECT

 public:
  explicit TAccountSearch(QWidget* parent = nullptr);
  ~TAccountSearch() override;

  // Shows the window modally with Initials in the search edit. ResultBoolean
  // tells whether an account was picked; nothing else is written otherwise.
  records::TAllResultType GetAccountName(const QString& Initials);

  // Clears the lists and asks for the edit's text, unless it is empty or a
  // search is running.
  void ActionSearch();
  bool Searching() const;
  void ActionMessagesExecute() override;

  Ui::TAccountSearch& Form() { return *ui_; }
  quint16 Block() const { return block_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::vector<QListWidget*> ResultLists() const;
  void ClearResults();
  void ShowRows(const std::optional<services::TAccountSearchRows>& rows);
  void SelectRow(int row);
  void Pick();
  void BlockClicked(int row);
  void FillResult(records::TAllResultType& result) const;

  std::unique_ptr<Ui::TAccountSearch> ui_;
  TBusyState busy_;
  bool selected_ = false;
  quint16 block_ = 0;
};

}  // namespace zr::core::windows
