// Start-up factories of the notification centre and the floating icon, and
// the entries other families reach them through.
#include "social/relations/windows/NotificationWindows.h"

#include <QAction>
#include <QCheckBox>
#include <QScrollArea>

#include "core/home/windows/HomePictures.h"
#include "core/neighbours/Neighbours.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/PageMessengerPanel.h"
#include "social/page/windows/PageTimers.h"
#include "social/page/windows/SocialWindows.h"
#include "social/relations/notifications/windows/NotificationPage.h"
#include "social/relations/notifications/windows/ZRNotifications.h"
#include "social/relations/windows/ZRIcon.h"
#include "social/relations/windows/ZRUserConnectionAlert.h"

namespace zr::social::relations {
namespace {

using core::startup::TWindowId;

// Registers the factories of the notification centre and the icon, and gives other code entries
// that work before either exists. The windows find each other through callables that ask the
// start-up context at each use, so neither factory needs the other window to be made first. These
// callables hold the context by reference, so it must outlive them; a missing window or one of
// another type comes back as null. TCentreEntry and TNotificationRelations do the same lookup per
// call and fall back to a neutral answer or the next implementation.
template <class T>
std::function<T*()> Lookup(core::startup::IStartupContext& context, TWindowId id) {
  return [&context, id] { return dynamic_cast<T*>(context.Window(id)); };
}

// The social page the core opens, as the centre's rows use it.
class TCentrePage final : public notifications::INotificationPage {
 public:
  // None while the page was not made.
  static page::TAccountSocialForm* Form() {
    auto* social = dynamic_cast<page::TSocialWindows*>(core::neighbours::Neighbours().Social.get());
    // SocialPageCreated is asked before AccountSocialForm, so this lookup does not reach for a
    // page that is not there yet.
    return social && social->SocialPageCreated() ? &social->AccountSocialForm() : nullptr;
  }
  QScrollArea* CircleList() override {
    // Found by object name, so renaming the widget in the form would make this return null.
    return form_->findChild<QScrollArea*>(QStringLiteral("ScrollBoxDetailSocialCircle"));
  }
  void CircleRowAdded() override {
    auto* expander = form_->findChild<QCheckBox*>(QStringLiteral("ExpanderCircleActivity"));
    // The timer is started when the expander is missing or unchecked; a checked expander leaves it
    // as it is.
    if (!expander || !expander->isChecked()) form_->Timers().AlertsNotifR0.SetEnabled(true);
  }
  void ActivityPreviewClose() override { form_->ActionActivityPreviewClose(); }
  QWidget* LayoutForm() override { return form_->LayoutForm(); }
  QFrame* PreviewPane() override { return form_->PanelActivityPreviewSupport(); }
  QScrollArea* PreviewScrollBox() override { return form_->ScrollBoxActivityPreview(); }
  QFrame* PanelImageActivityPreview() override { return form_->PanelImageActivityPreview(); }
  QLabel* ImageActivityPreview() override { return form_->ImageActivityPreview(); }
  void HidePreviewedActivity() override { form_->HidePreviewedActivity(); }
  QWidget* PageWindow() override { return form_; }
  void ReloadContactsAndRelations() override {
    if (QAction* contacts = form_->MessengerPanel().ActionLoadMessengerContacts())
      contacts->trigger();
    // Runs even when the messenger panel has no contacts action to trigger.
    form_->ActionLoadRelations();
  }
  // Set by CentrePage before it hands the object out; the methods use it without a test.
  page::TAccountSocialForm* form_ = nullptr;
};

// One static object serves all callers, and its form is looked up afresh on each call. Callers
// should ask again rather than keep the pointer, because a later call changes form_ for everyone,
// to null if the page is gone.
notifications::INotificationPage* CentrePage() {
  static TCentrePage page;
  page.form_ = TCentrePage::Form();
  return page.form_ ? &page : nullptr;
}

// Takes the context by value and overwrites four of its entries; whatever else the caller put in
// it goes through unchanged.
std::unique_ptr<QObject> MakeNotifications(core::startup::IStartupContext& context,
                                           TNotificationsContext centre) {
  centre.UserPageBadges =
      Lookup<core::home::IUserPageBadges>(context, TWindowId::UserConnectedPage);
  // The function is stored, not its result, since the social page may be made after the centre.
  centre.Page = &CentrePage;
  centre.Icon = Lookup<QWidget>(context, TWindowId::ZRIcon);
  centre.Pictures = core::home::ImageServicePictures();
  return std::make_unique<TZRNotifications>(std::move(centre));
}

std::unique_ptr<QObject> MakeIcon(core::startup::IStartupContext& context) {
  TZRIconContext icon;
  icon.UserPage = Lookup<core::home::IUserPageBadges>(context, TWindowId::UserConnectedPage);
  icon.Bar = Lookup<core::home::INotificationBar>(context, TWindowId::ZRNotifications);
  // The list is built anew on each call, so a window made later is included and one not yet made
  // is left out.
  icon.KeptWindows = [&context] {
    QList<QWidget*> kept;
    for (TWindowId id : {TWindowId::Welcome, TWindowId::ClientMain1})
      if (auto* window = qobject_cast<QWidget*>(context.Window(id))) kept << window;
    return kept;
  };
  return std::make_unique<TZRIcon>(std::move(icon));
}

// Forwards to the centre once the start-up made it.
class TCentreEntry final : public page::INotificationCentre {
 public:
  // The callable must not be empty, as it is called untested; it may return null, which each
  // method handles.
  explicit TCentreEntry(std::function<TZRNotifications*()> centre) : centre_(std::move(centre)) {}

  QWidget* PanelNotification() override {
    TZRNotifications* c = centre_();
    return c ? c->PanelNotification() : nullptr;
  }
  bool CalloutVisible() const override {
    TZRNotifications* c = centre_();
    // The centre is fetched once per call, so the test and the use see the same pointer. Without a
    // centre the answer is false.
    return c && c->CalloutVisible();
  }
  void HideCallout() override {
    if (TZRNotifications* c = centre_()) c->HideCallout();
  }
  bool FormKeyDown(int Key) override {
    TZRNotifications* c = centre_();
    return c && c->FormKeyDown(Key);
  }
  void ImageZRFlowClick() override { Run(&TZRNotifications::ImageZRFlowClick); }
  void MoreCircleAlerts() override { Run(&TZRNotifications::MoreCircleAlerts); }
  int SocialCountOldR0() const override {
    TZRNotifications* c = centre_();
    // Without a centre the count reads as 0.
    return c ? c->SocialCountOldR0() : 0;
  }
  void StopActivityPreview() override { Run(&TZRNotifications::StopActivityPreview); }
  void LoadSocialCounts() override { Run(&TZRNotifications::LoadSocialCounts); }
  void LoadInvitationCounts() override { Run(&TZRNotifications::LoadInvitationCounts); }
  void SalesCount() override { Run(&TZRNotifications::SalesCount); }
  void ChatCount() override { Run(&TZRNotifications::ChatCount); }
  void ClearForRelease() override { Run(&TZRNotifications::ClearForRelease); }
  void ReleaseNotificationRows() override { Run(&TZRNotifications::ReleaseNotificationRows); }
  void HideListRows() override { Run(&TZRNotifications::HideListRows); }
  void ActivityPreviewClosed(int PreviewedRow) override {
    if (TZRNotifications* c = centre_()) c->ActivityPreviewClosed(PreviewedRow);
  }

 private:
  // Takes the void methods without arguments, so their null test stands in one place. Calls that
  // return a value or pass an argument make the test themselves.
  void Run(void (TZRNotifications::*action)()) {
    if (TZRNotifications* c = centre_()) (c->*action)();
  }
  std::function<TZRNotifications*()> centre_;
};

}  // namespace

void RegisterNotificationWindows(core::startup::StartupWindows& windows,
                                 TNotificationsContext page) {
  windows.Register(TWindowId::ZRNotifications,
                   [page = std::move(page)](core::startup::IStartupContext& context) {
                     return MakeNotifications(context, page);
                   });
  windows.Register(TWindowId::ZRIcon, &MakeIcon);
}

// Both arguments may be empty: each use tests them first.
TNotificationRelations::TNotificationRelations(
    std::shared_ptr<core::neighbours::IRelationsWindows> next, std::function<TZRIcon*()> icon)
    : next_(std::move(next)), icon_(std::move(icon)) {}

TNotificationRelations::~TNotificationRelations() = default;

// Makes the alert window on first use and keeps it, so OpenOffScreen and AddConnectionAlert work
// on the same window whichever comes first.
TZRUserConnectionAlert& TNotificationRelations::ConnectionAlert() {
  if (!alert_) {
    TConnectionAlertContext context;
    context.Pictures = core::home::ImageServicePictures();
    alert_ = std::make_unique<TZRUserConnectionAlert>(std::move(context));
  }
  return *alert_;
}

void TNotificationRelations::OpenOffScreen() {
  ConnectionAlert().OpenOffScreen();
}

void TNotificationRelations::AddConnectionAlert(const core::TZRUserHeader& ZRUserHeader,
                                                bool UserStatus, int AlertType,
                                                const QPixmap* StatusImage) {
  ConnectionAlert().AddConnectionAlert(ZRUserHeader, UserStatus, AlertType, StatusImage);
}

void TNotificationRelations::ApplyZRWindowStates(QObject* SenderWindow, bool ZRAppWindowsState) {
  // The icon answers alone when it exists, and the next implementation is asked only otherwise.
  // icon_ itself is tested first, because calling an empty std::function throws.
  if (TZRIcon* icon = icon_ ? icon_() : nullptr)
    icon->ApplyZRWindowStates(SenderWindow, ZRAppWindowsState);
  else if (next_)
    next_->ApplyZRWindowStates(SenderWindow, ZRAppWindowsState);
}

void TNotificationRelations::AccountPhotosLoadForm(qint64 AccountID, qint64 UserID) {
  if (next_) next_->AccountPhotosLoadForm(AccountID, UserID);
}

bool TNotificationRelations::LoadAccountRelationsPage(qint64 AccountID, qint64 UserID,
                                                      qint64 AccountProfileImageID,
                                                      qint64 UserProfileImageID) {
  // Without a next implementation the result is false, as if the page had not been loaded.
  return next_ && next_->LoadAccountRelationsPage(AccountID, UserID, AccountProfileImageID,
                                                  UserProfileImageID);
}

bool TNotificationRelations::LoadMembers(qint64 AccountID, qint64 UserID, qint16 OpenType,
                                         const QString& UsersListDirect) {
  return next_ && next_->LoadMembers(AccountID, UserID, OpenType, UsersListDirect);
}

std::shared_ptr<page::INotificationCentre> NotificationCentreEntry(
    std::function<TZRNotifications*()> centre) {
  // The entry can be handed out before the centre is made; its calls take effect once the callable
  // returns one.
  return std::make_shared<TCentreEntry>(std::move(centre));
}

}  // namespace zr::social::relations
