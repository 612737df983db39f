// Test support for the notification family: the demo viewer signed in
// against the simulator's demo data, the centre with an injected clock whose
// count ticks the test makes, hosted by the home window.
#pragma once

#include <QToolButton>

#include "platform/settings/Settings.h"
#include "social/relations/notifications/windows/ZRNotifications.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "ui_ZRNotifications.h"

namespace zr::social::relations {

class NotificationsTest : public core::home::HomeWindowsTest {
 protected:
  void SetUp() override {
    HomeWindowsTest::SetUp();
    SetLoads("0");
    SignInDemo();
  }
  void TearDown() override {
    Settle();
    centre.reset();
    SetLoads("0");
    HomeWindowsTest::TearDown();
  }

  static void SetLoads(const char* value) {
    settings::Settings::instance().SetDeployment(QString::fromLatin1(kNotificationLoadsKey),
                                                 QString::fromLatin1(value));
  }

  // The centre, and the home window hosting its bar, shown.
  void MakeCentre(const std::function<void(TNotificationsContext&)>& more = {}) {
    TNotificationsContext context;
    context.UserPageBadges = [this] { return page.get(); };
    context.Clock = [this] { return now; };
    if (more) more(context);
    centre = std::make_unique<TZRNotifications>(context);
    centre->TimerCounts().stop();
    notificationBar = centre.get();
    CreateWindows();
    home->HostNotificationBar();
    home->ShowHome();
  }

  // One tick of the page's 250 ms timer, its requests answered.
  void Tick() {
    now += 250;
    centre->LoadSocialCounts();
    centre->LoadInvitationCounts();
    centre->SalesCount();
    centre->ChatCount();
    Settle();
  }
  void Ticks(int count) {
    for (int i = 0; i < count; ++i) Tick();
  }

  int RequestCount() {
    int count = 0;
    for (const char* command : {"GET_SOCIAL_NOTIFICATIONS", "GET_RELATIONS_CONTACTS_LIST",
                                "GET_ACCOUNT_SALES_ALERTS_COUNT", "GET_MESSENGER_MSG_RECEIVED",
                                "GET_MESSENGER_ABSENCE_CHATS_ALERTS_LIST"})
      count += int(RequestsOf(QString::fromLatin1(command)).size());
    return count;
  }

  core::home::TCountView Count(core::home::TNotificationCount count) const {
    return centre->CountText(count);
  }

  qint64 now = 0;
  std::unique_ptr<TZRNotifications> centre;
};

}  // namespace zr::social::relations
