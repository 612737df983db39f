// The applications' window entries: the terminal made on first use and the
// post-login session update reaching it through the core's neighbours.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "apps/terminal/windows/PhoneUSSD.h"
#include "apps/windows/AppsWindows.h"
#include "core/neighbours/Neighbours.h"

namespace zr::apps {
namespace {

TEST(AppsWindows, TheTerminalIsMadeOnFirstUseAndTakesTheSignedInUser) {
  auto entries = std::make_shared<TAppsWindows>(nullptr);
  core::neighbours::TNeighbourWindows windows;
  windows.Apps = entries;
  core::neighbours::TScopedNeighbours scoped(windows);
  core::neighbours::IUssdTerminalSession* session = core::neighbours::UssdTerminalSession();
  ASSERT_EQ(session, entries.get());
  session->SetActiveSessionUserID(2001);
  EXPECT_EQ(entries->PhoneUSSD(), nullptr);
  terminal::TPhoneUSSD& terminal = entries->MakePhoneUSSD();
  EXPECT_EQ(&entries->MakePhoneUSSD(), &terminal);
  session->SetActiveSessionUserID(2001);
  EXPECT_EQ(terminal.ActiveSessionParameters.UserID, 2001);
  EXPECT_EQ(terminal.EditStartCode()->text(), "*141#");
  EXPECT_FALSE(entries->UssdListOpen(1, 901));
}

}  // namespace
}  // namespace zr::apps
