// Applications, access points, billing plans and statistics over the demo model.
#include <optional>

#include "tests/tools/platform-sim/model/ModelChecks.h"
#include "tools/platform-sim/model/ModelCommands.h"

namespace zr::test::model::apps {
namespace {

// Requests are positional, so a slot left out of the pairs goes out as an empty string and a test
// names just the slots it cares about. A slot must be below count, as the list is not grown:
// Slots(12, {{0, "62"}}) is "62" followed by eleven empty strings.
QStringList Slots(int count, std::initializer_list<std::pair<int, QString>> filled) {
  QStringList slotList(count);
  for (const auto& [slot, text] : filled) slotList[slot] = text;
  return slotList;
}

// A billing plan of Customer care (5101) as the editor sends it.
QStringList PlanSave(const QString& plan, const QString& credit, const QString& currency = "XAF",
                     const QString& accessPoint = "5101") {
  // An id of "0" in slot 0 asks for a new plan, any other id for a change to that plan. The credit
  // goes out in slot 15 as raw text, so that a test can send "-5" or "abc" and see it refused.
  QStringList s = Slots(42, {{0, plan},
                             {1, "1001"},
                             {2, "1"},
                             {3, "0"},
                             {4, "1"},
                             {7, "1"},
                             {15, credit},
                             {18, currency},
                             {19, "0"},
                             {20, "0"},
                             {23, "0"},
                             {24, accessPoint},
                             {25, "1"},
                             {26, "1"},
                             {27, "08:00:00"},
                             {28, "18:00:00"},
                             {29, "0"},
                             {31, "0"},
                             {32, "8"}});
  // Slots 8 to 14 are the seven day flags, all switched on here so that the days differ in no plan
  // of these tests.
  for (int day = 8; day <= 14; ++day) s[day] = "1";
  return s;
}

// Day and month go without leading zeros: 5 March 2027 is "5/3/2027".
QString PlatformDay(const QDate& d) {
  return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year());
}

// Slot 12 is the page, counted from 1. Slots 2 to 11 stay empty, so no other filter narrows the
// list.
QStringList BillingList(const QString& accessPoint, int page = 1) {
  return Slots(22, {{0, "1001"}, {1, accessPoint}, {12, QString::number(page)}});
}

// The application goes in slot 4 and the kind in slot 1, "1" for inquiries and "3" for votes in
// these tests. Slot 2, the search text, stays empty; a test that searches builds its own request.
QStringList AccessPoints(const QString& application, const QString& kind,
                         const QString& page = "1") {
  return Slots(22, {{0, "1001"}, {1, kind}, {3, "0"}, {4, application}, {12, page}});
}

// An empty start turns on the flag in slot 3, which asks for the whole record; otherwise the flag
// is "0" and the dates in slots 4 and 5 bound the period. Both dates are sent in either case.
QStringList Statistics(const QString& id, const QString& from, const QString& to) {
  return Slots(12, {{0, id}, {1, "1001"}, {3, from.isEmpty() ? "1" : "0"}, {4, from}, {5, to}});
}

// A row holds a command, its request with "{id}" where the id belongs, two ids, and a reply slot
// with a value. Slot 0 is a status in the replies that load one record, hence "NO", and a count in
// the lists and statistics, hence "0". A new command that takes an id needs a row here.
TEST(AppsModel, EveryIdIsRead) {
  CheckIdsRead({
      {"ACCOUNT_USSD_ACCESS_POINTS_BILLING_LIST", BillingList("{id}"), "5101", "5102", {0, "0"}},
      {"ACCOUNT_USSD_ACCESS_POINTS_BILLING_LOAD", {"{id}", "1001", "1", ""}, "61", "62", {0, "NO"}},
      {"ZR_ACCOUNT_APFOLDERS_ALL_FILES", {"{id}"}, "1001", "1042", {0, "0"}},
      {"ZR_ACCOUNT_CRM_ALL_FILES", {"{id}"}, "1001", "1042", {0, "0"}},
      {"ACCOUNT_ACCESS_POINTS_FOLDERS_LIST",
       Slots(22, {{0, "{id}"}, {12, "1"}}),
       "1001",
       "1042",
       {0, "0"}},
      {"ACCOUNT_APFOLDER_LOAD", {"{id}", "1001", "1", ""}, "901", "903", {0, "NO"}},
      {"ACCOUNT_APP_VERSION_DETAILS_LOAD", {"{id}", "1001", "", ""}, "901", "903", {0, "NO"}},
      {"ACCOUNT_USSD_ACCESS_POINTS_LIST", AccessPoints("{id}", "1"), "902", "901", {0, "0"}},
      {"ACCOUNT_USSD_ACCESS_POINTS_LOAD", {"{id}", "1001", "1", "", ""}, "5101", "5102", {0, "NO"}},
      {"ACCOUNT_ZR_INQUIRY_STATISTICS_LOAD", Statistics("{id}", "", ""), "5101", "5102", {0, "0"}},
      {"ACCOUNT_ZR_VOTES_STATISTICS_LOAD", Statistics("{id}", "", ""), "5301", "5302", {0, "0"}},
      {"ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITIONS",
       Slots(12, {{0, "{id}"}, {1, "1001"}, {2, "0"}}),
       "5301",
       "5302",
       {0, "0"}},
      {"ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITION_MATCHES",
       Slots(11, {{0, "{id}"}, {1, "1001"}, {2, "0"}}),
       "31",
       "32",
       {0, "0"}},
      {"ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITION_MATCHES_ODDS",
       {"{id}", "1001", "", "", ""},
       "4455",
       "4456",
       {0, "0"}},
  });
}

// A list's filters each choose their rows: the application's own files of the
// kind asked (the market day's votes are no inquiries), searched, paged.
TEST(AppsModel, AccessPointsAreTheApplicationsOwnOfTheKindAsked) {
  DemoPlatform demo;
  // The first two cases show a page of three: four inquiries split into 5101 to 5103 and 5104. The
  // last two vary one thing each against the first: a search text that leaves 5102, and account
  // 1042, which gets none of the files of 902.
  const struct {
    QStringList request;
    QString ids;
  } cases[] = {
      {AccessPoints("902", "1", "1"), "5101`5102`5103`"},
      {AccessPoints("902", "1", "2"), "5104`"},
      {AccessPoints("904", "1"), ""},
      {AccessPoints("904", "3"), "5301`5302`"},
      {AccessPoints("902", "3"), ""},
      {Slots(22, {{0, "1001"}, {1, "1"}, {2, "quiz"}, {4, "902"}, {12, "1"}}), "5102`"},
      {Slots(22, {{0, "1042"}, {1, "1"}, {4, "902"}, {12, "1"}}), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request.join('|').toStdString());
    const QStringList reply = demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_LIST", c.request).reply;
    EXPECT_EQ(reply.value(1), c.ids);
    // Slot 0 counts the rows on this page, not all that match: page 2 of application 902 answers
    // 1, though it has four files.
    EXPECT_EQ(reply.value(0).toInt(), Cells(c.ids).size());
  }
  // Slot 19 is the number of pages: four files at three a page make 2.
  EXPECT_EQ(demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_LIST", AccessPoints("902", "1")).reply.value(19),
            "2");
}

// A file's size (bytes) and lines are those of its text, as seeded and after
// any save, whether the save changed the text or only the description.
TEST(AppsModel, AFilesSizeAndLinesAreThoseOfItsText) {
  DemoPlatform demo;
  // Reads the first cell of a column, which belongs to 5101 as the first row of page 1. It asks
  // again on each call, so it sees whatever the latest save left.
  const auto listed = [&demo](int column) {
    return demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_LIST", AccessPoints("902", "1"))
        .reply.value(column)
        .section(u'`', 0, 0);
  };
  // The text is read in slot 11 of the load but written in slot 4 of the save. Sending this copy
  // back makes a save that changes the description and leaves the text alone.
  const QString seeded =
      demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_LOAD", {"5101", "1001", "1", "", ""}).reply.value(11);
  // The cases share one model and run in order, each save replacing the text of the one before.
  // Size is in UTF-8 bytes, not characters: "Café" takes 5, each line end 2, "Menu" 4 and "Bye" 3,
  // so 5 + 2 + 4 + 2 + 3 = 16, where a count of characters would give 15. A last line without an
  // end still counts, but an empty text has no lines.
  const struct {
    const char* name;
    std::optional<QString> text;  // the text saved; none: no save
    const char* size;
    const char* lines;
  } cases[] = {
      {"as seeded", std::nullopt, "46", "2"},
      {"a description-only save", seeded, "46", "2"},
      {"a new text", QStringLiteral("Caf\u00e9\r\nMenu\r\nBye"), "16", "3"},
      {"one line with no end", QStringLiteral("Hello"), "5", "1"},
      {"no text", QString(), "0", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // No value and an empty string differ here: the first skips the save, the second saves an
    // empty text over the old one.
    if (c.text) {
      const QStringList save = Slots(132, {{0, "5101"},
                                           {1, "1001"},
                                           {2, "Customer care"},
                                           {3, QStringLiteral("Described at %1").arg(c.name)},
                                           {4, *c.text},
                                           {15, "1"},
                                           {81, "902"}});
      // A refused save ends the test, since the size and lines read next would be those of the
      // earlier text.
      ASSERT_EQ(demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_SAVE_FINAL", save).reply.value(0), "OK");
    }
    EXPECT_EQ(listed(24), c.size);
    EXPECT_EQ(listed(26), c.lines);
  }
}

// Every listed access point loads into the application it was listed under,
// and a new one offers the account's codes of its kind and its inquiries.
TEST(AppsModel, AListedAccessPointLoadsIntoItsOwnApplication) {
  DemoPlatform demo;
  int checked = 0;
  // Both pages are walked for both applications. The two votes of 904 fit on page 1, so its page 2
  // must add no rows, or the total below would be off.
  for (const auto& [application, kind] : {std::pair<QString, QString>{"902", "1"}, {"904", "3"}}) {
    for (const QString page : {"1", "2"}) {
      const QStringList list =
          demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_LIST", AccessPoints(application, kind, page)).reply;
      for (const QString& id : Cells(list.value(1))) {
        const QStringList loaded =
            demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_LOAD", {id, "1001", kind, "", ""}).reply;
        // Slot 90 of a loaded record is the application it belongs to.
        EXPECT_EQ(loaded.value(90), application) << qPrintable(id);
        ++checked;
      }
    }
  }
  // Four inquiries and two votes. Without this total, lists that came back empty would let the
  // loop pass with nothing checked.
  EXPECT_EQ(checked, 6);
  // Id "0" loads a blank record for a new access point. Its slot 26 holds the codes on offer and
  // slot 54 the inquiries, both joined with commas rather than backticks.
  const QStringList fresh =
      demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_LOAD", {"0", "1001", "1", "", ""}).reply;
  EXPECT_EQ(fresh.value(0), "OK");
  EXPECT_EQ(fresh.value(26), "*807#,*808#");  // the free ones
  EXPECT_EQ(fresh.value(54), "5101,5102,5103,5104");
}

// A line's record offers its own code whatever that code's state, so that
// the line saves again; a save takes only a code of the line's kind that no
// other line answers on.
TEST(AppsModel, ALineKeepsItsOwnCodeAndSavesOnlyOnACodeOfItsKind) {
  DemoPlatform demo;
  ASSERT_TRUE(demo.Model().Exec("UPDATE access_codes SET disabled = 1 WHERE code = '*809#'"));
  int coded = 0;
  for (const auto& [application, kind] : {std::pair<QString, QString>{"902", "1"}, {"904", "3"}}) {
    const QStringList list =
        demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_LIST", AccessPoints(application, kind)).reply;
    for (const QString& id : Cells(list.value(1))) {
      const QStringList loaded =
          demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_LOAD", {id, "1001", kind, "", ""}).reply;
      // Slot 27 is the line's own code. A line may have none, and then there is nothing to look
      // for among the codes offered.
      if (loaded.value(27).isEmpty()) continue;
      ++coded;
      // The offer is split first so that whole codes are compared; a search in the joined text
      // could also match part of a longer entry.
      EXPECT_TRUE(loaded.value(26).split(u',').contains(loaded.value(27)))
          << qPrintable(id) << ": " << qPrintable(loaded.value(27)) << " not in "
          << qPrintable(loaded.value(26));
    }
  }
  // Only page 1 of each application is read: 5101 to 5103, 5301 and 5302. Four of these five have
  // a code. The total also proves that the check above ran.
  EXPECT_EQ(coded, 4);
  // Returns the status and its message, the first two slots, so that a refusal is checked for its
  // reason and not just for "NO".
  const auto save = [&](const QString& id, const QString& kind, const QString& application,
                        const QString& code) {
    return demo
        .Ask("ACCOUNT_USSD_ACCESS_POINTS_SAVE",
             Slots(132,
                   {{0, id}, {1, "1001"}, {2, "Line"}, {15, kind}, {24, code}, {81, application}}))
        .reply.mid(0, 2);
  };
  // The order matters, as all cases act on one model. A new line is refused *809# while 5302 holds
  // it; 5302 may save on it again, being its holder; then 5302 moves to *806#, which frees *809#,
  // and the same request for a new line now succeeds. The refusals before that must leave 5302
  // where it was.
  const struct {
    QString id, kind, application, code;
    QStringList reply;
  } cases[] = {
      {"5302", "3", "904", "*811#", {"NO", "The code *811# is not a vote code."}},
      {"5101", "1", "902", "*809#", {"NO", "The code *809# is not an inquiry code."}},
      {"5302", "3", "904", "*813#", {"NO", "The code *813# answers another service."}},
      {"0", "3", "904", "*809#", {"NO", "The code *809# answers another service."}},
      {"5302", "3", "904", "*815#", {"NO", "Unknown access code: *815#"}},
      {"5302", "3", "904", "*809#", {"OK", "Access point saved."}},
      {"5302", "3", "904", "*806#", {"OK", "Access point saved."}},
      {"0", "3", "904", "*809#", {"OK", "Access point saved."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 on %2").arg(c.id, c.code).toStdString());
    EXPECT_EQ(save(c.id, c.kind, c.application, c.code), c.reply);
  }
}

TEST(AppsModel, BillingSaveChecksItsMoneyInput) {
  DemoPlatform demo;
  // Five requests must fail, for a negative credit, a credit that is no number, an empty currency,
  // an unknown access point and an unknown plan. The three that pass are two new plans, one with a
  // fractional credit, and a change to plan 61.
  const struct {
    QStringList request;
    QString status;
  } cases[] = {
      {PlanSave("0", "777"), "OK"},      {PlanSave("0", "12.5"), "OK"},
      {PlanSave("0", "-5"), "NO"},       {PlanSave("0", "abc"), "NO"},
      {PlanSave("0", "777", ""), "NO"},  {PlanSave("0", "777", "XAF", "999999"), "NO"},
      {PlanSave("999999", "777"), "NO"}, {PlanSave("61", "120"), "OK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.request.join('|').toStdString());
    EXPECT_EQ(demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_BILLING_SAVE", c.request).reply.value(0),
              c.status);
  }
  // Every page of the list: two new plans and Basic's new credit, nothing refused.
  const ListAsk list{"ACCOUNT_USSD_ACCESS_POINTS_BILLING_LIST",
                     Slots(22, {{0, "1001"}, {1, "{id}"}, {12, "{page}"}}), 3, 19};
  // 120 is plan 61 after its change, 250 and 500 are the untouched 62 and 63, and the new plans
  // follow in the order they were saved. A refused request that still wrote a row would show up as
  // a sixth credit, and a refused change would alter one of these.
  EXPECT_EQ(AllCells(demo, list, "5101"), (QStringList{"120", "250", "500", "777", "12.5"}));
}

TEST(AppsModel, WritesAreReadBack) {
  // Positions in a save and in the replies that read it back are unrelated: the date sent in slot
  // 23 returns in slot 5 of the load, and the name in slot 2 is matched in column 2 of the list.
  QStringList point = Slots(132, {{0, "5101"},
                                  {1, "1001"},
                                  {2, "Helpdesk"},
                                  {3, "Ask us"},
                                  {5, "1"},
                                  {6, "0"},
                                  {7, "1"},
                                  {15, "1"},
                                  {23, "31/12/2031"},
                                  {24, "*811#"},
                                  {81, "902"}});
  // An entry gives a name, a command, its request, the expected reply slot, and then the reads
  // that must show the change, each with a column and a pattern. The anchors matter: "^61`63`$"
  // fails if plan 62 is still listed. That pattern also needs a model without the plan added by
  // the first entry, so the entries must not build on one another. A new plan is the fourth of
  // 5101 and is therefore looked for on page 2.
  CheckWritesReadBack({
      {"billing save, a new plan in the list's pages",
       "ACCOUNT_USSD_ACCESS_POINTS_BILLING_SAVE",
       PlanSave("0", "777"),
       {0, "OK"},
       {{"ACCOUNT_USSD_ACCESS_POINTS_BILLING_LIST", BillingList("5101", 2), 3, "777`"}}},
      {"billing save, an existing plan in its list and load",
       "ACCOUNT_USSD_ACCESS_POINTS_BILLING_SAVE",
       PlanSave("61", "333"),
       {0, "OK"},
       {{"ACCOUNT_USSD_ACCESS_POINTS_BILLING_LIST", BillingList("5101", 1), 3, "^333`"},
        {"ACCOUNT_USSD_ACCESS_POINTS_BILLING_LOAD", {"61", "1001", "1", ""}, 18, "^333$"}}},
      {"billing delete",
       "ACCOUNT_USSD_ACCESS_POINTS_BILLING_DELETE",
       Slots(12, {{0, "62"}}),
       {0, "OK"},
       {{"ACCOUNT_USSD_ACCESS_POINTS_BILLING_LIST", BillingList("5101", 1), 1, "^61`63`$"}}},
      {"inquiry save",
       "ACCOUNT_USSD_ACCESS_POINTS_SAVE_FINAL",
       point,
       {0, "OK"},
       {{"ACCOUNT_USSD_ACCESS_POINTS_LIST", AccessPoints("902", "1"), 2, "^Helpdesk`"},
        {"ACCOUNT_USSD_ACCESS_POINTS_LOAD", {"5101", "1001", "1", "", ""}, 5, "^31/12/2031$"}}},
      {"application save",
       "ACCOUNT_ACCESS_POINTS_FOLDERS_SAVE",
       Slots(32, {{0, "0"}, {1, "1001"}, {2, "Loyalty cards"}, {5, "11"}, {6, "1.0.0.1"}}),
       {0, "OK"},
       {{"ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", Slots(22, {{0, "1001"}, {12, "2"}}), 2,
         "Loyalty cards"},
        {"ZR_ACCOUNT_APFOLDERS_ALL_FILES", {"1001"}, 2, "Loyalty cards"}}},
      {"application delete",
       "ACCOUNT_APFOLDERS_DELETE",
       Slots(12, {{0, "903"}}),
       {0, "OK"},
       {{"ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", Slots(22, {{0, "1001"}, {12, "1"}}), 1,
         "^901`902`904`$"}}},
      {"ticket save",
       "ACCOUNT_TICKET_DETAILS_SAVE",
       Slots(11, {{0, "7001"}, {1, "1"}, {2, "0"}, {3, "1"}, {4, "1"}}),
       {0, "OK"},
       {{"ACCOUNT_TICKET_DETAILS_LOAD", {"7001", "1001", "", ""}, 4, "^1$"},
        {"ACCOUNT_TICKET_DETAILS_LOAD", {"7001", "1001", "", ""}, 6, "^1$"}}},
      {"version save",
       "ACCOUNT_APP_VERSION_SAVE",
       Slots(11, {{0, "902"}, {1, "1.1.0.2"}, {2, "Shorter survey"}, {3, "1001"}}),
       {0, "OK"},
       {{"ACCOUNT_APP_VERSION_DETAILS_LOAD", {"902", "1001", "", ""}, 1, "^1\\.1\\.0\\.2$"},
        {"ACCOUNT_APFOLDER_LOAD", {"902", "1001", "1", ""}, 10, "^1\\.1\\.0\\.2$"}}},
  });
}

// A period picks its days: fewer days, fewer visits; every day gives them all.
TEST(AppsModel, StatisticsCountTheDaysOfThePeriod) {
  DemoPlatform demo;
  const QDate seedDay = demo.Model().Today();
  // Gives the day that many days before the model's today, so the periods below move with the
  // model's date instead of being fixed.
  auto day = [&](int back) {
    const QDate d = seedDay.addDays(-back);
    return QStringLiteral("%1/%2/%3").arg(d.day()).arg(d.month()).arg(d.year());
  };
  const qint64 allVisits =
      demo.Model().Count("SELECT SUM(visits) FROM access_point_days WHERE access_point = 5101");
  for (const char* command :
       {"ACCOUNT_ZR_INQUIRY_STATISTICS_LOAD", "ACCOUNT_ZR_VOTES_STATISTICS_LOAD"}) {
    SCOPED_TRACE(command);
    // Each command is asked about a line of its own kind: 5101 is an inquiry, 5301 a vote.
    const QString id = QString(command).contains("INQUIRY") ? "5101" : "5301";
    const QStringList all = demo.Ask(command, Statistics(id, "", "")).reply;
    // Both ends count, so six days back to today makes 7 days. Slot 15 is the number of days
    // found, slot 12 their visits, and slot 17 a column with one cell per day.
    const QStringList week = demo.Ask(command, Statistics(id, day(6), day(0))).reply;
    const QStringList none = demo.Ask(command, Statistics(id, day(400), day(399))).reply;
    EXPECT_EQ(all.value(12).toLongLong(), allVisits);
    EXPECT_EQ(all.value(15), "20");
    EXPECT_EQ(week.value(15), "7");
    EXPECT_LT(week.value(12).toLongLong(), allVisits);
    EXPECT_EQ(Cells(week.value(17)).size(), 7);
    EXPECT_EQ(none.value(15), "0");
    EXPECT_EQ(none.value(12), "0");
    // Days count whole, whatever the times; a stop before the start holds none.
    QStringList hours = Statistics(id, day(1), day(1));
    hours[6] = "07:00:03";
    hours[7] = "22:33:19";
    EXPECT_EQ(demo.Ask(command, hours).reply.value(15), "1");
    // After the swap the period starts at 22:33:19 and stops at 07:00:03 on the same day, so it is
    // empty, where the times in the right order gave that one whole day.
    hours.swapItemsAt(6, 7);
    EXPECT_EQ(demo.Ask(command, hours).reply.value(15), "0");
  }
}

// A match's state follows its kick-off, on whatever day and hour the demo
// starts: the live one kicked off the hour before, the next one (a day and a
// half on) is scheduled.
TEST(AppsModel, AMatchsStateFollowsItsKickOff) {
  // The two starts put the next match on different days. A day and a half after 9:20 is tomorrow
  // evening, but after 23:59 it is around noon two days on. That is why the later query spans
  // tomorrow and the day after.
  for (const QDateTime& now : {QDateTime(QDate(2027, 6, 1), QTime(9, 20)),
                               QDateTime(QDate(2026, 12, 15), QTime(23, 59))}) {
    SCOPED_TRACE(now.toString().toStdString());
    const auto model = sim::OpenDemoModel(QStringLiteral(ZR_SIM_DEMO_DATA), now);
    ASSERT_TRUE(model);
    const auto& matches =
        sim::AllModelCommands()["ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITION_MATCHES"];
    // Asks the command directly on the model opened for the chosen time. Both competitions go in
    // slot 0, joined with a comma, and slots 3 and 4 bound the days.
    auto ask = [&](const QDate& from, const QDate& to) {
      const QString f =
          QStringLiteral("%1/%2/%3").arg(from.day()).arg(from.month()).arg(from.year());
      const QString t = QStringLiteral("%1/%2/%3").arg(to.day()).arg(to.month()).arg(to.year());
      return matches
          .answer(*model,
                  Slots(11, {{0, "31,32"}, {1, "1001"}, {2, "1"}, {3, f}, {4, t}, {5, "5301"}}))
          .reply;
    };
    const QDate today = now.date();
    const QStringList all = ask(today.addDays(-1), today.addDays(2));
    EXPECT_EQ(all.value(1), "12`13`14`");
    EXPECT_EQ(all.value(5), "Live`Scheduled`Finished`");
    // The live match kicked off earlier today in both runs, at 8:20 or 22:59, so a period from
    // tomorrow on must leave it out along with the finished one.
    EXPECT_EQ(ask(today.addDays(1), today.addDays(2)).value(1), "13`");
    EXPECT_EQ(ask(today.addDays(5), today.addDays(9)).value(0), "0");
  }
}

// A score is told once its half is played, at any hour: the live match
// (kicked off the hour before, at midnight in the first hour) has its
// half-time score from 45 minutes on and no full-time one, the match to come
// none, the finished one both; the ticket on them says the same.
TEST(AppsModel, AMatchsScoresFollowItsState) {
  // At 0:20 the match that began at midnight is 20 minutes old and has no score to tell; at 0:50
  // it is past 45 minutes and shows 1-0. The other two hours have the usual hour of play behind
  // them.
  const struct {
    QTime at;
    QString halfTime;  // the live match's
  } hours[] = {
      {QTime(0, 20), ""}, {QTime(0, 50), "1-0"}, {QTime(15, 0), "1-0"}, {QTime(23, 59), "1-0"}};
  for (const auto& hour : hours) {
    // The clock is set three days past the seed day, so the kick-offs have to follow the opening
    // time and not the date of the seed data.
    const QDateTime now(sim::SeedDay().addDays(3), hour.at);
    SCOPED_TRACE(now.toString(Qt::ISODate).toStdString());
    const auto model = sim::OpenDemoModel(QStringLiteral(ZR_SIM_DEMO_DATA), now);
    ASSERT_TRUE(model);
    const auto ask = [&](const char* command, const QStringList& slotList) {
      return sim::AllModelCommands()[QLatin1String(command)].answer(*model, slotList).reply;
    };
    const QString from = PlatformDay(now.date().addDays(-2));
    const QString to = PlatformDay(now.date().addDays(2));
    const QStringList matches =
        ask("ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITION_MATCHES",
            Slots(11, {{0, "31,32"}, {1, "1001"}, {2, "0"}, {3, from}, {4, to}, {5, "5301"}}));
    EXPECT_EQ(matches.value(1), "12`13`14`");
    EXPECT_EQ(matches.value(5), "Live`Scheduled`Finished`");
    // Rows are live, scheduled, finished. With a half-time score of 1-0 the column reads "1-0",
    // empty, "1-2"; at 0:20 the first cell is empty as well.
    EXPECT_EQ(matches.value(9), hour.halfTime + "``1-2`");  // half time
    EXPECT_EQ(matches.value(8), "``3-3`");                  // full time
    const QStringList bets =
        ask("ACCOUNT_VOTE_TICKETS_DETAILS", Slots(22, {{0, "1001"}, {1, "7001"}}));
    // Ticket 7001 has two bets, on the live match and on the scheduled one, so its columns have
    // two cells and no finished match. Neither bet can show a full-time score.
    EXPECT_EQ(bets.value(10), "Live`Scheduled`");
    EXPECT_EQ(bets.value(12), hour.halfTime + "``");
    EXPECT_EQ(bets.value(13), "``");
  }
}

// Scores an owner saves are told as the match's state allows: none before
// its kick-off, both once it is played.
TEST(AppsModel, SavedScoresAreToldAsTheMatchsStateAllows) {
  DemoPlatform demo;
  const QDateTime now = demo.Model().Now();
  // The same match, 13, is saved twice on one model, first two days ahead and then three hours in
  // the past, with the same scores. Only the kick-off differs, so it alone decides what is told.
  for (const QDateTime& kickOff : {now.addDays(2), now.addSecs(-3 * 3600)}) {
    const QString day = PlatformDay(kickOff.date());
    const QString time = kickOff.time().toString(u"HH:mm") + u'`';
    // Full time goes in slot 6 and half time in slot 11, but they are read back in columns 8 and
    // 9. Values that belong to a match end with a backtick, even when one match is sent.
    const QStringList saved = Slots(32, {{0, "31"},
                                         {1, "1001"},
                                         {2, "1"},
                                         {4, "13`"},
                                         {5, time},
                                         {6, "2-2`"},
                                         {7, "Bulls`"},
                                         {8, day + u'`'},
                                         {9, "4456`"},
                                         {10, "0`"},
                                         {11, "1-1`"},
                                         {12, "C8`"},
                                         {14, "0`"},
                                         {15, "Hawks`"},
                                         {17, "5301"},
                                         {18, "0`"},
                                         {19, "0`"},
                                         {20, "31`"}});
    ASSERT_EQ(demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_SAVE_COMPETITION_MATCHES", saved).reply.value(0),
              "OK");
    const QStringList listed =
        demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITION_MATCHES",
                 Slots(11, {{0, "31"}, {1, "1001"}, {2, "0"}, {3, day}, {4, day}, {5, "5301"}}))
            .reply;
    const bool played = kickOff < now;
    // Other matches may fall on the same day, so the row is found by its id and not assumed to be
    // the first.
    const qsizetype row = Cells(listed.value(1)).indexOf(u"13");
    // A missing match gives -1, and cells read at -1 are empty, which would let the checks for
    // blank scores pass without a match.
    ASSERT_GE(row, 0) << qPrintable(listed.value(1));
    EXPECT_EQ(Cells(listed.value(5)).value(row), played ? "Finished" : "Scheduled");
    EXPECT_EQ(Cells(listed.value(8)).value(row), played ? "2-2" : "");
    EXPECT_EQ(Cells(listed.value(9)).value(row), played ? "1-1" : "");
  }
}

// The tickets' filters choose their rows, paged three at a time.
TEST(AppsModel, TicketsAreChosenByTheirFilters) {
  DemoPlatform demo;
  // Slots 6, 7 and 5 are tried one at a time, and each picks every third ticket from a different
  // start, so between them they cover 7000 to 7008. The period in 2020 lies before all tickets and
  // leaves the list empty.
  const struct {
    std::initializer_list<std::pair<int, QString>> filled;
    QString ids;
  } cases[] = {
      {{{12, "1"}}, "7000`7001`7002`"},
      {{{12, "3"}}, "7006`7007`7008`"},
      {{{6, "1"}, {12, "1"}}, "7000`7003`7006`"},
      {{{7, "2"}, {12, "1"}}, "7001`7004`7007`"},
      {{{5, "4"}, {12, "1"}}, "7002`7005`7008`"},
      {{{2, "t9"}, {12, "1"}}, "7008`"},
      {{{3, "1/1/2020"}, {4, "2/1/2020"}, {12, "1"}}, ""},
  };
  for (const auto& c : cases) {
    QStringList request = Slots(22, {{0, "1001"}, {1, "5301"}});
    for (const auto& [slot, text] : c.filled) request[slot] = text;
    SCOPED_TRACE(request.join('|').toStdString());
    const QStringList reply = demo.Ask("ACCOUNT_VOTE_TICKETS_LIST", request).reply;
    EXPECT_EQ(reply.value(1), c.ids);
  }
  const QStringList bets =
      demo.Ask("ACCOUNT_VOTE_TICKETS_DETAILS", Slots(22, {{0, "1001"}, {1, "7001"}})).reply;
  // Columns have a cell per bet, so a competition's name is repeated when both bets are on its
  // matches.
  EXPECT_EQ(bets.value(9), "Premier Cup`Premier Cup`");
  EXPECT_EQ(bets.value(20), "4455`4456`");
}

// A saved match and odds are read back; bad odds and kick-offs are refused.
TEST(AppsModel, MatchesAndOddsSavesAreKept) {
  DemoPlatform demo;
  const QString day = PlatformDay(demo.Model().Today().addDays(3));
  // A "0" in slot 4 asks for a new match. Three days ahead is a day with no other match of
  // competition 31, which lets the checks below compare whole columns with a single cell.
  QStringList match = Slots(32, {{0, "31"},
                                 {1, "1001"},
                                 {2, "1"},
                                 {4, "0`"},
                                 {5, "17:30`"},
                                 {6, "0-0`"},
                                 {7, "Rams`"},
                                 {8, day + "`"},
                                 {9, "0`"},
                                 {10, "0`"},
                                 {11, "0-0`"},
                                 {12, "C10`"},
                                 {14, "0`"},
                                 {15, "Owls`"},
                                 {17, "5301"},
                                 {18, "0`"},
                                 {19, "0`"},
                                 {20, "31`"}});
  EXPECT_EQ(demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_SAVE_COMPETITION_MATCHES", match).reply.value(0),
            "OK");
  const QStringList listed =
      demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITION_MATCHES",
               Slots(11, {{0, "31"}, {1, "1001"}, {2, "0"}, {3, day}, {4, day}, {5, "5301"}}))
          .reply;
  EXPECT_EQ(listed.value(6), "Rams`");
  EXPECT_EQ(listed.value(5), "Scheduled`");
  // The kick-off is sent as "17:30" and comes back with its seconds.
  EXPECT_EQ(listed.value(11), "17:30:00`");
  // February has no 31st. The rest of the request is the one just accepted, so the date is the
  // sole cause of the refusal.
  match[8] = "31/2/2027`";
  EXPECT_EQ(demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_SAVE_COMPETITION_MATCHES", match).reply.value(0),
            "NO");

  // One row of odds, with its choices in slot 6 joined by commas and their values in slot 7. In
  // the accepted save the values are separated by five asterisks.
  const auto odds = [](const QString& values) {
    return Slots(32, {{0, "4455"},
                      {1, "1001"},
                      {2, "1"},
                      {4, "1`"},
                      {5, "1X2`"},
                      {6, "Home,Draw,Away`"},
                      {7, values + "`"},
                      {9, "0`"},
                      {10, "1`"}});
  };
  EXPECT_EQ(demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_SAVE_COMPETITION_MATCHES_ODDS", odds("1.5,0,2"))
                .reply.value(0),
            "NO");
  EXPECT_EQ(demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_SAVE_COMPETITION_MATCHES_ODDS",
                     odds("1.5*****3.5*****6"))
                .reply.value(0),
            "OK");
  // The values come back joined by commas, in the order they were sent. The save named one row, so
  // the other two rows of 4455 must still be there beside it.
  EXPECT_EQ(demo.Ask("ACCOUNT_USSD_ACCESS_POINTS_LOAD_COMPETITION_MATCHES_ODDS",
                     {"4455", "1001", "31", "", ""})
                .reply.value(5),
            "1.5,3.5,6`1.20,1.30,1.90`1.95,1.85`");
}

}  // namespace
}  // namespace zr::test::model::apps
