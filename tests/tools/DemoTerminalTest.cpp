// The demo terminal over the wire: its flows, what they book and where Back
// leads once a flow is over.
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QMap>
#include <QSet>

#include "core/login/SessionRequestContext.h"
#include "core/request/ServerObject.h"
#include "platform/http/HttpPost.h"
#include "tests/tools/SimTestSupport.h"
#include "tools/platform-sim/UssdRoutes.h"

namespace zr::sim {
namespace {

class DemoTerminalTest : public test::SimTest {
 protected:
  void SetUp() override {
    SimTest::SetUp();
    auto table = LoadCommandTable(ZR_SIM_DEMO_DATA);
    ASSERT_TRUE(table);
    Sim().SetCommands(std::move(*table));
    Sim().UseDemoModel(ZR_SIM_DEMO_DATA);
    QFile data(QStringLiteral(ZR_SIM_DEMO_DATA));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    auto section = ParseUssdSection(data.readAll());
    ASSERT_TRUE(section);
    section_ = *section;
    AddUssdRoutes(Sim(), std::move(*section));
  }

  // One proxy exchange of the demo account: a start ("1") or a reply ("3").
  QString Dial(const QString& session, const char* opType, const QString& text) {
    http::HttpPostRequest request;
    request.Url = QStringLiteral("http://%1%2").arg(Sim().HostPort(), kUssdProxyPath).toUtf8();
    request.Body = QStringLiteral(
                       "MyAccountID=1001**1ZREOLZR1**ussdOpType=%1**1ZREOLZR1**"
                       "ussdString=%2**1ZREOLZR1**SessionID=%3")
                       .arg(opType, text, session)
                       .toUtf8();
    return QString::fromUtf8(http::HttpPost(request).Body);
  }

  // A protocol request as the client sends it.
  static QStringList Ask(const char* command, QStringList slotList) {
    core::TServerObject request{core::SessionRequestContext()};
    request.ZRDataHeader = command;
    request.WriteReadBuffer(slotList, 0, true, true);
    return slotList;
  }
  static int RechargeRows() {
    // Every income on one page: the list pages by the lines asked in slot 8.
    return Ask("ACCOUNT_RECHARGES", test::SlotsWith(32, {{0, "1001"}, {8, "100"}, {10, "-1"}}))
        .value(0)
        .toInt();
  }
  static double XafBalance() {
    return Ask("ACCOUNT_BALANCE", test::SlotsWith(5, {{0, "1001"}, {1, "XAF"}}))
        .value(2)
        .section(u'`', 0, 0)
        .toDouble();
  }

  // Every row of every page of a paged list: row[c] is its cell of reply column c.
  static QList<QStringList> AllRows(const char* command, QStringList slotList) {
    QList<QStringList> rows;
    for (int page = 1, pages = 1; page <= pages; ++page) {
      slotList[12] = QString::number(page);
      const QStringList reply = Ask(command, slotList);
      pages = reply.value(19).toInt();
      for (int row = 0; row < reply.value(0).toInt(); ++row) {
        QStringList cells;
        for (const QString& column : reply) cells << column.split(u'`').value(row);
        rows << cells;
      }
    }
    return rows;
  }

  QJsonObject section_;
};

// A flow books once, as it reaches the screen that books; whatever is typed
// on its last screen afterwards books nothing, and Back there shows the
// screen its start code opened.
TEST_F(DemoTerminalTest, EveryFlowBooksOnceWhateverIsTypedAfterItsLastScreen) {
  const struct {
    const char* start;
    QStringList keys;  // to the flow's last screen
    const char* last;  // how the last screen begins
    const char* back;  // how Back's screen begins
    int bookings;      // recharges of 100 XAF
  } flows[] = {
      {"*801#", {"1", "1"}, "Thank you! Your order", "Demo Shop", 0},
      {"*801#", {"3", "1"}, "Thank you for your answers!", "Demo Shop", 0},
      {"*802#", {"2"}, "Thank you for your answers!", "*GUI*", 0},
      {"*803#", {}, "Delivery tracking\nThis application is switched off.", "Delivery tracking", 0},
      {"*804#", {"1"}, "Your vote is counted", "Market day votes", 0},
      {"*501#", {"2"}, "Thank you! Your order", "Demo Shop", 0},
      {"*141*22#", {"1", "100", "95273"}, "Your account is recharged.", "Zandorel recharge", 1},
      {"*141*22#",
       {"1", "100", "11111", "1", "95273"},
       "Your account is recharged.",
       "Zandorel recharge",
       1},
      {"*141*22#", {"2", "11111"}, "Wrong code", "Zandorel recharge", 0},
  };
  const QList<QStringList> afterwards{{}, {"00"}, {"1", "1"}, {"00", "1", "00"}, {"95273"}};

  QSet<QString> walked;
  int run = 0;
  for (const auto& flow : flows) {
    walked.insert(flow.start);
    for (const QStringList& keys : afterwards) {
      SCOPED_TRACE(QStringLiteral("%1 %2 then %3")
                       .arg(flow.start, flow.keys.join(u' '), keys.join(u' '))
                       .toStdString());
      const QString session = QStringLiteral("flow-%1").arg(++run);
      const int rows = RechargeRows();
      const double balance = XafBalance();
      QString screen = Dial(session, "1", flow.start);
      for (const QString& key : flow.keys) screen = Dial(session, "3", key);
      EXPECT_TRUE(screen.startsWith(QStringLiteral("OK|") + flow.last)) << screen.toStdString();
      for (const QString& key : keys) screen = Dial(session, "3", key);
      if (keys == QStringList{"00"}) {
        EXPECT_TRUE(screen.startsWith(QStringLiteral("OK|") + flow.back)) << screen.toStdString();
      }
      EXPECT_EQ(RechargeRows() - rows, flow.bookings);
      EXPECT_EQ(XafBalance() - balance, 100.0 * flow.bookings);
    }
  }
  // Every start code of the demo is walked.
  const QStringList starts = section_.value(u"starts").toObject().keys();
  EXPECT_EQ(walked, QSet<QString>(starts.begin(), starts.end()));
}

// Every code the account's lists show (My Applications' links, every page
// of My Access Codes and of each application's files) opens what those
// lists' own rows say, on a day of the test's own. A code switched off, not
// active or past its expiry says so; an open code opens the one line of its
// kind the files list on it (switched off, with its application or alone,
// it says so), else no service answers on it yet. An application's link
// opens its menu, or says it is switched off. A refusal is a sentence.
TEST_F(DemoTerminalTest, EveryListedCodeOpensWhatItsRowsSay) {
  const QDateTime at(QDate(2027, 2, 3), QTime(9, 30));
  ASSERT_TRUE(UseDemoAt(QStringLiteral(ZR_SIM_DEMO_DATA), at));
  struct Expected {
    QString reply;
    bool whole = true;  // else how the reply begins
  };
  QMap<QString, Expected> expected;  // by code
  const QJsonObject starts = section_.value(u"starts").toObject();
  const QJsonObject screens = section_.value(u"screens").toObject();
  QSet<QString> appsOff;
  const auto apps =
      AllRows("ACCOUNT_ACCESS_POINTS_FOLDERS_LIST", test::SlotsWith(22, {{0, "1001"}}));
  for (const QStringList& app : apps) {
    const QString link = app.value(5);
    if (app.value(4) == u"1") {
      appsOff.insert(app.value(1));
      expected[link] = {
          QStringLiteral("OK|%1\nThis application is switched off.").arg(app.value(2))};
    } else {
      const QJsonObject menu = screens.value(starts.value(link).toString()).toObject();
      expected[link] = {QString::fromUtf8(UssdScreenReply(menu, false))};
    }
  }
  struct Line {
    QString name;
    bool off = false;
  };
  QMap<QString, QMap<QString, Line>> lines;  // kind -> code -> the line on it
  for (const QStringList& app : apps)
    for (const char* kind : {"1", "3"})
      for (const QStringList& line :
           AllRows("ACCOUNT_USSD_ACCESS_POINTS_LIST",
                   test::SlotsWith(22, {{0, "1001"}, {1, kind}, {3, "1"}, {4, app.value(1)}}))) {
        const QString code = line.value(15);
        if (code.isEmpty()) continue;
        EXPECT_FALSE(lines[kind].contains(code)) << "two lines on " << code.toStdString();
        lines[kind][code] = {line.value(2), line.value(10) == u"1" || line.value(22) == u"1" ||
                                                appsOff.contains(app.value(1))};
      }
  const auto codes = AllRows("ACCOUNT_USSD_ACCESS_CODES_LIST", test::SlotsWith(22, {{0, "1001"}}));
  QSet<QString> held;
  for (const QStringList& row : codes) {
    const QString code = row.value(2), kind = row.value(4);
    held.insert(code);
    const QDate expires = QDate::fromString(row.value(5), QStringLiteral("d/M/yyyy"));
    for (const QString& other : lines.keys()) {
      if (other != kind) {
        EXPECT_FALSE(lines[other].contains(code))
            << "a line of another kind on " << code.toStdString();
      }
    }
    if (row.value(6) == u"1") {
      expected[code] = {QStringLiteral("The code %1 is switched off.").arg(code)};
    } else if (row.value(8) != u"1") {
      expected[code] = {QStringLiteral("The code %1 is not active.").arg(code)};
    } else if (expires.isValid() && expires < at.date()) {
      expected[code] = {QStringLiteral("The code %1 has expired.").arg(code)};
    } else if (const auto line = lines[kind].constFind(code); line != lines[kind].cend()) {
      expected[code] =
          line->off
              ? Expected{QStringLiteral("OK|%1\nThis service is switched off.").arg(line->name)}
              : Expected{QStringLiteral("OK|%1\n").arg(line->name), false};
    } else {
      expected[code] = {QStringLiteral("No service answers on %1 yet.").arg(code)};
    }
  }
  for (const auto& byCode : lines)
    for (const QString& code : byCode.keys())
      EXPECT_TRUE(held.contains(code))
          << "a line on a code the account does not hold: " << code.toStdString();
  expected[QStringLiteral("*815#")] = {QStringLiteral("Unknown USSD code *815#.")};
  ASSERT_GE(apps.size(), 4);
  ASSERT_GE(codes.size(), 8);

  int run = 0;
  for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
    SCOPED_TRACE(it.key().toStdString());
    const QString screen = Dial(QStringLiteral("code-%1").arg(++run), "1", it.key());
    if (it->whole) {
      EXPECT_EQ(screen, it->reply);
    } else {
      EXPECT_TRUE(screen.startsWith(it->reply)) << screen.toStdString();
    }
  }
  // A vote's and an inquiry's choice lead on; Back returns to the service.
  const struct {
    const char* code;
    const char* choice;
    const char* shown;
  } choices[] = {{"*809#", "1", "You chose Fast."}, {"*811#", "2", "Vote for a product"}};
  for (const auto& c : choices) {
    const QString session = QStringLiteral("choice-%1").arg(c.code);
    const QString start = Dial(session, "1", c.code);
    EXPECT_TRUE(Dial(session, "3", c.choice).startsWith(QStringLiteral("OK|") + c.shown)) << c.code;
    EXPECT_EQ(Dial(session, "3", "00"), start);
  }
  // A reply to a session the platform never opened is refused in words too.
  EXPECT_EQ(Dial(QStringLiteral("never-opened"), "3", QStringLiteral("1")),
            "This session has expired.");
}

// Back on a screen that asks for an amount, a PIN or a code goes back a
// screen: it is never taken as the answer, so nothing is asked of the platform.
TEST_F(DemoTerminalTest, BackOnARechargeInputScreenGoesBackAndAsksNothing) {
  const struct {
    QStringList keys;
    const char* shown;
  } cases[] = {
      {{"1", "00"}, "Zandorel recharge"},
      {{"1", "100", "00"}, "Mobile money recharge"},
      {{"2", "00"}, "Zandorel recharge"},
  };
  int run = 0;
  for (const auto& c : cases) {
    const QString session = QStringLiteral("back-%1").arg(++run);
    QString screen = Dial(session, "1", QStringLiteral("*141*22#"));
    for (const QString& key : c.keys) screen = Dial(session, "3", key);
    EXPECT_TRUE(screen.startsWith(QStringLiteral("OK|") + c.shown))
        << c.keys.join(u' ').toStdString() << ": " << screen.toStdString();
  }
  EXPECT_TRUE(RequestsOf("ACCOUNT_RECHARGE_ZR").empty());
}

// The code "New Recharge" dials is one the demo terminal knows; its screens
// recharge the caller's account by the amount typed, once the PIN is right.
// A refusal is a screen of the terminal's with its way back, never a bare "NO".
TEST_F(DemoTerminalTest, TheNewRechargeCodeRechargesTheAccount) {
  const auto dial = [this](const char* opType, const char* text) {
    return Dial(QStringLiteral("walk"), opType, text);
  };
  EXPECT_TRUE(dial("1", "*141*22#").startsWith("OK|Zandorel recharge"));
  EXPECT_TRUE(dial("2", "1").contains("Enter the amount"));
  // What is no amount is refused on its own screen, before the PIN is asked.
  for (const char* bad : {"abc", "-500", "0", "12,5", ""}) {
    const QString refused = dial("2", bad);
    EXPECT_TRUE(refused.startsWith("OK|Invalid Amount")) << bad << ": " << refused.toStdString();
    EXPECT_TRUE(refused.contains("00. Back")) << bad;
    EXPECT_TRUE(dial("2", "1").contains("Enter the amount")) << bad;
  }
  EXPECT_TRUE(dial("2", "5000").contains("PIN"));
  EXPECT_EQ(dial("2", "11111"), "OK|Wrong code\n1. Try again\n00. Back");
  EXPECT_TRUE(dial("2", "1").contains("PIN"));
  EXPECT_EQ(dial("2", "95273"), "OK|Your account is recharged.");
  EXPECT_EQ(dial("1", "*999#"), "Unknown USSD code *999#.");

  const auto recharges = RequestsOf("ACCOUNT_RECHARGE_ZR");
  ASSERT_EQ(recharges.size(), 2u);
  EXPECT_EQ(recharges[1].slotList[4], "***");  // the PIN is not logged
  EXPECT_EQ(recharges[1].rule, "model:ACCOUNT_RECHARGE_ZR");
  // The balance and the income list show it.
  EXPECT_EQ(XafBalance(), 130000);
}

// The code road books through the platform: the demo's code credits its
// 5,000 once and shows in the income list; a wrong or used code shows the
// platform's own refusal with its way back.
TEST_F(DemoTerminalTest, ARechargeCodeCreditsItsWorthOnce) {
  const struct {
    const char* session;
    QStringList keys;  // after the start code
    const char* shown;
    int rows;
    double credited;
  } steps[] = {
      {"code-1", {"2", "11111"}, "OK|Wrong code\n1. Try again\n00. Back", 0, 0},
      {"code-1", {"1", "95273"}, "OK|Your account is recharged by your code.", 1, 5000},
      {"code-1", {"95273", "00"}, "OK|Zandorel recharge", 0, 0},
      {"code-2", {"2", "95273"}, "OK|This code was already used.\n1. Try again\n00. Back", 0, 0},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.keys.join(u' ').toStdString());
    const int rows = RechargeRows();
    const double balance = XafBalance();
    QString screen;
    if (step.keys.first() == u"2") screen = Dial(step.session, "1", QStringLiteral("*141*22#"));
    for (const QString& key : step.keys) screen = Dial(step.session, "3", key);
    EXPECT_TRUE(screen.startsWith(QString::fromUtf8(step.shown))) << screen.toStdString();
    EXPECT_EQ(RechargeRows() - rows, step.rows);
    EXPECT_EQ(XafBalance() - balance, step.credited);
  }
  const auto income = Ask("ACCOUNT_RECHARGES", test::SlotsWith(32, {{0, "1001"}, {10, "-1"}}));
  EXPECT_TRUE(income.value(12).startsWith(u"Recharge code`")) << income.value(12).toStdString();
  for (const auto& asked : RequestsOf("ACCOUNT_RECHARGE_ZR")) {
    EXPECT_EQ(asked.slotList.value(8), "3");
    EXPECT_EQ(asked.slotList.value(4), "***");  // a code is not logged
  }
}

}  // namespace
}  // namespace zr::sim
