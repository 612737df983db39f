// "Registration (free)" / "Account informations": one window registers a new
// account with its root user or shows and updates an existing account.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>

#include "core/records/ClientRecords.h"
#include "core/windows/BusyState.h"

namespace Ui {
class TNewAccount;
}

namespace zr::wallet {

struct TAccountBasics;
struct TAccountSaveReply;

// Signs the new account in with its root user's login and password.
using TSignInHook = std::function<void(const QString& user, const QString& password)>;

class TNewAccount final : public QDialog {
  Q_OBJECT

 public:
  explicit TNewAccount(TSignInHook signIn, QWidget* parent = nullptr);
  ~TNewAccount() override;

  // Modal. AccountID 0 registers; CreateTypeOnly -1 is plain use, 0 or 1
  // fixes the type and returns the new account's record.
  core::records::TAllResultType LoadForm(qint64 AccountID, int CreateTypeOnly, qint64 UserID);
  // LoadForm without the modal showing.
  void Prepare(qint64 AccountID, int CreateTypeOnly, qint64 UserID);

  Ui::TNewAccount& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }

  // The opening chain: the session's lists, then the account.
  void ActionInit();
  void GetRegionsFromCountry();
  void GetCitiesFromCountry();
  // "Save": the checks, then the registration or the update.
  void ActionSave();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void FillSessionLists();
  void FillFromAccount(const QStringList& infos);
  void ResetForRegistration();
  void ApplyAccountKind(int kind);
  void CountryChosen(int index);
  void ApplyRegions(const QStringList& regions);
  void ApplyCities(const QStringList& cities);
  void SelectTimeZone(const QString& item);
  TAccountBasics Basics() const;
  void Saved(const TAccountSaveReply& reply, const QString& login, const QString& password);
  void ClearPasswords();

  std::unique_ptr<Ui::TNewAccount> ui_;
  TSignInHook signIn_;
  core::windows::TBusyState busy_;
  qint64 accountID_ = 0;
  qint64 userID_ = 0;
  int createTypeOnly_ = -1;
  bool validated_ = false;
  core::records::TAllResultType allResultType_;
};

}  // namespace zr::wallet
