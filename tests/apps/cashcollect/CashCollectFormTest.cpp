// The cash collect and market editor offscreen against the simulator: the
// 12-slot load, the save's slots, activation of an unsaved line, and a
// stored line that did not load.
#include <gtest/gtest.h>

#include "apps/activation/windows/ServiceActivation.h"
#include "apps/cashcollect/windows/CashCollectForm.h"
#include "apps/record/AccessPointRequests.h"
#include "tests/apps/AppsSimFixture.h"
#include "ui_CashCollectForm.h"

namespace zr::apps {
namespace {

using test::WaitUntil;

class CashCollectFormTest : public test::AppsSimTest {
 protected:
  void OpenOn(qint64 id, int type) {
    form.Prepare(id, type);
    form.show();
    ASSERT_TRUE(WaitUntil([&] { return !RequestsOf(kLoadCommand).empty() && !form.Busy(); }));
  }
  Ui::TCashCollectForm& ui() { return form.Form(); }

  QStringList activated;
  // Activation calls land in this lambda, which records them and returns an empty result. It
  // stands after the list it fills and before the form, so it is destroyed after the form and
  // before the list.
  TScopedServiceActivation activation{[this](qint64 account, qint64 id, int type) {
    activated << QStringLiteral("%1 %2 %3").arg(account).arg(id).arg(type);
    return core::records::TAllResultType{};
  }};
  TCashCollectForm form;
};

TEST_F(CashCollectFormTest, ANewMarketLineLoadsItsOperatorsAndSaves) {
  // Id 0 is a line not stored yet. Type 5 is the market service, type 4 the cash collect one.
  OpenOn(0, 5);
  EXPECT_EQ(ui().TextTitle->text(), "Market Service");
  QStringList load(12, QString());
  load[0] = "0";
  load[1] = "1001";
  EXPECT_EQ(RequestsOf(kLoadCommand)[0].slotList, load);
  EXPECT_EQ(ui().PopupBoxOperator->currentText(), "Cash desk");
  // The line has no id that could be activated yet, so the form asks for a save and the activation
  // is not called.
  form.Activate();
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[0].Texts,
            (QStringList{"Save settings first.", "Alert"}));
  EXPECT_TRUE(activated.isEmpty());
  form.ActionSave();
  // The form hides itself after a successful save, so the request and Validated can be read from
  // here on.
  ASSERT_TRUE(WaitUntil([&] { return !form.isVisible(); }));
  const auto saved = RequestsOf(kSaveCommand);
  ASSERT_EQ(saved.size(), 1u);
  QStringList expected(132, QString());
  expected[0] = "0";
  expected[1] = "1001";
  expected[2] = "Cash desk";
  expected[3] = "Market service";
  for (const int slot : {5, 6, 7, 12, 14, 16, 17}) expected[slot] = "0";
  expected[15] = "5";
  // The operator goes out twice, by name in slot 2 and by id here: Cash desk is 72.
  expected[22] = "72";
  EXPECT_EQ(saved[0].slotList, expected);
  EXPECT_TRUE(form.Validated());
}

TEST_F(CashCollectFormTest, AStoredLineActivatesWithItsTypeAndAForeignOperatorAsksForOne) {
  OpenOn(5501, 5);
  EXPECT_TRUE(ui().CheckBoxDisabled->isChecked());
  form.Activate();
  // The activation gets the account, the line's id and the type the form was prepared with, all
  // within the call to Activate.
  EXPECT_EQ(activated, QStringList{"1001 5501 5"});
  // Index -1 is also what a load gives when its operator is not in the list, so the save has to
  // ask for one.
  ui().PopupBoxOperator->setCurrentIndex(-1);
  form.ActionSave();
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[0].Texts,
            (QStringList{"Select Operator...", "Alert"}));
}

TEST_F(CashCollectFormTest, AStoredLineThatDidNotLoadIsNeverOverwritten) {
  Sim().SetReply(kLoadCommand, {"NO"});
  OpenOn(5401, 4);
  EXPECT_EQ(ui().TextTitle->text(), "Cash Collect Service");
  EXPECT_FALSE(ui().BSave->isEnabled());
  // The button is disabled, so the save is called directly to show that it refuses by itself.
  // Draining the pool gives an unwanted request time to appear.
  form.ActionSave();
  QThreadPool::globalInstance()->waitForDone();
  EXPECT_TRUE(RequestsOf(kSaveCommand).empty());
}

}  // namespace
}  // namespace zr::apps
