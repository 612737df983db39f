// Additional account details. The chosen logo is uploaded only after the
// platform accepted the save, so a refused save leaves the old logo.
#include "wallet/account/windows/AccountSettingsDetails.h"

#include <QPixmap>

#include "apps/common/OperationReply.h"
#include "apps/neighbours/IPhotoWindows.h"
#include "core/images/ImageHeader.h"
#include "core/images/ImageService.h"
#include "core/images/windows/LabelPicture.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "core/windows/OnClick.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_AccountSettingsDetails.h"
#include "wallet/account/AccountRequests.h"
#include "wallet/common/MoneyMessages.h"
#include "wallet/common/windows/ListWindowParts.h"

namespace zr::wallet {
namespace {

// Shows and edits the additional details of one account, with its logo. Prepare stores the account
// and starts ActionLoad, whose reply fills the edits; ActionSave gathers the same edits in the
// same order and sends them back, and Saved closes the dialog on success. Both requests copy what
// they need before they start and report to the window through callbacks, with busy_ begun before
// each and ended in its last callback. The logo takes its own path: ActionChooseLogo only
// remembers and previews a file, and UploadLogo hands it to the photo windows later.
constexpr int kAccountItem = 1;
constexpr int kMediumThumb = 2;

void ServiceLogo(QLabel* label, qint64 AccountID, qint64 ImageID) {
  auto* picture =
      label->findChild<core::windows::TLabelPicture*>(QString(), Qt::FindDirectChildrenOnly);
  // The picture helper is a direct child of the label and is found again on the next load, so
  // repeated loads do not pile up helpers on one label.
  if (!picture) picture = new core::windows::TLabelPicture(label);
  core::ImageService().LoadPhotoThreaded(AccountID, kAccountItem, picture, kMediumThumb, ImageID,
                                         false, true, false, false, 0, -1);
}

}  // namespace

TAccountSettingsDetails::TAccountSettingsDetails(TOpenBasics openBasics, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TAccountSettingsDetails>()),
      openBasics_(std::move(openBasics)),
      logoLoader_(ServiceLogo) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BCreate);
  core::windows::PrepareDialogWindow(this);
  setWindowTitle(QStringLiteral("Settings Details"));
  // The indicator widget exists only once setupUi has run, so busy_ is replaced here and not in
  // the initialiser list.
  busy_ = core::windows::TBusyState(ui_->ImageLoading);
  connect(ui_->BCreate, &QPushButton::clicked, this, &TAccountSettingsDetails::ActionSave);
  connect(ui_->BGetphoto, &QPushButton::clicked, this, &TAccountSettingsDetails::ActionChooseLogo);
  connect(ui_->BDetails, &QPushButton::clicked, this, &TAccountSettingsDetails::ActionDetails);
  connect(ui_->BGallerie, &QPushButton::clicked, this, &TAccountSettingsDetails::ActionPhotos);
  core::windows::OnClick(ui_->ImageLogo, [this] { ActionChooseLogo(); });
  ConnectCloseControls(this, ui_->CornerButton3, ui_->SwitchClose);
}

TAccountSettingsDetails::~TAccountSettingsDetails() = default;

bool TAccountSettingsDetails::LoadAccountBasicInfosAdditional(qint64 AccountID) {
  // A second call during a showing leaves at once, before Prepare could switch accountID_ under
  // the fields being edited.
  if (isVisible()) return false;
  Prepare(AccountID);
  exec();
  return validated_;
}

void TAccountSettingsDetails::Prepare(qint64 AccountID) {
  accountID_ = AccountID;
  // A file picked in an earlier showing must not be uploaded to the account opened now.
  logoFile_.clear();
  ActionLoad();
}

void TAccountSettingsDetails::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ui_->SwitchClose->setChecked(true);
  // Account type 0 hides the abbreviation edit and greys its label. The hidden edit still holds
  // the loaded value, and ActionSave sends it along with the others.
  const bool business = core::Login().Identity.Get().AccountType != 0;
  ui_->LabelAbreviation->setEnabled(business);
  ui_->EditAbreviation->setVisible(business);
  ui_->EditAbreviation->setEnabled(business);
}

void TAccountSettingsDetails::ActionLoad() {
  busy_.Begin();
  core::StartRequestTask(
      this,
      [account = accountID_](core::TServerObject& server) {
        return ReadAccountAdditional(RequestAccountAdditional(server, account));
      },
      [](TAccountSettingsDetails& window, const std::optional<TAccountAdditional>& fields) {
        // Without readable fields the edits and the logo stay as they were; busy_ is still ended
        // by the last callback.
        if (!fields) return;
        Ui::TAccountSettingsDetails& ui = *window.ui_;
        // The position in this array is the field's index in TAccountAdditional: 0 is the e-mail,
        // 6 the abbreviation. It must match the order in ActionSave, or values would move to other
        // fields on the next save. The loop is bounded by the record's size, so a field added
        // there needs an edit here.
        QLineEdit* edits[] = {ui.EditEMail,       ui.EditPoBox,      ui.EditAdressLine1,
                              ui.EditAdressLine2, ui.EditTelephone1, ui.EditTelephone2,
                              ui.EditAbreviation};
        for (int i = 0; i < int(fields->size()); ++i) edits[i]->setText((*fields)[i]);
        // SetLogoLoader may have stored an empty function, and calling one would throw.
        if (window.logoLoader_)
          window.logoLoader_(ui.ImageLogo, window.accountID_,
                             core::Login().Identity.Get().AccountProfileImageID);
      },
      [](TAccountSettingsDetails& window) { window.busy_.End(); });
}

void TAccountSettingsDetails::ActionSave() {
  busy_.Begin();
  // The texts are read here, on the window's side, and copied into the request, so typing during
  // the save does not alter what is sent.
  const TAccountAdditional fields{ui_->EditEMail->text(),       ui_->EditPoBox->text(),
                                  ui_->EditAdressLine1->text(), ui_->EditAdressLine2->text(),
                                  ui_->EditTelephone1->text(),  ui_->EditTelephone2->text(),
                                  ui_->EditAbreviation->text()};
  core::StartRequestTask(
      this,
      [fields, account = accountID_](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestUpdateAccountAdditional(server, fields, account));
      },
      [](TAccountSettingsDetails& window, const apps::TOperationReply& reply) {
        window.Saved(reply.Ok, reply.Message);
      },
      [](TAccountSettingsDetails& window) { window.busy_.End(); });
}

// A refusal shows nothing and keeps what was typed.
void TAccountSettingsDetails::Saved(bool ok, const QString& message) {
  if (!ok) return;
  Tell(message, QStringLiteral("Server response"));
  UploadLogo();
  // LoadAccountBasicInfosAdditional returns this flag once accept() has ended its exec().
  validated_ = true;
  accept();
}

void TAccountSettingsDetails::UploadLogo() {
  // An empty name means that no new logo was chosen in this showing.
  if (logoFile_.isEmpty()) return;
  const auto photos = apps::neighbours::PhotoWindows();
  if (!photos) return;
  core::TZRImageHeader header(core::Login());
  *header.FilesList = QStringList{logoFile_};
  // The picture is attached to the account being edited, while the album comes from the signed-in
  // identity.
  header.ItemID = accountID_;
  header.ItemType = kAccountItem;
  header.AlbumID = core::Login().Identity.Get().ProfilesAlbumID;
  header.ImageID = 0;
  header.GroupID = 0;
  header.GalleryDescription.clear();
  header.SetAsProfile = true;
  photos->SavePhotos(header);
}

void TAccountSettingsDetails::ActionChooseLogo() {
  const QString file = core::windows::DialogProvider()->OpenFileName();
  // A cancelled file dialog gives an empty name and keeps the earlier choice and its preview.
  if (file.isEmpty()) return;
  logoFile_ = file;
  ui_->ImageLogo->setPixmap(QPixmap(file));
}

void TAccountSettingsDetails::ActionDetails() {
  // The notice does not end the action: the basic information opens for certified accounts too.
  if (core::Login().Identity.Get().AccountCertified == 1)
    Tell(QStringLiteral("This Account has been certified. Basic informations can not be updated"),
         QStringLiteral("Server response"));
  if (openBasics_) openBasics_();
}

void TAccountSettingsDetails::ActionPhotos() {
  if (const auto& relations = core::neighbours::Neighbours().Relations)
    relations->AccountPhotosLoadForm(accountID_, core::Login().Identity.Get().UserIDRoot);
}

}  // namespace zr::wallet
