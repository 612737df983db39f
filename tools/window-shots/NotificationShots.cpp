// The notification bar with its callout open on the notifications flow, the
// connection toasts and the floating icon with its badge, the counts loaded
// through the real requests.
#include <QVBoxLayout>

#include "core/home/windows/HomePictures.h"
#include "platform/settings/Settings.h"
#include "social/relations/notifications/windows/ZRNotifications.h"
#include "social/relations/windows/ZRIcon.h"
#include "social/relations/windows/ZRUserConnectionAlert.h"
#include "tools/window-shots/WindowTable.h"
#include "ui_ZRIcon.h"
#include "ui_ZRNotifications.h"

namespace zr::shots {
namespace {

using social::relations::TZRNotifications;

// A window hosting the bar, the centre its child; loads switched on so the
// demo counts show.
std::unique_ptr<QWidget> BarHost(TZRNotifications*& centre) {
  // This goes to the shared settings instance, so it outlives the host, and nothing here switches
  // it back. It is written before the centre is built, so the key already reads "1" for whatever
  // the centre does from its constructor on.
  settings::Settings::instance().SetDeployment(
      QString::fromLatin1(social::relations::kNotificationLoadsKey), QStringLiteral("1"));
  auto host = std::make_unique<QWidget>();
  host->resize(480, 560);
  auto* layout = new QVBoxLayout(host.get());
  social::relations::TNotificationsContext context;
  context.Pictures = core::home::ImageServicePictures();
  // The host is the centre's Qt parent and deletes it. The pointer handed back through `centre` is
  // therefore good only while the returned host lives, and callers must keep the two together.
  centre = new TZRNotifications(context, host.get());
  // Only the centre's panel goes into the layout. The stretch added after it takes the spare
  // height, so the bar keeps to the top left corner.
  layout->addWidget(centre->PanelNotification(), 0, Qt::AlignTop | Qt::AlignLeft);
  layout->addStretch();
  host->show();
  return host;
}

TShotWindow Notifications() {
  return {QStringLiteral("notifications"), [](std::function<void()> loaded) {
            TZRNotifications* centre = nullptr;
            auto host = BarHost(centre);
            centre->ImageZRFlowClick();
            // The host moves on with the poll while the check keeps a plain pointer to the centre,
            // which stays valid because the host it is handed owns that centre.
            return Polled<QWidget>(
                std::move(host),
                [centre](QWidget&) {
                  // Both count badges must be unhidden, the list idle and at least one row
                  // present. The row test stops a list that is idle but still empty from passing
                  // as loaded. isHidden() reads each badge's own flag, whatever the state of its
                  // parents.
                  return !centre->Form().RoundRectSocialNotif->isHidden() &&
                         !centre->Form().RoundRectChatCount->isHidden() && !centre->ListLoading() &&
                         !centre->NotifRows.empty();
                },
                std::move(loaded));
          }};
}

TShotWindow NotificationInvitations() {
  return {QStringLiteral("notifications-invitations"), [](std::function<void()> loaded) {
            TZRNotifications* centre = nullptr;
            auto host = BarHost(centre);
            centre->ImageInvitationNoifClick();
            return Polled<QWidget>(
                std::move(host),
                [centre](QWidget&) {
                  // Same wait as the notifications flow, but on the invitation badge and on
                  // ContactRows, the rows this flow is checked by.
                  return !centre->Form().RoundRectInvitationNotif->isHidden() &&
                         !centre->ListLoading() && !centre->ContactRows.empty();
                },
                std::move(loaded));
          }};
}

TShotWindow ConnectionToasts() {
  return {QStringLiteral("connection-toasts"), [](std::function<void()> loaded) {
            auto alerts = std::make_unique<social::relations::TZRUserConnectionAlert>(
                social::relations::TConnectionAlertContext{});
            core::TZRUserHeader ann;
            ann.UserID = 2101;
            ann.AccountHolderName = QStringLiteral("Ama Owusu");
            ann.ConnectionMediaID = 1;
            alerts->AddConnectionAlert(ann, true, 0);
            // A copy, so any field not set again below keeps the value given for the first toast.
            core::TZRUserHeader kofi = ann;
            kofi.UserID = 2102;
            kofi.AccountHolderName = QStringLiteral("Kofi Mensah Trading");
            kofi.ConnectionMediaID = 3;
            alerts->AddConnectionAlert(kofi, false, 0);
            // The same header is used again with a text in Value, so user 2102 is passed twice:
            // first without text and 0 as last argument, then with text and 1.
            kofi.Value = QStringLiteral("Is the palm oil still available?");
            alerts->AddConnectionAlert(kofi, true, 1);
            return Polled<social::relations::TZRUserConnectionAlert>(
                std::move(alerts), [](auto& w) { return w.height() > 0; }, std::move(loaded));
          }};
}

TShotWindow FloatingIcon() {
  return {QStringLiteral("floating-icon"), [](std::function<void()> loaded) {
            TZRNotifications* centre = nullptr;
            auto host = BarHost(centre);
            social::relations::TZRIconContext context;
            // The callback holds the bare centre pointer. It stays good because the centre's host
            // becomes a child of the icon below.
            context.Bar = [centre] { return centre; };
            auto icon = std::make_unique<social::relations::TZRIcon>(context);
            // The icon owns the bar's host, which it hides with the program.
            host.release()->setParent(icon.get(), Qt::Window);
            // Runs after the host is reparented, since QWidget::setParent hides the widget it
            // moves.
            icon->ApplyZRWindowStates(nullptr, false);
            return Polled<social::relations::TZRIcon>(
                std::move(icon),
                [](social::relations::TZRIcon& w) {
                  // This Form() is the icon's own, so the wait is for the badge on the icon and
                  // not the one on the bar.
                  return !w.Form().RoundRectSocialNotif->isHidden();
                },
                std::move(loaded));
          }};
}

}  // namespace

std::vector<TShotWindow> NotificationWindows() {
  return {Notifications(), NotificationInvitations(), ConnectionToasts(), FloatingIcon()};
}

}  // namespace zr::shots
