// The authentication dialog: asks a user name and a password and checks
// them with the platform, or (mode -1) signs the session in with them.
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>

#include "core/records/ClientRecords.h"
#include "core/request/RequestResult.h"

namespace Ui {
class AccountOpen;
}

namespace zr::core::home {

// The dialog's mode that signs the session in.
inline constexpr int kSignInMode = -1;

class TAccountOpen final : public QDialog {
  Q_OBJECT

 public:
  // Sign-in mode posts its notice (4, 100000) to `passwordWindow`.
  explicit TAccountOpen(QObject* passwordWindow = nullptr, QWidget* parent = nullptr);
  ~TAccountOpen() override;

  // Shows the dialog modally; ResultBoolean is true only after a successful
  // check in this showing.
  records::TAllResultType LoadForm(int CheckCreateOnly);
  void SetCheckCreateOnly(int mode) { CheckCreateOnly_ = mode; }
  bool Validated() const { return Validated_; }
  const records::TAllResultType& AllResultType() const { return AllResultType_; }

  void ActionConnectExecute();
  void BNewClick();
  Ui::AccountOpen& Form() const { return *ui_; }

 signals:
  // A reply was handled (tests wait for it).
  void ReplyHandled();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void DoConnection();
  void ReplyArrived(const RequestResult& result, const QString& user, const QString& password);
  void SignedIn();

  std::unique_ptr<Ui::AccountOpen> ui_;
  QPointer<QObject> passwordWindow_;
  bool Validated_ = false;
  int CheckCreateOnly_ = 0;
  records::TAllResultType AllResultType_;
};

// The session's user confirmation: true at once while signed in, otherwise
// the dialog in sign-in mode, so true always means a signed-in session.
bool UserAuthentification(TAccountOpen& dialog);

}  // namespace zr::core::home
