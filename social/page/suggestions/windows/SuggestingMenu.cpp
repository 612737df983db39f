// The suggestion buttons, their menu and the suggestion request.
#include "social/page/suggestions/windows/SuggestingMenu.h"

#include <QBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "apps/neighbours/IPhotoWindows.h"
#include "core/home/windows/Swallowed.h"
#include "core/images/ImageHeader.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/logic/DialogProvider.h"
#include "social/page/RelationsSuggesting.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/windows/AccountSocialForm.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page::suggestions {

using core::home::Swallowed;

namespace {

// Wires the two suggestion buttons of a visited page and carries out what they offer. The left
// button opens a menu with a picture for the page's user, relations or business pages; the right
// one goes straight to a picture for the account. A picture is saved through the photo window
// service, while relations and pages are picked into UsersIDs and sent by a request task. That
// task ends in a page message, and the indicator shown by DoSuggestions blocks further sends until
// StopIndicator hides it.
constexpr int kRelations = 1;
constexpr int kPages = 2;

void Alert(const QString& text) {
  if (auto dialogs = core::windows::DialogProvider())
    dialogs->ShowMessage(text, QStringLiteral("Alert"), 24, 0, -1);
}

QAction* MenuItem(QMenu* menu, const char* name, const QString& text) {
  QAction* item = menu->addAction(text);
  item->setObjectName(QString::fromLatin1(name));
  return item;
}

}  // namespace

// The form is the QObject parent, so this object is deleted along with the form that form_ refers
// to.
TSuggestingMenu::TSuggestingMenu(TAccountSocialForm& form) : QObject(&form), form_(form) {
  Ui::AccountSocialForm& ui = form_.Form();
  menu_ = new QMenu(&form_);
  menu_->setObjectName(QStringLiteral("PopupMenuSuggestionLeft"));
  // The handler is captured by value because the connected slot outlives this constructor.
  const auto guarded = [](auto handler) { return [handler] { Swallowed(handler); }; };
  connect(MenuItem(menu_, "MenuItem1", QStringLiteral("Profile Photo")), &QAction::triggered, this,
          guarded([this] { MenuItem1Click(); }));
  connect(MenuItem(menu_, "MenuItemRelation", QStringLiteral("Relations")), &QAction::triggered,
          this, guarded([this] { MenuItemRelationClick(); }));
  connect(MenuItem(menu_, "MenuItemPages", QStringLiteral("Business Pages")), &QAction::triggered,
          this, guarded([this] { MenuItemPagesClick(); }));
  connect(ui.BSuggestPhotoLeft, &QPushButton::clicked, this,
          guarded([this] { BSuggestPhotoLeftClick(); }));
  connect(ui.BSuggestPhotoRight, &QPushButton::clicked, this,
          guarded([this] { BSuggestPhotoRightClick(); }));
  QWidget* buttons = ui.BSuggestPhotoLeft->parentWidget();
  indicator_ = new QLabel(QStringLiteral("..."), buttons);
  indicator_->setObjectName(QStringLiteral("AniIndicatorSuggestingLeft"));
  indicator_->hide();
  // The label lands just after the left button: index 0 puts it at 1. A button missing from this
  // layout gives -1, so the label goes first.
  if (auto* row = qobject_cast<QBoxLayout*>(buttons->layout()))
    row->insertWidget(row->indexOf(ui.BSuggestPhotoLeft) + 1, indicator_);
}

void TSuggestingMenu::BSuggestPhotoLeftClick() {
  QPushButton* button = form_.Form().BSuggestPhotoLeft;
  menu_->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void TSuggestingMenu::BSuggestPhotoRightClick() {
  SuggestPhoto(true);
}

void TSuggestingMenu::MenuItem1Click() {
  SuggestPhoto(false);
}

QString TSuggestingMenu::HolderName() const {
  const TZRSocialPageInfos* shown = form_.History().Shown();
  return shown ? shown->HolderName : QString();
}

// The upload marks the visitor as the suggester; the shown account accepts.
void TSuggestingMenu::SuggestPhoto(bool account) {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  // Viewers get no proposal on their own page; the call ends before a file dialog opens.
  if (form_.UserID == id.UserID) return;
  auto dialogs = core::windows::DialogProvider();
  const auto photos = apps::neighbours::PhotoWindows();
  if (!dialogs || !photos) return;
  QString file = dialogs->OpenFileName();
  // An empty name here or after the resize ends the proposal quietly, with nothing saved.
  if (file.isEmpty()) return;
  file = dialogs->ResizeImage(file);
  if (file.isEmpty()) return;
  const TZRSocialPageInfos* shown = form_.History().Shown();
  core::TZRImageHeader header;
  *header.FilesList = QStringList{file};
  header.SetAsProfile = true;
  header.SuggestionUserID = id.UserIDRoot;
  header.AccountID = form_.AccountID;
  header.USerID = form_.UserID;
  // For account 7 and user 9, the right button sends item 7 with type 1, the menu entry item 9
  // with type 2.
  header.ItemID = account ? form_.AccountID : form_.UserID;
  header.ItemType = account ? 1 : 2;
  if (shown)
    header.AlbumID =
        account ? shown->ZRUserHeader.ProfilesAlbumID : shown->ZRUserHeader.ProfilesAlbumIDUsers;
  // The save must come before the picture request below, which reads header.ImageID, a field not
  // set in this method.
  if (!photos->SavePhotos(header)) return;
  Ui::AccountSocialForm& ui = form_.Form();
  if (form_.Pictures())
    form_.Pictures()(account ? ui.ImageAccount : ui.ImageUser, {.ItemID = header.ItemID,
                                                                .ItemType = int(header.ItemType),
                                                                .ThumbNumber = account ? 2 : 4,
                                                                .ImageID = header.ImageID,
                                                                .PostToParentForm = !account});
  Alert(HolderName() +
        QStringLiteral(" has to accept this photo proposal to finalize this update."));
}

void TSuggestingMenu::MenuItemRelationClick() {
  const TZRSocialPageInfos* shown = form_.History().Shown();
  // Only a known type above 0 is refused; with no shown page the choice goes ahead.
  if (shown && shown->AccountType > 0) {
    Alert(QStringLiteral("Relations can be suggested only to a personal account."));
    return;
  }
  ChooseAndSuggest(kRelations);
}

void TSuggestingMenu::MenuItemPagesClick() {
  ChooseAndSuggest(kPages);
}

void TSuggestingMenu::ChooseAndSuggest(int kind) {
  const auto& relations = PageNeighbours().Relations;
  if (!relations) return;
  // UsersIDs outlives each choice, so it is emptied or an earlier pick could be sent again.
  UsersIDs.clear();
  if (!relations->SelectZRUsersNonCommon(form_.UserID, core::Login().Identity.Get().UserIDRoot,
                                         UsersIDs, kind))
    return;
  DoSuggestions(kind);
}

// The indicator guards: one suggestion request at a time.
void TSuggestingMenu::DoSuggestions(int kind) {
  // isVisibleTo ignores whether the window itself is showing. With isVisible, a hidden window
  // would let a second request start while the first still runs.
  if (indicator_->isVisibleTo(indicator_->parentWidget())) return;
  indicator_->show();
  const core::TSessionIdentity id = core::Login().Identity.Get();
  // The task works on its own copy of ask and so reads neither the form nor this menu's members.
  const TSuggestingAsk ask{id.AccountID, id.UserIDRoot, form_.AccountID,
                           form_.UserID, UsersIDs,      kind};
  core::StartRequestTask(
      &form_, [ask](core::TServerObject& server) { return SendSuggestions(server, ask); },
      [](TAccountSocialForm& form, const std::optional<QString>& status) {
        // Both outcomes must send a message, since its handler hides the indicator. A failure
        // carries the suggesting code as text, the key under which the failure handler is
        // registered.
        if (status)
          form.ActionMessage(&form, kCodeSuggesting, kResultSuccess, *status, {}, nullptr);
        else
          form.ActionMessage(&form, kCodeFailure, kResultFailure, QString::number(kCodeSuggesting),
                             {}, nullptr);
      });
}

void TSuggestingMenu::StopIndicator() {
  indicator_->hide();
}

void TSuggestingMenu::Submitted(const TPageMessage& m) {
  if (TSocialDispatcher::OkTest(m))
    Alert(QStringLiteral("Suggestions sumitted succesfully to ") + HolderName());
}

}  // namespace zr::social::page::suggestions
