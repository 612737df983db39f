// User editor. Nobody raises their own rights from here: a user who is not
// the root user sees the flags read-only and every save sends them as
// loaded; and no record is saved before the shown user's load answered, so
// one user's values never go out under another's identifier.
#include "wallet/users/windows/AccountsUsersForm.h"

#include <QPixmap>
#include <algorithm>

#include "apps/common/OperationReply.h"
#include "apps/neighbours/IPhotoWindows.h"
#include "core/images/ImageHeader.h"
#include "core/images/ImageService.h"
#include "core/images/windows/LabelPicture.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_AccountsUsersForm.h"
#include "wallet/account/windows/FicheGetEmpruntesDigitales.h"
#include "wallet/account/windows/GetMifareCardSN.h"

namespace zr::wallet {
namespace {

// Edits one user in a modal window: LoadUserInfos starts the load, blocks in exec and returns
// whether a save went through. The reply passes through Loaded into Fill, which spreads the record
// over the widgets, bio_ and loadedFlags_; ActionSave gathers it again with Record and sends it.
// One busy state covers both loading and saving, while userID_ names the user asked for and
// loadedUser_ the one whose values are on screen. Saving needs the two to match. A newly chosen
// photo is uploaded only after the record was accepted.
constexpr int kUserItem = 2;
constexpr int kThumb = 2;
// Only fills the password box; Record never reads that box, so this text is not sent.
const QString kPasswordPlaceholder = QStringLiteral("ZRPwdNotShown15");

void SelectText(QComboBox* box, const QString& text) {
  // A text that is not in the list gives index -1, which clears the choice instead of leaving the
  // previous user's value in place.
  box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

bool SignedInRoot() {
  return core::Login().Identity.Get().RootUser == 1;
}

}  // namespace

// setupUi runs inside the initialiser of boxes_, so the widgets exist when boxes_ and busy_ are
// built. This relies on the class declaring ui_, boxes_ and busy_ in that order.
TAccountsUsersForm::TAccountsUsersForm(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TAccountsUsersForm>()),
      boxes_((ui_->setupUi(this), this)),
      busy_(ui_->ImagePendingProto) {
  core::windows::PrepareDialogWindow(this);
  core::windows::SetEnterButton(this, ui_->BSave);
  setWindowTitle(QStringLiteral("User Informations"));
  SetReadOnly(ui_->CheckBoxRootUser, true);
  connect(ui_->BSave, &QPushButton::clicked, this, &TAccountsUsersForm::ActionSave);
  connect(ui_->BFingerPrints, &QPushButton::clicked, this, &TAccountsUsersForm::ActionFingerPrints);
  connect(ui_->BitBtn4, &QPushButton::clicked, this, &TAccountsUsersForm::ActionCard);
  connect(ui_->BGetphoto, &QPushButton::clicked, this, &TAccountsUsersForm::ActionChoosePhoto);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
  ConnectDates();
}

TAccountsUsersForm::~TAccountsUsersForm() = default;

void TAccountsUsersForm::ConnectDates() {
  const struct {
    QPushButton* Button;
    QLineEdit* Edit;
    const char* Prompt;
  } dates[] = {
      {ui_->BDateOfBirth, ui_->EditDateOfBirth, "Select birth date for individual or business"},
      {ui_->BNationalIDExpiry, ui_->EditNationalIDExpiry,
       "Select Expiry date for national document"},
      {ui_->BInternationalDocExpiry, ui_->EditInternationalDocExpiry,
       "Select Expiry date for international document"},
      {ui_->BAccessExpiry, ui_->EditAccessExpiry, "Select user access expiry date"},
  };
  // Edit and prompt are captured by value because the table is gone by the time a button is
  // clicked.
  for (const auto& d : dates)
    connect(d.Button, &QPushButton::clicked, this, [edit = d.Edit, prompt = d.Prompt] {
      edit->setText(core::windows::DialogProvider()->GetDdate(edit->text(), {}, {},
                                                              QString::fromLatin1(prompt)));
    });
}

// Built on first use as a child of this window, which then deletes it.
TFicheGetEmpruntesDigitales& TAccountsUsersForm::FingerprintDialog() {
  if (!fingerprints_) fingerprints_ = new TFicheGetEmpruntesDigitales(this);
  return *fingerprints_;
}

TGetMifareCardSN& TAccountsUsersForm::CardDialog() {
  if (!card_) card_ = new TGetMifareCardSN(this);
  return *card_;
}

bool TAccountsUsersForm::LoadUserInfos(const QString& UserID) {
  // A visible window is already in use for a user, so a second request is refused instead of
  // changing the user under it.
  if (isVisible()) return false;
  // Must come before exec, which does not return until the window closes.
  StartLoad(UserID);
  exec();
  return validated_;
}

void TAccountsUsersForm::StartLoad(const QString& UserID) {
  userID_ = UserID;
  // Reset so that an earlier user's save is not reported as this one's.
  validated_ = false;
  ActionLoadUser();
  Refresh();
}

void TAccountsUsersForm::showEvent(QShowEvent* event) {
  ui_->SwitchClose->setChecked(true);
  const bool root = SignedInRoot();
  ui_->BSave->setVisible(root);
  boxes_.SetEditable(root);
  if (!root) SetReadOnly(ui_->CheckBoxDisabled, true);
  // Otherwise a photo chosen in an earlier showing would be uploaded for this user.
  chosenPhoto_.clear();
  Inittialisations();
  QDialog::showEvent(event);
}

void TAccountsUsersForm::Inittialisations() {
  core::TLogin& session = core::Login();
  const bool loaded = session.LoadCountries();
  // When the countries did not load, codes already in the box are kept; an empty box is still
  // filled from whatever the session holds.
  if (!loaded && ui_->ComboBoxTelCodes->count() > 0) return;
  // Remembered because clear() drops the choice, which Fill may have made from the record.
  const QString chosen = ui_->ComboBoxTelCodes->currentText();
  ui_->ComboBoxTelCodes->clear();
  ui_->ComboBoxTelCodes->addItems(session.ReferenceLists.Get(core::TRefList::CountriesAllTelCodes));
  SelectText(ui_->ComboBoxTelCodes, chosen);
}

// accept() and reject() both pass through done(), so one override covers both ways of closing.
void TAccountsUsersForm::done(int result) {
  bio_.MifareCard.clear();
  bio_.FingerPrints = {};
  QDialog::done(result);
}

void TAccountsUsersForm::ActionLoadUser() {
  // While another load runs this just returns; Loaded then notices the changed userID_ and starts
  // the load that was skipped.
  if (!busy_.TryBegin()) return;
  core::StartRequestTask(
      this,
      [id = userID_](core::TServerObject& server) {
        return ReadAccountUser(RequestUserInfos(server, id));
      },
      [id = userID_](TAccountsUsersForm& w, const std::optional<TAccountUserRecord>& user) {
        w.Loaded(id, user);
      });
}

void TAccountsUsersForm::Loaded(const QString& UserID,
                                const std::optional<TAccountUserRecord>& user) {
  // Must come before the reload below, or TryBegin in ActionLoadUser would refuse it. For example,
  // if user 7 was asked for and then 9, the answer for 7 is dropped and 9 is loaded.
  busy_.End();
  // Another user was asked for meanwhile: that one loads now.
  if (UserID != userID_) {
    ActionLoadUser();
    return;
  }
  // loadedUser_ stays unchanged, so a user who never loaded cannot be saved.
  if (!user) return;
  Fill(*user);
  // Set only after Fill, as this is what lets ActionSave through.
  loadedUser_ = UserID;
  // The picture is kept as a direct child of the label and reused, so repeated loads do not stack
  // new ones.
  auto* picture = ui_->ImagePhoto->findChild<core::windows::TLabelPicture*>(
      QString(), Qt::FindDirectChildrenOnly);
  if (!picture) picture = new core::windows::TLabelPicture(ui_->ImagePhoto);
  core::ImageService().LoadPhotoThreaded(UserID.toLongLong(), kUserItem, picture, kThumb,
                                         profileImageID_, false, true, false, false, 0, -1);
}

void TAccountsUsersForm::Fill(const TAccountUserRecord& u) {
  ui_->EditCardSN->setText(u.CardSN);
  bio_.MifareCard = u.CardSN;
  // The fingerprint texts have no edit box; they wait in bio_ until Record sends them back.
  bio_.FingerPrint = u.FingerPrint;
  ui_->EditGivenNames->setText(u.GivenNames);
  ui_->EditSurNames->setText(u.SurNames);
  ui_->EditDateOfBirth->setText(u.DateOfBirth);
  ui_->EditEditPlaceOfBirth->setText(u.PlaceOfBirth);
  ui_->EditEMail->setText(u.EMail);
  SelectText(ui_->ComboBoxNationalIDDocs, u.NationalIDDoc);
  ui_->EditNationalIDNumber->setText(u.NationalIDNumber);
  ui_->EditNationalIDExpiry->setText(u.NationalIDExpiry);
  SelectText(ui_->ComboBoxInternationalDoc, u.InternationalDoc);
  ui_->EditInternationalDocNumber->setText(u.InternationalDocNumber);
  ui_->EditInternationalDocExpiry->setText(u.InternationalDocExpiry);
  boxes_.Show(u.Flags);
  // Kept apart from the boxes so that Record can return exactly these for a user who is not root.
  loadedFlags_ = u.Flags;
  // The root user cannot be disabled.
  const bool rootShown = boxes_.AtSlot(kRootUserSlot)->isChecked();
  // showEvent decides this box by the signed-in user alone; here the shown user counts too. It
  // reads the root box, so boxes_.Show must have run first.
  SetReadOnly(ui_->CheckBoxDisabled, rootShown || !SignedInRoot());
  ui_->EditAccessExpiry->setText(u.AccessExpiry);
  ui_->EditSMSPhoneNumber->setText(u.SMSPhoneNumber);
  ui_->EditLogin->setText(u.Login);
  ui_->CheckBoxReInitialisePassword->setChecked(u.ReInitialisePassword);
  // Anything but "0" counts as certified, an empty text included, and locks the personal data.
  const bool certified = u.Certified != QLatin1String("0");
  ui_->GroupBoxPersonal->setEnabled(!certified);
  for (QWidget* badge : {ui_->ImageCertified, ui_->ImageCertified1, ui_->ImageCertified2})
    badge->setVisible(certified);
  profileImageID_ = u.ProfileImageID;
  ui_->PopupBoxGender->setCurrentIndex(u.Gender);
  ui_->PopupBoxMatrimonial->setCurrentIndex(u.Marital);
  SelectText(ui_->ComboBoxTelCodes, u.TelCode);
  ui_->EditPassword->setText(kPasswordPlaceholder);
}

// The reverse of Fill. Certified and ProfileImageID keep their defaults, because a save sends
// neither.
TAccountUserRecord TAccountsUsersForm::Record() const {
  TAccountUserRecord u;
  u.CardSN = ui_->EditCardSN->text();
  u.FingerPrint = bio_.FingerPrint;
  u.GivenNames = ui_->EditGivenNames->text();
  u.SurNames = ui_->EditSurNames->text();
  u.DateOfBirth = ui_->EditDateOfBirth->text();
  u.PlaceOfBirth = ui_->EditEditPlaceOfBirth->text();
  u.EMail = ui_->EditEMail->text();
  u.NationalIDDoc = ui_->ComboBoxNationalIDDocs->currentText();
  u.NationalIDNumber = ui_->EditNationalIDNumber->text();
  u.NationalIDExpiry = ui_->EditNationalIDExpiry->text();
  u.InternationalDoc = ui_->ComboBoxInternationalDoc->currentText();
  u.InternationalDocNumber = ui_->EditInternationalDocNumber->text();
  u.InternationalDocExpiry = ui_->EditInternationalDocExpiry->text();
  // Save is hidden from other users, but ActionFingerPrints can still save for them, so their
  // flags come from the load and not from the boxes.
  u.Flags = SignedInRoot() ? boxes_.Read() : loadedFlags_;
  u.AccessExpiry = ui_->EditAccessExpiry->text();
  u.SMSPhoneNumber = ui_->EditSMSPhoneNumber->text();
  u.Login = ui_->EditLogin->text();
  u.ReInitialisePassword = ui_->CheckBoxReInitialisePassword->isChecked();
  u.Gender = ui_->PopupBoxGender->currentIndex();
  u.Marital = ui_->PopupBoxMatrimonial->currentIndex();
  u.TelCode = ui_->ComboBoxTelCodes->currentText();
  return u;
}

void TAccountsUsersForm::ActionSave() {
  // Busy() also stops a second press from sending the record twice. The identifiers differ while a
  // new user is loading, for example 7 on screen and 9 asked for.
  if (Busy() || loadedUser_.isEmpty() || loadedUser_ != userID_) return;
  const core::TSessionIdentity session = core::Login().Identity.Get();
  // The record is copied now, so edits made while the request runs are not part of it.
  TUserUpdate update{userID_, Record(), session.AccountID, session.AccountType};
  busy_.Begin();
  core::StartRequestTask(
      this,
      [update = std::move(update)](core::TServerObject& server) {
        return apps::ReadOperationReply(RequestUserUpdate(server, update));
      },
      [](TAccountsUsersForm& w, const apps::TOperationReply& reply) { w.Saved(reply); });
}

void TAccountsUsersForm::Saved(const apps::TOperationReply& reply) {
  busy_.End();
  // Without an answer the window stays open and the edits remain.
  if (!reply.Answered) return;
  if (!reply.Ok) {
    core::windows::DialogProvider()->ShowMessage(reply.Message, QStringLiteral("Alert"), 0, 0, -1);
    return;
  }
  // The record has been accepted by now; a cancelled resize only keeps the window open, with
  // validated_ still false.
  if (!UploadPhoto()) return;
  validated_ = true;
  accept();
}

// False when the resize was cancelled: the window then stays open.
bool TAccountsUsersForm::UploadPhoto() {
  // No new photo counts as success, so the save can close the window.
  if (chosenPhoto_.isEmpty()) return true;
  const QString file = core::windows::DialogProvider()->ResizeImage(chosenPhoto_);
  if (file.isEmpty()) return false;
  // Without the photo windows the upload is skipped and the save still completes.
  if (const auto photos = apps::neighbours::PhotoWindows()) {
    core::TZRImageHeader header(core::Login());
    *header.FilesList = QStringList{file};
    // The photo is filed under the edited user, but the album comes from the signed-in session.
    header.ItemID = userID_.toLongLong();
    header.ItemType = kUserItem;
    header.AlbumID = core::Login().Identity.Get().ProfilesAlbumIDUsers;
    header.ImageID = 0;
    header.GroupID = 0;
    header.SetAsProfile = true;
    header.USerID = userID_.toLongLong();
    photos->SavePhotos(header);
  }
  // Cleared so that a later save does not upload the same photo again.
  chosenPhoto_.clear();
  return true;
}

void TAccountsUsersForm::ActionChoosePhoto() {
  const QString file = core::windows::DialogProvider()->OpenFileNameFiltered(
      QStringLiteral("Photo"), QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.gif)"));
  // Cancelling keeps an earlier choice.
  if (file.isEmpty()) return;
  chosenPhoto_ = file;
  const QPixmap picture(file);
  // Only a preview, since the upload uses the file itself. The aspect ratio is kept: a 400 by 200
  // picture in a 100 by 100 label becomes 100 by 50.
  ui_->ImagePhoto->setPixmap(
      picture.scaled(ui_->ImagePhoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TAccountsUsersForm::ActionFingerPrints() {
  const core::records::TBioIDs result = FingerprintDialog().GetFingerPrints(bio_);
  if (!result.Scanned) return;
  // Asks only when the texts differ; without consent bio_ keeps the old ones.
  if (result.FingerPrint != bio_.FingerPrint &&
      core::windows::DialogProvider()->SelectAction(
          QStringLiteral("Voulez-vous mettre à jour ce changement"), QStringLiteral("Confirmation"),
          0)) {
    // Must come before ActionSave, because Record takes the fingerprints from bio_.
    bio_ = result;
    ActionSave();
  }
  Refresh();
}

void TAccountsUsersForm::ActionCard() {
  // Changes the edit box only; the new serial is sent with the next save.
  ui_->EditCardSN->setText(CardDialog().GetMifareID(ui_->EditCardSN->text()).ResultString);
}

void TAccountsUsersForm::Refresh() {
  ui_->ImageBio->clear();
  ui_->ImageCard->clear();
  ui_->ImagePhoto->clear();
  // The mark is the text of a prototype label on the form, so it is changed there and not in code.
  const QString mark = ui_->ImagePrototype->text();
  const auto& f = bio_.FingerPrint;
  // One non-empty text out of the five is enough for the mark.
  if (std::any_of(f.begin(), f.end(), [](const QString& t) { return !t.isEmpty(); }))
    ui_->ImageBio->setText(mark);
  if (bio_.MifareCard == QLatin1String("OK")) ui_->ImageCard->setText(mark);
}

}  // namespace zr::wallet
