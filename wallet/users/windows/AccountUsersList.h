// "Users List": the signed-in account's users, with new, delete and open.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/windows/BusyState.h"

namespace Ui {
class TAccountUsersList;
}

namespace zr::apps {
struct TOperationReply;
}

namespace zr::wallet {

struct TAccountUserRow;
class TNewAccountUser;

class TAccountUsersList final : public QDialog {
  Q_OBJECT

 public:
  // `openUser` opens the user editor on an identifier, modal; true when the
  // user was saved there.
  explicit TAccountUsersList(std::function<bool(const QString&)> openUser,
                             QWidget* parent = nullptr);
  ~TAccountUsersList() override;

  // Shows the window, modal, when the first list came.
  void ActionLoad();
  void ActionNew();
  void ActionDelete();
  void ActionOpen();
  bool Loading() const { return loads_ > 0; }
  bool Deleting() const { return deleting_.Busy(); }
  QString SelectedUserID() const;
  TNewAccountUser& NewUser();
  Ui::TAccountUsersList& Form() { return *ui_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Loaded(int load, const std::optional<std::vector<TAccountUserRow>>& rows);
  void Deleted(const apps::TOperationReply& reply);
  int SelectedRow() const;
  bool PersonalAccount(const char* refusal) const;

  std::unique_ptr<Ui::TAccountUsersList> ui_;
  QPointer<TNewAccountUser> newUser_;  // owned by this window
  std::function<bool(const QString&)> openUser_;
  core::windows::TBusyState deleting_;
  int loads_ = 0;     // the window may still be hidden: no indicator to ask
  int lastLoad_ = 0;  // only the latest load fills the grid
};

}  // namespace zr::wallet
