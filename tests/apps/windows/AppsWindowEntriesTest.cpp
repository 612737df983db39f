// The subsystem's entry for the core: the access codes, the applications
// list and details, the access points list and the alerts open the real
// windows, the terminal is made on first use and takes the post-login user,
// everything not built yet reaches the stand-ins.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <functional>

#include "apps/alerts/windows/SMSSettings.h"
#include "apps/codes/CodeRequests.h"
#include "apps/codes/windows/UssdListCodes.h"
#include "apps/folders/AppFolderRequests.h"
#include "apps/folders/windows/UssdFolderForm.h"
#include "apps/folders/windows/UssdFolders.h"
#include "apps/list/windows/UssdList.h"
#include "apps/terminal/windows/PhoneUSSD.h"
#include "apps/windows/AppsWindowEntries.h"
#include "core/neighbours/Neighbours.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/core/neighbours/RecordingNeighbours.h"

namespace zr::apps {
namespace {

using test::WaitUntil;
using AppsWindowsTest = test::AppsSimTest;

// Runs `open`, closing whatever modal window it shows once `ready` holds for
// it; the window's title, or empty when none was shown.
template <class Window>
QString ShownTitle(const std::function<void()>& open, const std::function<bool(Window&)>& ready) {
  QString shown;
  // Queued before open() because a modal window blocks there: the timer fires inside that window's
  // own event loop, the one place where the test can look at it.
  QTimer::singleShot(0, [&] {
    if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
      WaitUntil([&] { return ready(*window); });
      shown = window->windowTitle();
    }
    // Kept outside the type check so that a modal window of another type is closed too; otherwise
    // open() would not return and the test would hang.
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  open();
  return shown;
}

TEST_F(AppsWindowsTest, TheBuiltWindowsOpenAndTheRestIsForwarded) {
  // The recorder notes what is forwarded, so an empty Calls shows that TAppsWindows handled the
  // request itself.
  auto standIns = std::make_shared<core::neighbours::TRecordingNeighbours>();
  TAppsWindows windows(standIns);
  // Starts as true so that the false expected below can only come from UssdListOpen; `saved` works
  // the same way.
  bool listResult = true;
  EXPECT_EQ(ShownTitle<TUssdList>([&] { listResult = windows.UssdListOpen(4, 0); },
                                  [](TUssdList& list) { return !list.Loading(); }),
            "Cash Collect Service");
  EXPECT_FALSE(listResult);
  EXPECT_EQ(windows.UssdList().DisplayType, 4);
  EXPECT_EQ(ShownTitle<alerts::TSMSSettings>([&] { windows.ShowSMSSettings(); },
                                             [](alerts::TSMSSettings& w) { return !w.Busy(); }),
            "Alerts  Events");
  EXPECT_TRUE(standIns->Calls.isEmpty());

  EXPECT_EQ(ShownTitle<TUssdListCodes>([&] { windows.ShowUssdListCodes(); },
                                       [&](TUssdListCodes& list) {
                                         // Busy() alone could be false before the load has even
                                         // begun, so a recorded request is required as well.
                                         return !RequestsOf(kCodesListCommand).empty() &&
                                                !list.Busy();
                                       }),
            "My Access Codes");
  EXPECT_EQ(ShownTitle<TUssdFolders>([&] { windows.ShowUssdFolders(3); },
                                     [&](TUssdFolders& list) {
                                       return !RequestsOf(kFoldersListCommand).empty() &&
                                              !list.Loading();
                                     }),
            "My Applications");
  EXPECT_EQ(windows.UssdFolders().DisplayType, 3);
  bool saved = true;
  EXPECT_EQ(ShownTitle<TUssdFolderForm>([&] { saved = windows.UssdFolderFormOpen(0); },
                                        [](TUssdFolderForm& form) { return !form.Busy(); }),
            "Application Details");
  EXPECT_FALSE(saved);
  // Repeated calls must give the same form, as callers may hold on to the reference.
  EXPECT_EQ(&windows.UssdFolderForm(), &windows.UssdFolderForm());
  EXPECT_TRUE(standIns->Calls.isEmpty());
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
  // Setting the user must not create the terminal as a side effect: the pointer stays null until
  // MakePhoneUSSD.
  EXPECT_EQ(entries->PhoneUSSD(), nullptr);
  terminal::TPhoneUSSD& terminal = entries->MakePhoneUSSD();
  EXPECT_EQ(&entries->MakePhoneUSSD(), &terminal);
  // Sent again now that a terminal exists; this call has a window to pass the user to, and the
  // next line reads it there.
  session->SetActiveSessionUserID(2001);
  EXPECT_EQ(terminal.ActiveSessionParameters.UserID, 2001);
  EXPECT_EQ(terminal.EditStartCode()->text(), "*141#");

  QString startCode;
  // ShowPhoneUSSD blocks until the terminal closes, so the start code is read from inside its
  // event loop. The pointer comparison makes sure that the window shown is the one made earlier
  // and not a second one.
  QTimer::singleShot(0, [&] {
    if (QApplication::activeModalWidget() == &terminal)
      startCode = terminal.EditStartCode()->text();
    // Runs whether or not the comparison held, so a failed check leaves startCode empty and does
    // not block the test.
    terminal.reject();
  });
  entries->ShowPhoneUSSD("*801#");
  EXPECT_EQ(startCode, "*801#");
  EXPECT_TRUE(standIns->Calls.empty());
}

}  // namespace
}  // namespace zr::apps
