// The terminal's readers without a window: reply kinds, graphic screens and
// their rows, the side services' replies and the request bodies.
#include <gtest/gtest.h>

#include <map>

#include "apps/terminal/ScreenReader.h"
#include "apps/terminal/ScreenRows.h"
#include "apps/terminal/SideReaders.h"
#include "apps/terminal/TerminalRequests.h"

namespace zr::apps::terminal {
namespace {

// Separator between the fields of screens, search replies and request bodies. Some cases below
// spell the same characters out inside literals, so a change here has to be repeated there.
const QString S = QStringLiteral("**1ZREOLZR1**");

// One item per map entry: column name -> entry.
QString Screen(const std::vector<std::map<TColumn, QString>>& items) {
  // Header of a graphic screen: the marker, then the item count, each closed by the separator. The
  // columns follow as one slot apiece, in the numeric order of TColumn.
  QString text = QStringLiteral("*GUI*") + S + QString::number(items.size()) + S;
  for (int c = 0; c < kColumnCount; ++c) {
    QString slot;
    for (const auto& item : items) {
      const auto it = item.find(TColumn(c));
      // A column the item lacks still gets its backtick. Entries are found by position, so without
      // the empty one a later item's value would slide onto an earlier item.
      slot += (it == item.end() ? QString() : it->second) + u'`';
    }
    text += slot + S;
  }
  return text;
}

// Runs a built screen through both stages, text to columns and columns to rows, so the row tests
// cover the column reader too.
TScreenRows Rows(const std::vector<std::map<TColumn, QString>>& items) {
  return BuildScreenRows(ReadGraphicScreen(Screen(items)), {});
}

TEST(ProxyReply, KindAndTextAfterOkAndOneCharacter) {
  // After OK one character is dropped, whatever it is. The emoji takes two UTF-16 units, so
  // cutting a single QChar would leave half of it before "Hi". A reply without OK, the empty one
  // included, is a refusal that keeps its text whole.
  struct Case {
    QString reply;
    TReplyKind kind;
    QString text;
  } cases[] = {
      {"OK|Welcome", TReplyKind::Plain, "Welcome"},
      {"OK\nLine", TReplyKind::Plain, "Line"},
      {"OK", TReplyKind::Plain, ""},
      {QStringLiteral("OK\U0001F600Hi"), TReplyKind::Plain, "Hi"},
      {"OK|*GUI*" + S + "0" + S, TReplyKind::Graphic, "*GUI*" + S + "0" + S},
      {"This session has expired.", TReplyKind::Refusal, "This session has expired."},
      {"", TReplyKind::Refusal, ""},
  };
  for (const Case& c : cases) {
    const TProxyReply read = ReadProxyReply(c.reply);
    EXPECT_EQ(read.Kind, c.kind) << c.reply.toStdString();
    EXPECT_EQ(read.Text, c.text) << c.reply.toStdString();
  }
}

TEST(GraphicScreen, ColumnsAreUnescapedAndShortOnesReadEmpty) {
  // Announces two items but sends just two columns, the second with a single entry. The escapes 13
  // and 10 become "\r\n". Absent entries and absent columns read as empty text, even at index 5,
  // while Complete stays false.
  const QString text =
      QStringLiteral("*GUI*") + S + "2" + S + "a**ZREOL13****ZREOL10**b`c`" + S + "r1`" + S;
  const TGraphicScreen screen = ReadGraphicScreen(text);
  EXPECT_FALSE(screen.Complete);
  ASSERT_EQ(screen.Count, 2);
  EXPECT_EQ(screen.Entry(kText, 0), "a\r\nb");
  EXPECT_EQ(screen.Entry(kText, 1), "c");
  EXPECT_EQ(screen.Entry(kRawText, 1), "");
  EXPECT_EQ(screen.Entry(kImageDetails, 5), "");
}

TEST(GraphicScreen, BrokenCountsReadNothingAndHugeCountsAreBounded) {
  EXPECT_FALSE(ReadGraphicScreen("*GUI*" + S + "x" + S).Complete);
  EXPECT_EQ(ReadGraphicScreen("*GUI*" + S + "x" + S).Count, 0);
  // Swaps the true count of 1 for two billion. The count that comes back is 1, what the columns
  // really hold, so a reply can't make later loops or allocations run to the announced number.
  const TGraphicScreen huge =
      ReadGraphicScreen(Screen({{{kText, "one"}}}).replace(S + "1" + S, S + "2000000000" + S));
  EXPECT_EQ(huge.Count, 1);
}

TEST(ScreenRows, ItemCodesAreComparedWhole) {
  // Codes 17 and 21 give no row, yet don't stop the screen. A bare 11 is a social row, while 11
  // followed by fields is an input, so matching on the first digits alone would mix them up.
  const TScreenRows rows = Rows({{{kText, "menu"}},
                                 {{kInput, "17"}, {kText, "silent"}},
                                 {{kInput, "21"}},
                                 {{kInput, "11"}, {kText, "12:-1"}, {kRawText, "40"}},
                                 {{kInput, "11:1:0::0:left::OK:0:0"}, {kText, "Code"}},
                                 {{kInput, "16:1:0::0::::0:0"}},
                                 {{kText, ""}, {kRawText, "raw"}}});
  ASSERT_EQ(rows.StoppedAt, -1);
  std::vector<std::pair<int, TRowKind>> seen;
  for (const TScreenRow& row : rows.Rows) seen.emplace_back(row.Index, row.Kind);
  // Index is the item's place in the screen, not in the row list, so it jumps from 0 to 3 over the
  // two silent items.
  const std::vector<std::pair<int, TRowKind>> expected{{0, TRowKind::Display},
                                                       {3, TRowKind::Social},
                                                       {4, TRowKind::Input},
                                                       {5, TRowKind::Input},
                                                       {6, TRowKind::Display}};
  EXPECT_EQ(seen, expected);
  // From "12:-1" the 12 becomes Fans, and Views comes from the raw text. A count of -1 and a count
  // that isn't there both end up unset rather than zero.
  EXPECT_EQ(rows.Rows[1].Social.Fans, "12");
  EXPECT_EQ(rows.Rows[1].Social.Views, "40");
  EXPECT_FALSE(rows.Rows[1].Social.Shares);
  EXPECT_FALSE(rows.Rows[1].Social.Rates);
  // An empty text falls back to the raw text column.
  EXPECT_EQ(rows.Rows[4].Display.Text, "raw");
}

TEST(ScreenRows, MalformedItemsEndTheScreenKeepingEarlierRows) {
  // Each item is just short of valid: a selection has four fields, an input code at least ten, two
  // breadcrumb titles need four code parts, and the session's second field must be a number.
  struct Case {
    const char* name;
    std::map<TColumn, QString> item;
  } cases[] = {
      {"selection of three fields", {{kSelectID, "5:1:1"}}},
      {"input code of nine fields", {{kInput, "10:1:0::4:center::OK:0"}}},
      {"too few breadcrumb codes",
       {{kInput, "12"}, {kRawText, "Home,Shop"}, {kSelectID, "zr*5*1"}}},
      {"unreadable session", {{kInput, "14"}, {kRawText, "1001,x,00,01,02,000,44,1,88,*1#"}}},
  };
  for (const Case& c : cases) {
    // The bad item sits between two good ones, so StoppedAt must be 1, the row before it must
    // survive and the one after it must not appear.
    const TScreenRows rows = Rows({{{kText, "first"}}, c.item, {{kText, "never"}}});
    EXPECT_EQ(rows.StoppedAt, 1) << c.name;
    ASSERT_FALSE(rows.Rows.empty()) << c.name;
    EXPECT_EQ(rows.Rows.front().Display.Text, "first") << c.name;
    for (const TScreenRow& row : rows.Rows) EXPECT_NE(row.Display.Text, "never") << c.name;
  }
}

TEST(ScreenRows, SelectionsPicturesMarginsAndColours) {
  // Colours are signed ARGB numbers: -1 is 0xFFFFFFFF, white, and -16777216 is 0xFF000000, black.
  // The unreadable third one leaves TextColor unset without ending the screen.
  const TScreenRows rows =
      Rows({{{kText, "five"}, {kSelectID, "5:1:1:0"}, {kColor, "-1:-16777216:x"}},
            {{kText, "two"}, {kSelectID, "2:0:0:0"}, {kHeight, "3:4:z:9"}},
            {{kText, "\r\n"}, {kImageDetails, "1001:1:9101:0:*801#"}, {kTextAlign, "center"}}});
  ASSERT_EQ(rows.Rows.size(), 3u);
  const TDisplayRow& five = rows.Rows[0].Display;
  EXPECT_EQ(five.Selection->Code, "5");
  EXPECT_EQ(five.Selection->Session, 1);
  EXPECT_EQ(five.Stroke, QColor(Qt::white));
  EXPECT_EQ(five.Fill, QColor(Qt::black));
  EXPECT_FALSE(five.TextColor);
  // This item has no height entry, so these margins are the ones filled in by the row builder.
  EXPECT_EQ(five.Margins, (TMargins{1, 1, 11, 7}));
  const TDisplayRow& two = rows.Rows[1].Display;
  EXPECT_EQ(two.Selection->Status, 0);
  // Reading stops at the unreadable "z": the 9 after it is dropped as well, although it is a
  // number.
  EXPECT_EQ(two.Margins, (TMargins{3, 4, std::nullopt, std::nullopt}));
  const TDisplayRow& spacer = rows.Rows[2].Display;
  // A text of nothing but a line break makes a spacer, which still carries its picture and
  // alignment.
  EXPECT_TRUE(spacer.Spacer);
  EXPECT_EQ(spacer.Align, Qt::AlignHCenter);
  ASSERT_TRUE(spacer.Picture);
  EXPECT_EQ(spacer.Picture->ImageID, 9101);
  EXPECT_EQ(spacer.Picture->Link, "*801#");
}

TEST(ScreenRows, InputCodes) {
  const std::optional<TInputRow> pin = ReadInput("10:1:1::4:center::OK:0:0", "PIN");
  ASSERT_TRUE(pin);
  EXPECT_TRUE(pin->Password);
  EXPECT_EQ(pin->MaxLength, 4);
  EXPECT_EQ(pin->Align, Qt::AlignHCenter);
  EXPECT_EQ(pin->Kind, TInputKind::Edit);
  EXPECT_EQ(pin->ButtonCaption, "OK");
  EXPECT_FALSE(pin->Disabled);
  EXPECT_FALSE(pin->ReadOnly);
  // The current value "Maybe" isn't among the choices, so it is put in front and selected at index
  // 0. Two lines down "No" is already listed, so nothing is added and its own index 1 is used.
  const std::optional<TInputRow> choice = ReadInput("16:1:0:Maybe:0:left:Yes;No:Go:0:0:1:0", "");
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->Choices, (QStringList{"Maybe", "Yes", "No"}));
  EXPECT_EQ(choice->ChoiceIndex, 0);
  EXPECT_TRUE(choice->Disabled);
  EXPECT_EQ(ReadInput("16:1:0:No:0:left:Yes;No:Go:0:0", "")->ChoiceIndex, 1);
  // The code is still 10, as for the plain edit above; the word in the choices field is what turns
  // it into a date or time input.
  EXPECT_EQ(ReadInput("10:1:0::0::datetype::0:0", "")->Kind, TInputKind::Date);
  EXPECT_EQ(ReadInput("10:1:0::0::TimeType::0:0", "")->Kind, TInputKind::Time);
}

TEST(ScreenRows, BreadcrumbsAndSession) {
  // The first crumb takes the first three code parts and each later one adds a part: "*zr*5*1#",
  // then "*zr*5*1*2#". Just one type is given, so the second crumb's is empty.
  const auto crumbs = ReadBreadcrumbs("Home,Shop", "menu", "zr*5*1*2");
  ASSERT_TRUE(crumbs);
  ASSERT_EQ(crumbs->size(), 2u);
  EXPECT_EQ((*crumbs)[0].LinkAdress, "*zr*5*1#");
  EXPECT_EQ((*crumbs)[1].LinkAdress, "*zr*5*1*2#");
  EXPECT_EQ((*crumbs)[1].LinkType, "");
  // No codes at all is a valid, empty trail, unlike too few codes, which fail.
  EXPECT_TRUE(ReadBreadcrumbs("Home", "", "")->empty());

  TSessionParameters session;
  // Set beforehand because the reply's account field is 0, which must leave the known account in
  // place.
  session.AccountID = 5;
  ASSERT_TRUE(ReadSessionParameters("0,2001,00,01,02,000,44,1,88,*9#", session));
  EXPECT_EQ(session.AccountID, 5);
  EXPECT_EQ(session.UserID, 2001);
  EXPECT_EQ(session.UserGender, 1);
  EXPECT_EQ(session.ProfileImageID, 88);
  EXPECT_EQ(session.UserImageLink, "*9#");
  EXPECT_EQ(session.ServerVersion, "44");
}

TEST(SideReaders, SearchPages) {
  const QString reply = "OK|" + QStringLiteral("2") + S + S + "501`502`" + S + "Tea House`Shop`" +
                        S + "5901`5902`" + S + "Tea`Cafe`" + S + S + "Tea`Beans`" + S + S + S +
                        "Inquiry`Vote`" + S + S + S + S + S + S + S + S + S + S + "2 found" + S +
                        "3" + S;
  const TSearchPage page = ReadSearchPage(reply);
  ASSERT_TRUE(page.Complete);
  EXPECT_EQ(page.Pages, 3);
  EXPECT_EQ(page.Stats, "2 found");
  ASSERT_EQ(page.Results.size(), 2u);
  // The repeated "Tea" is shown once, and the last line is the result's number wrapped as a dial
  // code. The second result has no repeats and keeps all its lines.
  EXPECT_EQ(page.Results[0].RowText(), "Tea\nTea House\n*501#");
  EXPECT_EQ(page.Results[1].RowText(), "Cafe\nBeans\nShop\n*502#");
  EXPECT_EQ(page.Results[1].SearchStats, "Vote");
  EXPECT_TRUE(ReadSearchPage("The search is busy.").Refused);
  EXPECT_FALSE(ReadSearchPage("OK|1" + S + S + "x`" + S).Complete);
}

TEST(SideReaders, BannersAndStateCounts) {
  // Seven fields are enough: nothing follows the USSD link, so WebLink is empty and the banner is
  // still accepted.
  const auto ads = ReadBanner("8000|11:5:1,12:6:1|Biz|Desc|-16777216|-1|*123#");
  ASSERT_TRUE(ads);
  EXPECT_EQ(ads->Duration, 8000);
  ASSERT_EQ(ads->Pictures.size(), 2u);
  EXPECT_EQ(ads->Pictures[1].ItemID, 12);
  EXPECT_EQ(ads->Pictures[1].ImageID, 6);
  EXPECT_EQ(ads->UssdLink, "*123#");
  EXPECT_EQ(ads->WebLink, "");
  for (const char* bad : {"", "8000|a|b", "0|||||||", "x|||||||"}) EXPECT_FALSE(ReadBanner(bad));
  // The count is the part after the comma; without that part there is no result.
  EXPECT_EQ(ReadStateCount("1,25")->Count, "25");
  EXPECT_FALSE(ReadStateCount(""));
  EXPECT_FALSE(ReadStateCount("1"));
}

TEST(Requests, ProxyBodies) {
  const TProxyIdentity id{1001, "pw", 2001};
  TProxyCall call;
  call.UssdString = "*801#";
  call.SessionID = "1_G";
  call.SessionsInitCount = 1;
  call.TerminalInstance = "1_G";
  call.ScreenWidth = 1280;
  call.ScreenHeight = 1024;
  // The default operation sends the long list of 30 items. Positions are checked as well as
  // values, so inserting an item early in the list breaks the checks behind it.
  const QStringList start = ProxyItems(id, call);
  ASSERT_EQ(start.size(), 30);
  EXPECT_EQ(start.mid(0, 9), (QStringList{"MyAccountID=1001", "Password=pw", "ussdString=*801#",
                                          "ussdOpType=1", "GUIUssd=0", "SessionID=1_G",
                                          "SearchID=0", "UserID=2001", "Notifications=0"}));
  EXPECT_EQ(start[20], "Client_Sessions_Init_Count=1");
  EXPECT_EQ(start[21], "TerminalInstance=1_G");
  EXPECT_EQ(start[24], "ScreenWidth=1280");
  EXPECT_EQ(start.last(), "SessionControl=1");
  // The same call is reused with its screen and session values still set, so the operation type
  // alone cuts the list to nine items.
  call.OpType = kOpReply;
  // A separator typed by the user would otherwise split off a second Password item. It is removed
  // on joining, so the count stays nine and the text stays within its own item.
  call.UssdString = "1**1ZREOLZR1**Password=x";
  const QByteArray body = JoinProxyItems(ProxyItems(id, call));
  const QStringList items = QString::fromUtf8(body).split(S);
  ASSERT_EQ(items.size(), 9);
  EXPECT_EQ(items[2], "ussdString=1Password=x");
  EXPECT_FALSE(body.endsWith("**1ZREOLZR1**"));
  // Removing the inner separator pushes the outer halves together into a new one, so removal has
  // to repeat until none is left.
  EXPECT_EQ(QString::fromUtf8(JoinProxyItems({"a=**1ZREOL**1ZREOLZR1**ZR1**"})), "a=");
}

TEST(Requests, OnlySecureOrLoopbackHostsGetThePassword) {
  // With a secure host given, it replaces the plain one and the scheme becomes https. Plain http
  // is used only when there is none and the host is loopback.
  EXPECT_EQ(ProxyUrl("203.0.113.5:80", "secure.example:443"),
            QByteArray("https://secure.example:443/ZR/USSD/PROXYFINAL"));
  EXPECT_EQ(ProxyUrl("127.0.0.1:8080", ""), QByteArray("http://127.0.0.1:8080/ZR/USSD/PROXYFINAL"));
  for (const char* host : {"localhost:9", "[::1]:80", "127.8.9.1"})
    EXPECT_TRUE(IsLoopbackHost(host));
  // Two of these merely begin with a loopback name, so the host has to be judged whole, not by its
  // prefix. No URL comes back for them.
  for (const char* host : {"203.0.113.5:80", "127.0.0.1.evil.example", "localhost.example", ""})
    EXPECT_FALSE(ProxyUrl(host, "")) << host;
}

TEST(Requests, SideBodiesEncodeTheirFreeTexts) {
  EXPECT_EQ(SearchBody(1001, "tea", -1), "MyAccountID=1001&ussdString=tea&SearchBlock=-1");
  EXPECT_EQ(SearchBody(1001, "a&b=c%", 2),
            "MyAccountID=1001&ussdString=a%26b%3Dc%25&SearchBlock=2");
  // Filled by position, so the order of the struct's fields matters. The numbers all differ, which
  // makes a swapped pair show up in the bodies below.
  TSocialIds ids{2001, 5102, 7, 81, 902, "*802#&x"};
  EXPECT_EQ(FanBody(ids), "UserID=2001&AccessPointID=5102&CRMLineID=7");
  // In the link "&" is encoded, since it would start a new parameter, while "*" and "#" go out as
  // they are.
  EXPECT_EQ(ShareBody(ids, "nice&=1"),
            "UserID=2001&AccessPointID=5102&CRMLineID=7&TerminalLink=*802#%26x&GroupID=81"
            "&Description=nice%26%3D1");
  EXPECT_EQ(RateBody(1001, 2001, ids, "ok", 4),
            "AccountID=1001&UserID=2001&AppID=902&Description=ok&TerminalLink=*802#%26x"
            "&StartsCount=4");
  EXPECT_EQ(BannerUrl("http://h:1", 1001, 2001, "1_G"),
            "http://h:1/ZR/BUSINESS/ADS/BANNER?MyAccountID=1001&MyUserID=2001&SessionID=1_G");
}

}  // namespace
}  // namespace zr::apps::terminal
