// Suggestions to the shown account against the simulator: relations and
// pages chosen in the users selection go in one request, one at a time;
// a business page takes no relations; a failed exchange frees the button.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "tests/social/page/windows/SuggestionServicesFixture.h"

namespace zr::social::page {
namespace {

class SuggestingTest : public SuggestionServicesTest {
 protected:
  // "Suggest" on the user picture, then an item of its menu.
  void Choose(const char* item) {
    Ui().BSuggestPhotoLeft->click();
    auto* menu = Form().findChild<QMenu*>("PopupMenuSuggestionLeft");
    ASSERT_TRUE(menu);
    menu->hide();
    menu->findChild<QAction*>(item)->trigger();
  }
  QLabel* Indicator() { return Form().findChild<QLabel*>("AniIndicatorSuggestingLeft"); }
};

TEST_F(SuggestingTest, ChosenRelationsGoInOneRequestAndTheAnswerNamesThePerson) {
  OpenPage(5005);
  Sim().ClearRequests();
  chrome->chosenUsers = {"2101", "2102", "2103"};
  Choose("MenuItemRelation");
  EXPECT_EQ(chrome->calls.last(), "SelectZRUsersNonCommon 6006 2001 1");
  EXPECT_TRUE(Indicator()->isVisibleTo(&Form()));
  Choose("MenuItemRelation");  // refused while the first runs
  Finish();
  const auto sent = RequestsOf("ZR_USER_TO_USER_RELATIONS_SUGGESTING");
  ASSERT_EQ(sent.size(), 1u);
  QStringList expected = {"1001", "2001", "5005", "6006", "3", "2101,2102,2103", "1"};
  while (expected.size() < 22) expected << QString();
  EXPECT_EQ(sent[0].slotList, expected);
  const auto shown = Dialogs().CallsOf("ShowMessage");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Texts,
            (QStringList{"Suggestions sumitted succesfully to Awa Ndiaye", "Alert"}));
  EXPECT_FALSE(Indicator()->isVisibleTo(&Form()));
}

TEST_F(SuggestingTest, ABusinessPageTakesPagesButNoRelations) {
  OpenPage(5010);
  Sim().ClearRequests();
  chrome->chosenUsers = {"5020"};
  Choose("MenuItemRelation");
  Finish();
  EXPECT_TRUE(RequestsOf("ZR_USER_TO_USER_RELATIONS_SUGGESTING").empty());
  ASSERT_EQ(Dialogs().CallsOf("ShowMessage").size(), 1u);
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[0].Texts,
            (QStringList{"Relations can be suggested only to a personal account.", "Alert"}));

  Choose("MenuItemPages");
  Finish();
  const auto sent = RequestsOf("ZR_USER_TO_USER_RELATIONS_SUGGESTING");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].slotList.mid(4, 3), (QStringList{"1", "5020", "2"}));
}

TEST_F(SuggestingTest, ACancelledSelectionOrAFailedExchangeLeavesTheButtonFree) {
  OpenPage(5005);
  Sim().ClearRequests();
  Choose("MenuItemPages");  // nobody chosen
  Finish();
  EXPECT_TRUE(RequestsOf("ZR_USER_TO_USER_RELATIONS_SUGGESTING").empty());
  EXPECT_FALSE(Indicator()->isVisibleTo(&Form()));

  chrome->chosenUsers = {"2101"};
  Sim().SetFault(sim::Fault::Http500);
  Choose("MenuItemRelation");
  Finish();
  Sim().SetFault(sim::Fault::None);
  Sim().ClearRequests();
  EXPECT_FALSE(Indicator()->isVisibleTo(&Form()));
  EXPECT_TRUE(Dialogs().CallsOf("ShowMessage").empty());
  Choose("MenuItemRelation");
  Finish();
  EXPECT_EQ(RequestsOf("ZR_USER_TO_USER_RELATIONS_SUGGESTING").size(), 1u);
}

}  // namespace
}  // namespace zr::social::page
