// The business certifications list against the simulator: the filters as
// sent on every locale, and the delete behind the rights and the question.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "apps/common/windows/PagedGrid.h"
#include "core/login/Login.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/core/PinnedRegional.h"
#include "tools/platform-sim/model/DemoModel.h"
#include "ui_BusinessCertificationsList.h"
#include "wallet/bills/ExchangeRequests.h"
#include "wallet/bills/windows/BusinessCertificationsList.h"
#include "wallet/bills/windows/ListDialogs.h"

namespace zr::wallet {
namespace {

using zr::test::WaitUntil;

// Runs the certifications list against the simulator and checks its filters, its delete and the
// way to the new-user dialog. A load fills the grid, a selected row supplies the certification to
// act on, and the rights in the shared login decide whether the action may go on. Dialog answers
// are queued before the action that asks for them. The number of list requests recorded by the
// simulator shows whether an action caused a reload.
class CertificationsWindowTest : public zr::test::AppsSimTest {
 protected:
  // Sets the account's and the user's right together; the new-user test below sets its own pair
  // separately.
  void Grant(int right) {
    core::Login().Privileges.Edit([right](core::TSessionPrivileges& p) {
      p.Account.CanCertifyAccount = p.User.CanCertifyAccount = right;
    });
  }
  // Expects the exact number of loads, so an unwanted extra one makes the wait fail. A recorded
  // request does not mean its rows have arrived, hence the checks on the busy state and the grid.
  bool Loaded(TBusinessCertificationsList& w, size_t loads) {
    return WaitUntil([&] {
      return RequestsOf(kCertificationListCommand).size() == loads && !w.Busy() &&
             w.Grid().Model().rowCount() > 0;
    });
  }
};

TEST_F(CertificationsWindowTest, TheFiltersTravelInThePlatformsDateFormOnEveryLocale) {
  for (const QLocale& locale : zr::test::RoundTripLocales()) {
    zr::test::TPinnedRegional pinned(locale);
    TBusinessCertificationsList window;
    window.SetToday(sim::SeedDay());
    // Requests from earlier passes stay recorded, so the expected count is relative to this one.
    const size_t before = RequestsOf(kCertificationListCommand).size();
    window.ActionLoad(-1);
    ASSERT_TRUE(Loaded(window, before + 1));
    EXPECT_EQ(RequestsOf(kCertificationListCommand).back().slotList,
              (QStringList{"1001", "0", "15/12/2026", "15/12/2026", "", "0", "", "", "", "", "-1"}))
        << locale.name().toStdString();
  }
  TBusinessCertificationsList window;
  // The chosen positions travel as numbers: the type's 2 in slot 1 and the issuer's 1 in slot 5.
  window.Form().RadioGroupType->setCurrentIndex(2);
  window.Form().RadioGroupIssuer->setCurrentIndex(1);
  window.ActionLoad(-1);
  // Only the request matters here, so the test waits for the pool's work and not for rows in the
  // grid.
  QThreadPool::globalInstance()->waitForDone();
  const QStringList sent = RequestsOf(kCertificationListCommand).back().slotList;
  EXPECT_EQ(sent[1], "2");
  EXPECT_EQ(sent[5], "1");
}

TEST_F(CertificationsWindowTest, DeleteNeedsTheRightsAndTheYesThenReloads) {
  TBusinessCertificationsList window;
  window.SetToday(sim::SeedDay());
  window.ActionLoad(-1);
  ASSERT_TRUE(Loaded(window, 1));
  window.Grid().SelectRow(0);
  Grant(0);
  window.ActionDelete();
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage").back().Texts.value(0),
            "You have no privileges for this operation...");
  // The rights are checked before the question, so a user without them is not asked to confirm.
  EXPECT_TRUE(Dialogs().CallsOf("SelectAction").empty());

  Grant(1);
  // The first answer is no. The single delete counted further down proves that this attempt sent
  // nothing.
  Dialogs().QueueSelectAction(false);
  window.ActionDelete();
  EXPECT_EQ(Dialogs().CallsOf("SelectAction").at(0).Texts.at(0),
            "Do you confirm the delete of [Mama Ngo Foods] certification?");
  Dialogs().QueueSelectAction(true);
  window.ActionDelete();
  // A successful delete loads the list again, which makes this the second load.
  ASSERT_TRUE(Loaded(window, 2));
  const auto deletes = RequestsOf(kDeleteCertificationCommand);
  ASSERT_EQ(deletes.size(), 1u);
  // Slot 0 carries the identifier of the selected row, which is not one of the visible texts used
  // in the question.
  EXPECT_EQ(deletes[0].slotList, (QStringList{"5000000001", "", "", "", ""}));
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage").back().Texts,
            (QStringList{"Certification deleted", "Server response"}));

  // Now the server refuses. A row is chosen again because the reload has filled the grid anew.
  Sim().SetReply(kDeleteCertificationCommand, {"NO", "Not yours"});
  window.Grid().SelectRow(0);
  Dialogs().QueueSelectAction(true);
  window.ActionDelete();
  ASSERT_TRUE(WaitUntil([&] { return !window.Busy(); }));
  // Also waits for the pool, so that a reload started by mistake would be counted before the check
  // for two.
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_EQ(RequestsOf(kCertificationListCommand).size(), 2u);
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage").back().Texts,
            (QStringList{"Not yours", "Server response"}));
}

// The button stays hidden as the form has it; its handler still asks a row
// and the user-certification rights before the dialog opens.
TEST_F(CertificationsWindowTest, NewUserNeedsARowAndTheUserRights) {
  TBusinessCertificationsList window;
  EXPECT_TRUE(window.Form().BNewUser->isHidden());
  window.SetToday(sim::SeedDay());
  window.ActionLoad(-1);
  ASSERT_TRUE(Loaded(window, 1));
  // The account has the right and the user has not; one of the two is not enough.
  core::Login().Privileges.Edit([](core::TSessionPrivileges& p) {
    p.Account.CanCertifyUser = 1;
    p.User.CanCertifyUser = 0;
  });
  window.NewUser();  // no row chosen
  // Without a row the handler returns silently, before it looks at the rights.
  EXPECT_TRUE(Dialogs().CallsOf("ShowMessage").empty());
  window.Grid().SelectRow(1);
  window.NewUser();
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage").back().Texts.value(0),
            "You have no privileges for this operation...");

  // Only the user's right changes; the account's was granted above and is kept.
  core::Login().Privileges.Edit([](core::TSessionPrivileges& p) { p.User.CanCertifyUser = 1; });
  bool opened = false;
  // Queued beforehand because NewUser does not return while its dialog is open; the timer fires
  // inside the dialog's event loop. Rejecting whatever is modal keeps the test from hanging even
  // if the wrong dialog appeared.
  QTimer::singleShot(0, [&] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    opened = dynamic_cast<TNewUserCertification*>(modal) != nullptr;
    if (modal) modal->reject();
  });
  const size_t loads = RequestsOf(kCertificationListCommand).size();
  window.NewUser();
  EXPECT_TRUE(opened);
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_EQ(RequestsOf(kCertificationListCommand).size(), loads);  // not certified: no reload
}

}  // namespace
}  // namespace zr::wallet
