// The activity row offscreen: what building leaves, the fill applied on a
// later turn, the height rule, and how items end.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "core/images/windows/LabelPicture.h"
#include "core/windows/OnClick.h"
#include "core/windows/StyleNames.h"
#include "social/feed/CommentBlock.h"
#include "social/feed/windows/CommentBlockParts.h"
#include "social/feed/windows/CommentBlockStandIn.h"
#include "social/feed/windows/CommentThread.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "social/page/neighbours/windows/FeedRowStandIns.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/social/page/RecordingChromeNeighbours.h"
#include "ui_ActivityItem.h"

namespace zr::social::feed {
namespace {

// Drives one activity row offscreen through building, filling, clicking and freeing, and compares
// its controls with the record it was given. Services builds callbacks that note what the item
// asks for in a TRecorded, and the fixture's Make hands them to a new item. A test sets Record
// first, then calls FillActivity, which merely queues the work, and waits until Plan() is set
// before it reads a control. Click tests clear the recorded counters after that wait, because the
// fill itself asks for counters once.
struct TRecorded {
  QStringList Opened;
  std::vector<std::pair<QLabel*, core::home::TPictureAsk>> Pictures;
  std::vector<core::TSocialRecords> Counters;
  std::vector<std::pair<int, int>> Moves;
};

// The callbacks hold the record by reference, so the TRecorded has to outlive each item built with
// them. The fixture member does, since the tests make their items as locals.
TActivityItemServices Services(TRecorded& recorded) {
  TActivityItemServices s;
  // A fixed signed-in viewer and clock. Account 1001 matters to the expected texts: a record whose
  // ItemAccountID is 1001 belongs to the viewer, which turns "sells" into "sells yours".
  s.Viewer = [] {
    TActivityViewer viewer;
    viewer.AccountID = 1001;
    viewer.UserID = 2001;
    viewer.Now = QDateTime(QDate(2024, 6, 1), QTime(12, 0));
    return viewer;
  };
  s.Page = [] { return TActivityPageState{}; };
  s.Pictures = [&recorded](QLabel* label, const core::home::TPictureAsk& ask) {
    recorded.Pictures.emplace_back(label, ask);
  };
  // Stores a copy of the record behind the pointer, so changes the item makes to it later do not
  // alter what was asked at this moment. Nothing is ever answered, so counters stay as the item
  // left them while waiting.
  s.LoadSocialRecords = [&recorded](std::shared_ptr<core::TSocialRecords> r) {
    recorded.Counters.push_back(*r);
  };
  s.GoToHistoryDateDate = [&recorded](int y, int m) { recorded.Moves.emplace_back(y, m); };
  s.Rows = page::FeedRowStandIns();
  s.OpenPage = [&recorded](qint64 account) {
    recorded.Opened << QStringLiteral("page %1").arg(account);
  };
  // True tells the item that something changed in the viewer. The click test relies on it to see
  // the counters asked for again.
  s.CommentZRProduct = [&recorded](const TViewerAsk& ask) {
    recorded.Opened << QStringLiteral("viewer %1 %2").arg(ask.ItemID).arg(ask.ImageID);
    return true;
  };
  s.SocialActorsList = [&recorded](const TActorsAsk& ask) {
    recorded.Opened << QStringLiteral("actors %1").arg(int(ask.ActorsType));
  };
  return s;
}

// Holds what an item is given from outside: the form, the container and the recorder. They live
// until the test body has ended, and so outlive items made as locals there.
class ActivityItem : public testing::Test {
 protected:
  // Builds a fresh set of callbacks for each item, but all of them write to the one recorded_.
  // With two items in a test, the counts add up across both.
  std::unique_ptr<TDataRepeaterSocialActitity> Make(bool showComments, bool displayImage,
                                                    bool commentsOnly) {
    return std::make_unique<TDataRepeaterSocialActitity>(
        &form_, &container_, showComments, displayImage, commentsOnly, Services(recorded_));
  }
  QObject form_;
  QWidget container_;
  TRecorded recorded_;
};

TEST_F(ActivityItem, BuildingLeavesAHiddenItemOfThreeHundredEighty) {
  // No record is set in either run, so the texts and sizes below come from building alone.
  for (const bool showComments : {true, false}) {
    auto item = Make(showComments, false, false);
    item->BuildActivity();
    Ui::ActivityItem& u = item->Controls();
    // isHidden() reads the widget's own flag. isVisible() would be false here whatever the item
    // did, because container_ is not shown.
    EXPECT_TRUE(item->Layer()->isHidden());
    EXPECT_EQ(item->Layer()->height(), 380);
    EXPECT_EQ(u.PanelSocialFooter->isHidden(), !showComments);
    // The sum has to hold in both runs, so hiding the footer may not leave PanelSocial with a
    // height that disagrees with the footer's own.
    EXPECT_EQ(u.PanelSocial->height(),
              u.PanelSocialHeader->height() + u.PanelSocialFooter->height() + 2);
    EXPECT_TRUE(u.BGeneralPurpose->isHidden());
    EXPECT_TRUE(u.BGeneralPurpose2->isHidden());
    EXPECT_TRUE(u.ButtonTagRelationAdd->text().isEmpty());
    EXPECT_EQ(u.TextFansCount->text(), QStringLiteral("0"));
    EXPECT_EQ(u.TextFanText->text(), QStringLiteral("Join Fans"));
    EXPECT_EQ(u.TextMessage->text(), QStringLiteral("Inbox"));
    EXPECT_EQ(item->PopupMenuCommentOptions()->actions().size(), 4);
    EXPECT_FALSE(u.TextActitityText->isHidden());
  }
}

TEST_F(ActivityItem, CommentsOnlyPutsTheEmotionPanelInTheContainer) {
  auto item = Make(true, false, true);
  item->BuildActivity();
  Ui::ActivityItem& u = item->Controls();
  EXPECT_TRUE(u.ImageActivityLeft->isHidden());
  EXPECT_TRUE(u.TextActivityUserLogin->isHidden());
  EXPECT_TRUE(u.TextActitityText->isHidden());
  EXPECT_TRUE(u.PanelDisplayImage->isHidden());
  // The panel becomes a child of the container and not of the item's layer. Destroying the layer
  // would therefore not take it along, and the item has to free it itself.
  EXPECT_EQ(u.PanelAddEmotion->parentWidget(), &container_);
  item->TextActitityTextResize();
  // With the sentence, pictures and author hidden, the height rule gives 75 + 5 = 80 in place of
  // the 380 a built item starts with.
  EXPECT_EQ(item->Layer()->height(), 75 + 5);
  // A QPointer turns null when its widget is destroyed, which makes the deletion visible after the
  // item is gone.
  QPointer<QWidget> panel = u.PanelAddEmotion;
  item.reset();
  EXPECT_TRUE(panel.isNull());
}

TEST_F(ActivityItem, TwoItemsNeverShareANonEmptyName) {
  auto first = Make(true, false, false);
  auto second = Make(true, false, false);
  first->BuildActivity();
  second->BuildActivity();
  // The set drops repeats, so its size equals the running count exactly when no name occurs twice,
  // within one item or across the two.
  QSet<QString> names;
  int named = 0;
  // The controls: helpers the keyboard rules hang on them keep their own names.
  for (auto* item : {first.get(), second.get()}) {
    for (QWidget* child : item->Layer()->findChildren<QWidget*>()) {
      if (child->objectName().isEmpty()) continue;
      ++named;
      names.insert(child->objectName());
    }
  }
  // Fourteen named widgets per item, 28 for both. Giving a name to one more control, or taking one
  // away, changes this number.
  EXPECT_EQ(named, 2 * 14);
  EXPECT_EQ(names.size(), named);
  // Object names differ from the member names: ImageDisplay's starts with "ImageProd" and
  // TextDateTime has none. Code that needs a control goes through Controls(), as a findChild by
  // member name would miss these.
  EXPECT_TRUE(first->Controls().ImageDisplay->objectName().startsWith(QStringLiteral("ImageProd")));
  EXPECT_TRUE(first->Controls().TextDateTime->objectName().isEmpty());
}

TEST_F(ActivityItem, FillRunsLaterAndShowsTheProductRow) {
  auto item = Make(true, false, false);
  item->Record.ActivityType = 3;
  // Six pictures are more than the row has places for. Four are shown and the label counts the
  // rest, 6 - 4 = 2, hence "+2" below.
  item->Record.NBImages = 6;
  item->Record.ImagesIDs = QStringLiteral("11,12,13,14,15,16");
  item->Record.ItemText = QStringLiteral("sells");
  // The viewer's own account, so the sentence ends in "yours".
  item->Record.ItemAccountID = 1001;
  item->Record.NEng = 7001;
  item->Record.DateTime = QStringLiteral("15/03/2024 09:30:00");
  // Markup in a name has to appear as typed. The label's text format is checked below to be plain
  // text, which keeps Qt from rendering the tags.
  item->Record.AccountHolderNameLeft = QStringLiteral("<b>Bo</b>");
  item->FillActivity();
  // Even the building waits for the event loop, so a caller may not touch Controls() right after
  // FillActivity.
  EXPECT_FALSE(item->Builded());  // nothing before the loop turns
  ASSERT_TRUE(test::WaitUntil([&] { return item->Plan() != nullptr; }));
  Ui::ActivityItem& u = item->Controls();
  EXPECT_FALSE(item->Layer()->isHidden());
  EXPECT_EQ(u.TextActivityPhotoRemainder->text(), QStringLiteral("+2"));
  EXPECT_FALSE(u.ImageDisplay3->isHidden());
  EXPECT_EQ(u.TextActitityText->text(), QStringLiteral("sells yours"));
  EXPECT_EQ(u.TextActivityUserLogin->textFormat(), Qt::PlainText);
  EXPECT_EQ(u.TextDateTime->text(), QStringLiteral("15/03/2024 09:30:00    Social ID: 7001"));
  ASSERT_EQ(recorded_.Counters.size(), 1u);
  // The request carries the item and the form it came from, which lets a report find its way back
  // to the right row.
  EXPECT_EQ(recorded_.Counters[0].ZRComponent.data(), item.get());
  EXPECT_EQ(recorded_.Counters[0].AlertForm.data(), &form_);
  bool big = false;
  // The flag is overwritten at each request for this label, so the last one decides. The third
  // place has to end with the third id of the list, 13, asked as item type 3.
  for (const auto& [label, ask] : recorded_.Pictures)
    if (label == u.ImageDisplay3) big = ask.ImageID == 13 && ask.ItemType == 3;
  EXPECT_TRUE(big);
  EXPECT_EQ(recorded_.Moves.size(), 1u);
}

// A filled item shows no blank picture that takes clicks: the fixed ones carry
// the item's own pictures, the others those loaded for the record.
TEST_F(ActivityItem, EveryPictureShownToClickShowsAPicture) {
  // A copy of the shared callbacks with the picture service replaced. It sets an 8 by 8 pixmap at
  // once, so a label left blank after the fill is one the item did not ask a picture for.
  TActivityItemServices services = Services(recorded_);
  services.Pictures = [](QLabel* label, const core::home::TPictureAsk&) {
    QPixmap loaded(8, 8);
    loaded.fill(Qt::darkGreen);
    label->setPixmap(loaded);
  };
  // Two pictures of a product: the product's indicator shows on the first.
  TDataRepeaterSocialActitity item(&form_, &container_, true, true, false, services);
  item.Record.ActivityType = 3;
  item.Record.NBImages = 2;
  item.Record.ImagesIDs = QStringLiteral("11,12");
  item.Record.AccountHolderNameLeft = QStringLiteral("Bo");
  item.Record.DateTime = QStringLiteral("15/03/2024 09:30:00");
  item.FillActivity();
  ASSERT_TRUE(test::WaitUntil([&] { return item.Plan() != nullptr; }));
  // Makes sure the product indicator is among the labels the loop looks at. Were it hidden, the
  // loop would skip it and prove nothing about it.
  ASSERT_TRUE(item.Controls().ImageProdIndicator->isVisibleTo(item.Layer()));
  // Visibility is taken relative to the layer, so the container not being shown does not matter.
  // Labels without a click handler, and those that show text, need no picture.
  for (QLabel* picture : item.Layer()->findChildren<QLabel*>()) {
    if (!picture->isVisibleTo(item.Layer()) || !core::windows::HasClickHandler(picture) ||
        !picture->text().isEmpty())
      continue;
    EXPECT_FALSE(picture->pixmap().isNull()) << picture->objectName().toStdString();
  }
}

// Only a product publication (type 3 exactly) takes the product layer style.
// The author's and the signed-in user's pictures, larger than their place
// and of another shape, are drawn whole in it once loaded, in their own
// shape: each quarter of the picture shows in the matching corner of the
// fitted picture, and the place's corner outside it keeps its background.
TEST_F(ActivityItem, PeoplesPicturesShowWholeInTheirOwnShape) {
  // One colour per quarter in the order top left, top right, bottom left, bottom right, the same
  // order as the corners array below.
  const QColor quarters[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
  QImage image(200, 120, QImage::Format_RGB32);
  QPainter painter(&image);
  // i % 2 picks the column and i / 2 the row. For i = 3 the quarter starts at (100, 60) and is
  // yellow.
  for (int i = 0; i < 4; ++i) painter.fillRect(i % 2 * 100, i / 2 * 60, 100, 60, quarters[i]);
  // Painting has to be finished before the image is written to the file.
  painter.end();
  QTemporaryDir dir;
  // PNG keeps pixels exactly, so colours can be compared by name. A lossy format would shift them.
  const QString file = dir.filePath(QStringLiteral("person.png"));
  ASSERT_TRUE(image.save(file));
  auto item = Make(true, false, false);
  item->Record.ActivityType = 4;
  item->FillActivity();
  ASSERT_TRUE(test::WaitUntil([&] { return item->Plan() != nullptr; }));
  Ui::ActivityItem& u = item->Controls();
  for (QLabel* label : {u.ImageActivityLeft, u.ImageActivityRight, u.ImageConnectedUser}) {
    SCOPED_TRACE(label->objectName().toStdString());
    // As the image service completes a request: the label's own wrap, kept
    // at the request, is put back over the loaded picture.
    auto* picture = new core::windows::TLabelPicture(label);
    const core::TPictureModes asked = picture->Modes();
    ASSERT_TRUE(picture->LoadPicture(file));
    picture->RestoreModes(asked);
    const QImage shot = label->grab().toImage();
    const QRect area = label->contentsRect();
    // The 200 by 120 picture is 5 wide for 3 high. A place narrower than that is limited by its
    // width, which the sums below take for granted: in a 50 by 50 place, 150 < 250, the picture is
    // drawn 50 by 30 and starts 10 down.
    ASSERT_LT(area.width() * 3, area.height() * 5) << "a place as wide as the picture";
    // Fitted across the width, centred down: 5 wide for 3 high.
    const int height = area.width() * 3 / 5;
    const QRect drawn(area.left(), area.top() + (area.height() - height) / 2, area.width(), height);
    const QRect inside = drawn.adjusted(1, 1, -1, -1);  // clear of the smoothed edge
    const QPoint corners[] = {inside.topLeft(), inside.topRight(), inside.bottomLeft(),
                              inside.bottomRight()};
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(QColor(shot.pixel(corners[i])).name(), quarters[i].name()) << i;
    // The place's top left corner lies above the fitted picture. Red there would mean the picture
    // was stretched or cropped to fill the place.
    EXPECT_NE(QColor(shot.pixel(area.topLeft())).name(), quarters[0].name());
  }
}

TEST_F(ActivityItem, AProductActivityTakesTheProductStyle) {
  // Types 23 and 4 expect no style name, which pins the rule to the value 3 alone.
  const std::pair<int, QString> cases[] = {
      {3, QStringLiteral("ZRPanelStyle221")}, {23, QString()}, {4, QString()}};
  for (const auto& [type, style] : cases) {
    auto item = Make(true, false, false);
    item->Record.ActivityType = type;
    item->Record.NBImages = 2;
    item->Record.ImagesIDs = QStringLiteral("11,12");
    item->Record.DateTime = QStringLiteral("15/03/2024 09:30:00");
    item->FillActivity();
    ASSERT_TRUE(test::WaitUntil([&] { return item->Plan() != nullptr; })) << type;
    EXPECT_EQ(core::windows::StyleNameOf(item->Layer()), style) << type;
  }
}

// In the program's font and style sheet, the links, counters, price, date
// and group lines of a filled item are as large as their texts ask.
TEST_F(ActivityItem, EveryLineOfAFilledItemFitsItsText) {
  // Font and style sheet belong to the whole application, so the font is kept here and both are
  // put back at the end. Otherwise later tests in the same process would measure with them.
  const QFont font = QApplication::font();
  core::windows::ApplyApplicationStyle(*qApp);
  container_.resize(440, 600);
  // Shown, so that layouts and the style sheet take effect and the labels get their real sizes.
  container_.show();
  auto item = Make(true, true, false);
  TActivityRecord& r = item->Record;
  r.ActivityType = 3;
  r.NBImages = 1;
  r.ImagesIDs = QStringLiteral("11");
  r.ProdCost = 20000;
  r.ProdCurrency = QStringLiteral("XAF");
  r.GroupID = 5;
  r.GroupName = QStringLiteral("Market women of Douala");
  r.NEng = 7001;
  r.MediaDevice = 1;
  r.DateTime = QStringLiteral("15/03/2024 09:30:00");
  item->FillActivity();
  ASSERT_TRUE(test::WaitUntil([&] { return item->Plan() != nullptr; }));
  Ui::ActivityItem& u = item->Controls();
  // As the counters report leaves them.
  SetLabelText(u.TextFanText, QStringLiteral("Exit Fans"));
  for (QLabel* count : {u.TextFansCount, u.TextCommentCount, u.TextShareCount, u.TextSponsorCount})
    SetLabelText(count, QStringLiteral("128"));
  EXPECT_FALSE(u.TextActivityProdCost->isHidden());
  int checked = 0;
  for (const QLabel* label : item->Layer()->findChildren<QLabel*>()) {
    // A word-wrapped label may be narrower than its size hint and still show its text, so the
    // comparison below would not suit it.
    if (!label->isVisibleTo(item->Layer()) || label->text().isEmpty() || label->wordWrap())
      continue;
    ++checked;
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
    EXPECT_GE(label->height(), label->sizeHint().height()) << label->text().toStdString();
  }
  // Guards against a loop that passes because it skipped nearly everything.
  EXPECT_GE(checked, 12);
  // The audience icon stands left of the group line, whole, not over its first letter.
  QWidget* icon = u.ImageActivityVisibility;
  ASSERT_TRUE(icon->isVisibleTo(item->Layer()));
  // Brings a widget's rectangle into PanelGroupName's coordinates, so two widgets can be compared
  // whatever their direct parents are. mapTo needs the panel to be an ancestor of the widget.
  const auto inGroupLine = [&](const QWidget* w) {
    return QRect(w->mapTo(u.PanelGroupName, QPoint()), w->size());
  };
  // QRect::right() is the last column inside the rectangle. An icon at 0 that is 16 wide ends at
  // 15, so a text starting at 16 touches it without overlapping and passes.
  EXPECT_LT(inGroupLine(icon).right(), inGroupLine(u.TextGroupName).left());
  EXPECT_TRUE(u.PanelGroupName->rect().contains(inGroupLine(icon)));
  qApp->setStyleSheet(QString());
  QApplication::setFont(font);
}

TEST_F(ActivityItem, CutSentenceShowsWholeOnClick) {
  auto item = Make(true, false, false);
  item->Record.ActivityType = 4;
  // Long enough to be cut. The label then ends in "...Show all." while Record.ActivityText keeps
  // the whole sentence.
  item->Record.ItemText = QString(600, QLatin1Char('a'));
  item->FillActivity();
  ASSERT_TRUE(test::WaitUntil([&] { return item->Plan() != nullptr; }));
  QLabel* text = item->Controls().TextActitityText;
  EXPECT_TRUE(text->text().endsWith(QStringLiteral("...Show all.")));
  QTest::mouseClick(text, Qt::LeftButton);
  EXPECT_EQ(text->text(), item->Record.ActivityText);
  // A second click changes nothing: the text opens once and does not fold back.
  QTest::mouseClick(text, Qt::LeftButton);
  EXPECT_EQ(text->text(), item->Record.ActivityText);
}

TEST_F(ActivityItem, FillsRunInCallOrderOnePerTurn) {
  std::vector<std::unique_ptr<TDataRepeaterSocialActitity>> items;
  std::vector<int> order;
  for (int i = 0; i < 3; ++i) {
    items.push_back(Make(true, false, false));
    // The index is captured by value, so the signal of each item reports its own position.
    QObject::connect(items.back().get(), &TDataRepeaterSocialActitity::Filled,
                     [&order, i] { order.push_back(i); });
  }
  // Called in the reverse of the order of creation, so the expected {2, 1, 0} can come only from
  // the order of the calls. The index is signed because the loop ends at -1.
  for (int i = 2; i >= 0; --i) items[std::size_t(i)]->FillActivity();
  QCoreApplication::processEvents();
  EXPECT_LE(order.size(), 1u);  // one body per turn of the loop
  ASSERT_TRUE(test::WaitUntil([&] { return order.size() == 3; }));
  EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
}

TEST_F(ActivityItem, AFillQueuedForAGoneItemDoesNothing) {
  auto item = Make(true, false, false);
  auto after = Make(true, false, false);
  item->FillActivity();
  // Queued behind the first item's fill. Once this one has its plan, the turn of the destroyed
  // item has passed too, and the single counters request must be this item's.
  after->FillActivity();
  item.reset();
  ASSERT_TRUE(test::WaitUntil([&] { return after->Plan() != nullptr; }));
  EXPECT_EQ(recorded_.Counters.size(), 1u);
}

TEST_F(ActivityItem, SetAsideItemsAreFreedByTheirOwner) {
  std::vector<TDataRepeaterSocialActitityPool> pool;
  AddToPool(pool, Make(true, false, true));
  AddToPool(pool, Make(true, false, true));
  // The entries own their items, and building gives each the layer that the release has to hide.
  for (auto& entry : pool) entry.DataRepeaterActitity->BuildActivity();
  QPointer<QWidget> layer = pool[0].DataRepeaterActitity->Layer();
  pool[0].DataRepeaterActitity->ReleaseForDestroy();
  // A second release has to be harmless. The first hides the layer and marks the item; freeing
  // waits for CollectSetAside.
  pool[0].DataRepeaterActitity->ReleaseForDestroy();
  EXPECT_TRUE(layer->isHidden());
  CollectSetAside(pool);
  // The entry stays in the vector with Destroyed set, so indexes into the pool remain valid after
  // collecting. An entry that was not released is left alone.
  EXPECT_TRUE(pool[0].Destroyed);
  EXPECT_TRUE(layer.isNull());
  EXPECT_FALSE(pool[1].Destroyed);

  // An item the session let go frees itself.
  QPointer<TDataRepeaterSocialActitity> loose = Make(true, false, false).release();
  // Released through the interface, as a holder that knows only IActivityItem would do it. Asking
  // twice may not delete twice.
  page::IActivityItem* asSeen = loose.data();
  asSeen->ReleaseForDestroy();
  asSeen->ReleaseForDestroy();
  EXPECT_FALSE(loose.isNull());  // freed by the loop, not inside the call
  // Delivers the pending deleteLater directly. An ordinary processEvents call would not be certain
  // to run deferred deletes, as no event loop is being left here.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(loose.isNull());
}

TEST_F(ActivityItem, TheMarketPreviewGetsABuiltItemAsItsBlock) {
  // A recorder of its own, so that Opened at the end holds just what this block asked for.
  TRecorded recorded;
  const page::ActivityBlockFactory make =
      ActivityItemBlocks([&recorded] { return Services(recorded); });
  std::unique_ptr<page::IActivityBlock> block = make(&form_, &container_, true, false, true);
  auto* layer = qobject_cast<QWidget*>(block->BlockLayer());
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->parentWidget(), &container_);
  EXPECT_TRUE(layer->isHidden());
  // Traced through the checks below: the first value becomes Record.ReferenceID, 7001, while the
  // fourth and sixth, 901 and 9301, are the item and picture the viewer is asked to open.
  block->SetItem({7001, 1001, 7, 901, 55, 9301, 3});
  block->ShowBlock();
  block->LoadComments();
  EXPECT_FALSE(layer->isHidden());
  // Made with commentsOnly, so the layer takes the short height of 80 and not 380.
  EXPECT_EQ(layer->height(), 80);
  // The cast to a reference throws when the factory made some other type, so a wrong type fails
  // the test at this point.
  auto& item = dynamic_cast<TDataRepeaterSocialActitity&>(*block);
  EXPECT_EQ(item.Record.ReferenceID, 7001);
  EXPECT_EQ(block->CommentAvatar(), item.Controls().ImageConnectedUser);
  // The large picture opens the product on the picture shown.
  block->PictureClick();
  EXPECT_EQ(recorded.Opened, QStringList{"viewer 901 9301"});
}

// The rows from FeedRowStandIns keep the arguments they were made with in a dynamic property. A
// row without it gives an empty list.
QStringList Arguments(QObject* row) {
  return row->property("Arguments").toStringList();
}

TEST_F(ActivityItem, ChildRowsGetTheirArgumentsAndGoWithTheItem) {
  auto item = Make(true, false, false);
  item->Record.ActivityType = 4;
  item->Record.ActivityTypeSub = 3;
  item->Record.UsersIDs = QStringLiteral("501,502");
  item->Record.MediaType = 2;
  item->Record.MediaTypeID = 444;
  item->Record.ItemAccountID = 1002;
  item->FillActivity();
  ASSERT_TRUE(test::WaitUntil([&] { return item->Plan() != nullptr; }));
  // The members are interface pointers that do not offer QObject. dynamic_cast crosses over to the
  // QObject side of the same object and gives null if there is none.
  auto* suggestions = dynamic_cast<QObject*>(item->UserSuggestions.get());
  auto* tags = dynamic_cast<QObject*>(item->ImagesTaggsUsers.get());
  auto* voice = dynamic_cast<QObject*>(item->DataRepeaterMediaDownload.get());
  ASSERT_TRUE(suggestions && tags && voice);
  EXPECT_EQ(Arguments(suggestions), (QStringList{"2", "0", "501,502"}));
  EXPECT_EQ(Arguments(tags), (QStringList{"2", "0", "501,502", "7", "1", "", "-1"}));
  EXPECT_EQ(tags->property("Header").toString(), QStringLiteral("These"));
  // 1002 is the record's ItemAccountID and 444 its MediaTypeID, so the voice row gets the account
  // and the number of its medium.
  EXPECT_EQ(Arguments(voice), (QStringList{"1002", "1", "0", "444", "0"}));
  // Watches the three rows, which have to be destroyed together with the item.
  QPointer<QObject> a = suggestions, b = tags, c = voice;
  item.reset();
  EXPECT_TRUE(a.isNull() && b.isNull() && c.isNull());
}

// A rows factory may make none of the optional parts (the recording rows
// make none of those a fill asks): the item then shows without them.
TEST_F(ActivityItem, AnItemWhoseRowsFactoryMakesNoneStillShows) {
  struct TCase {
    // The fields that choose which optional part a fill asks for. The users are a C string so the
    // table can stay a plain aggregate.
    int Type, Sub, NBImages, MediaType;
    const char* Users;
  } cases[] = {
      {1, 0, 3, 0, ""},         // the photo strip
      {1, 0, 1, 1, ""},         // the video player
      {4, 3, 0, 2, "501,502"},  // suggestions, tagged users and a voice note
      {4, 0, 0, 0, ""},         // a link card
  };
  for (const TCase& c : cases) {
    TActivityItemServices s = Services(recorded_);
    // Declared before the item inside the loop, so it is destroyed after it and the rows never
    // outlast what they record into.
    page::TRecordingChromeNeighbours chrome;
    s.Rows = std::make_shared<page::TRecordingRows>(chrome);
    auto item =
        std::make_unique<TDataRepeaterSocialActitity>(&form_, &container_, true, false, false, s);
    TActivityRecord& r = item->Record;
    r.ActivityType = c.Type;
    r.ActivityTypeSub = c.Sub;
    r.NBImages = c.NBImages;
    r.MediaType = c.MediaType;
    r.MediaTypeID = 444;
    r.ImagesIDs = QStringLiteral("11,12,13");
    r.ImageID = 11;
    r.UsersIDs = QString::fromLatin1(c.Users);
    r.ItemAccountID = 1002;
    r.ItemWebLink = QStringLiteral("http://shop.example");
    item->FillActivity();
    ASSERT_TRUE(test::WaitUntil([&] { return item->Plan() != nullptr; })) << c.Type;
    EXPECT_FALSE(item->Layer()->isHidden()) << c.Type << "/" << c.NBImages;
    // The factory returned no strip, and the pointer stays empty. Code that uses an optional part
    // has to test it first.
    EXPECT_FALSE(item->ImagesTaggsPhotoMulti);
  }
}

TEST_F(ActivityItem, ClicksOpenWhatTheRecordNames) {
  auto item = Make(true, true, false);
  TActivityRecord& r = item->Record;
  r.ActivityType = 2;
  r.NBImages = 5;
  // Five pictures. The click on ImageDisplay below opens 15, the last id of the list.
  r.ImagesIDs = QStringLiteral("11,12,13,14,15");
  // The author's account, 5005, differs from the item's, 1001, so the opened pages tell the left
  // picture and the name apart from the right picture.
  r.AccountID = 5005;
  r.ItemAccountID = 1001;
  r.ItemUserID = 2001;
  item->FillActivity();
  ASSERT_TRUE(test::WaitUntil([&] { return item->Plan() != nullptr; }));
  // The fill has already asked for counters once. Clearing makes the counts below belong to the
  // clicks.
  recorded_.Counters.clear();
  Ui::ActivityItem& u = item->Controls();
  for (QWidget* w : std::initializer_list<QWidget*>{u.ImageActivityLeft, u.TextActivityUserLogin,
                                                    u.ImageActivityRight, u.ImageDisplay,
                                                    u.TextShareCount, u.ImageActivityComment})
    QTest::mouseClick(w, Qt::LeftButton);
  EXPECT_EQ(recorded_.Opened, (QStringList{"page 5005", "page 5005", "page 1001", "viewer 2001 15",
                                           "actors 2", "actors 4"}));
  // The viewer's True reloads the counters.
  ASSERT_EQ(recorded_.Counters.size(), 1u);
  // A plain reload carries 1111 and action 0, where the fan click further down carries 1211 and
  // action 1.
  EXPECT_EQ(recorded_.Counters[0].AlertID, 1111);
  EXPECT_EQ(recorded_.Counters[0].SocialAction, 0);

  QTest::mouseClick(u.TextFanText, Qt::LeftButton);
  // The dots stand until a report arrives. The recording callback sends none, so they can be read
  // without a race.
  for (QLabel* text : {u.TextFanText, u.TextFansCount, u.TextShareCount, u.TextSponsorCount})
    EXPECT_EQ(text->text(), QStringLiteral("..."));
  ASSERT_EQ(recorded_.Counters.size(), 2u);
  EXPECT_EQ(recorded_.Counters[1].AlertID, 1211);
  EXPECT_EQ(recorded_.Counters[1].SocialAction, 1);
}

TEST_F(ActivityItem, FeedItemsStackBelowEachOtherAndTheFeedGrows) {
  // Declared before the items, so it outlives them and their layers, which the fill moves into it.
  QWidget feed;
  feed.resize(600, 100);
  std::vector<std::unique_ptr<TDataRepeaterSocialActitity>> items;
  for (int i = 0; i < 2; ++i) {
    TActivityItemServices services = Services(recorded_);
    // The feed is offered through the services, while the constructor still gets container_. The
    // fill moves the layer from one to the other.
    services.FeedContainer = [&feed] { return &feed; };
    items.push_back(std::make_unique<TDataRepeaterSocialActitity>(&form_, &container_, true, false,
                                                                  false, services));
    items.back()->Record.ActivityType = 4;
    items.back()->FillActivity();
  }
  // Fills run in the order they were called, so when the second item has its plan the first is
  // finished as well.
  ASSERT_TRUE(test::WaitUntil([&] { return items[1]->Plan() != nullptr; }));
  QWidget* first = items[0]->Layer();
  EXPECT_EQ(first->parentWidget(), &feed);
  // The feed was 100 high, and one pixel of top margin puts the first item at 101.
  EXPECT_EQ(first->y(), 101);
  // The feed grows by each item's height (and bottom margin), so the next
  // item starts right below the last one.
  EXPECT_EQ(feed.height(), 100 + 380 + 380);
  // After the first item the feed is 100 + 380 = 480 high, and the second starts one pixel below
  // that, at 481.
  EXPECT_EQ(items[1]->Layer()->y(), 100 + 380 + 1);
}

TEST_F(ActivityItem, AnItemOutsideTheFeedKeepsItsCreatorsMargins) {
  QWidget feed;
  container_.resize(600, 800);
  TActivityItemServices services = Services(recorded_);
  services.FeedContainer = [&feed] { return &feed; };
  auto item = std::make_unique<TDataRepeaterSocialActitity>(&form_, &container_, true, false, false,
                                                            services);
  TActivityRecord& r = item->Record;
  r.ActivityType = 4;
  // With this flag the item stays in the container it was created in, although a feed is on offer.
  r.NotForSocialActivity = true;
  r.MarginLeftInitial = 55;
  r.MarginRightInitial = 11;
  r.MarginTopInitial = 8;
  r.MarginBottomInitial = 22;
  item->FillActivity();
  ASSERT_TRUE(test::WaitUntil([&] { return item->Plan() != nullptr; }));
  EXPECT_EQ(item->Layer()->parentWidget(), &container_);
  EXPECT_EQ(item->Layer()->x(), 55);
  // The width is what the side margins leave of the container: 600 - 55 - 11 = 534.
  EXPECT_EQ(item->Layer()->width(), 600 - 55 - 11);
  // QMargins takes left, top, right, bottom, which is not the order in which the record's margins
  // are set above.
  EXPECT_EQ(item->Margins(), QMargins(55, 8, 11, 22));
}

}  // namespace
}  // namespace zr::social::feed

namespace zr::social::feed {
namespace {

TEST_F(ActivityItem, ASponsoringPostsItsCommentAndReloadsTheCounters) {
  TActivityItemServices services = Services(recorded_);
  std::vector<TSponsorAsk> asked;
  // Answers at once with a finished sponsoring. Its number, hidden flag, amount and currency have
  // to reach the new comment's values.
  services.SponsorLink = [&asked](const TSponsorAsk& ask) -> std::optional<TSponsorResult> {
    asked.push_back(ask);
    return TSponsorResult{9007, 1, QStringLiteral("Go team"), 2500, QStringLiteral("EUR")};
  };
  // Sets the maker of comment blocks for the whole process. It has to be in place before the item
  // creates a comment and is cleared at the end of the test.
  SetCommentBlocks(CommentBlockStandIns(nullptr));
  auto item = std::make_unique<TDataRepeaterSocialActitity>(&form_, &container_, true, true, false,
                                                            services);
  TActivityRecord& r = item->Record;
  r.ActivityType = 2;
  r.NBImages = 0;
  r.ReferenceID = 7001;
  r.ItemAccountID = 5005;
  r.AlbumID = 701;
  r.Visibility = 1;
  item->FillActivity();
  ASSERT_TRUE(test::WaitUntil([&] { return item->Plan() != nullptr; }));
  recorded_.Counters.clear();
  QTest::mouseClick(item->Controls().TextSponsor, Qt::LeftButton);
  ASSERT_EQ(asked.size(), 1u);
  // An activity of type 2 without pictures is sponsored as item type 4, under its ReferenceID
  // 7001.
  EXPECT_EQ(asked[0].ItemType, 4);
  EXPECT_EQ(asked[0].ItemID, 7001);
  EXPECT_EQ(asked[0].ItemAccountID, 5005);
  const auto& comments = item->CommentThread()->DataRepeaterComment;
  ASSERT_EQ(comments.size(), 1u);
  const TCommentBlockValues& v = comments[0]->Values();
  EXPECT_EQ(v.SponsorID, 9007);
  EXPECT_EQ(v.SponsorHidden, 1);
  EXPECT_DOUBLE_EQ(v.SponsorAmount, 2500);
  // The sponsoring goes with that comment only.
  EXPECT_EQ(v.SponsorCurrency, QStringLiteral("EUR"));
  // The sponsoring goes with that comment only.
  EXPECT_EQ(r.SponsorID, 0);
  // Cleared after the fill, so this single request comes from the sponsoring and is the same plain
  // reload, 1111, that follows a change in the viewer.
  ASSERT_EQ(recorded_.Counters.size(), 1u);
  EXPECT_EQ(recorded_.Counters[0].AlertID, 1111);
  // The item and its comments go first, then the maker of the blocks is withdrawn.
  item.reset();
  SetCommentBlocks({});
}

}  // namespace
}  // namespace zr::social::feed
