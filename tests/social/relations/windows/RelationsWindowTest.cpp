// The relations window offscreen against the simulator's demo relations:
// its three lists, the rows' commands and the entries' routing.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <set>

#include "core/login/Login.h"
#include "core/windows/FormButtons.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/neighbours/windows/FeedRowStandIns.h"
#include "social/relations/windows/AccountUsersRelations.h"
#include "social/relations/windows/DataRepeaterContacts.h"
#include "social/relations/windows/RelationsWindows.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "tests/support/TypingThroughReplies.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "ui_AccountUsersRelations.h"
#include "ui_DataRepeaterContacts.h"

namespace zr::social::relations {
namespace {

class RelationsWindowTest : public core::home::HomeWindowsTest {
 protected:
  static constexpr int kEveryKindRows = 6;
  static constexpr size_t kPageRow = 2, kGroupRow = 3, kProductRow = 4, kPublicationRow = 5;
  static inline const QString kEveryKind = QStringLiteral("mensah");

  void SetUp() override {
    HomeWindowsTest::SetUp();
    SignInDemo(0);
  }
  void TearDown() override {
    Settle();
    window.reset();
    HomeWindowsTest::TearDown();
  }

  void Open() {
    TRelationsOpeners openers;
    openers.Pictures = [this](QLabel* label, const core::home::TPictureAsk& ask) {
      shownPictures << QStringLiteral("%1 %2/%3/%4/%5")
                           .arg(label->objectName())
                           .arg(ask.ItemID)
                           .arg(ask.ItemType)
                           .arg(ask.ThumbNumber)
                           .arg(ask.ImageID);
    };
    openers.Invite = [this](qint64 user, qint64 account) {
      invites << QStringLiteral("%1/%2").arg(user).arg(account);
      return inviteResult;
    };
    openers.SocialPage = [this](const core::neighbours::TSocialPageTarget& t) {
      pages << QStringLiteral("%1/%2/%3").arg(t.AccountID).arg(t.ActivityID).arg(t.InGroupID);
      lastPage = t;
    };
    openers.Viewer = [this](const page::TViewerOpening& o) { viewed.push_back(o); };
    window = std::make_unique<TAccountUsersRelations>(openers);
    window->show();
    window->Prepare(1001, 2001, 77, 88);
    Loaded();
  }
  void Loaded() {
    ASSERT_TRUE(WaitFor([this] { return !window->Busy(); }));
  }
  // The search panel borrowed into `host` at `at`, searching `text`.
  static QWidget* BorrowedSearch(TRelationsPageServices& services, QWidget& host, QSize size,
                                 QPoint at, const QString& text = QStringLiteral("a")) {
    host.resize(size);
    host.show();
    QWidget* panel = services.SearchPanel();
    panel->setParent(&host);
    panel->move(at);
    panel->show();
    services.SetSearchText(text);
    services.Search();
    return panel;
  }
  // "Mensah" finds two people, then a page, a group, a product and a
  // publication: every kind on the first page.
  void SearchAllKinds() {
    Open();
    window->Form().RadioButtonSearchAll->setChecked(true);
    window->Form().EditSearch->setText(kEveryKind);
    window->Form().BSearch->click();
    Loaded();
  }

  TDataRepeaterContacts* Row(TRelationList list, qint64 contact) const {
    for (TDataRepeaterContacts* row : window->Rows(list))
      if (row->Record().ContactID == contact) return row;
    return nullptr;
  }
  int ListLoads(const char* command, const char* kind) const {
    int n = 0;
    for (const auto& r : RequestsOf(QString::fromLatin1(command)))
      if (r.slotList.value(1) == QLatin1String(kind) && r.slotList.value(0) == "2001") ++n;
    return n;
  }

  std::unique_ptr<TAccountUsersRelations> window;
  QStringList shownPictures;
  QStringList invites;
  int inviteResult = 1;
  QStringList pages;
  std::vector<page::TViewerOpening> viewed;
  core::neighbours::TSocialPageTarget lastPage;
};

TEST_F(RelationsWindowTest, LoadsTheThreeListsOfTheRootUser) {
  Open();
  const auto lists = RequestsOf("GET_RELATIONS_CONTACTS_LIST");
  ASSERT_EQ(lists.size(), 2u);
  // The loads run side by side: their order of arrival is free.
  QStringList heads;
  for (const auto& r : lists) {
    EXPECT_EQ(r.slotList.size(), 15);
    heads << r.slotList.mid(0, 4).join('|');
  }
  heads.sort();
  EXPECT_EQ(heads, QStringList({"2001|0|0|", "2001|1|0|"}));
  const auto suggestions = RequestsOf("GET_RELATIONS_CONTACTS_LIST_FRIENDS_SUGGESTION");
  ASSERT_EQ(suggestions.size(), 1u);
  EXPECT_EQ(suggestions[0].slotList, QStringList({"2001", "0", "0", "1", "", "", ""}));
  EXPECT_TRUE(shownPictures.contains("ImageAccount 1001/1/2/77"));

  // Ama, Kofi, Ngozi and Awa.
  ASSERT_EQ(window->Rows(TRelationList::Confirmed).size(), 4u);
  ASSERT_NE(Row(TRelationList::Confirmed, 3000000000LL), nullptr);
  // Direction 2 with the right side disabled: off.
  EXPECT_FALSE(Row(TRelationList::Confirmed, 502)->SwitchOn());
  EXPECT_TRUE(Row(TRelationList::Confirmed, 3000000000LL)->SwitchOn());
  EXPECT_TRUE(Row(TRelationList::Confirmed, 504)->Form().ShapeStatus->isVisible());

  TDataRepeaterContacts* sent = Row(TRelationList::Pending, 503);
  TDataRepeaterContacts* received = Row(TRelationList::Pending, 501);
  ASSERT_TRUE(sent && received);
  EXPECT_EQ(sent->Form().BAction->text(), "Cancel");
  EXPECT_EQ(received->Form().BAction->text(), "Accept");
  EXPECT_TRUE(sent->Form().ImageDirection->isVisible());
  // People Demo Shop is not tied to, most relations in common first.
  ASSERT_GE(window->Rows(TRelationList::Suggestions).size(), 2u);
  EXPECT_EQ(window->Rows(TRelationList::Suggestions)[0]->Form().LabelContactInfos->text(),
            "Common Relations: 1");
}

TEST_F(RelationsWindowTest, AcceptHidesTheRowAndReloadsConfirmedAndSuggestions) {
  Open();
  TDataRepeaterContacts* row = Row(TRelationList::Pending, 501);
  ASSERT_NE(row, nullptr);
  row->Form().BAction->click();
  ASSERT_TRUE(WaitFor([this] { return window->Validated; }));
  Loaded();
  const auto accepts = RequestsOf("ZR_MESSENGER_USERS_FRIEND_ACCEPT");
  ASSERT_EQ(accepts.size(), 1u);
  EXPECT_EQ(accepts[0].slotList, QStringList({"501", "1", "1001", "2001", "", "", ""}));
  EXPECT_EQ(ListLoads("GET_RELATIONS_CONTACTS_LIST", "1"), 2);
  EXPECT_EQ(ListLoads("GET_RELATIONS_CONTACTS_LIST", "0"), 1);
  EXPECT_EQ(RequestsOf("GET_RELATIONS_CONTACTS_LIST_FRIENDS_SUGGESTION").size(), 2u);
  EXPECT_FALSE(row->isVisible());
}

TEST_F(RelationsWindowTest, CancelReloadsPendingAndLeavesValidated) {
  Open();
  TDataRepeaterContacts* row = Row(TRelationList::Pending, 503);
  ASSERT_NE(row, nullptr);
  const std::size_t pending = window->Rows(TRelationList::Pending).size();
  row->Form().BAction->click();
  ASSERT_TRUE(WaitFor([this] { return ListLoads("GET_RELATIONS_CONTACTS_LIST", "0") == 2; }));
  Loaded();
  const auto cancels = RequestsOf("ZR_MESSENGER_USERS_FRIEND_REQUEST_CANCEL");
  ASSERT_EQ(cancels.size(), 1u);
  EXPECT_EQ(cancels[0].slotList, QStringList({"503", "", ""}));
  EXPECT_EQ(RequestsOf("GET_RELATIONS_CONTACTS_LIST_FRIENDS_SUGGESTION").size(), 2u);
  EXPECT_FALSE(window->Validated);
  // The reload no longer lists the cancelled request.
  EXPECT_EQ(window->Rows(TRelationList::Pending).size(), pending - 1);
  EXPECT_EQ(Row(TRelationList::Pending, 503), nullptr);
}

TEST_F(RelationsWindowTest, SwitchSendsTheDisabledFlagAndComesBack) {
  Open();
  TDataRepeaterContacts* row = Row(TRelationList::Confirmed, 3000000000LL);
  ASSERT_NE(row, nullptr);
  row->Form().CheckBoxEnabled->click();
  ASSERT_TRUE(WaitFor([this] { return window->Validated; }));
  const auto updates = RequestsOf("ZR_MESSENGER_USERS_FRIEND_STATUS_UPDATE");
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].slotList, QStringList({"3000000000", "1", "2001"}));
  EXPECT_TRUE(row->Form().CheckBoxEnabled->isVisible());
  EXPECT_FALSE(row->SwitchOn());
  EXPECT_FALSE(row->Form().PendingImage->isVisible());
}

TEST_F(RelationsWindowTest, RefusedSwitchLeavesValidatedAndStopsTheIndicator) {
  Open();
  Sim().SetReply("ZR_MESSENGER_USERS_FRIEND_STATUS_UPDATE", {"0", "NO"});
  TDataRepeaterContacts* row = Row(TRelationList::Confirmed, 502);
  ASSERT_NE(row, nullptr);
  row->Form().CheckBoxEnabled->click();
  ASSERT_TRUE(
      WaitFor([this] { return !RequestsOf("ZR_MESSENGER_USERS_FRIEND_STATUS_UPDATE").empty(); }));
  Settle();
  EXPECT_EQ(RequestsOf("ZR_MESSENGER_USERS_FRIEND_STATUS_UPDATE")[0].slotList.value(1), "0");
  EXPECT_FALSE(window->Validated);
  EXPECT_FALSE(row->Form().PendingImage->isVisible());
}

TEST_F(RelationsWindowTest, InviteOpensTheRequestAndReloadsOnSubmission) {
  Open();
  window->Rows(TRelationList::Suggestions)[0]->Form().BAction->click();
  EXPECT_EQ(invites, QStringList({"2106/1106"}));
  Loaded();
  EXPECT_EQ(ListLoads("GET_RELATIONS_CONTACTS_LIST", "0"), 2);
  EXPECT_EQ(RequestsOf("GET_RELATIONS_CONTACTS_LIST_FRIENDS_SUGGESTION").size(), 2u);
  inviteResult = -1;
  window->Rows(TRelationList::Suggestions)[1]->Form().BAction->click();
  Loaded();
  EXPECT_EQ(ListLoads("GET_RELATIONS_CONTACTS_LIST", "0"), 2);
}

// Two loads in a row: only the newer reply's rows show.
TEST_F(RelationsWindowTest, NewerLoadDropsTheOlderReply) {
  Open();
  window->ActionLoadtContactsOK();
  window->ActionLoadtContactsOK();
  Loaded();
  Settle();
  EXPECT_EQ(window->Rows(TRelationList::Confirmed).size(), 4u);
}

// Long lists: only the rows near the visible part are widgets.
class LongRelationsListTest : public RelationsWindowTest {
 protected:
  void ShowLong(qint64 first, int count) {
    std::vector<TRelationRecord> records(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) records[size_t(i)].ContactID = first + i;
    window->ShowList(TRelationList::Confirmed, std::move(records));
    Loaded();
    ListLaidOut();
  }
  // The list's new height reaches the scroll bar through the event loop.
  void ListLaidOut() {
    QWidget* box = window->Form().ScrollBoxOKContents;
    ASSERT_TRUE(WaitFor([box] { return box->height() >= box->minimumSizeHint().height(); }));
  }
  QScrollBar* Bar() const { return window->Form().ScrollBoxOK->verticalScrollBar(); }
  size_t Widgets() const {
    return size_t(window->Form().ScrollBoxOK->findChildren<TDataRepeaterContacts*>().size());
  }
  // The record whose row sits under the list's top left corner (a point
  // may fall between two rows).
  qint64 RecordAtTop() const {
    for (int y : {20, 30}) {
      QWidget* at = window->Form().ScrollBoxOK->viewport()->childAt(20, y);
      while (at && !qobject_cast<TDataRepeaterContacts*>(at)) at = at->parentWidget();
      if (at) return static_cast<TDataRepeaterContacts*>(at)->Record().ContactID;
    }
    return -1;
  }
  bool PageDown() {
    if (Bar()->value() == Bar()->maximum()) return false;
    Bar()->setValue(Bar()->value() + Bar()->pageStep());
    return true;
  }
  const std::vector<TDataRepeaterContacts*>& Rows() const {
    return window->Rows(TRelationList::Confirmed);
  }
};

// Paging to the end shows every record once, in list order, through the same
// few rows; a newer load rebinds them.
TEST_F(LongRelationsListTest, PagingRebindsAFewRowsInListOrder) {
  Open();
  ShowLong(1, 400);
  const auto& rows = Rows();
  ASSERT_FALSE(rows.empty());
  EXPECT_LT(rows.size(), 40u);
  EXPECT_EQ(rows.front()->Record().ContactID, 1);
  EXPECT_EQ(RecordAtTop(), 1);
  EXPECT_EQ(window->RowsWaiting(TRelationList::Confirmed), 400u - rows.size());
  const size_t pool = Widgets();

  std::set<qint64> seen;
  do {
    for (size_t i = 0; i < rows.size(); ++i) {
      ASSERT_TRUE(rows[i]->isVisible());
      if (i > 0) {
        ASSERT_EQ(rows[i]->Record().ContactID, rows[i - 1]->Record().ContactID + 1);
      }
      seen.insert(rows[i]->Record().ContactID);
    }
    ASSERT_GE(RecordAtTop(), rows.front()->Record().ContactID);
    ASSERT_LE(RecordAtTop(), rows.back()->Record().ContactID);
  } while (PageDown());
  EXPECT_EQ(seen.size(), 400u);
  EXPECT_EQ(rows.back()->Record().ContactID, 400);
  EXPECT_EQ(window->RowsWaiting(TRelationList::Confirmed), 0u);
  // Away from the top, the rows kept above the visible part join.
  EXPECT_LE(Widgets(), pool + 2);
  EXPECT_FALSE(window->Busy());

  // Tab goes down the list, whatever order the rows were bound in.
  QWidget* next = rows[0]->Form().BMessage->nextInFocusChain();
  while (next && !qobject_cast<QPushButton*>(next)) next = next->nextInFocusChain();
  ASSERT_EQ(next, rows[0]->Form().BAction);
  next = next->nextInFocusChain();
  while (next && next->objectName() != QLatin1String("BMessage")) next = next->nextInFocusChain();
  EXPECT_EQ(next, rows[1]->Form().BMessage);

  ShowLong(1, 400);
  ShowLong(9001, 2);
  Settle();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1]->Record().ContactID, 9002);
  EXPECT_EQ(window->RowsWaiting(TRelationList::Confirmed), 0u);
  EXPECT_LE(Widgets(), pool + 2);
}

// A focused row scrolled away leaves the focus in its list, not on the
// record its reused row shows next; the keys keep scrolling the list.
TEST_F(LongRelationsListTest, FocusStaysInTheListWhenItsRowIsReused) {
  Open();
  QApplication::setActiveWindow(window.get());
  ShowLong(1, 300);
  Rows().front()->Form().BMessage->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), Rows().front()->Form().BMessage);
  Bar()->setValue(Bar()->maximum());
  EXPECT_EQ(QApplication::focusWidget(), window->Form().ScrollBoxOK);
  const qint64 top = Rows().front()->Record().ContactID;
  QTest::keyClick(window->Form().ScrollBoxOK, Qt::Key_PageUp);
  EXPECT_LT(Rows().front()->Record().ContactID, top);
}

// A switch answered after its row was reused for another record changes only
// its own record, which shows it when scrolled back.
TEST_F(LongRelationsListTest, SwitchFollowsItsRecordNotTheReusedRow) {
  Open();
  std::vector<TRelationRecord> records(300);
  records[0].ContactID = 3000000000LL;
  for (size_t i = 1; i < records.size(); ++i) records[i].ContactID = qint64(i);
  window->ShowList(TRelationList::Confirmed, std::move(records));
  Loaded();
  ListLaidOut();
  TDataRepeaterContacts* row = Rows().front();
  ASSERT_TRUE(row->SwitchOn());
  row->Form().CheckBoxEnabled->click();
  EXPECT_TRUE(row->Form().PendingImage->isVisible());
  Bar()->setValue(Bar()->maximum());
  ASSERT_TRUE(WaitFor([this] { return window->Validated; }));
  for (TDataRepeaterContacts* r : Rows()) {
    EXPECT_NE(r->Record().ContactID, 3000000000LL);
    EXPECT_FALSE(r->Form().PendingImage->isVisible());
    EXPECT_TRUE(r->SwitchOn());
    EXPECT_TRUE(r->Form().CheckBoxEnabled->isVisible());
  }
  Bar()->setValue(0);
  ASSERT_EQ(Rows().front()->Record().ContactID, 3000000000LL);
  EXPECT_FALSE(Rows().front()->SwitchOn());
  EXPECT_TRUE(Rows().front()->Form().CheckBoxEnabled->isVisible());
  EXPECT_FALSE(Rows().front()->Form().PendingImage->isVisible());
  const auto updates = RequestsOf("ZR_MESSENGER_USERS_FRIEND_STATUS_UPDATE");
  ASSERT_EQ(updates.size(), 1u);
  EXPECT_EQ(updates[0].slotList.value(0), "3000000000");
}

TEST_F(RelationsWindowTest, EntriesOtherThanRelationsGoToTheNextImplementation) {
  // The albums window is these windows' own now; the presence alert is not.
  TRelationsWindows windows(recorder);
  windows.OpenOffScreen();
  EXPECT_TRUE(recorder->Calls.contains("TZRUserConnectionAlert OpenOffScreen"));
}

// The social page's header search drives the window's panel without the window.
// By the keyboard alone: Enter in the search field
// searches once, a held Enter adds nothing, and the window stays open.
TEST_F(RelationsWindowTest, EnterInTheSearchSearchesOnceAndTheWindowStays) {
  using K = test::TKeyboardDriver;
  K keyboard;
  Open();
  ASSERT_TRUE(K::Open(*window));
  window->Form().EditSearch->setFocus(Qt::TabFocusReason);  // wherever the lists' pagers left it
  K::Type("ann");
  K::Press(Qt::Key_Return);
  K::Press(Qt::Key_Return, {}, true);
  ASSERT_TRUE(WaitFor([&] { return !RequestsOf("ZR_USERS_SUGGESTIONS_FINAL").empty(); }));
  ASSERT_TRUE(WaitFor([&] { return !window->SearchDisplaying(); }));
  Settle();
  const auto searches = RequestsOf("ZR_USERS_SUGGESTIONS_FINAL");
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0].slotList.value(0), "ann");
  EXPECT_TRUE(window->isVisible());
}

TEST_F(RelationsWindowTest, ThePageBorrowsTheSearchPanel) {
  auto windows = std::make_shared<TRelationsWindows>(recorder);
  TRelationsPageServices services(nullptr, windows);
  QWidget* panel = services.SearchPanel();
  ASSERT_EQ(panel, windows->Relations().Form().PanelSearch);
  services.SetSearchText("ann");
  services.Search();
  ASSERT_TRUE(WaitFor([&] { return !windows->Relations().SearchDisplaying(); }));
  const auto searches = RequestsOf("ZR_USERS_SUGGESTIONS_FINAL");
  ASSERT_EQ(searches.size(), 1u);
  EXPECT_EQ(searches[0].slotList.value(0), "ann");
  EXPECT_EQ(windows->Relations().SearchRowsShown(), 5);
}

// The page's header search: each Enter searches, and the results come with
// their pager in the panel the page borrowed under its header.
TEST_F(RelationsWindowTest, HeaderSearchKeepsTheWordAndTheKeyboardThroughReplies) {
  auto windows = std::make_shared<TRelationsWindows>(recorder);
  TRelationsPageServices services(nullptr, windows);
  QWidget host;
  host.resize(1000, 700);
  auto* header = new QLineEdit(&host);
  QWidget* panel = services.SearchPanel();
  panel->setParent(&host);
  panel->move(2, header->height() + 12);
  QObject::connect(header, &QLineEdit::textChanged, &host, [&](const QString& text) {
    panel->show();
    services.SetSearchText(text);
  });
  QObject::connect(header, &QLineEdit::returnPressed, &host, [&] { services.Search(); });
  host.show();
  const TAccountUsersRelations& relations = windows->Relations();
  EXPECT_TRUE(test::TypesThroughReplies(
      {&host, header, Qt::Key_Return,
       [&] { return RequestsOf("ZR_USERS_SUGGESTIONS_FINAL").size(); },
       [&] { return !relations.Busy() && !relations.SearchDisplaying(); }},
      "ann"));
}

// In the page's host the panel shows its filter row, results, pager and
// "Close" one under the other, none over another, on its own background.
TEST_F(RelationsWindowTest, TheBorrowedPanelShowsItsControlsWhole) {
  auto windows = std::make_shared<TRelationsWindows>(recorder);
  TRelationsPageServices services(nullptr, windows);
  QWidget host;
  QWidget* panel = BorrowedSearch(services, host, QSize(800, 760), QPoint(140, 41));
  ASSERT_TRUE(WaitFor([&] { return windows->Relations().SearchRowsShown() > 0; }));
  Settle();
  auto& f = windows->Relations().Form();
  EXPECT_TRUE(panel->autoFillBackground());
  const auto inPanel = [panel](QWidget* w) { return QRect(w->mapTo(panel, QPoint()), w->size()); };
  for (QRadioButton* radio :
       {f.RadioButtonSearchAll, f.RadioButtonSearchPhoto, f.RadioButtonSearchGroups,
        f.RadioButtonSearchPeoples, f.RadioButtonSearchProducts})
    EXPECT_GE(radio->width(), radio->sizeHint().width()) << radio->text().toStdString();
  EXPECT_LE(inPanel(f.BSearch).right(), panel->contentsRect().right());
  EXPECT_LT(inPanel(f.PanelSearchHeader).bottom(), inPanel(f.ScrollBoxSearch).top());
  EXPECT_LT(inPanel(f.ScrollBoxSearch).bottom(), inPanel(f.PanelSearchFooter).top());
  EXPECT_FALSE(inPanel(f.ListBoxBlocks).intersects(inPanel(f.BClose)));
  EXPECT_LE(inPanel(f.BClose).right(), panel->contentsRect().right());
  EXPECT_LE(panel->geometry().bottom(), host.height());
}

// Borrowed, the panel keeps its widths: the list alone, the list with a
// publication's or a photo's preview; long titles wrap inside.
TEST_F(RelationsWindowTest, TheBorrowedPanelKeepsItsWidths) {
  auto windows = std::make_shared<TRelationsWindows>(recorder);
  TRelationsPageServices services(nullptr, windows);
  TAccountUsersRelations& relations = windows->Relations();
  auto& f = relations.Form();
  f.RadioButtonSearchAll->setChecked(true);
  QWidget host;
  QWidget* panel = BorrowedSearch(services, host, QSize(1280, 900), QPoint(2, 41), kEveryKind);
  // Searching, the busy mark fits in the filter row beside the filters and "Go".
  EXPECT_LE(f.PanelSearchHeader->minimumSizeHint().width(), f.PanelSearchMain->width());
  ASSERT_TRUE(WaitFor([&] { return relations.SearchRowsShown() == kEveryKindRows; }));
  Settle();
  EXPECT_EQ(panel->width(), 428);
  const auto& rows = relations.SearchRows();
  for (int i = 0; i < kEveryKindRows; ++i) {
    auto& row = rows[size_t(i)]->Form();
    for (QLabel* label : {row.LabelContactLogin, row.LabelContactInfos}) {
      if (!label->isVisibleTo(panel)) continue;
      EXPECT_LE(label->mapTo(panel, QPoint(label->width(), 0)).x(), panel->width()) << i;
      EXPECT_GE(label->height(), label->heightForWidth(label->width())) << i;
    }
  }
  QTest::mouseClick(rows[kPublicationRow], Qt::LeftButton);
  Settle();
  EXPECT_EQ(panel->width(), 965);
  f.BClosePreview->click();
  Settle();
  EXPECT_EQ(panel->width(), 428);
  // Resting on one of the publication's photos previews it alone.
  QLabel photo;
  photo.setProperty("searchRow", int(kPublicationRow));
  photo.setProperty("tagFloat", 9622.0);
  photo.installEventFilter(&relations);
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(&photo, &enter);
  ASSERT_TRUE(WaitFor([&] { return f.PanelSearchPreviewSupport->isVisibleTo(panel); }));
  Settle();
  EXPECT_EQ(panel->width(), 970);
  EXPECT_EQ(panel->x(), 2);
}

// In the page's narrow panel a group's description wraps: the group's row
// grows to its texts, down to its members line.
TEST_F(RelationsWindowTest, GroupRowsGrowToTheirWrappedTextsInTheBorrowedPanel) {
  auto windows = std::make_shared<TRelationsWindows>(recorder);
  TRelationsPageServices services(nullptr, windows);
  TAccountUsersRelations& relations = windows->Relations();
  relations.Form().RadioButtonSearchGroups->setChecked(true);
  QWidget host;
  // A desktop's larger text: the descriptions no longer fit on one line.
  QFont larger = host.font();
  larger.setPointSizeF(larger.pointSizeF() * 1.6);
  host.setFont(larger);
  BorrowedSearch(services, host, QSize(1280, 900), QPoint(2, 41), QStringLiteral("saturday"));
  ASSERT_TRUE(WaitFor([&] { return relations.SearchRowsShown() > 0; }));
  Settle();
  bool wrapped = false;
  for (int i = 0; i < relations.SearchRowsShown(); ++i) {
    TDataRepeaterContacts& row = *relations.SearchRows()[size_t(i)];
    const QLabel* title = row.Form().LabelContactLogin;
    const int lines = int(title->text().count(u'\n')) + 1;
    wrapped |= title->heightForWidth(title->width()) > lines * title->fontMetrics().lineSpacing();
    EXPECT_GE(title->height(), title->heightForWidth(title->width())) << i;
    EXPECT_LE(title->mapTo(&row, QPoint(0, title->height())).y(), row.contentsRect().bottom() + 1)
        << i;
  }
  EXPECT_TRUE(wrapped);
}

// The page's items own the activities they preview in the search panel's
// pane: the window going first leaves them to the items.
TEST_F(RelationsWindowTest, PreviewedActivitiesOutliveTheWindow) {
  Open();
  auto layer = std::make_unique<QFrame>(window->Form().ScrollBoxActivityPreviewContents);
  QPointer<QFrame> watched(layer.get());
  window.reset();
  ASSERT_FALSE(watched.isNull());
  EXPECT_EQ(layer->parentWidget(), nullptr);
  EXPECT_TRUE(layer->isHidden());
}

TEST_F(RelationsWindowTest, SearchPagesThroughResultsInReusedRows) {
  Open();
  auto& f = window->Form();
  // 20 publications welcome Demo Shop's eyes (the secret groups' welcomes are
  // their members' alone): two pages.
  f.EditSearch->setText("welcome");
  EXPECT_TRUE(f.PanelSearch->isVisibleTo(window.get()));
  EXPECT_TRUE(RequestsOf("ZR_USERS_SUGGESTIONS_FINAL").empty());  // typing sends nothing
  f.RadioButtonSearchPhoto->setChecked(true);
  f.BSearch->click();
  f.BSearch->click();  // while the first runs: nothing
  Loaded();
  auto searches = RequestsOf("ZR_USERS_SUGGESTIONS_FINAL");
  ASSERT_EQ(searches.size(), 1u);
  const auto place = core::Login().Locations.Get().ZRClientResidentLocationInfos;
  QStringList expected{"welcome", "2001", QString::number(core::Login().Identity.Get().AccountType),
                       "-1",      "1",    place.CountryName,
                       place.CITY};
  for (int i = 0; i < 15; ++i) expected << QString();
  EXPECT_EQ(searches[0].slotList, expected);
  EXPECT_EQ(f.ListBoxBlocks->DisplayText(), "20 Results. (1 / 2 Pages.)");
  EXPECT_TRUE(f.ListBoxBlocks->isVisibleTo(window.get()));
  ASSERT_EQ(window->SearchRowsShown(), 10);
  const auto first = window->SearchRows();

  f.ListBoxBlocks->SetPageIndex(2);
  emit f.ListBoxBlocks->clicked();
  EXPECT_EQ(f.ListBoxBlocks->DisplayText(), "2 / 2 Pages. Loading...");
  Loaded();
  searches = RequestsOf("ZR_USERS_SUGGESTIONS_FINAL");
  ASSERT_EQ(searches.size(), 2u);
  EXPECT_EQ(searches[1].slotList.value(3), "2");
  // The later page keeps the counts of the first and reuses its rows.
  EXPECT_EQ(f.ListBoxBlocks->DisplayText(), "20 Results. (2 / 2 Pages.)");
  EXPECT_EQ(window->SearchRows(), first);
}

TEST_F(RelationsWindowTest, SearchResultsShowTheirKindAndOpenWhatTheyPointTo) {
  SearchAllKinds();
  auto& f = window->Form();
  EXPECT_EQ(RequestsOf("ZR_USERS_SUGGESTIONS_FINAL")[0].slotList.value(4), "0");
  const auto& rows = window->SearchRows();
  ASSERT_EQ(window->SearchRowsShown(), kEveryKindRows);
  // A person invites a person; a page result offers its subscription.
  struct Case {
    size_t row;
    const char* action;
    const char* title;
  };
  const Case cases[] = {{0, "Invite", "Ama Mensah"},
                        {1, "Invite", "Efua Mensah"},
                        {kPageRow, "Subscribe", "Kofi Mensah Trading"},
                        {kProductRow, "Subscribe", "Mensah cocoa powder 500 g"},
                        {kPublicationRow, "Subscribe",
                         "Mensah cocoa powder is back at stall 12. Kofi Mensah Trading"}};
  for (const Case& c : cases) {
    EXPECT_EQ(rows[c.row]->Form().BAction->text(), c.action) << c.row;
    EXPECT_EQ(rows[c.row]->Form().LabelContactLogin->text(), c.title) << c.row;
  }
  // Demo Shop is not in the secret group: it is told of no member.
  EXPECT_EQ(rows[kGroupRow]->Form().LabelContactLogin->text(),
            "Mensah stall friends\n(Secret) Group By: Kofi Mensah Trading\n"
            "Traders who buy from the Mensah stalls.\n0 members->");
  EXPECT_EQ(rows[kProductRow]->Form().LabelContactInfos->text(),
            "Product of: Kofi Mensah Trading\nMensah cocoa powder 500 g->2400 XAF");

  // A product opens the viewer and the window stays.
  QTest::mouseClick(rows[kProductRow], Qt::LeftButton);
  ASSERT_EQ(viewed.size(), 1u);
  EXPECT_EQ(viewed[0].ItemID, 3121);
  EXPECT_EQ(viewed[0].ItemPubID, 0);  // in no market yet
  EXPECT_EQ(viewed[0].ImageID, 9621);
  EXPECT_EQ(viewed[0].ItemType, 3);
  EXPECT_TRUE(window->isVisible());
  // A publication opens its preview beside the results, where the page shows it.
  QTest::mouseClick(rows[kPublicationRow], Qt::LeftButton);
  EXPECT_TRUE(f.PanelSearchPreviewSupport->isVisibleTo(window.get()));
  EXPECT_TRUE(lastPage.PreviewOnlySearch);
  EXPECT_FALSE(lastPage.PreviewOnly);
  f.BClosePreview->click();
  EXPECT_FALSE(f.PanelSearchPreviewSupport->isVisibleTo(window.get()));
  // An account opens its page and closes the window.
  QTest::mouseClick(rows[0], Qt::LeftButton);
  EXPECT_EQ(pages, QStringList({"1001/8321/0", "1301/0/0"}));
  EXPECT_FALSE(lastPage.PreviewOnlySearch);
  EXPECT_FALSE(window->isVisible());
}

// Titles and details of several lines show whole at the window's width.
TEST_F(RelationsWindowTest, SearchResultTextsShowWhole) {
  SearchAllKinds();
  Settle();
  const auto& rows = window->SearchRows();
  ASSERT_EQ(window->SearchRowsShown(), kEveryKindRows);
  for (int i = 0; i < kEveryKindRows; ++i) {
    auto& row = rows[size_t(i)]->Form();
    for (QLabel* label : {row.LabelContactLogin, row.LabelContactInfos}) {
      if (!label->isVisibleTo(rows[size_t(i)])) continue;
      EXPECT_GE(label->height(), label->heightForWidth(label->width()))
          << i << " " << label->text().toStdString();
    }
  }
  // The group's title holds four lines.
  const QLabel* group = rows[kGroupRow]->Form().LabelContactLogin;
  EXPECT_GE(group->height(), 4 * group->fontMetrics().lineSpacing());
}

// Groups show their other members (a secret one none to an outsider),
// publications the people published with and their photos; resting on a
// publication previews it, on others nothing.
TEST_F(RelationsWindowTest, SearchResultsCarryTagStripsAndPreviewOnHover) {
  page::TPageNeighbours withRows = page::PageNeighbours();
  withRows.Rows = page::FeedRowStandIns();
  page::TScopedPageNeighbours scoped(withRows);
  SearchAllKinds();
  auto& f = window->Form();
  const auto& rows = window->SearchRows();
  ASSERT_EQ(window->SearchRowsShown(), kEveryKindRows);
  const auto arguments = [](page::IDataRepeaterImagesTags* strip) {
    auto* panel = strip ? qobject_cast<QWidget*>(strip->PanelZRTags()) : nullptr;
    return panel ? panel->property("Arguments").toStringList().join('|') + " :" +
                       panel->property("Header").toString()
                 : QString();
  };
  EXPECT_EQ(arguments(rows[kGroupRow]->PeopleStrip()), "");  // Demo Shop is not in it
  EXPECT_EQ(rows[kGroupRow]->PhotoStrip(), nullptr);
  EXPECT_EQ(arguments(rows[kPublicationRow]->PeopleStrip()), "2|0|2110|7|1||-1 :Published with");
  EXPECT_EQ(arguments(rows[kPublicationRow]->PhotoStrip()), "1|1102|9622,9623|4|2|0|-1 :Photos");
  for (size_t i : {size_t(0), size_t(1), kPageRow, kProductRow})
    EXPECT_EQ(rows[i]->PeopleStrip(), nullptr) << i;
  // The strips sit inside their row, which grew to hold them.
  Settle();
  EXPECT_GT(rows[kPublicationRow]->height(), rows[0]->height());

  QEvent enter(QEvent::Enter);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(rows[0], &enter);
  EXPECT_TRUE(window->PreviewTimer().isActive());
  QApplication::sendEvent(rows[0], &leave);
  EXPECT_FALSE(window->PreviewTimer().isActive());
  QApplication::sendEvent(rows[kPublicationRow], &enter);
  ASSERT_TRUE(WaitFor([&] { return !pages.isEmpty(); }));
  EXPECT_EQ(pages, QStringList({"1001/8321/0"}));
  EXPECT_TRUE(f.PanelSearchPreviewSupport->isVisibleTo(window.get()));

  // A new search drops the previous result's strips from reused rows.
  f.RadioButtonSearchPeoples->setChecked(true);
  f.BSearch->click();
  Loaded();
  for (size_t i = 0; i < size_t(window->SearchRowsShown()); ++i)
    if (rows[i]->Result().ResultType != 2 && rows[i]->Result().ResultType != 4)
      EXPECT_EQ(rows[i]->PeopleStrip(), nullptr) << i;
}

TEST_F(RelationsWindowTest, SubscribeOnAPageResultTogglesItsButton) {
  Open();
  auto& f = window->Form();
  f.EditSearch->setText("fresh farm");
  f.BSearch->click();
  Loaded();
  TDataRepeaterContacts* page = window->SearchRows()[0];
  page->Form().BAction->click();
  EXPECT_FALSE(page->Form().BAction->isVisible());
  ASSERT_TRUE(WaitFor([page] { return page->Form().BAction->isVisible(); }));
  const auto fans = RequestsOf("JOIN_FANS");
  ASSERT_EQ(fans.size(), 1u);
  EXPECT_TRUE(fans[0].slotList.contains("5010"));
  EXPECT_EQ(page->Form().BAction->text(), "Unsubscribe");
}

TEST_F(RelationsWindowTest, EmptySearchSendsNothingAndHidesThePanel) {
  Open();
  auto& f = window->Form();
  f.EditSearch->setText("x");
  f.EditSearch->clear();
  window->BSearchClick();
  EXPECT_FALSE(f.PanelSearch->isVisibleTo(window.get()));
  EXPECT_TRUE(RequestsOf("ZR_USERS_SUGGESTIONS_FINAL").empty());
}

}  // namespace
}  // namespace zr::social::relations
