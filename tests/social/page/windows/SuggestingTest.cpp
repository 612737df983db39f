// Suggestions to the shown account against the simulator: relations and
// pages chosen in the users selection go in one request, one at a time;
// a business page takes no relations; a failed exchange frees the button.
#include <QAction>
#include <QLabel>
#include <QMenu>

#include "apps/neighbours/IPhotoWindows.h"
#include "core/images/ImageHeader.h"
#include "tests/social/page/windows/SuggestionServicesFixture.h"

namespace zr::social::page {
namespace {

// Drives the suggestion buttons and menu of a shown page and checks what leaves it: pictures
// handed to an uploader, relations or pages sent as a request. Answers to the dialogs and the
// users selection are set up before each click, because the click consumes them. For relations and
// pages, Finish then lets the exchange run and its report arrive, after which requests, messages
// and the busy indicator are examined. Picture uploads go to a local recorder and are checked
// right after the click.
class SuggestingTest : public SuggestionServicesTest {
 protected:
  // "Suggest" on the user picture, then an item of its menu.
  void Choose(const char* item) {
    Ui().BSuggestPhotoLeft->click();
    // The menu is looked up after the click that opens it, then hidden so no popup stays open
    // while its action is triggered directly.
    auto* menu = Form().findChild<QMenu*>("PopupMenuSuggestionLeft");
    ASSERT_TRUE(menu);
    menu->hide();
    menu->findChild<QAction*>(item)->trigger();
  }
  QLabel* Indicator() { return Form().findChild<QLabel*>("AniIndicatorSuggestingLeft"); }
};

// The uploader keeps a copy of what it was given and names the new picture.
class TSuggestedPhotos final : public apps::neighbours::IPhotoWindows {
 public:
  bool SavePhotos(core::TZRImageHeader& Header) override {
    saved.push_back(std::make_unique<core::TZRImageHeader>());
    // The copy is taken before ImageID is changed, so it shows the header as the page passed it.
    // The caller's header gets 9901, which the page then uses to ask for the new picture.
    saved.back()->Assign(Header);
    Header.ImageID = 9901;
    return true;
  }
  void ShowGallery(qint64, qint64, qint64, qint64) override {}
  apps::neighbours::TZRImageDescription UpdatePhotDescription(
      const apps::neighbours::TZRImageDescription& description) override {
    return description;
  }
  std::vector<std::unique_ptr<core::TZRImageHeader>> saved;
};

TEST_F(SuggestingTest, APictureGoesUpAsTheVisitorsSuggestionAndTheHolderIsTold) {
  OpenPage(5005);
  auto photos = std::make_shared<TSuggestedPhotos>();
  apps::neighbours::SetPhotoWindows(photos);
  Dialogs().QueueOpenFileName("/tmp/pic.jpg");
  Dialogs().QueueResizeImage("/tmp/pic-small.jpg");
  // Asks from opening the page are discarded, so the one for image 9901 is looked for among those
  // that follow the click.
  asks.clear();
  Ui().BSuggestPhotoRight->click();
  ASSERT_EQ(photos->saved.size(), 1u);
  const core::TZRImageHeader& h = *photos->saved[0];
  const TZRSocialPageInfos* shown = Form().History().Shown();
  ASSERT_TRUE(shown);
  EXPECT_EQ(*h.FilesList, QStringList{"/tmp/pic-small.jpg"});
  EXPECT_EQ(h.ItemID, 5005);
  EXPECT_EQ(h.ItemType, 1);
  EXPECT_EQ(h.AlbumID, shown->ZRUserHeader.ProfilesAlbumID);
  // The visitor is 2001, while the item, account and user fields still name the shown page, 5005
  // and its user 6006.
  EXPECT_EQ(h.SuggestionUserID, 2001);
  EXPECT_TRUE(h.SetAsProfile);
  EXPECT_EQ(h.AccountID, 5005);
  EXPECT_EQ(h.USerID, 6006);
  EXPECT_TRUE(asks.contains("5005 1 ImageAccount 2 9901 0 0 0 0 0 0"))
      << asks.join("|").toStdString();
  const auto told = Dialogs().CallsOf("ShowMessage");
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told[0].Texts,
            (QStringList{"Awa Ndiaye has to accept this photo proposal to finalize this update.",
                         "Alert"}));

  // The user picture from the menu; a cancelled file dialog uploads nothing.
  Choose("MenuItem1");
  // Both queued answers were used by the first upload, so this file dialog comes back without a
  // name.
  EXPECT_EQ(photos->saved.size(), 1u);
  Dialogs().QueueOpenFileName("/tmp/me.jpg");
  Dialogs().QueueResizeImage("/tmp/me-small.jpg");
  Choose("MenuItem1");
  ASSERT_EQ(photos->saved.size(), 2u);
  // The menu's picture belongs to the user, so item 6006 with type 2 and the users' album replace
  // 5005, type 1 and the account's album.
  EXPECT_EQ(photos->saved[1]->ItemID, 6006);
  EXPECT_EQ(photos->saved[1]->ItemType, 2);
  EXPECT_EQ(photos->saved[1]->AlbumID, shown->ZRUserHeader.ProfilesAlbumIDUsers);
  // The uploader is registered outside the fixture, so it is taken out here to keep it from later
  // tests.
  apps::neighbours::SetPhotoWindows({});
}

TEST_F(SuggestingTest, ChosenRelationsGoInOneRequestAndTheAnswerNamesThePerson) {
  OpenPage(5005);
  Sim().ClearRequests();
  chrome->chosenUsers = {"2101", "2102", "2103"};
  Choose("MenuItemRelation");
  EXPECT_EQ(chrome->calls.last(), "SelectZRUsersNonCommon 6006 2001 1");
  // isVisibleTo asks whether the label would show if the form did, so the check does not depend on
  // the form being on screen.
  EXPECT_TRUE(Indicator()->isVisibleTo(&Form()));
  Choose("MenuItemRelation");  // refused while the first runs
  Finish();
  const auto sent = RequestsOf("ZR_USER_TO_USER_RELATIONS_SUGGESTING");
  ASSERT_EQ(sent.size(), 1u);
  // The visitor's account and user come first, then the shown account and user, the number chosen,
  // their ids joined by commas, and the kind: three people give "3", "2101,2102,2103", "1". Unused
  // slots up to 22 are padded with null strings, which compare equal to empty ones.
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

  // chosenUsers still holds 5020, so the same selection that was refused as a relation is now
  // offered as a page.
  Choose("MenuItemPages");
  Finish();
  const auto sent = RequestsOf("ZR_USER_TO_USER_RELATIONS_SUGGESTING");
  ASSERT_EQ(sent.size(), 1u);
  // Slots 4 to 6 are the count, the ids and the kind, which is "2" for pages where relations send
  // "1".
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
  // The fault has to stay set until Finish has run the exchange; clearing it earlier could let the
  // request succeed.
  Sim().SetFault(sim::Fault::Http500);
  Choose("MenuItemRelation");
  Finish();
  Sim().SetFault(sim::Fault::None);
  // Forgets the failed attempt, so the single request counted at the end is the retry.
  Sim().ClearRequests();
  EXPECT_FALSE(Indicator()->isVisibleTo(&Form()));
  EXPECT_TRUE(Dialogs().CallsOf("ShowMessage").empty());
  // The selection still answers 2101. Had the failure left the suggestion marked as running, this
  // choice would be refused and no request would be counted.
  Choose("MenuItemRelation");
  Finish();
  EXPECT_EQ(RequestsOf("ZR_USER_TO_USER_RELATIONS_SUGGESTING").size(), 1u);
}

}  // namespace
}  // namespace zr::social::page
