// The subsystem's entry for the core: "My Access Codes" opens the real list,
// everything not built yet reaches the stand-ins.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "apps/codes/CodeRequests.h"
#include "apps/codes/windows/UssdListCodes.h"
#include "apps/windows/AppsWindows.h"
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
  windows.ShowPhoneUSSD("*801#");
  windows.ShowSMSSettings();
  EXPECT_FALSE(windows.UssdFolderFormOpen(0));
  EXPECT_EQ(standIns->Calls.size(), 5);

  QString shown;
  QTimer::singleShot(0, [&] {
    auto* list = qobject_cast<TUssdListCodes*>(QApplication::activeModalWidget());
    if (list) {
      WaitUntil([&] { return !RequestsOf(kCodesListCommand).empty() && !list->Busy(); });
      shown = list->windowTitle();
    }
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
  });
  windows.ShowUssdListCodes();
  EXPECT_EQ(shown, "My Access Codes");
  EXPECT_EQ(standIns->Calls.size(), 5);
}

}  // namespace
}  // namespace zr::apps
