// The applications' windows as a user meets them: from the signed-in home
// window, by its tiles, the list's rows and buttons, each showing its demo
// rows, and "Create Applet" after a viewed application showing an empty form.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "apps/common/windows/PagedGrid.h"
#include "apps/folders/windows/UssdFolderForm.h"
#include "apps/inquiry/windows/UssdForm.h"
#include "apps/list/windows/UssdList.h"
#include "apps/terminal/windows/PhoneUSSD.h"
#include "core/home/windows/DataRepeaterApplet.h"
#include "tests/support/apps/HomeWalkFixture.h"

namespace zr::apps {
namespace {

using test::WaitUntil;

class AppsWalkTest : public test::HomeWalkTest {
 protected:
  static QString Text(const QWidget& window, const char* edit) {
    return Child<QLineEdit>(&window, edit)->text();
  }
};

TEST_F(AppsWalkTest, TilesOpenDetailsListEditorAndTerminal) {
  OpenHome();
  ASSERT_GE(home->Applets().size(), 2u);
  core::home::TDataRepeaterApplet* shop = home->Applets()[0];
  core::home::TDataRepeaterApplet* survey = home->Applets()[1];

  QStringList reached;
  WhenShown<TUssdFolderForm>([&](TUssdFolderForm& form) {
    EXPECT_TRUE(WaitUntil([&] { return Text(form, "EditName") == "Shop payments"; }));
    EXPECT_TRUE(
        WaitUntil([&] { return Child<QTableWidget>(&form, "GridActivations")->rowCount() == 2; }));
    reached << "details";
  });
  shop->AppletEdit();

  // "Create Applet" right after: the reused form starts empty.
  WhenShown<TUssdFolderForm>([&](TUssdFolderForm& form) {
    EXPECT_TRUE(WaitUntil([&] { return !form.Busy(); }));
    for (const char* edit : {"EditName", "EditTerminalLink", "EditAppID", "EditExpiry"})
      EXPECT_EQ(Text(form, edit), "") << edit;
    reached << "create";
  });
  home->CreateAppletClick();

  WhenShown<TUssdList>([&](TUssdList& list) {
    EXPECT_TRUE(WaitUntil([&] { return list.Grid().Model().rowCount() == 3 && !list.Loading(); }));
    WhenShown<inquiry::TUssdForm>([&](inquiry::TUssdForm& editor) {
      EXPECT_TRUE(WaitUntil([&] { return Text(editor, "EditName") == "Customer care"; }));
      EXPECT_TRUE(WaitUntil([&] { return !editor.Busy(); }));
      reached << "inquiry";
    });
    list.Grid().SelectRow(0);
    Child<QPushButton>(&list, "BEdit")->click();
    reached << "list";
  });
  survey->AppletOpen();

  WhenShown<terminal::TPhoneUSSD>([&](terminal::TPhoneUSSD& phone) {
    EXPECT_EQ(Text(phone, "EditStartCode"), "*802#");
    reached << "terminal";
  });
  survey->AppletSimulate();

  EXPECT_EQ(reached, (QStringList{"details", "create", "inquiry", "list", "terminal"}));
}

}  // namespace
}  // namespace zr::apps
