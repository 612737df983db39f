// Access codes, visitors, applet files, activations and services over the demo model.
#include "tests/tools/platform-sim/model/ModelChecks.h"
#include "tools/platform-sim/model/ModelCommands.h"
#include "tools/platform-sim/model/ReplyShape.h"

namespace zr::test::model::apps_more {
namespace {

// Builds a request of count empty slots and fills only the ones named, so each caller states just
// the slots that matter. A slot must be below count, because the list is indexed and does not
// grow. If a slot is named twice, the later text stays.
QStringList MoreSlots(int count, std::initializer_list<std::pair<int, QString>> filled) {
  QStringList slotList(count);
  for (const auto& [slot, text] : filled) slotList[slot] = text;
  return slotList;
}

// Kind "0" asks for codes of both kinds in the demo, "1" and "3" for one of them. Pages count from
// 1 and go in slot 12.
QStringList CodesOf(const QString& account, const QString& kind, int page = 1) {
  return MoreSlots(22, {{0, account}, {1, kind}, {12, QString::number(page)}});
}

// The access point may be "0", which still reserves a code. The account is fixed at 1001 and the
// last two slots stay empty.
QStringList CodeRequestOf(const QString& accessPoint, const QString& kind = "1") {
  return {accessPoint, "1001", kind, "", ""};
}

// A visitors request: every day unless a period is given, kind or credit 0.
QStringList VisitsOf(const QString& accessPoint, const QString& kind = "0",
                     const QString& from = "", const QString& to = "", const QString& search = "") {
  QStringList s = MoreSlots(22, {{0, accessPoint}, {1, "1001"}, {3, "1"}, {11, kind}});
  // Only from decides between every day and a period: a to given without a from is dropped, and
  // slot 3 stays "1".
  if (!from.isEmpty()) {
    s[3] = "0";
    s[4] = from;
    s[5] = to;
  }
  s[10] = search;
  return s;
}

// Takes the list by value, so the caller's request keeps its slots. Unlike MoreSlots it may
// overwrite a slot already filled, such as one set by VisitsOf, but it cannot add slots past the
// end.
QStringList With(QStringList s, std::initializer_list<std::pair<int, QString>> filled) {
  for (const auto& [slot, text] : filled) s[slot] = text;
  return s;
}

QStringList AppletFilesOf(const QString& application, const QString& page = "-1") {
  return MoreSlots(22,
                   {{0, "1001"}, {1, "2001"}, {2, "0"}, {3, "0"}, {4, application}, {10, page}});
}

// The count travels apart from the two lists, whose cells each end in a backtick: "2" goes with
// "menu.png`prices.pdf`" and "512`1024`". Nothing is checked here, so a caller can build a request
// whose parts disagree, as the refusal cases do.
QStringList AppletFilesSaveOf(const QString& application, const QString& count,
                              const QString& names, const QString& sizes) {
  return MoreSlots(
      11, {{0, application}, {1, count}, {2, names}, {3, sizes}, {4, "1001"}, {5, "2001"}});
}

QStringList ActivationsOf(const QString& application, const QString& page = "1") {
  return MoreSlots(22, {{0, application}, {1, "1001"}, {12, page}});
}

// The amount is the price of one activation, not of one year: "25000" is accepted with "10" years
// as well as with "1". Account, currency and user are fixed, so a test varies only what it is
// about.
QStringList ActivateOf(const QString& amount, const QString& years, const QString& code,
                       const QString& application = "901") {
  return {application, "1001", amount, "XAF", years, code, "2001", "", "", "", ""};
}

QStringList PurchasesOf(const QString& buyer) {
  return MoreSlots(15, {{0, buyer}, {12, "-1"}});
}

// Day and month have no leading zero, as in the model's replies: 1 February 2025 gives "1/2/2025",
// not "01/02/2025".
QString PlatformDayOf(const QDate& d) {
  return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year());
}

TEST(AppsMoreModel, EveryIdIsRead) {
  // "{id}" marks where an id is put into the request. In the last row it sits inside the dialled
  // code: "11" makes *811# and "09" makes *809#, two codes that open different services.
  CheckIdsRead({
      {"ACCOUNT_USSD_ACCESS_CODES_LIST", CodesOf("{id}", "0"), "1001", "1042", {0, "0"}},
      {"ACCOUNT_USSD_ACCESS_POINTS_VISITORS_LIST", VisitsOf("{id}", "2"), "5101", "5102", {0, "0"}},
      {"LOAD_APPLET_FILES_ZR", AppletFilesOf("{id}"), "901", "902", {0, "0"}},
      {"ACCOUNT_APP_ACTIVATION_LIST", ActivationsOf("{id}"), "901", "902", {0, "0"}},
      {"ACCOUNT_APP_ACTIVATION_DETAILS_LOAD",
       {"{id}", "1001", "XAF", ""},
       "901",
       "999998",
       {0, "NO"}},
      {"ACCOUNT_USSD_ACCESS_POINTS_VISITORS_LIST_BILLING",
       VisitsOf("{id}", "1"),
       "5101",
       "5102",
       {0, "0"}},
      {"USSD_SERVICE_START", {"*8{id}#"}, "11", "09", {2, "unknown"}},
  });
}

// What a dialled code opens follows its own row, the line of its kind on it
// and that line's application, each changed alone from the seed.
TEST(AppsMoreModel, ADialledCodeOpensOnlyWhatItsRowsAllow) {
  const struct {
    const char* change;  // one statement; "?" is the model's today
    QString code;
    QStringList reply;  // the first slots; a slot 1 ending in "\n" is its start
  } cases[] = {
      {"", "*811#", {"OK", "Customer care\n"}},
      {"", "*809#", {"OK", "Delivery rating\n1. Fast\n2. On time\n3. Late"}},
      {"UPDATE access_codes SET disabled = 1 WHERE code = '*811#'",
       "*811#",
       {"NO", "The code *811# is switched off."}},
      {"UPDATE access_codes SET paid = 0 WHERE code = '*811#'",
       "*811#",
       {"NO", "The code *811# is not active."}},
      {"UPDATE access_codes SET expires = date(?, '-1 day') WHERE code = '*811#'",
       "*811#",
       {"NO", "The code *811# has expired."}},
      {"UPDATE access_codes SET expires = ? WHERE code = '*811#'",
       "*811#",
       {"OK", "Customer care\n"}},
      {"UPDATE applications SET disabled = 1 WHERE id = 902",
       "*811#",
       {"OK", "Customer care\nThis service is switched off.", "", ""}},
      {"UPDATE access_points SET suspended = 1 WHERE id = 5302",
       "*809#",
       {"OK", "Delivery rating\nThis service is switched off.", "", ""}},
      // An inquiry on a vote code is not the code's service.
      {"UPDATE access_points SET access_code = '*806#' WHERE id = 5101",
       "*806#",
       {"NO", "No service answers on *806# yet."}},
      {"", "*813#", {"NO", "The code *813# has expired."}},
      {"", "*814#", {"NO", "The code *814# is switched off."}},
      {"", "*805#", {"NO", "The code *805# is not active."}},
      {"", "*807#", {"NO", "No service answers on *807# yet."}},
      {"", "*815#", {"NO", "Unknown USSD code *815#.", "unknown"}},
      // An application's link opens its menu, named in slot 4, unless it is off.
      {"", "*801#", {"OK", "Shop payments\nPayments of the shop's customers", "", "", "901"}},
      {"", "*803#", {"OK", "Delivery tracking\nThis application is switched off.", "", ""}},
      {"UPDATE applications SET disabled = 0 WHERE id = 903",
       "*803#",
       {"OK", "Delivery tracking\nWhere the parcels are", "", "", "903"}},
  };
  // Each case gets its own platform, so a change does not reach the next one: *811# is switched
  // off in the third case and opens again in the sixth.
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 after %2").arg(c.code, c.change).toStdString());
    DemoPlatform demo;
    if (*c.change) {
      // Today is bound only when the statement has a "?", since the other statements take no
      // value. It is passed as an ISO date, the form SQLite's date() can step back a day. Together
      // the two expiry cases show that a code still opens on its expiry day and is refused the day
      // after. A statement that fails ends the test, because the reply would then describe the
      // unchanged seed.
      ASSERT_TRUE(
          demo.Model().Exec(c.change, QString(c.change).contains(u'?')
                                          ? QVariantList{demo.Model().Today().toString(Qt::ISODate)}
                                          : QVariantList{}));
    }
    const QStringList reply = demo.Ask("USSD_SERVICE_START", {c.code}).reply;
    const QString first = c.reply.value(1);
    // A slot 1 that ends in a newline stands for the start of a longer text, so the rest of the
    // menu can change without touching the case. Only slots 0 and 1 are compared in this branch.
    if (first.endsWith(u'\n')) {
      EXPECT_EQ(reply.value(0), c.reply.value(0));
      EXPECT_TRUE(reply.value(1).startsWith(first)) << qPrintable(reply.value(1));
    } else {
      // The reply is cut to the length of the expected list, so slots after it are not compared. A
      // reply that is too short still fails.
      EXPECT_EQ(reply.mid(0, c.reply.size()), c.reply);
    }
  }
}

// Each filter chooses its visits: kind, period (with its times), search; a
// visit is counted once whatever list shows it.
TEST(AppsMoreModel, VisitorsFollowTheirFilters) {
  DemoPlatform demo;
  // Returns the number of visits shown, counted from the cells of slot 6, and checks on the way
  // that the count in slot 0 agrees with them.
  const auto phones = [&](const QString& command, const QStringList& request) {
    const QStringList reply = demo.Ask(command, request).reply;
    EXPECT_EQ(reply.value(0).toInt(), Cells(reply.value(6)).size());
    return Cells(reply.value(6)).size();
  };
  const QString visits = "ACCOUNT_USSD_ACCESS_POINTS_VISITORS_LIST";
  const QString billing = "ACCOUNT_USSD_ACCESS_POINTS_VISITORS_LIST_BILLING";
  // The numbers come from the twelve visits of 5101: six of kind 1, five of kind 2 and one of
  // neither. The limit in slots 7 and 8 works only when slot 6 is "1". From 10 to 100 skips ten
  // rows and leaves two, an empty start counts as 0, text that is no number leaves all twelve, and
  // a start beyond the end gives none. With details off in slot 9 the three visits of 5102 become
  // two visitors, and a limit starting at 1 leaves one of them.
  const struct {
    QString command;
    QStringList request;
    int rows;
  } cases[] = {
      {visits, VisitsOf("5101"), 12},
      {visits, VisitsOf("5101", "1"), 6},  // visits: kind 0 and Luc's 7 is neither
      {visits, VisitsOf("5101", "2"), 5},  // actors
      {visits, VisitsOf("5101", "0", "1/12/2026", "3/12/2026"), 3},
      {visits, VisitsOf("5101", "0", "", "", "bor"), 1},
      {visits, VisitsOf("5101", "0", "", "", "+23769901407"), 1},
      {visits, VisitsOf("5101", "0", "1/3/2030", "3/3/2030"), 0},
      {visits, VisitsOf("5104"), 0},
      // Details off: each visitor once, whoever came back.
      {visits, VisitsOf("5102"), 3},
      {visits, With(VisitsOf("5102"), {{9, "1"}}), 3},
      {visits, With(VisitsOf("5102"), {{9, "0"}}), 2},
      {visits, With(VisitsOf("5102", "1"), {{9, "0"}}), 2},
      {visits, With(VisitsOf("5101"), {{9, "0"}}), 12},
      // The limit keeps the rows from one place up to another.
      {visits, With(VisitsOf("5101"), {{6, "1"}, {7, "0"}, {8, "100"}}), 12},
      {visits, With(VisitsOf("5101"), {{6, "1"}, {7, "0"}, {8, "5"}}), 5},
      {visits, With(VisitsOf("5101"), {{6, "1"}, {7, "10"}, {8, "100"}}), 2},
      {visits, With(VisitsOf("5101"), {{6, "1"}, {7, ""}, {8, "3"}}), 3},
      {visits, With(VisitsOf("5101"), {{6, "1"}, {7, "x"}, {8, "y"}}), 12},
      {visits, With(VisitsOf("5101"), {{6, "1"}, {7, "5"}, {8, "2"}}), 0},
      {visits, With(VisitsOf("5101"), {{6, "0"}, {7, "0"}, {8, "5"}}), 12},
      {visits, With(VisitsOf("5102"), {{6, "1"}, {7, "1"}, {8, "5"}, {9, "0"}}), 1},
      {billing, VisitsOf("5101"), 12},
      {billing, VisitsOf("5101", "1"), 6},  // platform credit
      {billing, VisitsOf("5101", "2"), 4},  // GSM credit
      {billing, VisitsOf("5301", "2"), 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request.join('|').toStdString());
    EXPECT_EQ(phones(c.command, c.request), c.rows);
  }
  // Slots 12 and 13 add times to the period in slots 4 and 5. The comparison takes the whole of
  // slot 2, so exactly one visit may pass.
  QStringList timed = VisitsOf("5101", "0", "25/11/2026", "27/11/2026");
  timed[12] = "09:00:00";
  timed[13] = "10:00:00";
  EXPECT_EQ(demo.Ask(visits, timed).reply.value(2), "Boris Eto`");
  QStringList limited = VisitsOf("5101");
  limited[6] = "1";
  limited[7] = "25";
  limited[8] = "50";
  EXPECT_EQ(demo.Ask(billing, limited).reply.value(7), "25`0`50`25`50`");
  // Without details a visitor's row is its latest visit.
  const QStringList once = demo.Ask(visits, With(VisitsOf("5102"), {{9, "0"}})).reply;
  // The whole slot is compared, so both the order of the visitors and the absence of a repeated
  // number are fixed here.
  EXPECT_EQ(once.value(6), "+23769902002`+23769902001`");
  EXPECT_EQ(once.value(7), "0`1`");
  // Someone else's access point shows nothing of its visits.
  QStringList other = VisitsOf("5101");
  // Slot 1 is the asking account. The access point stays 5101, so the owner is the only difference
  // from the request that found twelve visits. The reply is an empty list with count 0.
  other[1] = "1042";
  EXPECT_EQ(demo.Ask(visits, other).reply.value(0), "0");
}

// The kind filter chooses the codes, five a page, pages counted from the same rows.
TEST(AppsMoreModel, CodesAreTheAccountsOwnOfTheKindAsked) {
  DemoPlatform demo;
  // Account 1001 has nine codes, four of kind 3 and five of kind 1. At five a page, nine need two
  // pages, while exactly five need one and leave no empty page behind. No codes at all means "0"
  // pages, not one.
  const struct {
    QStringList request;
    QString ids;
    QString pages;
  } cases[] = {
      {CodesOf("1001", "0"), "7001`7002`7003`7004`7005`", "2"},
      {CodesOf("1001", "0", 2), "7006`7007`7008`7009`", "2"},
      {CodesOf("1001", "3"), "7003`7005`7006`7009`", "1"},
      {CodesOf("1001", "1"), "7001`7002`7004`7007`7008`", "1"},
      {CodesOf("1001", "2"), "", "0"},
      {CodesOf("1042", "0"), "", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request.join('|').toStdString());
    const QStringList reply = demo.Ask("ACCOUNT_USSD_ACCESS_CODES_LIST", c.request).reply;
    EXPECT_EQ(reply.value(1), c.ids);
    // Slot 0 counts the rows of this page and not of the whole list: with nine codes, page 1 says
    // 5 and page 2 says 4.
    EXPECT_EQ(reply.value(0).toInt(), Cells(c.ids).size());
    EXPECT_EQ(reply.value(19), c.pages);
  }
  const QStringList first = demo.Ask("ACCOUNT_USSD_ACCESS_CODES_LIST", CodesOf("1001", "3")).reply;
  EXPECT_EQ(first.value(2), "*813#`*805#`*806#`*809#`");
  // The slots run in parallel, so the second cell of each belongs to *805#. That code is both
  // unpaid and past its expiry, yet dialling it answers "is not active", which shows that payment
  // is looked at before expiry.
  EXPECT_EQ(first.value(5), "30/6/2026`31/12/2023`31/12/2030`31/12/2030`");
  EXPECT_EQ(first.value(8), "1`0`1`1`");  // *805# is unpaid
}

// A code an access point answers on stays; a free one goes; an unknown one is refused.
TEST(AppsMoreModel, ACodeInUseIsNotDeleted) {
  DemoPlatform demo;
  // The order matters, since all cases run on one platform: 7005 is deleted by the third and is
  // therefore unknown to the fourth. 7003 is *813#, an expired code, and it still stays because an
  // access point uses it.
  const struct {
    QString id;
    QString status;
    QString message;
  } cases[] = {
      {"7003", "NO", "This code is in use by an access point."},
      {"7001", "NO", "This code is in use by an access point."},
      {"7005", "OK", "Access code deleted."},
      {"7005", "NO", "Access code not found."},
      {"999999", "NO", "Access code not found."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id.toStdString());
    const QStringList reply =
        demo.Ask("ACCOUNT_USSD_ACCESS_CODE_DELETE", MoreSlots(12, {{0, c.id}, {1, "0"}})).reply;
    EXPECT_EQ(reply.value(0), c.status);
    EXPECT_EQ(reply.value(1), c.message);
  }
  // The list is read back to show that the refused 7003 is still there and that only 7005 has
  // gone.
  EXPECT_EQ(demo.Ask("ACCOUNT_USSD_ACCESS_CODES_LIST", CodesOf("1001", "3")).reply.value(1),
            "7003`7006`7009`");
}

// Each request reserves the next free code of the kind: switched on, paid, not
// expired, answered by no line, not reserved before.
TEST(AppsMoreModel, ACodeRequestReservesTheNextFreeCode) {
  DemoPlatform demo;
  // The steps build on each other, each reservation taking a code away from the next request. For
  // kind 3 only *806# qualifies: *813# has expired, *805# is unpaid and *809# already answers, so
  // the second request of that kind finds nothing. The access point "0" uses up a code like any
  // other.
  const struct {
    QStringList request;
    QStringList reply;
  } steps[] = {
      {CodeRequestOf("5101"), {"OK", "*807#"}},
      {CodeRequestOf("0"), {"OK", "*808#"}},
      {CodeRequestOf("5101"), {"NO", "No free code left. Buy one in My Access Codes."}},
      {CodeRequestOf("5301", "3"), {"OK", "*806#"}},
      {CodeRequestOf("5301", "3"), {"NO", "No free code left. Buy one in My Access Codes."}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.request.join('|').toStdString());
    EXPECT_EQ(demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_CODE_REQUEST", step.request).reply.mid(0, 2),
              step.reply);
  }
  // Three steps answered OK and three rows are reserved in the whole table, so the refused
  // requests reserved nothing and the seed held no reservation.
  EXPECT_EQ(demo.Model().Count("SELECT COUNT(*) FROM access_codes WHERE reserved = 1"), 3);
}

// Registered files are listed after the application's own, with their
// extension and size; a registration that does not add up changes nothing.
TEST(AppsMoreModel, RegisteredAppletFilesAreListed) {
  // The patterns read names, sizes and extensions from slots 5, 8 and 7. Each ends in "$", so the
  // new files must be the last cells, in the order they were sent.
  CheckWritesReadBack({
      {"two files",
       "SAVE_APPLET_FILES_ZR",
       AppletFilesSaveOf("901", "2", "menu.png`prices.pdf`", "512`1024`"),
       {0, "OK"},
       {{"LOAD_APPLET_FILES_ZR", AppletFilesOf("901"), 5,
         "^photo.JPG`logo.png`report.PDF`menu.png`prices.pdf`$"},
        {"LOAD_APPLET_FILES_ZR", AppletFilesOf("901"), 8, "`512`1024`$"},
        {"LOAD_APPLET_FILES_ZR", AppletFilesOf("901"), 7, "`.png`.pdf`$"}}},
  });
  DemoPlatform demo;
  // Each request breaks one rule: two files counted but one named, no files, a size that is no
  // number, an account that does not own the application, and an unknown application.
  const QStringList refused[] = {
      AppletFilesSaveOf("901", "2", "menu.png`", "512`"),
      AppletFilesSaveOf("901", "0", "", ""),
      AppletFilesSaveOf("901", "1", "menu.png`", "big`"),
      MoreSlots(11,
                {{0, "901"}, {1, "1"}, {2, "menu.png`"}, {3, "512`"}, {4, "1042"}}),  // not 1042's
      AppletFilesSaveOf("999999", "1", "menu.png`", "512`"),
  };
  for (const QStringList& request : refused) {
    SCOPED_TRACE(request.join('|').toStdString());
    // The refusal is judged for this command by the model's own IsRefusal, so the test does not
    // depend on the wording of the reply.
    EXPECT_TRUE(
        sim::IsRefusal("SAVE_APPLET_FILES_ZR", demo.Ask("SAVE_APPLET_FILES_ZR", request).reply));
  }
  // The table is counted as well as listed, because a row stored under another application, such
  // as the unknown one, would not show in the list of 901.
  EXPECT_EQ(demo.Model().Count("SELECT COUNT(*) FROM applet_files"), 3);
  EXPECT_EQ(demo.Ask("LOAD_APPLET_FILES_ZR", AppletFilesOf("901")).reply.mid(0, 2),
            (QStringList{"3", "1"}));
}

// The editor's catalogue: every example, and each published function with
// its account's name as author.
TEST(AppsMoreModel, TheScriptCatalogueListsExamplesAndPublishedFunctions) {
  DemoPlatform demo;
  const QStringList reply =
      demo.Ask("ACCOUNT_GET_COMPILER_CODES_SNIPPED", MoreSlots(11, {{0, "get all"}})).reply;
  // Slots 0, 2 and 3 describe the examples, and slots 4, 6 and 10 the published functions, each
  // group with its own count. Script text keeps its CR LF line ends. Authors are given once per
  // function, so one account's name appears twice.
  EXPECT_EQ(reply.value(0), "3");
  EXPECT_EQ(Cells(reply.value(2)).size(), 3);
  EXPECT_TRUE(reply.value(3).contains("FOR i:=0 TO 2 DO\r\n"));
  EXPECT_EQ(reply.value(4), "2");
  EXPECT_EQ(reply.value(6), "228801`228802`");
  EXPECT_EQ(reply.value(10), "Demo Shop`Demo Shop`");
}

// The code check takes the user's own financial code (or sign-in password)
// and no one else's.
TEST(AppsMoreModel, TheCodeCheckReadsTheUsersStoredCode) {
  DemoPlatform demo;
  // Slot 2 chooses what slot 3 is compared with: "2" the financial code, "1" the sign-in password.
  // The same financial code therefore passes under "2" and fails under "1". One value gets a
  // status of its own instead of the plain "NO" of a wrong code.
  const struct {
    QStringList request;
    QString status;
  } cases[] = {
      {{"1001", "2001", "2", "95273"}, "OK"},
      {{"1001", "2001", "2", "95274"}, "NO"},
      {{"1001", "2001", "2", "00000"}, "NO-DEFAULT-CODE"},
      {{"1001", "2001", "1", "demo-pass"}, "OK"},
      {{"1001", "2001", "1", "95273"}, "NO"},
      {{"1042", "2001", "2", "95273"}, "NO"},  // not a user of 1042
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request.join('|').toStdString());
    // The cases give only the four slots that matter. The copy is padded with empty strings to the
    // twelve slots sent.
    QStringList request = c.request;
    while (request.size() < 12) request << QString();
    EXPECT_EQ(demo.Ask("ZR_CHECK_CODE_ACCESS", request).reply.value(0), c.status);
  }
}

// An activation is paid at its price from the balance, one operation listed
// among the purchases, and listed first; a wrong code, amount, duration or
// application changes nothing.
TEST(AppsMoreModel, AnActivationIsPaidAndListedFirst) {
  // Two kinds of purchase must both reach the top of the same purchases list. The brackets of
  // "year(s)" are escaped because these are patterns, and "25\\D?000" accepts the amount with or
  // without one separator between the thousands.
  CheckWritesReadBack({
      {"ten years",
       "ACCOUNT_APP_ACTIVATION_DO",
       ActivateOf("25000", "10", "95273"),
       {0, "OK"},
       {{"ACCOUNT_APP_ACTIVATION_LIST", ActivationsOf("901"), 2, "^15/12/2026`1/2/2025`$"},
        {"ACCOUNT_APP_ACTIVATION_LIST", ActivationsOf("901"), 6, "^0`0`$"},
        {"ACCOUNT_PURCHASES_LIST", PurchasesOf("1001"), 1,
         "^Activation of Shop payments, 10 year\\(s\\)`"},
        {"ACCOUNT_PURCHASES_LIST", PurchasesOf("1001"), 3, "^25\\D?000`"}}},
      {"a year of service",
       "ACCOUNT_ZR_SERVICES_ACTIVATE_REQUEST",
       MoreSlots(15, {{0, "1001"},
                      {1, "5101"},
                      {2, "1"},
                      {3, "5000"},
                      {4, "365"},
                      {5, "XAF"},
                      {6, "7"},
                      {8, "0"},
                      {10, "95273"},
                      {11, "0"}}),
       {0, "OK"},
       {{"ACCOUNT_PURCHASES_LIST", PurchasesOf("1001"), 1, "^Service activation, Yearly`"}}},
  });
  DemoPlatform demo;
  // Read before the refused requests, so the later difference of exactly one price also proves
  // that none of them took money.
  const double before =
      demo.Model()
          .Value("SELECT amount FROM balances WHERE account = 1001 AND currency = 'XAF'")
          .toDouble();
  // Each request differs from an accepted one in a single value: the code, the amount, a duration
  // just above ten years or just below one, or the application.
  const QStringList refused[] = {
      ActivateOf("25000", "1", "95274"),           ActivateOf("2500", "1", "95273"),
      ActivateOf("25000", "11", "95273"),          ActivateOf("25000", "0", "95273"),
      ActivateOf("25000", "1", "95273", "999999"),
  };
  for (const QStringList& request : refused) {
    SCOPED_TRACE(request.join('|').toStdString());
    EXPECT_NE(demo.Ask("ACCOUNT_APP_ACTIVATION_DO", request).reply.value(0), "OK");
  }
  EXPECT_EQ(demo.Model().Count("SELECT COUNT(*) FROM app_activations"), 3);
  EXPECT_EQ(demo.Ask("ACCOUNT_APP_ACTIVATION_DO", ActivateOf("25000", "2", "95273")).reply.value(0),
            "OK");
  // The balance is a double, but whole amounts of this size are held exactly, so an exact
  // comparison works.
  EXPECT_EQ(demo.Model()
                .Value("SELECT amount FROM balances WHERE account = 1001 AND currency = 'XAF'")
                .toDouble(),
            before - 25000);
  const QStringList list = demo.Ask("ACCOUNT_APP_ACTIVATION_LIST", ActivationsOf("901")).reply;
  // The end day is counted from the seed's day by the years bought, two here, and the new
  // activation is in the first cell because the newest comes first.
  EXPECT_EQ(Cells(list.value(5)).value(0), PlatformDayOf(sim::SeedDay().addYears(2)));
}

// Each activation takes the price once, whatever the years, as one money
// operation; once the balance does not cover the price, the activation is
// refused and nothing is booked.
TEST(AppsMoreModel, ActivationsAreOneChargeEachUntilTheBalanceIsOut) {
  DemoPlatform demo;
  // Both lambdas query the model on each call, so every step compares what is stored at that
  // moment.
  const auto held = [&] {
    return demo.Model()
        .Value("SELECT amount FROM balances WHERE account = 1001 AND currency = 'XAF'")
        .toDouble();
  };
  const auto booked = [&] {
    return demo.Model().Count(
        "SELECT COUNT(*) FROM money_operations WHERE account = 1001 AND kind = 'purchase'");
  };
  // The steps are worked out from this amount: 125000 covers exactly five activations at 25000.
  // With another balance every later number would be wrong, so the test stops here.
  ASSERT_EQ(held(), 125000);
  // The years vary while each charge stays 25000. The fifth activation is accepted although it
  // leaves exactly 0, so the balance only has to reach the price. The sixth is refused and leaves
  // both the balance and the five bookings as they were.
  const struct {
    QString years;
    QString status;
    double held;
    qint64 booked;
  } steps[] = {
      {"3", "OK", 100000, 1}, {"1", "OK", 75000, 2}, {"10", "OK", 50000, 3},
      {"2", "OK", 25000, 4},  {"5", "OK", 0, 5},     {"1", "NO", 0, 5},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.years.toStdString() + " -> " + QString::number(step.held).toStdString());
    EXPECT_EQ(demo.Ask("ACCOUNT_APP_ACTIVATION_DO", ActivateOf("25000", step.years, "95273"))
                  .reply.value(0),
              step.status);
    EXPECT_EQ(held(), step.held);
    EXPECT_EQ(booked(), step.booked);
  }
  // The newest purchase is the five-year one: the refused attempt for one year left no entry. The
  // table then holds the three seeded activations and five new ones.
  const QStringList purchases = demo.Ask("ACCOUNT_PURCHASES_LIST", PurchasesOf("1001")).reply;
  EXPECT_EQ(Cells(purchases.value(1)).value(0), "Activation of Shop payments, 5 year(s)");
  EXPECT_EQ(demo.Model().Count("SELECT COUNT(*) FROM app_activations"), 8);
}

// A service is bought at one of its prices, with the account's main user's
// financial code; the prices list both groups with their counts.
TEST(AppsMoreModel, AServiceIsBoughtAtOneOfItsPrices) {
  DemoPlatform demo;
  const QStringList prices =
      demo.Ask("ACCOUNT_LOAD_ZR_SERVICES", {"1001", "1", "5101", "", "", "", ""}).reply;
  EXPECT_EQ(prices.value(0), "OK");
  // Slots 3 and 11 give the two durations and their count, and slots 15 and 12 the single pack of
  // accesses and its count. Slot 18 repeats the pack's size as a bare number.
  EXPECT_EQ(prices.value(3), "1 Month - 500 XAF`1 Year - 5000 XAF`");
  EXPECT_EQ(prices.value(11), "2");
  EXPECT_EQ(prices.value(12), "1");
  EXPECT_EQ(prices.value(15), "100 Accesses - 50 XAF`");
  EXPECT_EQ(prices.value(18), "100`");
  // By default an order buys time only, with no accesses at a price of 0. A pack is added by
  // giving both its size and its own amount.
  const auto order = [](const QString& amount, const QString& days, const QString& code,
                        const QString& accesses = "0", const QString& accessAmount = "0") {
    return MoreSlots(15, {{0, "1001"},
                          {1, "5101"},
                          {2, "1"},
                          {3, amount},
                          {4, days},
                          {5, "XAF"},
                          {6, "7"},
                          {8, accesses},
                          {10, code},
                          {11, accessAmount}});
  };
  // Both parts of an order must match a listed price. The third case pays the right 500 for 30
  // days but 40 for a pack listed at 50, and the whole order is refused.
  const struct {
    QStringList request;
    QString status;
  } cases[] = {
      {order("500", "30", "95274"), "NO"},
      {order("400", "30", "95273"), "NO"},
      {order("500", "30", "95273", "100", "40"), "NO"},
      {order("500", "30", "95273"), "OK"},
      {order("5000", "365", "95273", "100", "50"), "OK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request.join('|').toStdString());
    EXPECT_EQ(demo.Ask("ACCOUNT_ZR_SERVICES_ACTIVATE_REQUEST", c.request).reply.value(0), c.status);
  }
  // One row is stored for each accepted order, holding the sum of its parts: 500 for the month,
  // and 5000 + 50 = 5050 for the year with a pack. The three refused orders left no row.
  EXPECT_EQ(
      demo.Model().Value("SELECT group_concat(amount, ',') FROM service_activations").toString(),
      "500,5050");
}

}  // namespace
}  // namespace zr::test::model::apps_more
