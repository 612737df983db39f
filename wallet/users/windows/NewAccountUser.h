// The "New User" dialog: a login and a password sent as typed.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "core/windows/BusyState.h"

namespace Ui {
class TNewAccountUser;
}

namespace zr::wallet {

struct TNewUserReply;

class TNewAccountUser final : public QDialog {
  Q_OBJECT

 public:
  explicit TNewAccountUser(QWidget* parent = nullptr);
  ~TNewAccountUser() override;

  // Empties the edits.
  void Prepare();
  // "Change".
  void ActionDoCreate();
  bool Busy() const { return busy_.Busy(); }
  qint64 UserID() const { return userID_; }
  Ui::TNewAccountUser& Form() { return *ui_; }

 protected:
  void done(int result) override;

 private:
  void Created(const std::optional<TNewUserReply>& reply);

  std::unique_ptr<Ui::TNewAccountUser> ui_;
  core::windows::TBusyState busy_;
  qint64 userID_ = 0;
};

}  // namespace zr::wallet
