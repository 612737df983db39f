// "User Informations": one user of the account with identity, documents,
// own flags, alerts, photo, fingerprints and card, loaded and saved whole.
#pragma once

#include <QDialog>
#include <QPointer>
#include <memory>
#include <optional>

#include "core/records/ClientRecords.h"
#include "core/windows/BusyState.h"
#include "wallet/users/UserRequests.h"
#include "wallet/users/windows/FlagBoxes.h"

namespace Ui {
class TAccountsUsersForm;
}

namespace zr::apps {
struct TOperationReply;
}

namespace zr::wallet {

class TFicheGetEmpruntesDigitales;
class TGetMifareCardSN;

class TAccountsUsersForm final : public QDialog {
  Q_OBJECT

 public:
  explicit TAccountsUsersForm(QWidget* parent = nullptr);
  ~TAccountsUsersForm() override;

  // Modal; true when the user was saved. False at once when already shown.
  bool LoadUserInfos(const QString& UserID);
  // LoadUserInfos before its modal part.
  void StartLoad(const QString& UserID);

  void ActionSave();
  void ActionFingerPrints();
  void ActionCard();
  void ActionChoosePhoto();
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }
  // The user whose load answered last; saves wait for the shown user's.
  const QString& LoadedUser() const { return loadedUser_; }
  const core::records::TBioIDs& BioIDs() const { return bio_; }
  TFicheGetEmpruntesDigitales& FingerprintDialog();
  TGetMifareCardSN& CardDialog();
  Ui::TAccountsUsersForm& Form() { return *ui_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  void ConnectDates();
  void Inittialisations();
  void ActionLoadUser();
  void Loaded(const QString& UserID, const std::optional<TAccountUserRecord>& user);
  void Fill(const TAccountUserRecord& user);
  TAccountUserRecord Record() const;
  void Saved(const apps::TOperationReply& reply);
  bool UploadPhoto();
  void Refresh();

  std::unique_ptr<Ui::TAccountsUsersForm> ui_;
  TFlagBoxes boxes_;
  core::windows::TBusyState busy_;
  // Dialogs owned by this window, made at their first use.
  QPointer<TFicheGetEmpruntesDigitales> fingerprints_;
  QPointer<TGetMifareCardSN> card_;
  QString userID_;
  QString loadedUser_;
  TFlagValues loadedFlags_{};
  core::records::TBioIDs bio_;
  qint64 profileImageID_ = 0;
  QString chosenPhoto_;
  bool validated_ = false;
};

}  // namespace zr::wallet
