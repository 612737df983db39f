// The composer's engine against the simulator: the linked page's title and
// the first picture that loads, and the publication with its slots.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/windows/pickers/AccountItemImageSelect.h"
#include "social/feed/windows/DataRepeaterHorizontalImages.h"
#include "social/feed/windows/DataRepeaterUrlPublish.h"
#include "social/page/windows/PostComposer.h"
#include "tests/social/feed/windows/ActivityFeedFixture.h"
#include "tools/platform-sim/PagesRoute.h"
#include "tools/platform-sim/PicturesRoute.h"

namespace zr::social::feed {
namespace {

// Drives the feed page's composer against the simulator, from typed text to the recorded
// publication request. SetUp adds the demo page and picture routes once the base fixture has run.
// A test then opens a page, sets the memo, waits until both preview indicators are hidden and
// candidates are listed, and reads the preview widgets or the slots of the posts the simulator
// recorded. Replies and tags have to be in place before the publish button is clicked.
class ComposerEngineTest : public ActivityFeedTest {
 protected:
  void SetUp() override {
    ActivityFeedTest::SetUp();
    // The demo link page and the pictures folder it names.
    ASSERT_TRUE(sim::RegisterPages(Sim(), ZR_SIM_DEMO_DATA));
    ASSERT_TRUE(sim::RegisterPictures(Sim(), ZR_SIM_DEMO_DATA));
  }
  page::TPostComposer& Composer() { return Form().Composer(); }
  template <class T = QWidget>
  T* Find(const char* name) {
    // EXPECT is used because ASSERT needs a function returning void; a wrong name is reported with
    // the name and null comes back.
    T* widget = Form().findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QListWidget* Candidates() { return Find<QListWidget>("ListBoxPostBulishUrlImages"); }
  QLabel* Title() { return Find<QLabel>("TextUrlPublishPreviewHeader"); }
  QString Demo() { return QStringLiteral("http://%1/pages/link-demo.html").arg(Sim().HostPort()); }

  void AnswerPublish(const QStringList& reply) {
    Sim().SetReply(QStringLiteral("ZR_ACTIVITIES_POST_PUBLISH"), reply);
  }
  // The memo typed with the demo link; waits for the preview's picture.
  void TypeDemoLink() {
    Ui().MemoPostPublish->setPlainText(QStringLiteral("see %1 x").arg(Demo()));
    ASSERT_TRUE(WaitFor([&] {
      // Hidden indicators alone could also mean that the fetch hasn't begun, so at least one
      // listed candidate is required too.
      return Find("AniIndicatorlUrlPublish")->isHidden() &&
             Find("AniIndicatorlUrlPublishImage")->isHidden() && Candidates()->count() > 0;
    }));
  }
  // Each index is a position in the two relations set here: {0, 1} tags users 2101 and 2102, which
  // reach the publication as "2101,2102".
  void TagRelations(std::initializer_list<int> indexes) {
    core::TRelations relations;
    for (qint64 user : {2101, 2102}) {
      core::TZRUserHeader header;
      header.UserID = user;
      relations.ZRRelations.push_back(header);
    }
    core::Login().ReferenceLists.SetRelations(relations);
    Composer().RelationsToggle();
    for (int index : indexes) {
      // The last edit is looked up again in each round, after AddTag has handled the one before.
      QLineEdit* edit = Composer().EditPostPublishTag().back();
      edit->setText(QStringLiteral("x"));
      // Both tags have the same text "x", so it is the picked index that tells the users apart.
      edit->setProperty(core::windows::kPickedIndexProperty, index);
      Composer().AddTag();
    }
  }
  std::vector<sim::RecordedRequest> Posts() { return RequestsOf("ZR_ACTIVITIES_POST_PUBLISH"); }
};

TEST_F(ComposerEngineTest, LinkPreviewShowsTheFirstPictureThatLoads) {
  OpenPage(1001);
  TypeDemoLink();
  const QString host = Sim().HostPort();
  QStringList shown;
  for (int i = 0; i < Candidates()->count(); ++i) shown << Candidates()->item(i)->text();
  EXPECT_EQ(shown, (QStringList{
                       "http://" + host + "/p/a.png",
                       "http://127.0.0.1/p/b.jpg",
                       "http://" + host + "/zandorel/Pictures/Accounts/Account_1001_Thumb4_77.JPG",
                       "http://" + host + "/pages/f.jpg",
                   }));
  // Rows 0 and 1 are passed over because their pictures don't load; the selection rests on the
  // first that does, and publishing later sends that row's address.
  EXPECT_EQ(Candidates()->currentRow(), 2);
  EXPECT_FALSE(Find<QLabel>("ImageUrlPublishPreview")->pixmap().isNull());
  EXPECT_EQ(Title()->text(), "Demo Shop news");
}

TEST_F(ComposerEngineTest, TheFeedShowsTheLinkActivitysCardAndThePicturesStrip) {
  page->ActionSocial();
  ASSERT_TRUE(WaitFor([&] { return AllFilled(5); }));
  ASSERT_EQ(Items()[2]->Record.NEng, 8010);  // Demo Shop's three Kribi photos
  auto* strip =
      dynamic_cast<TDataRepeaterHorizontalImages*>(Items()[2]->ImagesTaggsPhotoMulti.get());
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->IDs.size(), 3);
  // Three identifiers but two panels: the strip builds its panels in pairs, and the third waits
  // for a further build.
  EXPECT_EQ(strip->Panels.size(), 2u);
  EXPECT_TRUE(strip->HorzScrollBox()->isVisibleTo(Items()[2]->Layer()));

  // Awa's newest is her share of her link to the tea gardens: it shows the link's card.
  OpenPage(5005);
  // AllFilled(5) already held for the page before, so the wait also needs the first item's number
  // to be sure the new page's rows have arrived.
  ASSERT_TRUE(WaitFor([&] { return AllFilled(5) && Items()[0]->Record.NEng == 8409; }));
  EXPECT_EQ(Items()[0]->Record.ReferenceID, 8013);
  auto* card = dynamic_cast<TDataRepeaterUrlPublish*>(Items()[0]->DataRepeaterUrlPublish.get());
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->ItemWebLink, "https://tea.example.com/kribi");
  EXPECT_TRUE(card->Panel()->isVisibleTo(Items()[0]->Layer()));
  // The card's bottom edge has to lie inside the item's layer, or the card would be cut off.
  EXPECT_LT(card->Panel()->y() + card->Panel()->height(), Items()[0]->Layer()->height());
}

TEST_F(ComposerEngineTest, ALinkTypedDuringAFetchReplacesItsResult) {
  OpenPage(1001);
  // There is no wait after this link, so the demo link replaces it while its fetch may still be
  // running. Four candidates at the end show that none of the first page's were added.
  Ui().MemoPostPublish->setPlainText(
      QStringLiteral("http://%1/pages/market-news.html").arg(Sim().HostPort()));
  TypeDemoLink();
  EXPECT_EQ(Title()->text(), "Demo Shop news");
  EXPECT_EQ(Candidates()->count(), 4);
  EXPECT_EQ(Find<QLabel>("TextUrlPublishPreviewHeaderLink")->text(), Demo());
}

TEST_F(ComposerEngineTest, PublishSendsTheComposersValuesAndEmptiesIt) {
  OpenPage(1001);
  Form().INGroupID = 82;
  Composer().SetVisibility(1);
  TagRelations({0, 1});
  TypeDemoLink();
  QTest::mouseClick(Ui().BPostPublish, Qt::LeftButton);
  // A recorded request only shows that the post was sent; the hidden indicator shows that the
  // composer has dealt with the reply, which is when the memo is emptied.
  ASSERT_TRUE(WaitFor([&] { return Posts().size() == 1 && Ui().AniIndicatorPosting->isHidden(); }));
  // Slots are compared by position: 82 is the group set above, and the picture is the text of row
  // 2, the one the preview selected. The 15 values are padded with empty strings to the 20 slots
  // sent.
  QStringList want{"1001",
                   "2001",
                   QStringLiteral("see %1 x").arg(Demo()),
                   "4",
                   "82",
                   "1",
                   "0",
                   "2101,2102",
                   "",
                   Demo(),
                   Candidates()->item(2)->text(),
                   "Demo Shop news",
                   "0",
                   "",
                   "1"};
  while (want.size() < 20) want << QString();
  EXPECT_EQ(Posts()[0].slotList, want);
  EXPECT_TRUE(Ui().MemoPostPublish->toPlainText().isEmpty());
  EXPECT_TRUE(Find("PanelUrlPublish")->isHidden());
}

TEST_F(ComposerEngineTest, RefusedPostKeepsTheTextAndItsPreview) {
  // The reply has to be set before the click; with it the composer must keep both memo and
  // preview, where an accepted post clears them.
  AnswerPublish({"NO"});
  OpenPage(1001);
  TypeDemoLink();
  QTest::mouseClick(Ui().BPostPublish, Qt::LeftButton);
  ASSERT_TRUE(WaitFor([&] { return Posts().size() == 1 && Ui().AniIndicatorPosting->isHidden(); }));
  EXPECT_EQ(Ui().MemoPostPublish->toPlainText(), QStringLiteral("see %1 x").arg(Demo()));
  EXPECT_FALSE(Find("PanelUrlPublish")->isHidden());
  EXPECT_EQ(Title()->text(), "Demo Shop news");
}

TEST_F(ComposerEngineTest, ABlankTextIsNotPublished) {
  OpenPage(1001);
  // Blank text is tried by both routes, directly with a space and through the button with line
  // breaks.
  Composer().PublishOnlineText(QStringLiteral(" "));
  Ui().MemoPostPublish->setPlainText(QStringLiteral("\n\n"));
  QTest::mouseClick(Ui().BPostPublish, Qt::LeftButton);
  Settle();
  // An absent request can't be waited for. The first Settle lets queued work start, the pool is
  // then drained, and the second Settle delivers what its threads posted back.
  QThreadPool::globalInstance()->waitForDone();
  Settle();
  EXPECT_TRUE(Posts().empty());
  EXPECT_TRUE(Ui().AniIndicatorPosting->isHidden());
}

}  // namespace
}  // namespace zr::social::feed
