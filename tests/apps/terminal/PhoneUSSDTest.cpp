// The terminal offscreen against the in-process simulator: the proxy body,
// both screen kinds, the rows' actions, the search, the banner and the
// social bar.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QMutex>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <map>

#include "apps/terminal/windows/PhoneUSSD.h"
#include "apps/terminal/windows/UssdRows.h"
#include "core/windows/FormButtons.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/TypingThroughReplies.h"
#include "tests/support/core/windows/KeyboardDriver.h"
#include "tests/support/core/windows/TabWalk.h"
#include "tools/platform-sim/UssdRoutes.h"
#include "ui_PhoneUSSD.h"
#include "ui_SearchItem.h"
#include "ui_SocialBar.h"
#include "ui_UssdRow.h"

namespace zr::apps::terminal {
namespace {

using test::WaitUntil;
// Joins the columns of a graphic screen and also the name=value items of a request body, so the
// tests build answers and take requests apart with the same text.
const QString S = QStringLiteral("**1ZREOLZR1**");

// A graphic screen from (column, entry) items, in column order.
QString Graphic(const std::vector<std::map<TColumn, QString>>& items) {
  // The item count comes first, then one slot for each column, whether used or not, because the
  // columns are told apart by their place alone.
  QString text = QStringLiteral("OK|*GUI*") + S + QString::number(items.size()) + S;
  for (int c = 0; c < kColumnCount; ++c) {
    QString slot;
    for (const auto& item : items) {
      const auto it = item.find(TColumn(c));
      // A missing entry still gets its closing backquote. With "A" in the second of two items the
      // slot reads "`A`"; without the empty entry "A" would belong to the first item.
      slot += (it == item.end() ? QString() : it->second) + u'`';
    }
    text += slot + S;
  }
  return text;
}

// One search result, "Tea" of "Tea House", on the first of three pages.
QString TeaSearchPage() {
  // Entries end with a backquote and columns with the separator, as in a screen. The nine
  // separators are empty columns that bring "3 found" and the page count 3 to their places; 501 is
  // the code and 5901 the search identifier that a chosen result sends on.
  return "OK|" + QStringLiteral("1") + S + S + "501`" + S + "Tea House`" + S + "5901`" + S +
         "Tea`" + S + S + "Tea`" + S + S + S + "Inquiry`" + S + QString(S).repeated(9) + "3 found" +
         S + "3" + S;
}

// Each path has its own queue of answers, so a test queues an answer before the action that asks
// for it. Rows and pictures are then read from the window once the exchange is over.
class PhoneUSSDTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    AppsSimTest::SetUp();
    // Gives the requests a known account and a password that the tests can look for in bodies and
    // records.
    core::Login().Identity.Edit([](core::TSessionIdentity& id) {
      id.AccountIDInit = 1001;
      id.AccountPasswordInit = QStringLiteral("sign-in-secret");
    });
    // Every path answers the next queued text (or "OK|" when none is queued).
    for (const char* path : {kProxyPath, kSearchPath, kFanPath, kSharePath, kRatePath})
      Sim().AddRoute(QString::fromLatin1(path), Answering(path));
    Sim().AddGetRoute(QString::fromLatin1(kBannerPath), Answering(kBannerPath));
    TTerminalOptions options;
    // Picture requests are only noted down, so a test can check which label asked for which item
    // and image without one being loaded.
    options.Pictures = [this](QLabel* label, const core::home::TPictureAsk& ask) {
      pictures.emplace_back(label, ask);
    };
    // An hour keeps the banner from asking by itself and adding a request to the counts; the short
    // step lets a rotation be seen quickly.
    options.BannerFirstMs = 3600000;
    options.BannerStepMs = 30;
    // Made last, so that its first request already finds the identity and the routes.
    window = std::make_unique<TPhoneUSSD>(options);
    window->show();
  }
  void TearDown() override {
    // The window goes first, while the simulator and the session it uses are still up.
    window.reset();
    AppsSimTest::TearDown();
  }

  sim::Route Answering(const char* path) {
    // The path is copied into the handler, but the queues are reached through the fixture, which
    // must therefore outlive the routes.
    return [this, path = QString::fromLatin1(path)](const sim::RouteRequest& request,
                                                    sim::RecordedRequest& record) {
      record.command = path;
      record.rawBody = QString::fromUtf8(request.body);
      // Only the content type is recorded, which is why a test may take the header at index 0.
      for (const auto& [name, value] : request.headers)
        if (name.compare(u"Content-Type", Qt::CaseInsensitive) == 0)
          record.headers.emplace_back(name, value);
      sim::RouteReply reply;
      // The test fills the queues while the routes empty them, so both sides take the lock.
      QMutexLocker lock(&mutex);
      auto& queue = answers[path];
      reply.body = queue.empty() ? QByteArray("OK|") : queue.front().toUtf8();
      if (!queue.empty()) queue.pop_front();
      return reply;
    };
  }
  void Queue(const char* path, const QString& answer) {
    QMutexLocker lock(&mutex);
    answers[QString::fromLatin1(path)].push_back(answer);
  }
  std::vector<sim::RecordedRequest> Sent(const char* path) {
    return RequestsOf(QString::fromLatin1(path));
  }
  QStringList Items(const sim::RecordedRequest& request) { return request.rawBody.split(S); }
  QString Item(const sim::RecordedRequest& request, const QString& key) {
    for (const QString& item : Items(request))
      if (item.startsWith(key + u'=')) return item.mid(key.size() + 1);
    // A word that no value uses tells a missing item from one sent empty, such as
    // "Device_Serial_Number=".
    return QStringLiteral("<missing>");
  }
  // Sends and waits for the answer to be shown.
  void Exchange(const std::function<void()>& action) {
    // Counted before the action, because Busy() is also false before anything starts. The wait
    // needs both a new request and an idle window, so an action that sends nothing fails here.
    const size_t before = Sim().Requests().size();
    action();
    ASSERT_TRUE(WaitUntil([&] { return Sim().Requests().size() > before && !window->Busy(); }));
    QCoreApplication::processEvents();
  }
  void Start(const QString& code, const QString& answer) {
    // Queued before the click; otherwise the route would reply with the bare "OK|".
    Queue(kProxyPath, answer);
    ui().EditStartCode->setText(code);
    Exchange([&] { ui().BStart->click(); });
  }
  TDataRepeaterUssd* Row(int index) {
    // Null for an item that has no row. The pointer belongs to the window's list, and an index
    // past the list throws.
    return window->DataRepeaterUssdList().at(size_t(index)).get();
  }
  Ui::TPhoneUSSD& ui() { return window->Form(); }

  QMutex mutex;
  std::map<QString, std::deque<QString>> answers;
  std::vector<std::pair<QLabel*, core::home::TPictureAsk>> pictures;
  std::unique_ptr<TPhoneUSSD> window;
};

TEST_F(PhoneUSSDTest, AStartSendsThirtyItemsAndAPlainReplyShowsOnNative) {
  // The screen size is sent in the request, so this states what the expected 1280 and 1024 below
  // rest on.
  EXPECT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1280, 1024));
  // Read before the start, which raises the count and sends the new value.
  const int count = core::Login().Terminal_Sessions_Init_Count;
  Start("*801#", "OK|Welcome");
  const auto sent = Sent(kProxyPath);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].headers.at(0).second, "text/xml; charset=utf-8");
  const QStringList items = Items(sent[0]);
  // A start carries nine common items and then 21 about the device and terminal; later requests
  // send only the nine.
  ASSERT_EQ(items.size(), 30);
  const QString session = Item(sent[0], "SessionID");
  // The session text is made anew for each start, so only its prefix and length can be checked.
  // The expected items are then built from the value found.
  EXPECT_TRUE(session.startsWith("1_") && session.size() > 34) << session.toStdString();
  EXPECT_EQ(items.mid(0, 9),
            (QStringList{"MyAccountID=1001", "Password=sign-in-secret", "ussdString=*801#",
                         "ussdOpType=1", "GUIUssd=0", "SessionID=" + session, "SearchID=0",
                         "UserID=2001", "Notifications=0"}));
  EXPECT_EQ(items.mid(9), (QStringList{"Device_UUID=None",
                                       "Device_Serial_Number=",
                                       "Device_IP_Address=",
                                       "Device_MacAdress=",
                                       "Device_IMEI=None",
                                       "Device_Platform=Window",
                                       "Device_Model=PC Desktop",
                                       "Device_Version=30",
                                       "Device_SIM_Name=None",
                                       "Device_SIM_Country=None",
                                       "Device_Manifacturer=Zandorel Inc",
                                       "Client_Sessions_Init_Count=" + QString::number(count + 1),
                                       "TerminalInstance=" + session,
                                       "TerminalIPAdress=",
                                       "TerminalVersion=44",
                                       "ScreenWidth=1280",
                                       "ScreenHeight=1024",
                                       "Latitude=0",
                                       "Longitude=0",
                                       "MediaDevice=1",
                                       "SessionControl=1"}));
  EXPECT_EQ(ui().TextUssdResult->text(), "Welcome");
  // A reply without the graphic mark stays on the first tab, and the start controls give way to
  // the footer.
  EXPECT_EQ(ui().TabControlUssd->currentIndex(), 0);
  EXPECT_FALSE(ui().PanelFooter->isHidden());
  EXPECT_TRUE(ui().LayoutStart->isHidden());
}

TEST_F(PhoneUSSDTest, RepliesAndNavigationReuseTheSessionAndAStartMakesANewOne) {
  Start("*801#", "OK|Welcome");
  const QString session = Item(Sent(kProxyPath)[0], "SessionID");
  ui().EditUssdString->setText("1");
  Exchange([&] { ui().BSend->click(); });
  // Back, right and left are sent as the replies "00", "01" and "02", in the order of this list.
  for (QPushButton* button : {ui().BBack, ui().BRight, ui().BLeft})
    Exchange([&] { button->click(); });
  auto sent = Sent(kProxyPath);
  ASSERT_EQ(sent.size(), 5u);
  EXPECT_EQ(Items(sent[1]).size(), 9);
  QStringList strings;
  // Starts at 1 to pass over the start itself, which has another operation type.
  for (size_t i = 1; i < sent.size(); ++i) {
    strings << Item(sent[i], "ussdString");
    EXPECT_EQ(Item(sent[i], "ussdOpType"), "3");
    EXPECT_EQ(Item(sent[i], "SessionID"), session);
  }
  EXPECT_EQ(strings, (QStringList{"1", "00", "01", "02"}));

  const int count = core::Login().Terminal_Sessions_Init_Count;
  Start("*802#", "OK|Again");
  sent = Sent(kProxyPath);
  EXPECT_NE(Item(sent.back(), "SessionID"), session);
  // The terminal instance keeps the session of the first start, while SessionID changes with each
  // start. The two are equal only in the first request.
  EXPECT_EQ(Item(sent.back(), "TerminalInstance"), session);
  EXPECT_EQ(Item(sent.back(), "Client_Sessions_Init_Count"), QString::number(count + 1));
}

TEST_F(PhoneUSSDTest, NothingIsSentWhileAnExchangeRunsOrWithoutASecureRoad) {
  // The unanswered request keeps the window busy, so the clicks below fall within a running
  // exchange.
  Sim().SetFault(sim::Fault::NoAnswer);
  ui().EditStartCode->setText("*801#");
  ui().BStart->click();
  ASSERT_TRUE(WaitUntil([&] { return Sim().Requests().size() == 1; }));
  ui().EditUssdString->setText("1");
  ui().BSend->click();
  ui().BStart->click();
  // Gives a request that should not exist time to arrive; checking at once would pass even if one
  // were on its way.
  QTest::qWait(100);
  EXPECT_EQ(Sim().Requests().size(), 1u);
  // Cleared before the held request is released, so that later requests are answered normally.
  Sim().SetFault(sim::Fault::None);
  Sim().ReleaseHung();
  ASSERT_TRUE(WaitUntil([&] { return !window->Busy(); }));
  // The screen must be fully opaque again once the exchange has ended.
  EXPECT_EQ(window->ScreenOpacity(), 1);

  const QString host = core::Login().ActiveHost();
  core::Login().SetActiveHost(QStringLiteral("203.0.113.5:80"));
  ui().BStart->click();
  // Set back right after the click and before the checks, so a failing assertion cannot leave the
  // other host in the shared login state.
  core::Login().SetActiveHost(host);
  EXPECT_EQ(Sim().Requests().size(), 1u);
  const auto alerts = Dialogs().CallsOf("ShowMessage");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].Texts,
            (QStringList{"A secure connection to the platform is required.", "Alert"}));
  EXPECT_FALSE(window->Busy());
}

TEST_F(PhoneUSSDTest, ARefusalIsShownAndTheGraphicScreenKept) {
  Start("*802#", Graphic({{{kText, "Kept"}}}));
  ASSERT_NE(Row(0), nullptr);
  ui().EditUssdString->setText("1");
  // The answer lacks the "OK|" opening, so its whole text counts as a refusal and goes to a dialog
  // instead of replacing the screen.
  Queue(kProxyPath, "This session has expired.");
  Exchange([&] { ui().BSend->click(); });
  const auto shown = Dialogs().CallsOf("ShowMessage");
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Texts, (QStringList{"This session has expired.", "Server response"}));
  ASSERT_NE(Row(0), nullptr);
  EXPECT_EQ(Row(0)->Form()->TextItem->text(), "Kept");
  EXPECT_EQ(ui().TabControlUssd->currentIndex(), 1);
}

TEST_F(PhoneUSSDTest, SelectionsStartOrReplyAndSilentItemsLeaveNoRow) {
  // The selection's first field is the text to send. With "5:1:1:0" the code is shown and the
  // click makes a start; with "2:0:0:0" the code is hidden and the click makes a reply.
  Start("*802#", Graphic({{{kText, "Five"}, {kSelectID, "5:1:1:0"}},
                          {{kText, "Two"}, {kSelectID, "2:0:0:0"}},
                          {{kInput, "17"}, {kText, "silent"}},
                          {{kText, "After"}, {kBlink, "1"}}}));
  EXPECT_EQ(ui().TabControlUssd->currentIndex(), 1);
  // The silent item is counted and keeps its index with a null row, so "After" is still row 3.
  EXPECT_EQ(window->NBCount(), 4);
  EXPECT_FALSE(Row(0)->Form()->LayerSelection->isHidden());
  EXPECT_EQ(Row(0)->Form()->TextSelection->text(), "5");
  EXPECT_TRUE(Row(1)->Form()->LayerSelection->isHidden());
  EXPECT_EQ(Row(2), nullptr);
  EXPECT_EQ(Row(3)->Form()->TextItem->text(), "After");
  // Blinking is seen by waiting for the moment when the row is at half opacity.
  ASSERT_TRUE(WaitUntil([&] { return Row(3)->Opacity() == 0.5; }));

  Exchange([&] { QTest::mouseClick(Row(1)->Form()->TextItem, Qt::LeftButton); });
  auto sent = Sent(kProxyPath);
  EXPECT_EQ(Item(sent.back(), "ussdString"), "2");
  EXPECT_EQ(Item(sent.back(), "ussdOpType"), "3");
  EXPECT_EQ(Item(sent.back(), "GUIUssd"), "1");

  // The click above was answered with the bare "OK|", so a new screen is needed before the other
  // selection can be tried.
  Start("*802#", Graphic({{{kText, "Five"}, {kSelectID, "5:1:1:0"}}}));
  Exchange([&] { QTest::mouseClick(Row(0)->Form()->TextItem, Qt::LeftButton); });
  sent = Sent(kProxyPath);
  EXPECT_EQ(Item(sent.back(), "ussdString"), "5");
  EXPECT_EQ(Item(sent.back(), "ussdOpType"), "1");
  // A selection that starts a service sends the full 30 items, just like a typed start code.
  EXPECT_EQ(Items(sent.back()).size(), 30);
}

// A service code as the selection stays whole in its box.
TEST_F(PhoneUSSDTest, ASelectionCodeShowsWhole) {
  Start("*802#", Graphic({{{kText, "Back to the shop"}, {kSelectID, "*801#:1:1:0"}},
                          {{kText, "Good"}, {kSelectID, "2:1:1:0"}}}));
  for (int index : {0, 1}) {
    QLabel* code = Row(index)->Form()->TextSelection;
    ASSERT_TRUE(code->isVisible());
    // The room inside the label is compared with the width of its text in its own font, for a long
    // code and for a single digit.
    EXPECT_GE(code->contentsRect().width(), code->fontMetrics().horizontalAdvance(code->text()))
        << code->text().toStdString();
  }
}

TEST_F(PhoneUSSDTest, InputsBreadcrumbsAndSession) {
  // Input 14 makes no field but sets the session: the second value, 2002, becomes the user and the
  // ninth, 88, the profile picture's image.
  Start("*802#", Graphic({{{kInput, "14"}, {kRawText, "0,2002,00,01,02,000,44,1,88,*9#"}},
                          {{kInput, "12"}, {kRawText, "Home,Shop"}, {kSelectID, "zr*5*1*2"}},
                          {{kInput, "10:1:1::4:center::OK:0:0"}, {kText, "PIN"}}}));
  EXPECT_EQ(window->ActiveSessionParameters.UserID, 2002);
  ASSERT_FALSE(pictures.empty());
  EXPECT_EQ(pictures.back().first, ui().RectangleImageProfile);
  EXPECT_EQ(pictures.back().second.ItemID, 2002);
  EXPECT_EQ(pictures.back().second.ImageID, 88);
  const auto& crumbs = window->DataRepeaterNavigateItemList();
  ASSERT_EQ(crumbs.size(), 2u);
  // The link is cut to fit the crumbs: the last one gets the whole path and the one before it a
  // step less, so "zr*5*1*2" gives "*zr*5*1#" for "Home" and "*zr*5*1*2#" for "Shop".
  EXPECT_EQ(crumbs[0]->LinkAdress, "*zr*5*1#");
  EXPECT_EQ(crumbs[1]->LinkAdress, "*zr*5*1*2#");
  EXPECT_FALSE(ui().LayoutNavigate->isHidden());
  QLineEdit* pin = Row(2)->TextEdit;
  // From "10:1:1::4:center::OK:0:0" the field takes a masked entry, the length 4 and the centring,
  // and the send button takes its caption "OK".
  EXPECT_EQ(pin->echoMode(), QLineEdit::Password);
  EXPECT_EQ(pin->maxLength(), 4);
  EXPECT_EQ(pin->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(ui().BInputSend->text(), "OK");
  EXPECT_FALSE(ui().RectangleInputs->isHidden());

  const size_t before = Sim().Requests().size();
  // The empty field must stop the sending, and the short wait lets a wrong request show itself.
  ui().BInputSend->click();
  QTest::qWait(50);
  EXPECT_EQ(Sim().Requests().size(), before);
  QTest::keyClicks(pin, "1234");
  Exchange([&] { ui().BInputSend->click(); });
  auto sent = Sent(kProxyPath);
  EXPECT_EQ(Item(sent.back(), "ussdString"), "1234");
  EXPECT_EQ(Item(sent.back(), "GUIUssd"), "1");
}

// By the keyboard alone, Tab reads the graphic screen as laid out: from the
// search field down through the screen's rows and the form at its foot to
// "Goto" and the banner, and once back up to the header.
TEST_F(PhoneUSSDTest, TabReadsTheGraphicScreenTopToBottom) {
  test::TKeyboardDriver keyboard;
  Start("*802#", Graphic({{{kText, "Five"}, {kSelectID, "5:1:1:0"}},
                          {{kText, "Two"}, {kSelectID, "2:1:1:0"}},
                          {{kInput, "10:1:1::4:center::OK:0:0"}, {kText, "Your name"}}}));
  // The walk means something only on the graphic tab, where the three rows are.
  ASSERT_EQ(ui().TabControlUssd->currentWidget(), ui().TabItemGraphic);
  ASSERT_TRUE(test::TKeyboardDriver::Open(*window));
  const test::TTabWalk walk = test::WalkByTab(*window, ui().EditSearch);
  // The walk has to return to the search field; a broken circle could show one upward step and
  // still have missed controls.
  ASSERT_TRUE(walk.Back);
  EXPECT_TRUE(walk.Reached.contains(Row(2)->TextEdit));
  // Positions are taken in window coordinates, since the visited widgets have different parents.
  const auto place = [this](const QWidget* w) {
    return QRect(w->mapTo(window.get(), QPoint()), w->size());
  };
  QStringList upward;
  for (qsizetype i = 1; i < walk.Visited.size(); ++i) {
    const QWidget* before = walk.Visited[i - 1];
    const QWidget* after = walk.Visited[i];
    ASSERT_TRUE(before && after);
    // A step counts as upward only if the next widget's centre lies above the top of the last one,
    // so neighbours in one line with slightly different heights do not count.
    if (place(after).center().y() < place(before).top())
      upward << before->objectName() + " -> " + after->objectName();
  }
  // The single upward step is the return from the foot to the header; a second would mean that Tab
  // jumps back within the screen.
  EXPECT_EQ(upward.size(), 1) << upward.join(", ").toStdString();
}

TEST_F(PhoneUSSDTest, TypedSeparatorsCannotAddItemsAndThePasswordIsNotLogged) {
  Start("*801#", "OK|Welcome");
  // The typed text holds the separator followed by what looks like an item. The separator is taken
  // out before sending, leaving "1Password=x" as one value among the nine items.
  ui().EditUssdString->setText("1**1ZREOLZR1**Password=x");
  Exchange([&] { ui().BSend->click(); });
  const auto sent = Sent(kProxyPath);
  EXPECT_EQ(Items(sent.back()).size(), 9);
  EXPECT_EQ(Item(sent.back(), "ussdString"), "1Password=x");
  EXPECT_EQ(Item(sent.back(), "Password"), "sign-in-secret");
}

TEST_F(PhoneUSSDTest, SearchPagesAndAResultStartsItsService) {
  const QString page = TeaSearchPage();
  Queue(kSearchPath, page);
  // The change of text alone starts the search; no button is pressed.
  Exchange([&] { ui().EditSearch->setText("tea"); });
  auto sent = Sent(kSearchPath);
  ASSERT_EQ(sent.size(), 1u);
  // A new search asks for block -1, whereas a page chosen in the list asks for its number.
  EXPECT_EQ(sent[0].rawBody, "MyAccountID=1001&ussdString=tea&SearchBlock=-1");
  EXPECT_FALSE(ui().ListBoxBlocks->isHidden());
  EXPECT_EQ(ui().ListBoxBlocks->DisplayText(), "1 / 3 Pages.");
  EXPECT_EQ(ui().TextSearchStats->text(), "3 found");
  // The start code belongs to the native tab, never over the results; "Goto"
  // brings it back with its tab, centred there.
  EXPECT_TRUE(ui().VertScrollBoxSearch->isVisible());
  EXPECT_FALSE(ui().LayoutStart->isVisible());
  ui().BGoto->click();
  EXPECT_EQ(ui().TabControlUssd->currentWidget(), ui().TabItemNative);
  ASSERT_TRUE(ui().LayoutStart->isVisible());
  EXPECT_TRUE(ui().TabItemNative->rect().contains(ui().LayoutStart->geometry()));
  ui().BGoto->click();
  EXPECT_FALSE(ui().LayoutStart->isVisible());

  Sim().SetFault(sim::Fault::NoAnswer);
  // The answer is held back so that the loading text can be read. The page list already shows page
  // 2 while its request runs.
  ui().ListBoxBlocks->Button(3)->click();
  ASSERT_TRUE(WaitUntil([&] { return Sent(kSearchPath).size() == 2; }));
  EXPECT_EQ(Sent(kSearchPath)[1].rawBody, "MyAccountID=1001&ussdString=tea&SearchBlock=2");
  EXPECT_EQ(ui().ListBoxBlocks->DisplayText(), "2 / 3 Pages. Loading...");
  Sim().SetFault(sim::Fault::None);
  Sim().ReleaseHung();
  ASSERT_TRUE(WaitUntil([&] { return !window->Busy(); }));

  Queue(kSearchPath, page);
  // The added space makes it a different text, since setting the same one again would signal no
  // change and start no search.
  Exchange([&] { ui().EditSearch->setText("tea "); });
  const auto& rows = window->DataRepeaterSearchItemList();
  ASSERT_FALSE(rows.empty());
  // The service name, its owner's line and the code, which came as 501 and is shown in dialling
  // form, share one label.
  EXPECT_EQ(rows[0]->Form().TextSearchItem->text(), "Tea\nTea House\n*501#");
  const QString before = window->USSDSession();
  Exchange([&] { QTest::mouseClick(rows[0]->Form().TextSearchItem, Qt::LeftButton); });
  const auto proxy = Sent(kProxyPath);
  ASSERT_EQ(proxy.size(), 1u);
  EXPECT_EQ(Item(proxy[0], "ussdString"), "*501#");
  // A start from a result names the result in SearchID, where a typed start sends 0.
  EXPECT_EQ(Item(proxy[0], "SearchID"), "5901");
  EXPECT_EQ(Item(proxy[0], "GUIUssd"), "1");
  EXPECT_NE(Item(proxy[0], "SessionID"), before);
  EXPECT_TRUE(ui().EditSearch->text().isEmpty());
}

// The results lie over the screen: while they show, nothing under them takes
// Tab, and a chosen result brings the screen back.
TEST_F(PhoneUSSDTest, TheScreenUnderTheSearchResultsTakesNoTab) {
  // The screen has a breadcrumb and an input field, so there are controls under the results that
  // could wrongly take Tab.
  Start("*802#", Graphic({{{kInput, "12"}, {kRawText, "Home,Shop"}, {kSelectID, "zr*5*1*2"}},
                          {{kInput, "10:1:1::4:center::OK:0:0"}, {kText, "PIN"}}}));
  ASSERT_TRUE(ui().LayoutNavigate->isVisible());
  Queue(kSearchPath, TeaSearchPage());
  Exchange([&] { ui().EditSearch->setText("tea"); });
  ASSERT_TRUE(ui().VertScrollBoxSearch->isVisible());
  ui().EditSearch->setFocus();
  QStringList covered;
  bool reachedGoto = false;
  // A fixed number of presses ends the walk even if the focus goes round in a circle. The focused
  // widget is read again each time, as each press may move it.
  for (int press = 0; press < 40; ++press) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    if (ui().VertScrollBoxGUI->isAncestorOf(focused)) covered << focused->objectName();
    reachedGoto = reachedGoto || focused == ui().BGoto;
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  EXPECT_EQ(covered, QStringList());
  // Without this the test would also pass if the focus never left the search field.
  EXPECT_TRUE(reachedGoto);

  const auto& rows = window->DataRepeaterSearchItemList();
  ASSERT_FALSE(rows.empty());
  // The chosen result's start is answered with a new graphic screen, which must replace the
  // results as the visible part.
  Queue(kProxyPath, Graphic({{{kText, "Tea"}}}));
  Exchange([&] { QTest::mouseClick(rows[0]->Form().TextSearchItem, Qt::LeftButton); });
  EXPECT_FALSE(ui().VertScrollBoxSearch->isVisible());
  EXPECT_TRUE(ui().VertScrollBoxGUI->isVisible());
}

TEST_F(PhoneUSSDTest, TypingFastSearchesTheFirstLetterThenTheWholeWord) {
  // Keyboard focus needs an active window, and the checks on focusWidget() rest on it.
  QApplication::setActiveWindow(window.get());
  ui().TabControlUssd->setCurrentWidget(ui().TabItemGraphic);
  ui().EditSearch->setFocus();
  // The search for "c" stays open while "offee" is typed, so the five later letters meet a busy
  // window.
  Sim().SetFault(sim::Fault::NoAnswer);
  QTest::keyClick(ui().EditSearch, Qt::Key_C);
  ASSERT_TRUE(WaitUntil([&] { return Sent(kSearchPath).size() == 1; }));
  QTest::keyClicks(ui().EditSearch, "offee");
  EXPECT_EQ(ui().EditSearch->text(), "coffee");
  EXPECT_TRUE(ui().EditSearch->hasFocus());
  EXPECT_EQ(QApplication::focusWidget(), ui().EditSearch);
  Sim().SetFault(sim::Fault::None);
  Sim().ReleaseHung();
  // The release lets the first search finish, and one more follows with the text as it stands
  // then. Letters typed in between get no search of their own.
  ASSERT_TRUE(WaitUntil([&] { return Sent(kSearchPath).size() == 2 && !window->Busy(); }));
  // Lets work still under way finish, so that a third search would be counted below.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  const auto sent = Sent(kSearchPath);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].rawBody, "MyAccountID=1001&ussdString=c&SearchBlock=-1");
  EXPECT_EQ(sent[1].rawBody, "MyAccountID=1001&ussdString=coffee&SearchBlock=-1");
  EXPECT_EQ(ui().EditSearch->text(), "coffee");
  EXPECT_EQ(QApplication::focusWidget(), ui().EditSearch);
}

// The graphic search runs on each key: its pages must not take the keyboard.
TEST_F(PhoneUSSDTest, TypingThroughSearchRepliesKeepsTheWordAndTheKeyboard) {
  ui().TabControlUssd->setCurrentWidget(ui().TabItemGraphic);
  // One page for each letter of "shop", so that each reply brings results that could take the
  // focus.
  for (int key = 0; key < 4; ++key) Queue(kSearchPath, TeaSearchPage());
  EXPECT_TRUE(test::TypesThroughReplies(
      {window.get(), ui().EditSearch, Qt::Key_unknown, [&] { return Sent(kSearchPath).size(); },
       [&] { return !window->Busy(); }},
      "shop"));
}

TEST_F(PhoneUSSDTest, TheBannerRotatesItsPicturesAndItsLinkGoesToTheStartEdit) {
  // The fields are the interval, the pictures as item and image numbers, the title, the
  // description, two colours and the link. The colours are signed 32-bit values: -16777216 is
  // ff000000, opaque black for the text, and -1 is ffffffff, white behind it.
  Queue(kBannerPath, "8000|11:5:1,12:6:1|Biz|Desc|-16777216|-1|*123#");
  // Called directly because the fixture has put the first automatic request an hour away.
  window->Ads();
  ASSERT_TRUE(WaitUntil([&] { return ui().TextBanner->text() == "Biz"; }));
  EXPECT_TRUE(ui().TextBanner->styleSheet().contains("#ff000000"));
  EXPECT_TRUE(ui().RectangleBanner->styleSheet().contains("#ffffffff"));
  ASSERT_FALSE(pictures.empty());
  EXPECT_EQ(pictures.back().first, ui().ImageBanner);
  EXPECT_EQ(pictures.back().second.ItemID, 11);
  EXPECT_EQ(pictures.back().second.ImageID, 5);
  EXPECT_EQ(window->TimerAds().interval(), 8000);
  EXPECT_TRUE(window->TimerAds().isActive());
  // The second step shows the description together with the second picture, 12 and 6.
  ASSERT_TRUE(WaitUntil([&] { return ui().TextBanner->text() == "Desc"; }));
  EXPECT_EQ(pictures.back().second.ItemID, 12);
  EXPECT_EQ(pictures.back().second.ImageID, 6);
  const auto sent = Sent(kBannerPath);
  // The rotation uses the pictures already received and asks the platform for nothing more.
  ASSERT_EQ(sent.size(), 1u);
  QTest::mouseClick(ui().TextBanner, Qt::LeftButton);
  EXPECT_EQ(ui().EditStartCode->text(), "*123#");
  EXPECT_FALSE(ui().LayoutStart->isHidden());
}

TEST_F(PhoneUSSDTest, TheSocialBarBecomesAFanRatesAndShares) {
  Start("*802#", Graphic({{{kInput, "11"},
                           {kRawText, "40"},
                           {kText, "12:3:7:Nice:0"},
                           {kColor, "5102"},
                           {kBlink, "9"},
                           {kHint, "2001"},
                           {kHeight, "*802#"},
                           {kTextAlign, "902"}}}));
  TDataRepeaterSocial* bar = Row(0)->DataRepeaterSocial();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Form().TextFans->text(), "12");
  EXPECT_FALSE(bar->Form().RectangleRate->isHidden());

  // The number after the comma is the new total, which the bar shows instead of adding one to its
  // own 12.
  Queue(kFanPath, "1,25");
  Exchange([&] { bar->Form().RectangleFan->click(); });
  EXPECT_EQ(Sent(kFanPath)[0].rawBody, "UserID=2001&AccessPointID=5102&CRMLineID=9");
  ASSERT_TRUE(WaitUntil([&] { return bar->Form().TextFans->text() == "25"; }));
  EXPECT_EQ(bar->Form().RectangleFan->property("FanPicture").toString(), "ImageFanProtoNO");
  // An empty answer carries no total, so a message appears instead.
  Queue(kFanPath, "");
  Exchange([&] { bar->Form().RectangleFan->click(); });
  ASSERT_TRUE(WaitUntil([&] { return !Dialogs().CallsOf("ShowPlainMessage").empty(); }));
  EXPECT_EQ(Dialogs().CallsOf("ShowPlainMessage")[0].Texts, QStringList{"Error fans"});

  bar->Form().RectangleRate->click();
  EXPECT_FALSE(ui().RectangleRate->isHidden());
  // No star is chosen yet, so the form only warns, and the empty list of rate requests confirms
  // that nothing was sent.
  ui().BRate->click();
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage").back().Texts,
            (QStringList{"Rate 1 to 5 stars", "Alert"}));
  EXPECT_TRUE(Sent(kRatePath).empty());
  ui().RadioRate4->setChecked(true);
  // The "&" would end the field in the body, so it has to travel as %26; the "=" of the shared
  // text further down becomes %3D for the same reason.
  ui().MemoRateText->setPlainText("good&fast");
  Queue(kRatePath, "1,4.5");
  Exchange([&] { ui().BRate->click(); });
  EXPECT_EQ(Sent(kRatePath)[0].rawBody,
            "AccountID=1001&UserID=0&AppID=902&Description=good%26fast&TerminalLink=*802#"
            "&StartsCount=4");
  ASSERT_TRUE(WaitUntil([&] { return bar->Form().TextRates->text() == "4.5"; }));
  EXPECT_TRUE(ui().RectangleRate->isHidden());

  bar->Form().RectangleShare->click();
  // Prepares the answer of the group dialog before the click opens it: the name goes to the label
  // and 81 into the request as GroupID.
  Dialogs().QueueGetItemID({"Wholesale buyers", "81"});
  QTest::mouseClick(ui().TextGroup, Qt::LeftButton);
  EXPECT_EQ(ui().TextGroup->text(), "Wholesale buyers");
  ui().MemoShare->setPlainText("see=this");
  Queue(kSharePath, "1,6");
  Exchange([&] { ui().BShare->click(); });
  EXPECT_EQ(Sent(kSharePath)[0].rawBody,
            "UserID=2001&AccessPointID=5102&CRMLineID=9&TerminalLink=*802#&GroupID=81"
            "&Description=see%3Dthis");
  ASSERT_TRUE(WaitUntil([&] { return bar->Form().TextShares->text() == "6"; }));
}

TEST_F(PhoneUSSDTest, TheDemoSurveyRendersItsActivityThroughTheFeedStandIn) {
  // Here the proxy is answered from the demo data file by the simulator's USSD routes, so no
  // answer is queued. The file is read on the spot by a function called where it is written.
  sim::AddUssdRoutes(Sim(), *sim::ParseUssdSection([] {
                       QFile file(QStringLiteral(ZR_SIM_DEMO_DATA));
                       file.open(QIODevice::ReadOnly);
                       return file.readAll();
                     }()));
  ui().TabControlUssd->setCurrentIndex(1);
  ui().EditStartCode->setText("*802#");
  Exchange([&] { ui().BStart->click(); });
  // Checked first because Row(8) throws when the list is shorter. The activity is filled by a
  // request of its own, hence the further wait.
  ASSERT_GT(window->NBCount(), 8);
  ASSERT_TRUE(WaitUntil([&] { return Row(8) && Row(8)->DataRepeaterSocialActitity(); }));
  auto* label = qobject_cast<QLabel*>(Row(8)->DataRepeaterSocialActitity()->Layer());
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "TDataRepeaterSocialActitity 7001");
  const auto activity = RequestsOf("ZR_SOCIAL_ACTIVITIES_LIST");
  ASSERT_EQ(activity.size(), 1u);
  EXPECT_EQ(activity[0].slotList.mid(0, 10),
            (QStringList{"1001", "2001", "2000", "0", "", "", "7001", "", "0", "1001"}));
  // The proxy's cookie comes back and the password never reaches the log.
  ui().EditUssdString->setText("00");
  Exchange([&] { ui().BSend->click(); });
  const auto proxy = RequestsOf("PROXYFINAL");
  ASSERT_EQ(proxy.size(), 2u);
  // The simulator's record shows the password masked, and the loop at the end looks for the real
  // one in the slots of each recorded request.
  EXPECT_TRUE(proxy[0].slotList.contains("Password=***"));
  // Guards the index below; the second request must return the cookie that the first answer set.
  ASSERT_FALSE(proxy[1].headers.empty());
  EXPECT_TRUE(proxy[1].headers[0].second.contains("ZRUSSD=demo-terminal"));
  for (const auto& request : Sim().Requests())
    EXPECT_FALSE(request.slotList.join(' ').contains("sign-in-secret"));
}

}  // namespace
}  // namespace zr::apps::terminal
