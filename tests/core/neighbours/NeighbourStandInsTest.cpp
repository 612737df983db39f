// The stand-ins of the neighbouring windows: each shows a window named and
// titled after its class, modal or modeless as its opener expects, made once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QTimer>

#include "core/neighbours/windows/NeighbourStandIns.h"

namespace zr::core::neighbours {
namespace {

QDialog* TopLevel(const QString& name) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == name) return qobject_cast<QDialog*>(window);
  return nullptr;
}

TEST(NeighbourStandIns, ModelessWindowsShowTheirClassNameOnce) {
  TNeighbourStandIns standIns;
  standIns.ShowProductsSales();
  QDialog* sales = TopLevel("TProductsSales");
  ASSERT_TRUE(sales);
  EXPECT_TRUE(sales->isVisible());
  EXPECT_FALSE(sales->isModal());
  EXPECT_EQ(sales->windowTitle(), "TProductsSales");
  EXPECT_EQ(sales->findChild<QLabel*>()->text(), "TProductsSales");
  standIns.ShowProductsSales();
  // The same pointer shows that the second call reused the first window.
  EXPECT_EQ(TopLevel("TProductsSales"), sales);
}

TEST(NeighbourStandIns, ModalWindowsBlockAndAnswerAsClosed) {
  TNeighbourStandIns standIns;
  bool wasModal = false;
  // Queued before the call below, which blocks in its own event loop; the timer fires inside that
  // loop and closes the dialog. Without it the test would never get past the call.
  QTimer::singleShot(0, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    wasModal = modal && modal->objectName() == "TUssdFolderForm";
    if (modal) modal->close();
  });
  EXPECT_FALSE(standIns.UssdFolderFormOpen(901));
  EXPECT_TRUE(wasModal);
  // Closing only hides the dialog, so its label can still be read here.
  EXPECT_EQ(TopLevel("TUssdFolderForm")->findChild<QLabel*>()->text(),
            "TUssdFolderForm\nAppID 901");
}

TEST(NeighbourStandIns, EverySubsystemIsServedAndLogsTogglesTheRealWindow) {
  QWidget commands;
  const TNeighbourWindows windows = NeighbourStandIns([&] { return &commands; });
  EXPECT_TRUE(windows.Apps && windows.Wallet && windows.Market && windows.Social &&
              windows.Relations && windows.Messenger && windows.Crm && windows.Runtime);
  windows.Runtime->ShowCommandsManager();
  EXPECT_TRUE(commands.isVisible());
  windows.Runtime->ToggleCommandsManager();
  EXPECT_FALSE(commands.isVisible()) << "Logs pressed again hides it";
  windows.Runtime->ToggleCommandsManager();
  EXPECT_TRUE(commands.isVisible());
  TScopedNeighbours scoped(windows);
  EXPECT_EQ(Neighbours().Apps, windows.Apps);
}

}  // namespace
}  // namespace zr::core::neighbours
