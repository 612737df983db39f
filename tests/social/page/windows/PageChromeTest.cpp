// The social page's chrome against the simulator on a pinned clock: its
// timers, feed scrolling and picture release, the composer, the header's
// navigation and invitation, and the messenger panel with its chat strip.
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "core/windows/FocusWalk.h"
#include "core/windows/LayoutNow.h"
#include "social/page/panels/windows/SidePanels.h"
#include "social/page/windows/ImageRelease.h"
#include "social/page/windows/MessengerRows.h"
#include "social/page/windows/PageMessengerPanel.h"
#include "social/page/windows/PageTimers.h"
#include "social/page/windows/PostComposer.h"
#include "tests/social/page/windows/SocialPageFixture.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "tests/support/social/page/RecordingChromeNeighbours.h"
#include "ui_MessengerContactRow.h"
#include "ui_MessengerPanel.h"
#include "ui_MessengerPanelContents.h"
#include "ui_PageFooter.h"
#include "ui_PostComposer.h"

namespace zr::social::page {
namespace {

constexpr qint64 kOwnAccount = 1001;
constexpr qint64 kAwaPage = 5005;
constexpr qint64 kKofiPage = 5010;
constexpr qint64 kAishaPage = 1106;
constexpr qint64 kAkwaMarket = 1204;

// A feed item whose layer and pictures the test places.
class TPlacedItem final : public IActivityItem {
 public:
  TPlacedItem(QWidget* layer, std::vector<QLabel*> pictures)
      : layer_(layer), pictures_(std::move(pictures)) {}
  void ReleaseForDestroy() override { delete this; }
  QObject* Component() override { return nullptr; }
  TReleasable Releasable() override { return {layer_, pictures_, {}}; }

 private:
  QWidget* layer_;
  std::vector<QLabel*> pictures_;
};

class PageChromeTest : public SocialPageTest {
 protected:
  void Advance(qint64 ms) {
    clock->Advance(ms);
    QThreadPool::globalInstance()->waitForDone();
    Settle();
  }
  TPageTimers& Timers() { return Form().Timers(); }
  TPostComposer& Composer() { return Form().Composer(); }
  Ui::PostComposer& ComposerUi() { return Composer().Controls(); }
  TPageMessengerPanel& Messenger() { return Form().MessengerPanel(); }
  void Type(const QString& text) { Ui().MemoPostPublish->setPlainText(text); }
  void Scroll(int position) {
    Ui().ScrollBoxForm->verticalScrollBar()->setValue(position);
    Settle();
  }
  // A feed tall enough to scroll, shown.
  void TallFeed() {
    Ui().ScrollBoxForm->widget()->setMinimumHeight(8000);
    Settle();
    ASSERT_GT(Ui().ScrollBoxForm->verticalScrollBar()->maximum(), 3000);
  }
  void SetRelations(std::initializer_list<qint64> users) {
    core::TRelations relations;
    for (qint64 user : users) {
      core::TZRUserHeader header;
      header.UserID = user;
      relations.ZRRelations.push_back(header);
    }
    core::Login().ReferenceLists.SetRelations(relations);
  }
  void SetPersonalViewer() {
    core::TSessionIdentity id = core::Login().Identity.Get();
    id.AccountType = 0;
    core::Login().Identity.Set(id);
  }

  std::shared_ptr<TRecordingChromeNeighbours> chrome =
      std::make_shared<TRecordingChromeNeighbours>();
  TScopedPageNeighbours chromeServices{WithChrome(PageNeighbours(), chrome)};
};

TEST_F(PageChromeTest, PeriodicChecksAndSideLoadsRunOnThePinnedClock) {
  SetPersonalViewer();
  OpenPage(kOwnAccount);
  Sim().ClearRequests();
  services->calls.clear();
  chrome->calls.clear();
  Advance(1999);
  EXPECT_EQ(services->Count("LoadActivitiesListNew"), 0);
  Advance(1);
  EXPECT_EQ(services->Count("LoadActivitiesListNew"), 1);
  Advance(3000);  // 5 s: the side loads
  const auto ads = RequestsOf("ZR_SOCIAL_ADS_LIST");
  ASSERT_EQ(ads.size(), 1u);
  QStringList expected = {"1001", "2001", "", "", "", "3"};
  while (expected.size() < 11) expected << QString();
  EXPECT_EQ(ads[0].slotList, expected);
  EXPECT_EQ(chrome->Count("LoadContactsSuggestions"), 1);
  Advance(7000);  // 12 s
  EXPECT_EQ(services->Count("LoadActivitiesListNew"), 2);
  Advance(42999);  // just before 55 s
  EXPECT_EQ(RequestsOf("ZR_SOCIAL_ADS_LIST").size(), 1u);
  Advance(1);
  EXPECT_EQ(RequestsOf("ZR_SOCIAL_ADS_LIST").size(), 2u);

  // Hidden: nothing is asked, the timer stays on.
  Form().hide();
  Advance(120000);
  EXPECT_EQ(RequestsOf("ZR_SOCIAL_ADS_LIST").size(), 2u);
  EXPECT_TRUE(Timers().Others.Enabled());
}

// The circle list is asked for older rows every ten seconds only while the
// centre shows none; once it does, only scrolling the list near its end asks.
TEST_F(PageChromeTest, TheCircleIsPolledUntilTheCentreShowsCircleRows) {
  OpenPage(kOwnAccount);
  Form().show();
  Messenger().Footer().ExpanderCircleActivity->setChecked(true);
  QScrollArea* circle = Messenger().Footer().ScrollBoxDetailSocialCircle;
  if (!circle->widget()) circle->setWidget(new QWidget);  // the centre's rows make it
  circle->widget()->setMinimumHeight(3000);
  Settle();
  services->calls.clear();
  Advance(2000);
  Advance(10000);
  EXPECT_EQ(services->Count("MoreCircleAlerts"), 2);
  circle->verticalScrollBar()->setValue(circle->verticalScrollBar()->maximum());
  EXPECT_EQ(services->Count("StopActivityPreview"), 0);

  services->circleRowsShown = 1;
  Advance(60000);
  EXPECT_EQ(services->Count("MoreCircleAlerts"), 2);
  circle->verticalScrollBar()->setValue(circle->verticalScrollBar()->maximum() - 1);
  EXPECT_EQ(services->Count("StopActivityPreview"), 1);
  EXPECT_EQ(services->Count("MoreCircleAlerts"), 3);
}

TEST_F(PageChromeTest, AdTabsTurnEveryTwentyFiveSecondsAndRestOnTheFirst) {
  SetPersonalViewer();
  OpenPage(kOwnAccount);
  auto* tabs = Form().findChild<QTabWidget*>("TabControlZRGeneralAds");
  ASSERT_NE(tabs, nullptr);
  ASSERT_EQ(tabs->count(), 4);
  const std::pair<qint64, int> steps[] = {{29999, 0}, {1, 1},     {25000, 2}, {25000, 3},
                                          {25000, 0}, {49999, 0}, {1, 1}};
  for (auto [ms, tab] : steps) {
    clock->Advance(ms);
    EXPECT_EQ(tabs->currentIndex(), tab) << clock->Now();
  }
  // A tab chosen by hand keeps its own time.
  tabs->setCurrentIndex(0);
  clock->Advance(49999);
  EXPECT_EQ(tabs->currentIndex(), 0);
}

// People to know are suggested to a personal account only; a business one
// never lands on their tab, by hand or by the turning tabs.
TEST_F(PageChromeTest, PeopleToKnowAreOfferedToAPersonalAccountOnly) {
  const struct {
    int AccountType;
    bool Shown;
    std::vector<int> Turns;
  } cases[] = {{0, true, {0, 1, 2, 3, 0}}, {1, false, {0, 2, 3, 0, 2}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.AccountType);
    core::TSessionIdentity id = core::Login().Identity.Get();
    id.AccountType = c.AccountType;
    core::Login().Identity.Set(id);
    OpenPage(kOwnAccount);
    auto* tabs = Form().findChild<QTabWidget*>("TabControlZRGeneralAds");
    ASSERT_NE(tabs, nullptr);
    auto* people = Form().findChild<QWidget*>("TabItemRelationsSugestions");
    const int tab = tabs->indexOf(people);
    ASSERT_EQ(tab, 1);
    EXPECT_EQ(tabs->isTabVisible(tab), c.Shown);
    // Every label whole: the tabs fit their column without scrolling.
    EXPECT_LE(tabs->tabBar()->sizeHint().width(), tabs->width());
    auto* header = people->findChild<QLabel*>("PanelContactSuggestHeader");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text(), "People you may know");
    std::vector<int> turns;
    for (int ms = 0; ms < 300000 && turns.size() < c.Turns.size(); ms += 5000) {
      clock->Advance(5000);
      const int shown = tabs->currentIndex();
      if (!turns.empty() ? turns.back() != shown : shown == 0) turns.push_back(shown);
    }
    EXPECT_EQ(turns, c.Turns);
    Form().close();
    Settle();
  }
}

TEST_F(PageChromeTest, FeedAsksMorePagesOnlyWhileItHasThemAndAfterEmptyPagesAgain) {
  OpenPage(kOwnAccount);
  TallFeed();
  QScrollBar* bar = Ui().ScrollBoxForm->verticalScrollBar();
  services->calls.clear();
  Form().Session().NBActivities = 3;
  Scroll(bar->maximum());
  EXPECT_EQ(services->Count("LoadActivitiesListMore"), 0);
  Form().Session().NBActivities = 4;
  // While the feed builds a page's items the box is tagged -1: no scroll counts.
  Ui().ScrollBoxForm->setProperty("tag", -1);
  Scroll(bar->maximum() - 1);
  EXPECT_EQ(services->Count("LoadActivitiesListMore"), 0);
  Ui().ScrollBoxForm->setProperty("tag", 0);
  Scroll(bar->maximum() - 2);
  Scroll(bar->maximum() - 3);
  EXPECT_EQ(services->Count("LoadActivitiesListMore"), 1);

  // Three empty pages in a row: no more until the view leaves the end.
  for (int page = 0; page < 3; ++page) {
    Form().Session().NBActivities = 0;
    Form().ActionMessage(&Form(), kCodeFeedPage, kResultSuccess, {}, {}, nullptr);
    Form().Session().NBActivities = 4;
    Scroll(bar->maximum() - (page % 2));
  }
  EXPECT_EQ(services->Count("LoadActivitiesListMore"), 3);
  Form().Session().NBActivities = 0;
  Form().ActionMessage(&Form(), kCodeFeedPage, kResultSuccess, {}, {}, nullptr);
  EXPECT_FALSE(Form().ScrollReload);
  Form().Session().NBActivities = 4;
  Scroll(bar->maximum() - 5);
  EXPECT_EQ(services->Count("LoadActivitiesListMore"), 3);
  const int viewHeight = Ui().ScrollBoxForm->viewport()->height();
  Scroll(bar->maximum() - viewHeight - 10);  // two view heights below it
  EXPECT_TRUE(Form().ScrollReload);
  Scroll(bar->maximum());
  EXPECT_EQ(services->Count("LoadActivitiesListMore"), 4);
}

// The keyboard walking down the feed scrolls it to the end and asks for no
// next page, so Tab comes back round; the user's own scroll still asks.
TEST_F(PageChromeTest, TheKeyboardReachingTheFeedsEndAsksNoMore) {
  OpenPage(kOwnAccount);
  TallFeed();
  QWidget* contents = Ui().ScrollBoxForm->widget();
  auto* last = new QPushButton(QStringLiteral("Join"), contents);
  last->setGeometry(10, contents->height() - 40, 80, 30);
  last->show();
  services->calls.clear();
  Form().Session().NBActivities = 4;
  core::windows::GiveKeyboard(last, Qt::TabFocusReason);
  Settle();
  QScrollBar* bar = Ui().ScrollBoxForm->verticalScrollBar();
  ASSERT_GT(bar->value(), bar->maximum() - Ui().ScrollBoxForm->viewport()->height());
  EXPECT_EQ(services->Count("LoadActivitiesListMore"), 0);
  Scroll(bar->maximum() - 1);
  EXPECT_EQ(services->Count("LoadActivitiesListMore"), 1);
}

TEST_F(PageChromeTest, PicturesOutOfViewShowThePlaceholderAndComeBackFromTheirFiles) {
  ASSERT_TRUE(QFile::exists(PlaceholderFile()));
  QTemporaryDir dir;
  const QString own = dir.filePath("own.png");
  QImage image(20, 10, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(own));
  OpenPage(kOwnAccount);
  TallFeed();
  QWidget* contents = Ui().ScrollBoxForm->widget();
  auto* layer = new QFrame(contents);
  layer->setGeometry(0, 10, 300, 200);
  auto* first = new QLabel(layer);
  auto* second = new QLabel(layer);
  for (QLabel* picture : {first, second}) {
    picture->setProperty("StyleName", own);
    picture->setPixmap(QPixmap(own));
  }
  auto* bare = new QFrame(contents);
  bare->setGeometry(0, 210, 300, 200);
  auto* notDownloaded = new QLabel(bare);
  TZRSession& session = Form().Session();
  session.DataRepeaterActivities.push_back(
      std::make_unique<TPlacedItem>(layer, std::vector<QLabel*>{first, second}));
  session.DataRepeaterActivities.push_back(
      std::make_unique<TPlacedItem>(bare, std::vector<QLabel*>{notDownloaded}));
  session.NBActivitiesOld = 2;
  asks.clear();

  Scroll(3000);
  clock->Advance(125);
  EXPECT_EQ(first->property("TagFloat").toDouble(), kTagPlaceholder);
  EXPECT_EQ(first->pixmap().size(), QSize(64, 64));
  EXPECT_EQ(second->pixmap().size(), QSize(64, 64));
  EXPECT_TRUE(notDownloaded->pixmap().isNull());
  EXPECT_FALSE(notDownloaded->property("TagFloat").isValid());

  Scroll(0);
  clock->Advance(125);
  EXPECT_EQ(first->property("TagFloat").toDouble(), 0.0);
  EXPECT_EQ(first->pixmap().size(), QSize(20, 10));
  EXPECT_EQ(second->pixmap().size(), QSize(20, 10));
  EXPECT_TRUE(asks.isEmpty());  // nothing downloaded again
}

TEST_F(PageChromeTest, ComposerPreviewsOneAddressAndPublishesTheVisibleTags) {
  OpenPage(kOwnAccount);
  services->calls.clear();
  Type("see http://a.example/x and www.b.example");
  Type("so see http://a.example/x and www.b.example!");
  EXPECT_EQ(services->calls, QStringList({"PostPublishLinkInfos http://a.example/x"}));
  EXPECT_TRUE(ComposerUi().PanelUrlPublish->isVisibleTo(&Form()));
  Type("www.b.example https://c.example/y");
  EXPECT_EQ(services->calls.last(), "PostPublishLinkInfos https://c.example/y");
  Type("no address");
  EXPECT_FALSE(ComposerUi().PanelUrlPublish->isVisibleTo(&Form()));

  services->calls.clear();
  Type("\r\n\r\n");
  Ui().BPostPublish->click();
  EXPECT_EQ(services->Count("PostPublish"), 0);

  // Two chosen tags and a third hidden.
  SetRelations({2101, 2102, 2103});
  Composer().RelationsToggle();
  for (int relation : {0, 1, 2}) {
    QLineEdit* edit = Composer().EditPostPublishTag().back();
    edit->setProperty("Tag", relation);
    Composer().AddTag();
  }
  Composer().TagTyped(Composer().EditPostPublishTag()[2], QString());
  // "+" with an empty edit shown only focuses it.
  const std::size_t edits = Composer().EditPostPublishTag().size();
  Composer().AddTag();
  EXPECT_EQ(Composer().EditPostPublishTag().size(), edits);
  Type("Hi all");
  Ui().BPostPublish->click();
  EXPECT_EQ(services->Count("PostPublish"), 1);
  EXPECT_EQ(Composer().Values().PostPublishTags, "2101,2102");
  EXPECT_EQ(Composer().Values().PostPublishText, "Hi all");
  EXPECT_EQ(Composer().Values().MediaType, 0);
}

TEST_F(PageChromeTest, ComposerEmotionsAndAVoiceNoteNotUploadedYet) {
  OpenPage(kOwnAccount);
  QTest::mouseClick(ComposerUi().ImagePublishEmotion, Qt::LeftButton);
  auto* kiss = ComposerUi().TabItemEmotions->findChild<QLabel*>("ImageEmo8");
  ASSERT_NE(kiss, nullptr);
  QTest::mouseClick(kiss, Qt::LeftButton);
  EXPECT_EQ(Ui().MemoPostPublish->toPlainText(), "Kiss -<:8");
  Type("Hi");
  QTest::mouseClick(kiss, Qt::LeftButton);
  EXPECT_EQ(Ui().MemoPostPublish->toPlainText(), "Hi -<:8");

  chrome->recordedAudio = QStringLiteral("/tmp/voice.wav");
  QTest::mouseClick(ComposerUi().ImageAddWave, Qt::LeftButton);
  EXPECT_EQ(chrome->Count("SavePhotoTempStart"), 1);
  services->calls.clear();
  Ui().BPostPublish->click();
  const auto shown = Dialogs().CallsOf("ShowMessage");
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().Texts, QStringList({"Wave upload not completed.", "Alerte"}));
  EXPECT_EQ(services->Count("PostPublish"), 0);
  chrome->lastUpload->uploaded = true;
  Ui().BPostPublish->click();
  EXPECT_EQ(services->Count("PostPublish"), 1);
  EXPECT_EQ(Composer().Values().MediaType, 2);
  Form().ActionMessage(&Form(), kCodePostPublished, 1, {}, {}, nullptr);
  EXPECT_EQ(services->Count("CompleteMediaUpload"), 1);
}

// The emotion pictures wrap inside the composer's column: the column keeps
// its width, with "Publish" whole and no sideways scrolling.
TEST_F(PageChromeTest, ComposerEmotionsWrapInsideTheColumn) {
  OpenPage(kOwnAccount);
  QWidget* composer = Ui().PanelActivityExpression;
  const int column = composer->width();
  QTest::mouseClick(ComposerUi().ImagePublishEmotion, Qt::LeftButton);
  Settle();
  ASSERT_TRUE(ComposerUi().PanelEmotions->isVisible());
  EXPECT_LE(composer->width(), column);
  // Twelve pictures a row need more than the column; a wrapping panel needs one.
  EXPECT_LE(ComposerUi().PanelEmotions->minimumSizeHint().width(), composer->width());
  QPushButton* publish = Ui().BPostPublish;
  EXPECT_GE(publish->width(), publish->fontMetrics().horizontalAdvance(publish->text()) + 4);
  EXPECT_EQ(Ui().ScrollBoxForm->horizontalScrollBar()->maximum(), 0);
  const QList<QLabel*> pictures =
      ComposerUi().TabItemEmotions->findChildren<QLabel*>(QRegularExpression("^ImageEmo"));
  ASSERT_EQ(pictures.size(), 48);
  const QRect panel = ComposerUi().PanelEmotions->rect();
  for (QLabel* picture : pictures)
    EXPECT_TRUE(panel.contains(
        QRect(picture->mapTo(ComposerUi().PanelEmotions, QPoint(0, 0)), picture->size())))
        << picture->objectName().toStdString();
}

// A page with room to spare: the composer keeps the height its parts need,
// and with Media chosen the options fit the column with "Publish" whole.
TEST_F(PageChromeTest, ComposerKeepsItsHeightAndItsOptionsFitTheColumn) {
  OpenPage(kOwnAccount);
  Form().resize(Form().width(), 2400);
  Settle();
  QWidget* composer = Ui().PanelActivityExpression;
  const int needs =
      std::max(composer->property("FittedHeight").toInt(), composer->sizeHint().height());
  EXPECT_EQ(composer->height(), needs);
  const int column = composer->width();
  QTest::mouseClick(ComposerUi().TextPostPublishAddPhotos, Qt::LeftButton);
  Settle();
  ASSERT_TRUE(ComposerUi().PanelPublishOptions->isVisible());
  EXPECT_LE(composer->width(), column);
  EXPECT_LE(ComposerUi().PanelPublishOptions->minimumSizeHint().width(), composer->width());
  QPushButton* publish = Ui().BPostPublish;
  EXPECT_GE(publish->width(), publish->fontMetrics().horizontalAdvance(publish->text()) + 4);
  EXPECT_EQ(Ui().ScrollBoxForm->horizontalScrollBar()->maximum(), 0);
}

// A long post grows the memo with the composer: the memo shows the whole
// text and the frame holds nothing more than its parts, "Publish" under them.
TEST_F(PageChromeTest, ALongPostGrowsTheMemoWithTheComposer) {
  OpenPage(kOwnAccount);
  QWidget* composer = Ui().PanelActivityExpression;
  QPlainTextEdit* memo = Ui().MemoPostPublish;
  memo->setPlainText(QStringLiteral("harvest ").repeated(450));  // 3,600 characters
  Settle();
  EXPECT_GT(composer->property("FittedHeight").toInt(), 400);
  EXPECT_GE(memo->height(), composer->property("FittedHeight").toInt() - 60);
  EXPECT_EQ(memo->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(composer->height(), composer->sizeHint().height());
  const int gap = Ui().PanelPostPublishBottom->y() - memo->geometry().bottom();
  EXPECT_LE(gap, 30);
}

// By the keyboard alone: ":)" puts the keyboard, with its mark, on the first
// emotion, Tab goes on along them, and the panel closes when the keyboard
// leaves it, by Tab or with a picture chosen.
TEST_F(PageChromeTest, TheEmotionsTakeTheKeyboardAndCloseWhenItLeaves) {
  using K = test::TKeyboardDriver;
  K keyboard;
  OpenPage(kOwnAccount);
  ASSERT_TRUE(K::Open(Form()));
  QWidget* panel = ComposerUi().PanelEmotions;
  const auto open = [&] {
    // Reached by the arrows along the composer's row.
    ComposerUi().ImagePublishEmotion->setFocus(Qt::OtherFocusReason);
    K::Press(Qt::Key_Return);
    Settle();
    return panel->isVisible();
  };
  ASSERT_TRUE(open());
  ASSERT_EQ(K::Focused(), "ImageEmo1");
  const QWidget* mark = core::windows::FocusMarkOf(QApplication::focusWidget());
  EXPECT_TRUE(mark && mark->isVisible());
  K::Press(Qt::Key_Tab);
  EXPECT_EQ(K::Focused(), "ImageEmo2");
  EXPECT_TRUE(panel->isVisible());
  panel->findChild<QWidget*>("ImageEmo48")->setFocus(Qt::TabFocusReason);
  K::Press(Qt::Key_Tab);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_FALSE(panel->isAncestorOf(QApplication::focusWidget()));

  ASSERT_TRUE(open());
  K::Press(Qt::Key_Return);
  EXPECT_EQ(Ui().MemoPostPublish->toPlainText(), "Emo -<:1");
  EXPECT_EQ(QApplication::focusWidget(), Ui().MemoPostPublish);
  EXPECT_FALSE(panel->isVisible());
}

// A chosen group with a long name is cut with "…": the column keeps its
// width, "Publish" stays whole and nothing scrolls sideways.
TEST_F(PageChromeTest, ALongGroupNameIsCutInsideTheColumn) {
  OpenPage(kOwnAccount);
  QWidget* composer = Ui().PanelActivityExpression;
  const int column = composer->width();
  const QString name = QStringLiteral("Saturday market team of the northern district sellers");
  Dialogs().QueueGetItemID({name, QStringLiteral("81")});
  QTest::mouseClick(ComposerUi().TextCurrentPublishGroup, Qt::LeftButton);
  Settle();
  EXPECT_EQ(ComposerUi().TextCurrentPublishGroup->text(), name);
  EXPECT_LE(composer->width(), column);
  EXPECT_EQ(Ui().ScrollBoxForm->horizontalScrollBar()->maximum(), 0);
  QPushButton* publish = Ui().BPostPublish;
  EXPECT_GE(publish->width(), publish->fontMetrics().horizontalAdvance(publish->text()) + 4);
  EXPECT_TRUE(ComposerUi().TextCurrentPublishGroup->ShownText().endsWith(QChar(0x2026)));
}

// By the keyboard alone: Tab leaves the composer and Shift+Tab comes back,
// with no tab typed into the post.
TEST_F(PageChromeTest, TabLeavesTheComposerWithoutTypingATab) {
  using K = test::TKeyboardDriver;
  K keyboard;
  OpenPage(kOwnAccount);
  ASSERT_TRUE(K::Open(Form()));
  Ui().MemoPostPublish->setFocus(Qt::MouseFocusReason);
  K::Type("Hi");
  K::Press(Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), Ui().MemoPostPublish);
  EXPECT_NE(QApplication::focusWidget(), nullptr);
  K::Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), Ui().MemoPostPublish);
  EXPECT_EQ(Ui().MemoPostPublish->toPlainText(), "Hi");
}

TEST_F(PageChromeTest, PublishedPostEmptiesTheComposerAndAFailedOneKeepsIt) {
  OpenPage(kOwnAccount);
  SetRelations({2101});
  Composer().RelationsToggle();
  Composer().EditPostPublishTag().back()->setProperty("Tag", 0);
  Type("Market day http://a.example/x");
  services->calls.clear();
  Form().ActionMessage(&Form(), kCodePostPublished, 0, {}, {}, nullptr);
  EXPECT_EQ(Ui().MemoPostPublish->toPlainText(), "Market day http://a.example/x");
  EXPECT_TRUE(ComposerUi().PanelPublishTags->isVisibleTo(&Form()));
  EXPECT_TRUE(ComposerUi().PanelUrlPublish->isVisibleTo(&Form()));

  Form().ActionMessage(&Form(), kCodePostPublished, 1, {}, {}, nullptr);
  EXPECT_TRUE(Ui().MemoPostPublish->toPlainText().isEmpty());
  EXPECT_FALSE(ComposerUi().PanelPublishTags->isVisibleTo(&Form()));
  EXPECT_FALSE(ComposerUi().PanelUrlPublish->isVisibleTo(&Form()));
  EXPECT_EQ(ComposerUi().TextUrlPublishPreviewHeaderLink->property("TagString").toString(), "");
  EXPECT_EQ(services->Count("LoadActivitiesListNew"), 2);

  // The link's pictures: the first loads, the arrows stop at the ends.
  Composer().PostPublishUrlImages = {"http://a.example/1.png", "http://a.example/2.png"};
  services->calls.clear();
  Form().ActionMessage(&Form(), kCodeLinkInfos, kResultSuccess, {}, {}, nullptr);
  EXPECT_EQ(ComposerUi().ListBoxPostBulishUrlImages->currentRow(), 0);
  Composer().MoveLinkPicture(-1);
  Composer().MoveLinkPicture(1);
  Composer().MoveLinkPicture(1);
  EXPECT_EQ(ComposerUi().ListBoxPostBulishUrlImages->currentRow(), 1);
  EXPECT_EQ(services->Count("PostPublishLinkLoadImage"), 2);
}

TEST_F(PageChromeTest, HomeReloadAndHistoryArrows) {
  OpenPage(kAwaPage);
  Ui().SwitchSelfActivities->setChecked(true);
  Ui().BHome->click();
  ASSERT_TRUE(WaitFor([&] { return Form().AccountID == kOwnAccount; }));
  EXPECT_FALSE(Ui().SwitchSelfActivities->isChecked());
  QThreadPool::globalInstance()->waitForDone();
  Settle();

  // A single activity: back to the feed, no page infos asked.
  Form().ActivityID = 77;
  Sim().ClearRequests();
  services->calls.clear();
  Ui().BReload->click();
  EXPECT_EQ(Form().ActivityID, 0);
  EXPECT_EQ(services->Count("LoadActivitiesListMore"), 1);
  QThreadPool::globalInstance()->waitForDone();
  Settle();
  EXPECT_TRUE(RequestsOf("GET_SOCIAL_PAGE_INFOS").empty());

  // Back to the first page; the left arrow there does nothing.
  Ui().ImageLeft->click();
  ASSERT_TRUE(WaitFor([&] { return Form().AccountID == kAwaPage; }));
  EXPECT_EQ(Form().History().SocialPageIndex, 0);
  Ui().ImageLeft->click();
  Settle();
  EXPECT_EQ(Form().AccountID, kAwaPage);
  Ui().ImageRight->click();
  ASSERT_TRUE(WaitFor([&] { return Form().AccountID == kOwnAccount; }));
}

TEST_F(PageChromeTest, InvitationSubscribesToAPageOrAsksAPerson) {
  OpenPage(kKofiPage);
  ASSERT_EQ(Ui().BInvite->text(), "Subscribe");
  Sim().ClearRequests();
  Ui().BInvite->click();
  ASSERT_TRUE(WaitFor([&] { return !RequestsOf("JOIN_FANS").empty(); }));
  QStringList expected = {"0", "0", "2001", "5010", "0", "",  "",     "", "1001",
                          "0", "5", "0",    "0",    "",  "0", "2001", "1"};
  const QStringList sent = RequestsOf("JOIN_FANS").at(0).slotList;
  EXPECT_EQ(sent.mid(0, expected.size()), expected);
  for (const QString& rest : sent.mid(expected.size())) EXPECT_TRUE(rest.isEmpty());
  // Its report repaints the header through the page's history entry.
  ASSERT_TRUE(WaitFor([&] { return !Form().Busy(Ui().AniIndicatorSubscribing).Busy(); }));

  // Aisha is no relation of Demo Shop yet (Awa is: her page offers nothing).
  OpenPage(kAishaPage);
  ASSERT_EQ(Ui().BInvite->text(), "Invite");
  Ui().BInvite->click();
  EXPECT_EQ(chrome->calls.filter("LoadRequest"),
            QStringList({"LoadRequest 0 2001 2106 1106 Please, accept my zandorel friendship "
                         "request.\r\nYours Sincerely. 0"}));
}

TEST_F(PageChromeTest, OwnOnlineTextIsPublishedAndOthersAreMessaged) {
  OpenPage(kOwnAccount);
  chrome->onlineMessage = QStringLiteral("At the market");
  services->calls.clear();
  Ui().BMessage->click();
  EXPECT_EQ(Ui().TextOnlineMsg->text(), "At the market");
  EXPECT_EQ(services->Count("PostPublish"), 1);
  EXPECT_EQ(Composer().Values().PostPublishItemTypeSub, 6);
  EXPECT_EQ(Composer().Values().PostPublishText, "At the market");
  // The same text again publishes nothing.
  Ui().BMessage->click();
  EXPECT_EQ(services->Count("PostPublish"), 1);
}

TEST_F(PageChromeTest, PanelTotalsOpenTheirListsOnTheShownAccount) {
  OpenPage(kKofiPage);
  recorder->Calls.clear();
  const auto click = [&](panels::TTilePanel panel) {
    QTest::mouseClick(Form().Panels().Controls(panel).Total, Qt::LeftButton);
  };
  click(panels::TTilePanel::Subscribers);
  click(panels::TTilePanel::Products);
  EXPECT_EQ(recorder->Calls.filter("LoadMembers"),
            QStringList({"TZRSubscriptions LoadMembers AccountID=5010 UserID=6010 OpenType=2 "
                         "users="}));
  EXPECT_EQ(market.searches, QStringList({"Fresh Farm"}));
}

TEST_F(PageChromeTest, NewActivitiesShowOnTheOwnPageAndCountAsSeenElsewhere) {
  OpenPage(kAwaPage);
  TZRSession& session = Form().Session();
  session.FieldsActivitiesNew[2] = QStringList{"8003", "12000000000", "9"};
  session.LatestSelfActivity = 5;
  Ui().PanelNewActivityAlert->show();
  services->calls.clear();
  QTest::mouseClick(Ui().TextNewActivities, Qt::LeftButton);
  EXPECT_EQ(session.LatestSelfActivity, 12000000000);
  EXPECT_FALSE(Ui().PanelNewActivityAlert->isVisibleTo(&Form()));
  EXPECT_EQ(services->calls, QStringList({"ImageZRFlowClick"}));

  OpenPage(kOwnAccount);
  services->calls.clear();
  Ui().PanelNewActivityAlert->show();
  QTest::mouseClick(Ui().TextNewActivities, Qt::LeftButton);
  EXPECT_EQ(services->calls, QStringList({"DisplayNewActivities"}));
}

TEST_F(PageChromeTest, FindRelationsOpensTheImportWithTheAddressOnly) {
  OpenPage(kOwnAccount);
  core::TSessionIdentity id = core::Login().Identity.Get();
  id.UserEmail = QStringLiteral("demo@yahoo.fr");
  core::Login().Identity.Set(id);
  auto* find = Form().findChild<QLabel*>("TextFindRelations");
  ASSERT_NE(find, nullptr);
  QTest::mouseClick(find, Qt::LeftButton);
  EXPECT_EQ(chrome->calls.filter("ShowImport"), QStringList({"ShowImport 0 Code demo@yahoo.fr"}));
}

TEST_F(PageChromeTest, BackFromASingleActivityMoreAndThePreviewsClose) {
  OpenPage(kOwnAccount);
  TallFeed();
  QScrollBar* bar = Ui().ScrollBoxForm->verticalScrollBar();
  Scroll(1200);
  auto* back = Form().findChild<QPushButton*>("BBackToActivities");
  auto* more = Form().findChild<QLabel*>("TextMore");
  ASSERT_NE(back, nullptr);
  ASSERT_NE(more, nullptr);
  EXPECT_FALSE(back->isVisible());
  EXPECT_TRUE(more->isVisible());

  // One activity asked while the page shows: the feed's position is kept.
  core::neighbours::TSocialPageTarget target;
  target.AccountID = kOwnAccount;
  target.ActivityID = 77;
  Form().LoadSocialPage(target);
  Settle();
  EXPECT_EQ(bar->value(), 0);
  // As the feed shows it.
  Ui().PanelActivityFeed->hide();
  Ui().PanelActivitySingle->setProperty("tag", -1);
  Ui().PanelActivitySingle->show();
  EXPECT_TRUE(back->isVisible());
  EXPECT_FALSE(more->isVisible());
  services->calls.clear();
  back->click();
  Settle();
  EXPECT_FALSE(Ui().PanelActivitySingle->isVisible());
  EXPECT_TRUE(Ui().PanelActivityFeed->isVisible());
  EXPECT_EQ(Form().ActivityID, 0);
  EXPECT_EQ(bar->value(), 1200);
  // No feed item was built before: the feed is asked.
  EXPECT_EQ(services->Count("LoadActivitiesListMore"), 1);

  // "More" waits while a page loads.
  Ui().ImageLoading->show();
  QTest::mouseClick(more, Qt::LeftButton);
  EXPECT_EQ(services->Count("LoadActivitiesListMore"), 1);
  Ui().ImageLoading->hide();
  QTest::mouseClick(more, Qt::LeftButton);
  EXPECT_EQ(services->Count("LoadActivitiesListMore"), 2);

  Form().PanelActivityPreviewSupport()->show();
  auto* close = Form().findChild<QPushButton*>("BClosePreview");
  ASSERT_NE(close, nullptr);
  close->click();
  EXPECT_TRUE(Form().PanelActivityPreviewSupport()->isHidden());
}

TEST_F(PageChromeTest, ExpandersFoldToTheirTitleAndTheAdsTabSlidesTheLeftPanel) {
  OpenPage(kOwnAccount);
  QGroupBox* photos = Ui().ExpanderPhotos;
  QLabel* total = Form().Panels().Controls(panels::TTilePanel::Photos).Total;
  const bool indicatorShown = Ui().ImageLoadPhotos->isVisible();
  ASSERT_TRUE(total->isVisible());
  const int open = photos->sizeHint().height();
  photos->setChecked(false);
  EXPECT_FALSE(total->isVisible());
  EXPECT_LT(photos->sizeHint().height(), open);
  photos->setChecked(true);
  EXPECT_TRUE(total->isVisible());
  // A control hidden before the fold stays as it was.
  EXPECT_EQ(Ui().ImageLoadPhotos->isVisible(), indicatorShown);
  EXPECT_TRUE(Ui().ExpanderInfos->isCheckable());

  auto* adsTab = Form().findChild<QLabel*>("Text10");
  ASSERT_NE(adsTab, nullptr);
  EXPECT_FALSE(Ui().PanelAdsLeft->isVisible());
  QTest::mouseClick(adsTab, Qt::LeftButton);
  EXPECT_TRUE(Ui().PanelAdsLeft->isVisible());
  QTest::mouseClick(adsTab, Qt::LeftButton);
  EXPECT_FALSE(Ui().PanelAdsLeft->isVisible());
  // Hovering the tab peeks in; a click then slides it out again.
  QEvent enter(QEvent::Enter);
  QCoreApplication::sendEvent(adsTab, &enter);
  EXPECT_TRUE(Ui().PanelAdsLeft->isVisible());
  QTest::mouseClick(adsTab, Qt::LeftButton);
  EXPECT_FALSE(Ui().PanelAdsLeft->isVisible());

  // "Pages and businesses" folds the linked accounts' panel.
  auto* links = Form().findChild<QToolButton*>("ExpanderLinks");
  auto* linksBody = Form().findChild<QWidget*>("PanelLinks");
  ASSERT_NE(links, nullptr);
  ASSERT_NE(linksBody, nullptr);
  EXPECT_EQ(links->text(), "Pages and businesses");
  EXPECT_FALSE(linksBody->isHidden());
  links->click();
  EXPECT_TRUE(linksBody->isHidden());
  links->click();
  EXPECT_FALSE(linksBody->isHidden());
}

// At the common laptop sizes the side columns give way and the feed stays
// beside the left column, in view; only a window too narrow for both puts
// the feed first, above the left column.
TEST_F(PageChromeTest, ANarrowWindowFoldsTheSideColumnsBeforeTheFeedLeavesTheLeftColumn) {
  OpenPage(kOwnAccount);
  auto* columns = qobject_cast<QBoxLayout*>(Ui().ScrollBoxForm->widget()->layout());
  ASSERT_NE(columns, nullptr);
  const struct {
    int width, height;
    bool history;
    QBoxLayout::Direction direction;
  } sizes[] = {
      {1600, 1000, true, QBoxLayout::LeftToRight},
      {1366, 768 - 42, false, QBoxLayout::LeftToRight},
      {1280, 800 - 42, false, QBoxLayout::LeftToRight},
      {800, 700, false, QBoxLayout::BottomToTop},
      {1600, 1000, true, QBoxLayout::LeftToRight},
  };
  for (const auto& size : sizes) {
    Form().resize(size.width, size.height);
    Settle();
    if (!Messenger().PanelSlidIn()) Messenger().TextShowChatClick();
    Settle();
    Form().resize(size.width - 1, size.height);
    Form().resize(size.width, size.height);
    Settle();
    // The window itself fits the screen it was sized to.
    EXPECT_LE(Form().width(), size.width);
    EXPECT_EQ(Ui().PanelHistorySupport->isVisible(), size.history) << size.width;
    EXPECT_EQ(columns->direction(), size.direction) << size.width;
    QWidget* feed = Ui().PanelActivity;
    const QRect shown = Ui().ScrollBoxForm->viewport()->rect();
    const QRect placed(feed->mapTo(Ui().ScrollBoxForm->viewport(), QPoint(0, 0)), feed->size());
    // The feed is on screen: beside the left column, or first when stacked.
    EXPECT_TRUE(shown.intersects(placed)) << size.width;
    EXPECT_GE(placed.width(), 440) << size.width;
    if (size.direction == QBoxLayout::LeftToRight) {
      EXPECT_GE(placed.left(), Ui().PanelLeft->geometry().right()) << size.width;
      EXPECT_LE(placed.right(), shown.right()) << size.width;
    } else {
      EXPECT_LT(placed.top(), Ui().PanelLeft->geometry().top()) << size.width;
      EXPECT_GE(Ui().ScrollBoxForm->viewport()->width(), Ui().PanelLeft->width());
    }
  }
}

// A business page's feed asks more than the design's width, and the
// messenger widens for its widest row once the page shows (the linked pages
// with "Delete"): at 1366 wide a side column folds, so that the page column
// shows whole and no column runs under the next.
TEST_F(PageChromeTest, AWideFeedAndAMessengerWideningFoldASideColumnAt1366) {
  OpenPage(kOwnAccount);
  const QMargins feedMargins = Ui().PanelActivity->layout()->contentsMargins();
  Ui().PanelActivityExpression->setMinimumWidth(565 - feedMargins.left() - feedMargins.right());
  Form().resize(1366, 768 - 42);
  Settle();
  if (!Messenger().PanelSlidIn()) Messenger().TextShowChatClick();
  Form().resize(1365, 768 - 42);
  Form().resize(1366, 768 - 42);
  Settle();
  QWidget* messenger = Ui().PanelMessengerTchatContacts;
  Messenger().Contents().PanelLinks->setMinimumWidth(280);
  // The messenger widens at once; the columns move, and a side column folds,
  // once the page lays out.
  ASSERT_TRUE(WaitFor([&] {
    return messenger->width() >= 280 &&
           Ui().PanelScrolBoxForm->geometry().right() < messenger->x() &&
           Ui().ScrollBoxForm->widget()->width() <= Ui().ScrollBoxForm->viewport()->width();
  }));
  core::windows::LayOutAroundNow(Ui().PanelActivity);
  QLayout* body = Ui().PanelBody->layout();
  const QWidget* before = nullptr;
  for (int i = 0; i < body->count(); ++i) {
    const QWidget* column = body->itemAt(i)->widget();
    if (!column || !column->isVisible()) continue;
    if (before) {
      EXPECT_LT(before->geometry().right(), column->x())
          << before->objectName().toStdString() << " under " << column->objectName().toStdString();
    }
    before = column;
  }
  EXPECT_LE(Form().width(), 1366);
  // Beside the left column and whole: nothing of it scrolls sideways.
  EXPECT_EQ(qobject_cast<QBoxLayout*>(Ui().ScrollBoxForm->widget()->layout())->direction(),
            QBoxLayout::LeftToRight);
  EXPECT_LE(Ui().ScrollBoxForm->widget()->width(), Ui().ScrollBoxForm->viewport()->width());
  EXPECT_GE(Ui().PanelActivity->width(), 565);
}

// The header edit's hint shows while it is empty; typing borrows the search
// panel under the header, at the window's left edge.
TEST_F(PageChromeTest, HeaderSearchShowsItsHintAndTheBorrowedPanelUnderTheHeader) {
  OpenPage(kOwnAccount);
  Form().show();
  Settle();
  auto* hint = Ui().EditSearch->findChild<QLabel*>("TextEditSearch");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->text(), "Find peoples, groups and publications");
  EXPECT_TRUE(hint->isVisibleTo(&Form()));
  EXPECT_TRUE(Ui().EditSearch->placeholderText().isEmpty());
  EXPECT_GE(Ui().EditSearch->width(), hint->sizeHint().width());
  auto* panel = new QFrame;
  chrome->searchPanel = panel;
  Ui().EditSearch->setText("ann");
  EXPECT_FALSE(hint->isVisibleTo(&Form()));
  EXPECT_EQ(panel->parentWidget(), &Form());
  EXPECT_EQ(panel->pos(), QPoint(2, Ui().EditSearch->height() + 12));
  EXPECT_TRUE(chrome->calls.contains("Search ann"));
  Ui().EditSearch->clear();
  EXPECT_TRUE(hint->isVisibleTo(&Form()));
}

class MessengerChromeTest : public PageChromeTest {
 protected:
  void LoadContacts() {
    TMessengerContact awa;
    awa.ContactUserID = 2101;
    awa.ContactAccountID = 1101;
    awa.ContactLogin = QStringLiteral("AWA NDIAYE");
    TMessengerContact kofi = awa;
    kofi.ContactUserID = 2102;
    kofi.ContactAccountID = 1102;
    kofi.ContactLogin = QStringLiteral("KOFI MENSAH");
    chrome->contacts = {awa, kofi};
    Messenger().Contents().BReloadMessengerContacts->click();
    Settle();
  }
  TMessengerContactRow& Row(int i) { return *Messenger().ContactRows().at(std::size_t(i)); }
};

TEST_F(MessengerChromeTest, ChatStripHeightsAndPolling) {
  OpenPage(kOwnAccount);
  Messenger().OpenChat(2101, "AWA NDIAYE");
  Messenger().OpenChat(2102, "KOFI MENSAH");
  QFrame* strip = Messenger().Footer().PanelMessengerSupport;
  EXPECT_EQ(strip->height(), 260);
  chrome->calls.clear();
  Messenger().SizeTchatClick();
  EXPECT_EQ(strip->maximumHeight(), 26);
  EXPECT_EQ(chrome->calls.filter("SetChatPolling"),
            QStringList({"SetChatPolling 2101 0", "SetChatPolling 2102 0"}));
  Messenger().OpenChat(2103, "ZARA");
  Messenger().SizeTchatClick();
  EXPECT_EQ(strip->maximumHeight(), 40);
  chrome->calls.clear();
  Messenger().SizeTchatClick();
  EXPECT_EQ(strip->maximumHeight(), 260);
  EXPECT_EQ(chrome->calls.filter("SetChatPolling").size(), 3);
  EXPECT_TRUE(chrome->calls.contains("SetChatPolling 2101 1"));
  Messenger().CloseTchatClick();
  EXPECT_FALSE(strip->isVisibleTo(&Form()));
}

// Open or closed, the circle activities rest on the footer's bottom edge.
TEST_F(MessengerChromeTest, CircleActivitiesCloseToTheirHeaderLine) {
  OpenPage(kOwnAccount);
  Form().show();
  Messenger().OpenChat(2101, "AWA NDIAYE");  // the raised chat strip makes the footer tall
  QFrame* panel = Messenger().Footer().PanelCircleActivities;
  QCheckBox* expander = Messenger().Footer().ExpanderCircleActivity;
  const auto placed = [&] {
    Settle();
    return std::pair{panel->height(), panel->parentWidget()->height() - panel->y()};
  };
  EXPECT_EQ(placed(), std::pair(26, 26));
  expander->setChecked(true);
  EXPECT_EQ(placed(), std::pair(260, 260));
  expander->setChecked(false);
  EXPECT_EQ(placed(), std::pair(26, 26));
}

TEST_F(MessengerChromeTest, ContactsLoadSearchAndPresence) {
  OpenPage(kOwnAccount);
  EXPECT_TRUE(Form().MessengerContactsLoaded());
  chrome->presence = {{1, 0}, {1, 1}, {0, 1}};
  LoadContacts();
  ASSERT_EQ(Messenger().ContactRows().size(), 2u);
  // First answer (after the load): counted only.
  EXPECT_EQ(Row(0).Record.ShapeStatusTag, kMarkNone);
  Messenger().ActionMessengerUsersStatus();
  EXPECT_EQ(Row(0).Record.ShapeStatusTag, kMarkOnline);
  EXPECT_EQ(Row(1).Record.ShapeStatusTag, kMarkOnline);
  EXPECT_TRUE(chrome->calls.filter("AddConnectionAlert").isEmpty());

  Messenger().Contents().EditSearchMessengerContact->setText("awa");
  EXPECT_TRUE(Row(0).Layer()->isVisibleTo(&Form()));
  EXPECT_FALSE(Row(1).Layer()->isVisibleTo(&Form()));
  Messenger().Contents().EditSearchMessengerContact->clear();
  EXPECT_TRUE(Row(1).Layer()->isVisibleTo(&Form()));

  // Online only: Awa going offline is hidden, with a toast.
  Messenger().Contents().CheckBoxMessengerOnlineOnly->setChecked(true);
  Messenger().ActionMessengerUsersStatus();
  EXPECT_FALSE(Row(0).Layer()->isVisibleTo(&Form()));
  EXPECT_TRUE(Row(1).Layer()->isVisibleTo(&Form()));
  EXPECT_EQ(chrome->calls.filter("AddConnectionAlert"), QStringList({"AddConnectionAlert 2101 0"}));
}

TEST_F(MessengerChromeTest, UnreadMessagesOpenTheirChatWhenNoneIsOpen) {
  OpenPage(kOwnAccount);
  LoadContacts();
  chrome->calls.clear();
  Row(1).Record.NewMessages = true;
  Messenger().ActionMessengerUsersStatus();
  // No chat open: the tab's click ran and opened the unread chat.
  EXPECT_EQ(chrome->calls.filter("ContactSelect"), QStringList({"ContactSelect 2102 0"}));
  ASSERT_EQ(Messenger().ChatSlots().size(), 1u);
  EXPECT_EQ(Messenger().ChatSlots()[0]->ID, 2102);
  EXPECT_FALSE(Timers().MsgAlert.Enabled());
  // With a chat open the tab only blinks.
  Row(0).Record.NewMessages = true;
  Messenger().ActionMessengerUsersStatus();
  EXPECT_TRUE(Timers().MsgAlert.Enabled());
  EXPECT_EQ(chrome->calls.filter("ContactSelect").size(), 1);
}

TEST_F(MessengerChromeTest, StatusSavesAndTheirFailures) {
  OpenPage(kOwnAccount);
  QCheckBox* status = Messenger().Panel().CheckBoxMessengerStatus;
  ASSERT_TRUE(status->isChecked());
  status->click();  // off, saved
  EXPECT_EQ(Messenger().Panel().TextMessengerStatus->text(), "Off");
  EXPECT_FALSE(Messenger().Contents().ScrollBoxMessengerCircle->isEnabled());
  chrome->saveOk = false;
  status->click();  // on, refused: back off
  EXPECT_FALSE(status->isChecked());
  EXPECT_TRUE(status->isVisibleTo(&Form()));
  // A failure that does not say which status changed does nothing.
  Messenger().Panel().AniIndicatorMessengerStatus->show();
  Form().ActionMessage(&Form(), kCodeFailure, kResultFailure, "17", "", nullptr);
  EXPECT_TRUE(Messenger().Panel().AniIndicatorMessengerStatus->isVisibleTo(&Form()));
}

}  // namespace
// The left ads panel opens beside the page's column at the laptop sizes:
// the side columns give way, the messenger sliding out to its tab, so that
// the left column keeps its place and nothing of the page scrolls sideways.
TEST_F(PageChromeTest, TheLeftAdsPanelTakesItsRoomFromTheSideColumnsNotFromThePage) {
  OpenPage(kAkwaMarket);
  Form().show();
  QScrollArea* box = Ui().ScrollBoxForm;
  auto* columns = qobject_cast<QBoxLayout*>(box->widget()->layout());
  auto* adsTab = Form().findChild<QLabel*>("Text10");
  ASSERT_NE(adsTab, nullptr);
  QPushButton* suggest = Ui().BSuggestPhotoLeft;
  const auto shownInBox = [&](const QWidget* control) {
    const QRect placed(control->mapTo(box->viewport(), QPoint(0, 0)), control->size());
    return box->viewport()->rect().contains(placed);
  };
  // Nothing scrolls sideways, and the feed stands beside the left column.
  const auto fits = [&] {
    return box->horizontalScrollBar()->maximum() == 0 &&
           box->widget()->width() <= box->viewport()->width() &&
           columns->direction() == QBoxLayout::LeftToRight &&
           Ui().PanelActivity->x() > Ui().PanelLeft->geometry().right();
  };
  for (const QSize size : {QSize(1280, 800 - 42), QSize(1280, 720 - 42), QSize(1366, 768 - 42)}) {
    Form().resize(size);
    Settle();
    if (!Messenger().PanelSlidIn()) Messenger().TextShowChatClick();
    ASSERT_TRUE(WaitFor(fits)) << size.width();
    const QPoint before = suggest->mapTo(box->viewport(), QPoint(0, 0));

    QTest::mouseClick(adsTab, Qt::LeftButton);
    ASSERT_TRUE(Ui().PanelAdsLeft->isVisible());
    // The ads panel, the page's column and the messenger side by side.
    ASSERT_TRUE(WaitFor([&] {
      return fits() &&
             Ui().PanelScrolBoxForm->geometry().right() < Ui().PanelMessengerTchatContacts->x();
    })) << size.width()
        << " content " << box->widget()->width() << " in " << box->viewport()->width();
    EXPECT_GT(Ui().PanelScrolBoxForm->x(), Ui().PanelAdsLeft->geometry().right());
    EXPECT_TRUE(shownInBox(suggest)) << size.width();
    EXPECT_EQ(suggest->mapTo(box->viewport(), QPoint(0, 0)), before) << size.width();
    EXPECT_EQ(box->horizontalScrollBar()->value(), 0);
    // Slid out, the messenger's tab still reads whole.
    QLabel* messengerTab = Messenger().Panel().TextShowChat;
    if (!Messenger().PanelSlidIn())
      EXPECT_GE(messengerTab->width(), messengerTab->sizeHint().width()) << size.width();

    QTest::mouseClick(adsTab, Qt::LeftButton);
    EXPECT_FALSE(Ui().PanelAdsLeft->isVisible());
    EXPECT_TRUE(WaitFor(fits)) << size.width();
  }
}

}  // namespace zr::social::page
