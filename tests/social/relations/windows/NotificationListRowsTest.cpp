// The centre's list rows offscreen: the displays placing rows from column
// fixtures and from the simulator's demo pages, the clicks reaching the
// recorded windows, the circle rows' hover preview and the invitation rows'
// requests.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "core/windows/StyleNames.h"
#include "social/page/neighbours/ActivityBlocks.h"
#include "social/relations/notifications/windows/DataRepeater.h"
#include "social/relations/notifications/windows/NoticesDataRepeaterContacts.h"
#include "social/relations/notifications/windows/NotificationPage.h"
#include "social/relations/windows/NotificationWindows.h"
#include "tests/social/relations/windows/NotificationsFixture.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "tests/support/social/page/RecordingPageNeighbours.h"
#include "ui_InvitationRow.h"
#include "ui_NotificationRow.h"

namespace zr::social::relations {
namespace {

using notifications::TDataRepeater;

// The social page's parts the rows use, each a plain widget.
class FakePage final : public notifications::INotificationPage {
 public:
  // Rows are laid out inside the scroll areas' inner widgets, so each needs a widget with a layout
  // before a display runs; the scroll area owns that widget. The picture frame starts hidden, so a
  // preview that shows it can be noticed.
  FakePage() {
    circle.setWidget(new QWidget);
    new QVBoxLayout(circle.widget());
    preview.setWidget(new QWidget);
    new QVBoxLayout(preview.widget());
    pane.setProperty("Tag", -1);
    pictureFrame.hide();
  }
  QScrollArea* CircleList() override { return &circle; }
  // The centre reports circle rows here, and whether that counts as an alert is the page's
  // decision: a row arriving while the list is expanded is not counted.
  void CircleRowAdded() override {
    if (!expanded) ++circleAlerts;
  }
  void ActivityPreviewClose() override { ++previewCloses; }
  QWidget* LayoutForm() override { return &layoutForm; }
  QFrame* PreviewPane() override { return &pane; }
  QScrollArea* PreviewScrollBox() override { return &preview; }
  QWidget* PageWindow() override { return &window; }
  void ReloadContactsAndRelations() override { ++reloads; }
  QFrame* PanelImageActivityPreview() override { return &pictureFrame; }
  QLabel* ImageActivityPreview() override { return &picture; }
  void HidePreviewedActivity() override { ++previewedHidden; }

  QWidget window;
  QScrollArea circle;
  QScrollArea preview;
  QFrame pane;
  QWidget layoutForm;
  QFrame pictureFrame;
  // Declared after its parent frame so that it is destroyed first and leaves the frame's children.
  // In the other order the frame would delete a label that is a member, not a heap object.
  QLabel picture{&pictureFrame};
  bool expanded = false;
  int circleAlerts = 0, previewCloses = 0, reloads = 0, previewedHidden = 0;
};

// The group members window and the connection alerts, recorded.
class RecordingRelations final : public page::IRelationsServices {
 public:
  QStringList calls;
  bool LoadGroupInfos(qint64) override { return false; }
  void AddConnectionAlert(const core::TZRUserHeader&, bool, int AlertType,
                          const QPixmap&) override {
    calls << QStringLiteral("AddConnectionAlert %1").arg(AlertType);
  }
  // Recorded and answered with success, so a click on a group row can be followed through to the
  // members window. The calls outside these tests answer false, -1 or an empty text.
  bool LoadGroupMembers(qint64 GroupID) override {
    calls << QStringLiteral("LoadGroupMembers %1").arg(GroupID);
    return true;
  }
  void PresetGroupMemberFilters(const page::TGroupMemberFilters& f) override {
    calls
        << QStringLiteral("Filters %1 %2 [%3]").arg(f.MemberStatus).arg(f.MemberType).arg(f.Search);
  }
  int LoadRequest(qint64, qint64, qint64, qint64, const QString&, bool) override { return -1; }
  bool SelectZRUsersNonCommon(qint64, qint64, QStringList&, int) override { return false; }
  QString GetRecordedAudio() override { return {}; }
  // Goes into the same list as the other calls, so a test can check that the preview closes before
  // a window opens.
  void ClosePreview() override { calls << QStringLiteral("ClosePreview"); }
};

// A preview item that records what it was asked.
class RecordingBlock final : public page::IActivityBlock {
 public:
  // Keeps a reference to the test's own list. The factory writes there too, which puts creation
  // and the later calls in one sequence; the list must outlive the last call made on the block.
  explicit RecordingBlock(QStringList& calls) : calls_(calls) {}
  void SetItem(const page::TActivityBlockItem& item) override {
    calls_ << QStringLiteral("SetItem %1 %2").arg(item.ReferenceID).arg(item.ImageID);
  }
  void ShowBlock() override { layer_.show(); }
  void LoadComments() override { calls_ << QStringLiteral("LoadComments"); }
  void LoadSocialRecords(const core::TSocialRecords& r) override {
    calls_ << QStringLiteral("LoadSocialRecords %1 %2").arg(r.ItemID).arg(r.SocialType);
  }
  QObject* BlockLayer() override { return &layer_; }
  void PictureClick() override {}
  QObject* CommentAvatar() override { return nullptr; }

 private:
  QStringList& calls_;
  QWidget layer_;
};

// One social list reply from rows of {slot, value}.
TListReply SocialReply(const std::vector<std::map<int, QString>>& rows) {
  // Turns rows into columns as the platform sends them: slots 2 to 39 become columns 0 to 37, so
  // slot 24 is Columns[22]. A slot the row does not name gets "0", which keeps the columns equally
  // long; the displays read one row at the same index in each.
  TListReply list;
  list.Rows = int(rows.size());
  list.FirstSlot = 2;
  list.Columns.assign(38, QStringList());
  for (const auto& row : rows)
    for (int slot = 2; slot <= 39; ++slot) {
      const auto it = row.find(slot);
      list.Columns[std::size_t(slot - 2)] << (it != row.end() ? it->second : QStringLiteral("0"));
    }
  return list;
}

std::map<int, QString> Notif(int alertType, int relevance, qint64 id,
                             std::map<int, QString> more = {}) {
  // Builds a plain notice: the three parameters go to slots 5, 26 and 24, and the rest are
  // defaults that let the row display.
  std::map<int, QString> row{{5, QString::number(alertType)},
                             {26, QString::number(relevance)},
                             {24, QString::number(id)},
                             {8, "1"},
                             {13, "2102"},
                             {14, "1/12/2024 9:30:00"},
                             {15, "Body"},
                             {16, "1"}};
  // Assignment replaces a default, where insert() would keep it. Notif(3, 2, 20, {{13, "x"}}) thus
  // carries "x" as its actor instead of "2102".
  for (auto& [slot, value] : more) row[slot] = value;
  return row;
}

// The same rows as the platform's reply slots (row count, then columns).
QStringList SocialReplySlots(const std::vector<std::map<int, QString>>& rows) {
  // Slot 0 holds the row count, slot 1 stays empty, and each later slot is one column with a
  // backquote after every value: bodies "a" and "b" give "a`b`" in slot 15. With no rows the reply
  // is "0" and 39 empty slots, an empty page.
  QStringList reply(40);
  reply[0] = QString::number(rows.size());
  const TListReply list = SocialReply(rows);
  for (int slot = 2; slot <= 39; ++slot)
    for (const QString& value : list.Columns[std::size_t(slot - 2)]) reply[slot] += value + u'`';
  return reply;
}

class NotificationRowsTest : public NotificationsTest {
 protected:
  void SetUp() override {
    NotificationsTest::SetUp();
    relations = std::make_shared<RecordingRelations>();
    pageRecorder = std::make_shared<page::TRecordingPageNeighbours>();
    // Takes the recording services and swaps in this test's own relations recorder before they are
    // installed, so group windows and connection alerts are recorded in `relations` and the viewer
    // openings in `pageRecorder`.
    page::TPageNeighbours services = page::RecordingServices(pageRecorder);
    services.Relations = relations;
    pageServices = std::make_unique<page::TScopedPageNeighbours>(services);
  }
  void TearDown() override {
    // The base goes first, so what it takes down still finds the page's services in place; they
    // are withdrawn only afterwards.
    NotificationsTest::TearDown();
    pageServices.reset();
  }
  // The centre with the fake page, hosted by the home window.
  void MakeCentreWithPage() {
    MakeCentre([this](TNotificationsContext& context) {
      context.Page = [this] { return &fakePage; };
      context.Icon = [this] { return &icon; };
      context.Pictures = [this](QLabel* label, const core::home::TPictureAsk& ask) {
        // The rows ask for many pictures through the same hook; only those for the page's preview
        // label are kept, so a test can count them.
        if (label == &fakePage.picture) previewPictures.push_back(ask);
      };
    });
  }
  int Display(const std::vector<std::map<int, QString>>& rows) {
    // Puts the reply where a load would leave it and runs the display directly, with no request.
    // Rows of earlier calls stay and the new ones are added after them. The result is the entry of
    // the last row placed, not a number of rows.
    centre->FieldsSocial = SocialReply(rows);
    return centre->DisPlayAlertsSocials();
  }
  QList<TDataRepeater*> RowsIn(QScrollArea* box) const {
    // Looks at direct children only, which are the rows this box holds itself. They come in the
    // order of the object tree, which need not be the order on screen; tests of the order ask the
    // layout.
    return box->widget()->findChildren<TDataRepeater*>(QString(), Qt::FindDirectChildrenOnly);
  }

  FakePage fakePage;
  std::vector<core::home::TPictureAsk> previewPictures;
  QWidget icon;
  std::shared_ptr<RecordingRelations> relations;
  std::shared_ptr<page::TRecordingPageNeighbours> pageRecorder;
  std::unique_ptr<page::TScopedPageNeighbours> pageServices;
};

TEST_F(NotificationRowsTest, TheDisplayPlacesRowsByRelevanceTypeAndHandOver) {
  MakeCentreWithPage();
  // These two rows take entries 0 and 1, so the next display has to carry on from 2 instead of
  // reusing them.
  Display({Notif(1, 2, 10), Notif(2, 2, 11)});
  // Three shares with two rows in use: entries 2, 3 and 4.
  const int last = Display({Notif(3, 2, 20), Notif(3, 2, 21), Notif(3, 3, 22)});
  EXPECT_EQ(last, 4);
  // The row of relevance 3 lands in the same list and the same counter as those of relevance 2: 2
  // + 3 = 5.
  EXPECT_EQ(centre->SocialCountOldR1, 5);
  ASSERT_EQ(centre->NotifRows.size(), 5u);
  for (int entry : {2, 3, 4}) {
    EXPECT_EQ(centre->NotifRows[entry]->Entry, entry);
    EXPECT_EQ(centre->NotifRows[entry]->Form().LabelHeader->text(), "Share");
    EXPECT_EQ(centre->NotifRows[entry]->parentWidget(),
              centre->Form().ScrollBoxDetailSocial->widget());
  }
  // Newest on top: the walk moved each newer row above the older ones.
  EXPECT_EQ(RowsIn(centre->Form().ScrollBoxDetailSocial).size(), 5);
  const auto* layout = centre->Form().ScrollBoxDetailSocial->widget()->layout();
  // The rows arrive oldest first here, so the layout runs against the entries: entry 4 with id 22
  // stands at position 0, entry 0 with id 10 at position 4.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(layout->indexOf(centre->NotifRows[i]), 4 - i) << i;

  // Type 4 goes to the sponsors' box although its relevance is 2 like the others, and it has its
  // own counter.
  Display({Notif(4, 2, 30)});
  const TDataRepeater* sponsor = centre->NotifRows.back();
  EXPECT_EQ(sponsor->parentWidget(), centre->Form().ScrollBoxDetailSponsor->widget());
  EXPECT_EQ(sponsor->DisplayingAlert, TFlow::Sponsors);
  EXPECT_EQ(sponsor->Form().LabelHeader->text(), "Sponsor");
  EXPECT_EQ(core::windows::StyleNameOf(sponsor->Form().PanelNotifTag), "ZRPanelStyle16");
  EXPECT_EQ(centre->SponsorCountOldR1, 1);

  // A circle row blinks the page's dot only while its list is collapsed.
  Display({Notif(2, 1, 40)});
  fakePage.expanded = true;
  Display({Notif(2, 0, 41)});
  // Relevance 1 and 0 both belong to the circle: two rows are counted and placed, but only the
  // first, which came while the list was collapsed, raised an alert.
  EXPECT_EQ(centre->SocialCountOldR0(), 2);
  EXPECT_EQ(fakePage.circleAlerts, 1);
  EXPECT_EQ(RowsIn(&fakePage.circle).size(), 2);
}

// The social page reaches the centre through an entry made before the centre
// exists: what the entry reports and does is the centre's own, never a
// stand-in answer.
TEST_F(NotificationRowsTest, ThePagesEntryReportsAndActsOnTheCentre) {
  // The entry receives a way to look the centre up, not the centre itself. While this is null it
  // must answer 0, null and false, and its actions must do nothing.
  TZRNotifications* made = nullptr;
  const std::shared_ptr<page::INotificationCentre> entry =
      NotificationCentreEntry([&made] { return made; });
  EXPECT_EQ(entry->SocialCountOldR0(), 0);
  EXPECT_EQ(entry->PanelNotification(), nullptr);
  EXPECT_FALSE(entry->CalloutVisible());
  entry->StopActivityPreview();
  entry->MoreCircleAlerts();

  MakeCentreWithPage();
  // Setting the pointer is enough: the entry made earlier finds the centre at its next call and
  // does not have to be made again.
  made = centre.get();
  Display({Notif(2, 1, 40), Notif(2, 0, 41), Notif(1, 2, 42)});
  centre->Form().ImageZRFlow->click();
  // Started by hand, so that the stop asked through the entry has something to stop.
  centre->TimerActivityPreview().start();
  EXPECT_EQ(entry->SocialCountOldR0(), 2);
  EXPECT_EQ(entry->PanelNotification(), centre->PanelNotification());
  EXPECT_TRUE(entry->CalloutVisible());

  entry->StopActivityPreview();
  EXPECT_FALSE(centre->TimerActivityPreview().isActive());
  entry->HideCallout();
  EXPECT_FALSE(centre->CalloutVisible());
}

// A row is the prototype's 87 high however much room its list box has; a
// taller body makes it as tall as the body, its margins and the date.
TEST_F(NotificationRowsTest, ARowIsEightySevenHighUnlessItsContentIsTaller) {
  MakeCentreWithPage();
  centre->Form().ImageZRFlow->click();
  for (int rows : {1, 2}) {
    std::vector<std::map<int, QString>> page;
    // The ids differ between the passes: 10, then 20 and 21. The rows add up to one and then three
    // in the list, and each must keep its height whatever room is left.
    for (int i = 0; i < rows; ++i) page.push_back(Notif(1, 2, 10 * rows + i));
    Display(page);
    Settle();
    for (TDataRepeater* row : RowsIn(centre->Form().ScrollBoxDetailSocial))
      EXPECT_EQ(row->height(), notifications::kRowHeight) << rows;
  }
  Display({Notif(1, 2, 40, {{15, "one\ntwo\nthree\nfour\nfive"}})});
  Settle();
  TDataRepeater* tall = centre->NotifRows.back();
  const int body = tall->Form().LabelBody->height();
  EXPECT_GT(tall->height(), notifications::kRowHeight);
  // Between body and date line stand 20 px of margins and 1 px more. A body of 90 px would give 90
  // + 20 + 1 + 13 = 124 px, above the usual 87.
  EXPECT_EQ(tall->height(), body + 20 + 1 + tall->Form().LabelDateTime->height());
  EXPECT_EQ(tall->Form().LabelDateTime->height(), 13);
  EXPECT_LE(tall->Form().LabelBody->geometry().bottom(), tall->Form().LabelDateTime->y());
}

// A header names the actor and the account: it shows whole where the row
// has room, and one longer than the row is cut inside it.
TEST_F(NotificationRowsTest, AHeaderShowsWholeWhereTheRowHasRoom) {
  QWidget list;
  // The row stands alone in a list without margins, so its width is the full 316 px and does not
  // depend on a centre or a home window.
  list.resize(316, 200);
  auto* rows = new QVBoxLayout(&list);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* row = new TDataRepeater(&list);
  rows->addWidget(row);
  rows->addStretch(1);
  list.show();
  QLabel* header = row->Form().LabelHeader;
  const struct {
    const char* Text;
    bool Whole;
  } cases[] = {{"freshfarm (Fresh Farm)", true},
               {"Sale", true},
               {"freshfarm (Fresh Farm and the Market Gardens of the West Region)", false}};
  for (const auto& c : cases) {
    // One row is used for the three texts in turn, so a width left over from the previous header
    // would show up as a failure.
    row->SetHeader(QString::fromLatin1(c.Text), QStringLiteral("ZRPanelStyle22"));
    Settle();
    // The header may sit inside a panel of the row, so its place is mapped to the row's
    // coordinates before the two rectangles are compared.
    const QRect inRow(header->mapTo(row, QPoint()), header->size());
    EXPECT_TRUE(row->rect().contains(inRow)) << c.Text;
    EXPECT_EQ(row->width(), 316) << c.Text;
    // Compares both ways: a short header must get its full wished width, and the long one must
    // really get less. Lying inside the row would not prove the second.
    EXPECT_EQ(header->width() >= header->sizeHint().width(), c.Whole) << c.Text;
  }
}

// Scrolling the notification list to its end asks the next page; three
// empty pages in a row stop that until the list is scrolled away from its
// end.
TEST_F(NotificationRowsTest, ScrollingToTheEndPagesUntilThreeEmptyPagesCome) {
  SetLoads("1");
  std::vector<std::map<int, QString>> first;
  for (int i = 0; i < 16; ++i) first.push_back(Notif(1, 2, 100 + i));
  // The first rule answers the request with "0" in slot 1, the first page, with sixteen rows. The
  // second has no condition and gives an empty page to the requests that follow, since those start
  // from row 16.
  Sim().SetRules("GET_SOCIAL_NOTIFICATIONS",
                 {{{{1, "0"}}, SocialReplySlots(first)}, {{}, SocialReplySlots({})}});
  MakeCentreWithPage();
  centre->Form().ImageZRFlow->click();
  ASSERT_TRUE(WaitFor([&] { return !centre->ListLoading(); }));
  Settle();
  ASSERT_EQ(RowsIn(centre->Form().ScrollBoxDetailSocial).size(), 16);
  QScrollBar* bar = centre->Form().ScrollBoxDetailSocial->verticalScrollBar();
  // Without a scroll range setValue() would change nothing and no further page would be asked.
  ASSERT_GT(bar->maximum(), 0);
  EXPECT_EQ(RequestsOf("GET_SOCIAL_NOTIFICATIONS").size(), 1u);
  const auto scrollTo = [&](int value) {
    // The scroll bar signals only when its value changes. Staying at the maximum would ask
    // nothing, which is why the positions alternate between the end and 10 px before it, still
    // near enough to count as the end.
    bar->setValue(value);
    Settle();
    EXPECT_TRUE(WaitFor([&] { return !centre->ListLoading(); }));
    Settle();
  };
  // Each scroll near the end asks the page after the sixteen rows shown.
  const int ends[] = {bar->maximum(), bar->maximum() - 10, bar->maximum()};
  for (std::size_t k = 0; k < 3; ++k) {
    scrollTo(ends[k]);
    const auto sent = RequestsOf("GET_SOCIAL_NOTIFICATIONS");
    // One request opened the list and each scroll adds one: 2, 3, then 4. Slot 1 stays "16"
    // because the empty pages add no rows.
    ASSERT_EQ(sent.size(), 2 + k);
    EXPECT_EQ(sent.back().slotList[1], "16");
    EXPECT_EQ(sent.back().slotList[3], "1");
    EXPECT_EQ(centre->ScrollReloadEmpty(), int(k) + 1);
  }
  EXPECT_FALSE(centre->ScrollReload());
  // The position does change, but scrolling is switched off after the third empty page, so the
  // number of requests stays at four.
  scrollTo(bar->maximum() - 10);
  EXPECT_EQ(RequestsOf("GET_SOCIAL_NOTIFICATIONS").size(), 4u);
  // Away from the end scrolling is armed again.
  scrollTo(0);
  EXPECT_TRUE(centre->ScrollReload());
  EXPECT_EQ(centre->ScrollReloadEmpty(), 0);
  // Going back to the top cleared the count of empty pages, so reaching the end asks once more:
  // the fifth request.
  scrollTo(bar->maximum());
  EXPECT_EQ(RequestsOf("GET_SOCIAL_NOTIFICATIONS").size(), 5u);
}

TEST_F(NotificationRowsTest, AHandedOverRowIsKeptApartAndNeverOverwritten) {
  MakeCentreWithPage();
  // The "1" in slot 30 makes the first row one that is handed over: it leaves NotifRows for
  // HandedRows and raises a connection alert. Three rows are displayed in the two calls, and the
  // list and its counter end at two.
  Display({Notif(3, 2, 10, {{30, "1"}}), Notif(3, 2, 11)});
  Display({Notif(2, 2, 12)});
  EXPECT_EQ(centre->HandedRows.size(), 1u);
  EXPECT_EQ(centre->HandedRows[0]->parentWidget(), centre->Form().ScrollBoxMiscelaneous->widget());
  ASSERT_EQ(centre->NotifRows.size(), 2u);
  EXPECT_EQ(centre->SocialCountOldR1, 2);
  EXPECT_EQ(centre->DataRepeaterNotifs.size(), 2u);
  // The later display must take an entry of its own. Reusing the handed row's place would hide or
  // overwrite a row that is still shown.
  for (const auto& row : centre->NotifRows) EXPECT_FALSE(row->isHidden());
  EXPECT_EQ(relations->calls, QStringList{"AddConnectionAlert 41"});
}

TEST_F(NotificationRowsTest, PicturesActorsDateLineAndABadValue) {
  MakeCentreWithPage();
  Display({Notif(2, 2, 10,
                 {{22, "3"},
                  {11, "11,12,13"},
                  {8, "3"},
                  {13, "5,6,7"},
                  {31, "3"},
                  {14, "1/12/2024 9:30:00"},
                  {15, "Nice -<:5 work"},
                  {16, "0"}})});
  const TDataRepeater* row = centre->NotifRows[0];
  // Slot 11 held "11,12,13" and the last picture is the one taken.
  EXPECT_EQ(row->Fields.ImageID, 13);
  EXPECT_TRUE(row->Form().LabelDateTime->text().endsWith(" Mob App"));
  // The emoticon's code is cut out of the text and becomes one picture; the spaces on both sides
  // of it stay, hence two in a row.
  EXPECT_EQ(row->Form().LabelBody->text(), "Nice  work");
  EXPECT_EQ(row->EmoImages.size(), 1u);
  EXPECT_FALSE(row->Form().ShapeNew->isHidden());
  EXPECT_EQ(row->Style(), "ZRPanelStyle11");
  // An actor that is no number hides its row and the next still shows; a
  // date medium outside the list ends the display there.
  const int last = Display({Notif(3, 2, 20, {{13, "x"}}), Notif(3, 2, 21),
                            Notif(3, 2, 22, {{31, "9"}}), Notif(3, 2, 23)});
  // One row was already there, so these begin at entry 1. Entry 1 is hidden for its actor "x",
  // entry 2 is shown, and the medium "9" stops the display before the fourth row is read. The
  // hidden row still holds its entry and is counted: 1 + 2 = 3.
  EXPECT_EQ(last, 2);
  ASSERT_EQ(centre->NotifRows.size(), 3u);
  EXPECT_TRUE(centre->NotifRows[1]->isHidden());
  EXPECT_FALSE(centre->NotifRows[2]->isHidden());
  EXPECT_EQ(centre->SocialCountOldR1, 3);
  // A display that ends early must still finish the loading state, or the list would go on looking
  // busy.
  EXPECT_FALSE(centre->ListLoading());
}

TEST_F(NotificationRowsTest, ClicksOpenTheirWindows) {
  MakeCentreWithPage();
  Display({Notif(2, 2, 10,
                 {{18, "0"},
                  {12, "1"},
                  {22, "1"},
                  {17, "1101"},
                  {19, "71"},
                  {11, "9"},
                  {4, "6001"},
                  {20, "R"},
                  {6, "2"}}),
           Notif(3, 2, 11, {{18, "8001"}, {12, "4"}, {22, "3"}, {11, "1,2,3"}, {25, "81"}}),
           Notif(3, 2, 12, {{6, "3"}, {25, "81"}}),
           Notif(3, 2, 13, {{12, "3"}, {22, "1"}, {10, "31"}, {23, "5,6"}})});
  centre->NotificationClick(centre->NotifRows[0]);
  ASSERT_EQ(pageRecorder->openings.size(), 1u);
  // The opening can be traced to the row: 1101 comes from slot 17, 71 from slot 19, picture 9 from
  // slot 11, "R" from slot 20 and 6001 from slot 4.
  EXPECT_EQ(pageRecorder->openings[0],
            (page::TViewerOpening{1101, 71, 1101, 9, 71, 0, 1, "R", "", 6001}));
  // The click also marks the row as seen, in its fields and its style, and closes a preview that
  // may be open.
  EXPECT_EQ(centre->NotifRows[0]->Fields.Location, 1);
  EXPECT_EQ(centre->NotifRows[0]->Style(), "ZRPanelStyle2");
  EXPECT_EQ(fakePage.previewCloses, 1);

  recorder->Calls.clear();
  centre->NotificationClick(centre->NotifRows[1]);
  // The page opens for the account; 8082 equals the 8001 of slot 18 plus the 81 of slot 25.
  EXPECT_EQ(recorder->Calls,
            QStringList{"TAccountSocialForm LoadSocialPage AccountID=1001 UserID=0 others=8082"});
  relations->calls.clear();
  centre->NotificationClick(centre->NotifRows[2]);
  // The relations window's preview closes before anything opens.
  EXPECT_EQ(relations->calls,
            (QStringList{"ClosePreview", "Filters 1 0 []", "LoadGroupMembers 81"}));
  recorder->Calls.clear();
  centre->NotificationClick(centre->NotifRows[3]);
  // Slot 10 gives the publication, 31, and slot 23 its products, "5,6", so the market opens on
  // those and not on the viewer.
  EXPECT_EQ(recorder->Calls, QStringList{"TMarket LoadSpecificLink PubID=31 ProdsList=5,6"});

  // A chat row, the program minimised to the floating icon first.
  centre->FieldsMessenger = TListReply{1,
                                       1,
                                       {{"9"},
                                        {"2101"},
                                        {"Jean"},
                                        {"0"},
                                        {"0"},
                                        {"Hi"},
                                        {""},
                                        {"3"},
                                        {"0"},
                                        {""},
                                        {"1"},
                                        {""},
                                        {""},
                                        {""}}};
  centre->DisPlayAlertsChats();
  ASSERT_EQ(centre->ChatRows.size(), 1u);
  EXPECT_EQ(centre->ChatRows[0]->Form().LabelBody->text(), "<<Hi>>\r\n3 post(s)");
  // A visible icon stands for the minimised program. The windows must be restored first and the
  // chat opened second, so both calls are checked by position.
  icon.show();
  recorder->Calls.clear();
  centre->NotificationClick(centre->ChatRows[0]);
  ASSERT_EQ(recorder->Calls.size(), 2);
  EXPECT_EQ(recorder->Calls[0], "TZRIcon ApplyZRWindowStates 1");
  EXPECT_TRUE(recorder->Calls[1].contains("ContactUserID=2101 ContactName="));
  icon.hide();
}

TEST_F(NotificationRowsTest, ARestOnACircleRowPreviewsItsCommentsOnce) {
  QStringList calls;
  // The factory is shared by the whole program. The one set below writes to this test's local
  // list, so the earlier one has to be put back before the test ends.
  const page::ActivityBlockFactory before = page::ActivityBlocks();
  page::SetActivityBlocks([&calls](QObject*, QObject*, bool, bool, bool commentsOnly) {
    calls << QStringLiteral("Create commentsOnly=%1").arg(int(commentsOnly));
    return std::make_unique<RecordingBlock>(calls);
  });
  MakeCentreWithPage();
  Display({Notif(2, 1, 10, {{6, "1"}, {18, "0"}, {12, "1"}, {17, "1101"}, {11, "9"}, {22, "1"}}),
           Notif(2, 1, 11, {{6, "1"}, {18, "0"}, {12, "2"}, {21, "2300"}, {11, "8"}, {22, "1"}})});
  TDataRepeater* first = centre->NotifRows[0];
  centre->PanelProtoTypeMouseEnter(first);
  EXPECT_TRUE(centre->TimerActivityPreview().isActive());
  EXPECT_EQ(centre->TimerActivityPreview().interval(), 1500);
  // Runs the timer's handler directly instead of waiting out the 1.5 s. Entering the row has only
  // started the timer; the preview itself is built here.
  centre->TimerActivityPreviewTimer();
  // The item is set before its records and comments are loaded, since both loads are for that
  // item: 1101 from slot 17 with picture 9 from slot 11.
  EXPECT_EQ(calls, (QStringList{"Create commentsOnly=1", "SetItem 1101 9",
                                "LoadSocialRecords 1101 5", "LoadComments"}));
  EXPECT_EQ(centre->NBDataRepeaterSocial, 1);
  EXPECT_FALSE(fakePage.pane.isHidden());
  EXPECT_EQ(first->Style(), "ZRPanelStyle12");
  auto* layer =
      qobject_cast<QWidget*>(centre->DataRepeaterSocial[0].DataRepeaterActitity->BlockLayer());
  EXPECT_EQ(layer->minimumHeight(), 100);
  // The pane shows the item's own picture, whose click opens the row.
  EXPECT_EQ(fakePage.previewedHidden, 1);
  EXPECT_FALSE(fakePage.pictureFrame.isHidden());
  ASSERT_EQ(previewPictures.size(), 1u);
  EXPECT_EQ(previewPictures[0].ItemID, 1101);
  EXPECT_EQ(previewPictures[0].ItemType, 1);
  EXPECT_EQ(previewPictures[0].ThumbNumber, 4);
  EXPECT_EQ(previewPictures[0].ImageID, 9);
  EXPECT_TRUE(previewPictures[0].DisplayLoading);
  QTest::mouseClick(&fakePage.picture, Qt::LeftButton);
  ASSERT_EQ(pageRecorder->openings.size(), 1u);
  EXPECT_EQ(pageRecorder->openings[0].ImageID, 9);

  // Again on the same row: nothing rebuilt. On another: the first is plain.
  centre->PanelProtoTypeMouseEnter(first);
  centre->TimerActivityPreviewTimer();
  // The row is already the one previewed, so the number stays at 1 and its comments are not loaded
  // a second time.
  EXPECT_EQ(centre->NBDataRepeaterSocial, 1);
  centre->PanelProtoTypeMouseEnter(centre->NotifRows[1]);
  centre->TimerActivityPreviewTimer();
  EXPECT_EQ(centre->NBDataRepeaterSocial, 2);
  // The earlier preview is marked released but keeps its place in the list, so the indexes of the
  // later ones do not move.
  EXPECT_TRUE(centre->DataRepeaterSocial[0].Released);
  EXPECT_EQ(first->Style(), "ZRPanelStyle2");
  // Leaving early previews nothing.
  centre->PanelProtoTypeMouseEnter(first);
  // Leaving within the 1.5 s stops the timer, so a pointer passing over the rows loads nothing.
  centre->PanelProtoTypeMouseLeave();
  EXPECT_FALSE(centre->TimerActivityPreview().isActive());

  // A publication previews through the page: the pane's item and picture
  // go, and the picture no longer opens the earlier row.
  Display({Notif(3, 1, 12, {{6, "1"}, {18, "8001"}, {12, "4"}, {22, "3"}, {25, "81"}})});
  recorder->Calls.clear();
  centre->PanelProtoTypeMouseEnter(centre->NotifRows[2]);
  centre->TimerActivityPreviewTimer();
  EXPECT_TRUE(
      qobject_cast<QWidget*>(centre->DataRepeaterSocial.back().DataRepeaterActitity->BlockLayer())
          ->isHidden());
  EXPECT_TRUE(fakePage.pictureFrame.isHidden());
  ASSERT_EQ(recorder->Calls.size(), 1);
  EXPECT_TRUE(recorder->Calls[0].startsWith("TAccountSocialForm LoadSocialPage"));
  // The number of openings before the click is the measure: the hidden picture must have lost its
  // link to the row previewed before, or this click would open that row.
  const std::size_t openings = pageRecorder->openings.size();
  QTest::mouseClick(&fakePage.picture, Qt::LeftButton);
  EXPECT_EQ(pageRecorder->openings.size(), openings);
  page::SetActivityBlocks(before);
}

TEST_F(NotificationRowsTest, TheDemoPagesFillTheFourFlows) {
  SetLoads("1");
  MakeCentreWithPage();
  centre->Form().ImageZRFlow->click();
  ASSERT_TRUE(WaitFor([&] { return !centre->ListLoading(); }));
  // A page of five: the newest notices of Demo Shop's items, the fans of
  // four posts and photos; none is a sponsoring or handed over.
  EXPECT_EQ(RowsIn(centre->Form().ScrollBoxDetailSocial).size(), 5);
  EXPECT_EQ(RowsIn(centre->Form().ScrollBoxDetailSponsor).size(), 0);
  EXPECT_EQ(centre->HandedRows.size(), 0u);
  QStringList headers;
  for (const auto& row : centre->NotifRows) headers << row->Form().LabelHeader->text();
  EXPECT_EQ(headers, QStringList(5, "Fan"));
  // Newest first, as they came.
  const auto* layout = centre->Form().ScrollBoxDetailSocial->widget()->layout();
  // The demo page arrives newest first, so position and entry agree here; no row has to be moved
  // above an earlier one.
  EXPECT_EQ(layout->indexOf(centre->NotifRows[0]), 0);
  EXPECT_EQ(layout->indexOf(centre->NotifRows[4]), 4);
  // The sponsors' flow brings the sponsoring rows into their own box: those
  // of a post, a publication and a product's photo.
  centre->Form().ImageSponsorFlow->click();
  ASSERT_TRUE(WaitFor([&] { return !centre->ListLoading(); }));
  // Only the sponsors' flow fills this box; the notifications flow left it empty above.
  EXPECT_EQ(RowsIn(centre->Form().ScrollBoxDetailSponsor).size(), 3);
  EXPECT_EQ(centre->NotifRows.back()->Form().LabelHeader->text(), "Sponsor");

  centre->Form().ImageSalesNotif->click();
  ASSERT_TRUE(WaitFor([&] { return !centre->ListLoading(); }));
  ASSERT_EQ(centre->SalesRows.size(), 1u);
  // The sale's market day moves with the demo's calendar: its weekday is the sale's own.
  EXPECT_TRUE(centre->SalesRows[0]->Form().LabelBody->text().startsWith(
      "Product : Palm oil 5 L\r\nQty : 2\r\nTotal Cost : 13,000\r\nMarket day : "))
      << centre->SalesRows[0]->Form().LabelBody->text().toStdString();
  // The display also notes how many sales it has shown, one for the single row placed.
  EXPECT_EQ(centre->SalesCountOld, 1);
  // One chat waits for an answer: Fatou's two messages, under their subject.
  centre->Form().ImageChatNotif->click();
  ASSERT_TRUE(WaitFor([&] { return !centre->ListLoading(); }));
  ASSERT_EQ(centre->ChatRows.size(), 1u);
  EXPECT_EQ(centre->ChatRows[0]->Form().LabelHeader->text(), "Fatou Diop");
  EXPECT_TRUE(centre->ChatRows[0]->Form().LabelBody->text().contains("<<Rice importers>>"))
      << centre->ChatRows[0]->Form().LabelBody->text().toStdString();
}

// Opened from its entry by Enter, Space or the pointer, a list opens with the
// keyboard on its top row; Tab goes down the rows to "More", and Escape
// gives the keyboard back to the entry.
TEST_F(NotificationRowsTest, TheKeyboardWalksAListTopDownAndGoesBackToItsEntry) {
  test::TKeyboardDriver keyboard;
  SetLoads("1");
  MakeCentreWithPage();
  ASSERT_TRUE(test::TKeyboardDriver::Open(*home));
  Ui::ZRNotifications& form = centre->Form();
  struct TCase {
    QToolButton* entry;
    int key;  // 0: the pointer
    QScrollArea* list;
  };
  // Return, Space and the pointer each open a list. The third case opens the same list as the
  // first, so reopening a list that was filled before is covered too.
  const TCase cases[] = {{form.ImageZRFlow, Qt::Key_Return, form.ScrollBoxDetailSocial},
                         {form.ImageSalesNotif, Qt::Key_Space, form.ScrollBoxDetailSales},
                         {form.ImageZRFlow, 0, form.ScrollBoxDetailSocial}};
  for (const TCase& c : cases) {
    const std::string name = c.entry->objectName().toStdString() + " " + std::to_string(c.key);
    if (c.key) {
      c.entry->setFocus(Qt::TabFocusReason);
      test::TKeyboardDriver::Press(c.key);
    } else {
      // The keyboard is put elsewhere before the click. Its move to the top row, and later to the
      // entry, must then come from the centre, not from where the previous case left it.
      Child(home.get(), "EditSearch")->setFocus();
      QTest::mouseClick(c.entry, Qt::LeftButton);
    }
    // Waiting for the load alone is not enough: the first row is read from the layout just below,
    // so the list must have rows as well.
    ASSERT_TRUE(WaitFor([&] { return !centre->ListLoading() && !RowsIn(c.list).isEmpty(); }));
    Settle();
    const QLayout* rows = c.list->widget()->layout();
    EXPECT_EQ(QApplication::focusWidget(), rows->itemAt(0)->widget()) << name;

    QList<QWidget*> walked;
    // Stops that are not rows are passed without being noted. The limit of 30 presses lets a
    // broken tab order fail at the check below instead of looping for good.
    for (int i = 0; i < 30 && QApplication::focusWidget() != form.BMoreAlerts; ++i) {
      if (auto* row = qobject_cast<TDataRepeater*>(QApplication::focusWidget())) walked << row;
      test::TKeyboardDriver::Press(Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), form.BMoreAlerts) << name;
    QList<QWidget*> shown;
    // A layout item need not hold a widget, and hidden rows take no part in the walk, so both are
    // left out before the two orders are compared.
    for (int i = 0; i < rows->count(); ++i)
      if (QWidget* row = rows->itemAt(i)->widget(); row && row->isVisible()) shown << row;
    EXPECT_EQ(walked, shown) << name << ": top to bottom";

    test::TKeyboardDriver::Press(Qt::Key_Escape);
    EXPECT_FALSE(centre->CalloutVisible()) << name;
    // The keyboard returns to the entry in the pointer case as well, although the search box had
    // it before the click.
    EXPECT_EQ(QApplication::focusWidget(), c.entry) << name;
  }
}

class InvitationRowsTest : public NotificationRowsTest {
 protected:
  void OpenInvitations() {
    SetLoads("1");
    MakeCentreWithPage();
    centre->Form().ImageInvitationNoif->click();
    ASSERT_TRUE(WaitFor([&] { return !centre->ListLoading(); }));
    // The tests address rows by position, newest first, so they depend on the demo data giving
    // these three.
    ASSERT_EQ(centre->ContactRows.size(), 3u);
  }
  notifications::TDataRepeaterContacts& Row(int i) { return *centre->ContactRows[i]; }
};

// The picture passes its click to its row: the contact's page opens once.
TEST_F(InvitationRowsTest, APictureClickOpensTheContactsPageOnce) {
  OpenInvitations();
  recorder->Calls.clear();
  QTest::mouseClick(Row(0).Form().ImageLeft, Qt::LeftButton);
  ASSERT_EQ(recorder->Calls.size(), 1);
  EXPECT_TRUE(recorder->Calls[0].startsWith("TAccountSocialForm LoadSocialPage"));
}

TEST_F(InvitationRowsTest, AGroupRequestIsAcceptedOnce) {
  OpenInvitations();
  // Newest first: Esi's join of Wholesale buyers, Fatou's request, Demo Shop's own to Jean.
  notifications::TDataRepeaterContacts& group = Row(0);
  EXPECT_EQ(group.Form().BAction->text(), "Accept");
  group.AcceptContactSwitch();
  // The second call comes while the first request is still running and must be ignored; nothing
  // has been settled between the two.
  group.AcceptContactSwitch();
  Settle();
  const auto sent = RequestsOf("ACCOUNT_GROUP_ACCEPT_MEMBER");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].slotList, (QStringList{"81", "2209", "1209", "2001", "1001", "", ""}));
  EXPECT_TRUE(group.isHidden());
  // A tag of -1 together with the hidden state marks a row that has been dealt with.
  EXPECT_EQ(group.Tag, -1);
  EXPECT_EQ(fakePage.reloads, 1);
}

// The centre's invitation messages reach the rows the list placed.
TEST_F(InvitationRowsTest, AnAnswerMessageHidesItsRowOrGivesItsButtonBack) {
  OpenInvitations();
  centre->ActionMessage(9, 0, "", "");
  EXPECT_TRUE(Row(0).isHidden());
  EXPECT_EQ(Row(0).Tag, -1);
  // Puts the row in the state of an answer under way, with its button gone, so the message below
  // has something to undo.
  Row(2).Form().BAction->hide();
  // Row 2 is named by the third argument, the action being undone by the fourth. The row must stay
  // and only its button return.
  centre->ActionMessage(100011, 100010, "2", "8");
  EXPECT_FALSE(Row(2).isHidden());
  EXPECT_FALSE(Row(2).Form().BAction->isHidden());
  centre->ActionMessage(9, 7, "", "");  // no such row
}

TEST_F(InvitationRowsTest, ARelationIsAcceptedAndASentOneCancelledAfterConfirmation) {
  OpenInvitations();
  Row(1).Form().BAction->click();
  Settle();
  const auto accepted = RequestsOf("ZR_MESSENGER_USERS_FRIEND_ACCEPT");
  ASSERT_EQ(accepted.size(), 1u);
  // The request 501 is accepted with "1", for account 1001 and user 2001.
  EXPECT_EQ(accepted[0].slotList, (QStringList{"501", "1", "1001", "2001", "", "", ""}));
  EXPECT_TRUE(Row(1).isHidden());
  EXPECT_EQ(Row(1).Tag, -1);
  EXPECT_EQ(fakePage.reloads, 1);

  notifications::TDataRepeaterContacts& sent = Row(2);
  EXPECT_EQ(sent.Form().BAction->text(), "Cancel");
  // The answer is queued before the click because the confirmation is asked during it. With a
  // refusal nothing is sent and the row stays usable for the second try.
  Dialogs().QueueSelectAction(false);
  sent.Form().BAction->click();
  Settle();
  EXPECT_TRUE(RequestsOf("ZR_MESSENGER_USERS_FRIEND_REQUEST_CANCEL").empty());
  EXPECT_FALSE(sent.isHidden());
  const auto calls = Dialogs().Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().Texts,
            (QStringList{"Do you confirm the removal of this request?", "Confirmation"}));
  Dialogs().QueueSelectAction(true);
  sent.Form().BAction->click();
  Settle();
  EXPECT_EQ(RequestsOf("ZR_MESSENGER_USERS_FRIEND_REQUEST_CANCEL").size(), 1u);
  EXPECT_TRUE(sent.isHidden());
  // Still the one reload of the acceptance above: cancelling a request that was sent does not
  // reload contacts and relations.
  EXPECT_EQ(fakePage.reloads, 1);
}

TEST_F(InvitationRowsTest, ARowReleasedWhileItsAcceptRunsIsSkipped) {
  OpenInvitations();
  // A QPointer turns null when the row is destroyed, which lets the test see the deletion without
  // touching the freed row.
  QPointer<notifications::TDataRepeaterContacts> row = centre->ContactRows[0];
  row->AcceptContactSwitch();
  // Releases the rows while the request is on its way: the list is emptied and the pending count
  // goes back to zero at once, but the widgets are deleted later.
  centre->HideListRows();
  EXPECT_TRUE(centre->ContactRows.empty());
  EXPECT_EQ(centre->ContactsCountPendingOld, 0);
  // Carries out the postponed deletions now, so the row is really gone before Settle() lets the
  // reply arrive.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(row);
  Settle();
  EXPECT_EQ(RequestsOf("ACCOUNT_GROUP_ACCEPT_MEMBER").size(), 1u);
  // The request had been sent, yet its reply finds no row, so it is passed over and the page is
  // not reloaded.
  EXPECT_EQ(fakePage.reloads, 0);
}

}  // namespace
}  // namespace zr::social::relations
