// "Settings Details": an account's contact e-mail, P.O. box, addresses,
// telephones, business short name and logo.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>

#include "core/windows/BusyState.h"

namespace Ui {
class TAccountSettingsDetails;
}

class QLabel;

namespace zr::wallet {

struct TAccountSaveReply;

class TAccountSettingsDetails final : public QDialog {
  Q_OBJECT

 public:
  // Opens the basic information of the signed-in account ("Details").
  using TOpenBasics = std::function<void()>;
  // Puts the account's logo into the label; the image service unless a test says.
  using TLogoLoader = std::function<void(QLabel* label, qint64 AccountID, qint64 ImageID)>;

  explicit TAccountSettingsDetails(TOpenBasics openBasics, QWidget* parent = nullptr);
  ~TAccountSettingsDetails() override;

  // Modal; false at once while already shown, else the Validated flag.
  bool LoadAccountBasicInfosAdditional(qint64 AccountID);
  // The load without the modal showing.
  void Prepare(qint64 AccountID);
  void SetLogoLoader(TLogoLoader loader) { logoLoader_ = std::move(loader); }

  Ui::TAccountSettingsDetails& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }
  const QString& ChosenLogo() const { return logoFile_; }

  void ActionLoad();
  void ActionSave();
  void ActionChooseLogo();
  void ActionDetails();
  void ActionPhotos();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Saved(bool ok, const QString& message);
  void UploadLogo();

  std::unique_ptr<Ui::TAccountSettingsDetails> ui_;
  TOpenBasics openBasics_;
  TLogoLoader logoLoader_;
  core::windows::TBusyState busy_;
  qint64 accountID_ = 0;
  bool validated_ = false;
  QString logoFile_;
};

}  // namespace zr::wallet
