// The subsystem's entry for the core: "My Access Codes" opens the real list,
// the terminal is made on first use and takes the post-login user, everything
// not built yet reaches the stand-ins.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "apps/codes/CodeRequests.h"
#include "apps/codes/windows/UssdListCodes.h"
#include "apps/terminal/windows/PhoneUSSD.h"
#include "apps/windows/AppsWindows.h"
#include "core/neighbours/Neighbours.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/core/neighbours/RecordingNeighbours.h"

namespace zr::apps {
namespace {

using test::WaitUntil;
using AppsWindowsTest = test::AppsSimTest;

TEST_F(AppsWindowsTest, TheCodesListOpensAndTheRestIsForwarded) {
  auto standIns = std::make_shared<core::neighbours::TRecordingNeighbours>();
  TAppsWindows windows(standIns);
  windows.ShowUssdFolders(3);
  EXPECT_FALSE(windows.UssdListOpen(1, 42));
  windows.ShowSMSSettings();
  EXPECT_FALSE(windows.UssdFolderFormOpen(0));
  // One recorded call for each of the four requests above, so none was dropped or forwarded twice.
  EXPECT_EQ(standIns->Calls.size(), 4);

  QString shown;
  // Has to be queued before ShowUssdListCodes, which blocks while its modal window is open.
  QTimer::singleShot(0, [&] {
    auto* list = qobject_cast<TUssdListCodes*>(QApplication::activeModalWidget());
    if (list) {
      // Waits for a recorded request as well as for the idle state, since a list that has not
      // begun loading may look idle too.
      WaitUntil([&] { return !RequestsOf(kCodesListCommand).empty() && !list->Busy(); });
      shown = list->windowTitle();
    }
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  windows.ShowUssdListCodes();
  EXPECT_EQ(shown, "My Access Codes");
  EXPECT_EQ(standIns->Calls.size(), 4);
}

TEST_F(AppsWindowsTest, TheTerminalIsMadeOnFirstUseAndTakesTheSignedInUser) {
  auto standIns = std::make_shared<core::neighbours::TRecordingNeighbours>();
  auto entries = std::make_shared<TAppsWindows>(standIns);
  core::neighbours::TNeighbourWindows neighbours;
  neighbours.Apps = entries;
  core::neighbours::TScopedNeighbours scoped(neighbours);
  core::neighbours::IUssdTerminalSession* session = core::neighbours::UssdTerminalSession();
  ASSERT_EQ(session, entries.get());
  session->SetActiveSessionUserID(2001);
  // The user set above reached the session without a window being made; only MakePhoneUSSD creates
  // it, and a second call returns the same one.
  EXPECT_EQ(entries->PhoneUSSD(), nullptr);
  terminal::TPhoneUSSD& terminal = entries->MakePhoneUSSD();
  EXPECT_EQ(&entries->MakePhoneUSSD(), &terminal);
  session->SetActiveSessionUserID(2001);
  EXPECT_EQ(terminal.ActiveSessionParameters.UserID, 2001);
  EXPECT_EQ(terminal.EditStartCode()->text(), "*141#");

  QString startCode;
  // Reads the code while the terminal is modal, then rejects it so that ShowPhoneUSSD can return.
  // "*801#" must have replaced the "*141#" seen before.
  QTimer::singleShot(0, [&] {
    if (QApplication::activeModalWidget() == &terminal)
      startCode = terminal.EditStartCode()->text();
    terminal.reject();
  });
  entries->ShowPhoneUSSD("*801#");
  EXPECT_EQ(startCode, "*801#");
  EXPECT_TRUE(standIns->Calls.empty());
}

}  // namespace
}  // namespace zr::apps
