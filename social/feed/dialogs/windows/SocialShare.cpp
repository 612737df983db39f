/*
 * Carries one share of an item from opening to answer. Prepare stores the item, clears what the
 * last one left and starts the look-ups, whose replies fill the dialog as they arrive. Share
 * checks the privilege and sends the item with the comment; Shared then closes the dialog or
 * leaves it open for another try. Prepare resets validated_, only a successful share sets it, and
 * ShareLink returns it.
 */
#include "social/feed/dialogs/windows/SocialShare.h"

#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "ui_SocialShare.h"
#include "wallet/common/MoneyMessages.h"

namespace zr::social::dialogs {

TSocialShare::TSocialShare(QWidget* parent, core::home::TPictureLoader pictures)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TSocialShare>()),
      pictures_(pictures ? std::move(pictures) : core::home::ImageServicePictures()) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  setWindowTitle(QStringLiteral("Share"));
  ui_->ImageLoading->hide();
  // Built after setupUi, which creates the two widgets it is given.
  busy_ = core::windows::TBusyState(ui_->ImageLoading, {ui_->BShare});
  connect(ui_->BShare, &QPushButton::clicked, this, &TSocialShare::Share);
  connect(ui_->BCancel, &QPushButton::clicked, this, &QDialog::reject);
}

TSocialShare::~TSocialShare() = default;

bool TSocialShare::ShareLink(const TShareItem& item) {
  Prepare(item);
  // Blocks in its own event loop, so the replies to the requests begun in Prepare can still be
  // delivered while the dialog is up.
  exec();
  return validated_;
}

void TSocialShare::Prepare(const TShareItem& item) {
  item_ = item;
  validated_ = false;
  ui_->TextItemTextHeader->clear();
  ui_->TextItemText->clear();
  ui_->MemoComment->clear();
  ui_->ImageItem->clear();
  ui_->ImageItem->setVisible(item.ShareType == TShareType::Photo);
  LoadInfos();
  if (item.ShareType == TShareType::Photo) LoadPicture();
}

void TSocialShare::LoadInfos() {
  // The item is copied into the task, because the request runs on a pool thread and must not read
  // the dialog's members.
  core::StartRequestTask(
      this, [item = item_](core::TServerObject& server) { return GetShareItemInfos(server, item); },
      [](TSocialShare& dialog, const std::optional<TShareTexts>& texts) {
        // After a failed look-up both texts stay as Prepare cleared them, and sharing remains
        // possible.
        if (!texts) return;
        dialog.ui_->TextItemTextHeader->setText(texts->Header);
        dialog.ui_->TextItemText->setText(texts->Text);
      });
}

// Its middle size, the busy mark while it comes, drawn as it is, no placeholder.
void TSocialShare::LoadPicture() {
  pictures_(ui_->ImageItem, {item_.ItemID, item_.ItemType, 2, item_.ImageID, true, false, -1});
}

void TSocialShare::Share() {
  const core::TSessionPrivileges rights = core::Login().Privileges.Get();
  if (!core::PrivilegeGranted(rights, &core::TPrivilegeSet::CanSocial)) {
    wallet::Tell(QStringLiteral("You have no privileges for this operation..."),
                 QStringLiteral("Information"));
    return;
  }
  // One share at a time.
  if (!busy_.TryBegin()) return;
  // The identity and the comment are read here, before the task starts, so the pool thread touches
  // neither the session nor the widgets.
  const core::TSessionIdentity identity = core::Login().Identity.Get();
  core::StartRequestTask(
      this,
      [item = item_, comment = ui_->MemoComment->toPlainText(),
       by = TSharer{identity.AccountID, identity.UserID}](core::TServerObject& server) {
        return DoShareItem(server, item, comment, by);
      },
      [](TSocialShare& dialog, bool ok) { dialog.Shared(ok); },
      [](TSocialShare& dialog) { dialog.busy_.End(); });
}

void TSocialShare::Shared(bool ok) {
  if (!ok) {
    wallet::Tell(QStringLiteral("Error whire sharing"), QStringLiteral("Alert"));
    return;
  }
  validated_ = true;
  accept();
}

}  // namespace zr::social::dialogs
