// The airtime family on the test database: the operator dialogue answered by the scripted
// terminal, the operator look-up at the fake service, and purchases paid from credit or at the
// fake bank and ordered from the fake switch, with refunds, notices and rows.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "script/builtins/airtime/AirtimeOperatorLookup.h"
#include "script/builtins/frame/DateClock.h"
#include "script/interpreter/Compiler.h"
#include "tests/script/payments/TransferDbFixture.h"
#include "tests/support/script/AirtimePeers.h"
#include "tests/support/script/SocialTablesLock.h"
#include "tools/script-run/ScriptRun.h"

namespace zr::builtins::test {
namespace {

// Runs the airtime functions against the test database and fake service, bank and switch peers,
// then checks the answer text, the requests the peers got, the balances and the rows written.
// SetUp takes the table lock, starts the peers, freezes the clock and fills the operator table
// with these rows; a test sets a peer's reply before the call that needs it. Call runs one script
// assignment and returns its value, and TopUp wraps it for purchases. The row holds only the
// columns in which the operators differ; AddOperator fixes the rest.
struct TOperatorRow {
  const char* Id;
  const char* Name;
  const char* Prefixes;
  int Length;
  const char* Amounts;
  const char* Products;
  const char* Prices;
  const char* Base;
  const char* Currency;
  int Gateway;
};

class AirtimeDb : public payments::test::TransferDb {
 protected:
  void SetUp() override {
    TransferDb::SetUp();
    // A skip or failure in the base SetUp only returns to this point, so without this check the
    // set-up would go on without a usable database.
    if (IsSkipped() || HasFatalFailure()) return;
    // Social and messaging tests empty these tables; take turns with them.
    ASSERT_TRUE(LockSocialTables(db));
    ASSERT_TRUE(peers.Start());
    // The clock is shared by the process and stands at 5 March 2024, 09:07:02, which makes the
    // request key 20240305090702 predictable.
    SetDateClock({[] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 2)); }, {}});
    // Removes operators left from before, so that list positions and look-ups depend only on the
    // rows added below.
    Run("DELETE FROM zrairtimeoperators");
    Run("DELETE FROM zrparameters WHERE ParamName='ZRAirtimeCollector'");
    // ValueFloat carries the number of the account that collects the payments, here bern.
    // ValueInteger 0 leaves top-ups open; a later test sets it to 1 to pause them.
    Run(QStringLiteral("INSERT INTO zrparameters (ParamName, ValueInteger, ValueFloat) VALUES "
                       "('ZRAirtimeCollector', 0, %1)")
            .arg(bern));
    // The payer's currency equals that of most operators below, so purchases need no exchange; the
    // dialogue tests switch to USD to get converted prices.
    Run(QStringLiteral("UPDATE zraccounts SET DefaultCurrency='XAF' WHERE NEng=%1").arg(alice));
    // Country code and alert number together form the 237690000001 expected in the bank request.
    Run(QStringLiteral("UPDATE zraccountsusers SET CountryPhoneCode='237', "
                       "SMSAlertNumber='690000001', AccountHolderName='Alice T' WHERE NEng=%1")
            .arg(aliceUser));
    // OPA, OPB and OPC carry number prefixes for the dialogue, while the others are bought by ID.
    // OPG has gateway 2 and is ordered from the service instead of the switch. OPZ and OPY each
    // name the unknown currency ZZZ, one as base and one as local currency, to make the exchange
    // fail.
    const TOperatorRow rows[] = {
        {"OPA", "Alpha", "67,68", 9, "500,1000", "500,1000", "0.42,0.85", "USD", "XAF", 1},
        {"OPB", "Beta", "69", 9, "*", "", "", "USD", "XAF", 1},
        {"OPC", "Gamma", "2", 8, "*", "", "", "USD", "XAF", 1},
        {"OPF", "Foxtrot", "", 9, "*", "", "", "USD", "XAF", 1},
        {"OPG", "Golf", "", 9, "0", "", "", "USD", "XAF", 2},
        {"OPZ", "Zulu", "", 9, "500", "500", "1", "ZZZ", "XAF", 1},
        {"OPY", "Yankee", "", 9, "*", "", "", "USD", "ZZZ", 1}};
    for (const TOperatorRow& r : rows) AddOperator(r);
  }
  void TearDown() override {
    // The real clock has to come back here, or later tests in the same process would run at the
    // frozen time.
    SetDateClock(SystemDateClock());
    TransferDb::TearDown();
  }

  void AddOperator(const TOperatorRow& r) {
    QSqlQuery q(db);
    q.prepare(
        "INSERT INTO zrairtimeoperators (CountryPhoneCode, SystemGateway, OperatorID, "
        "OperatorIDAPI, OperatorName, ImageID, Currency, CurrencyAPI, ZRCommisions, "
        "RetaillerCommissions, PhoneNumberLength, PhoneNumbersInitials, "
        "OperatorPartnerBaseCurrency, product_list, wholesale_price_list, local_info_amount_list, "
        "Disabled) VALUES ('237', ?, ?, 'OPX-1', ?, 'img', ?, 'XAF', 5, 5, ?, ?, ?, ?, ?, ?, 0)");
    // The values are bound by position and must follow the order of the question marks above. All
    // operators share the API identifier OPX-1 and commissions of 5.
    for (const QVariant& v :
         {QVariant(r.Gateway), QVariant(r.Id), QVariant(r.Name), QVariant(r.Currency),
          QVariant(r.Length), QVariant(r.Prefixes), QVariant(r.Base), QVariant(r.Products),
          QVariant(r.Prices), QVariant(r.Amounts)})
      q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }

  // S := the call, as zr-script-run runs it in production with "," as decimal separator.
  QString Call(const QString& call, const QStringList& answers = {}, qint64 owner = 0,
               qint64 connected = 0) {
    tools::TScriptRunOptions o;
    o.Role = QStringLiteral("PF_HUBHOST");
    o.Database = zr::test::TestConnectionText();
    o.Production = true;
    o.Formats.DecimalSeparator = u',';
    o.Formats.ThousandSeparator = u'.';
    // An owner or connected account of 0 stands for alice, so most tests need not name either.
    o.OwnerAccountID = owner ? owner : alice;
    o.AccountID = connected ? connected : alice;
    o.UserID = aliceUser;
    // A live session exists only when answers are given, so a call without answers runs as a
    // script with nobody at the terminal.
    o.LiveSession = !answers.isEmpty();
    o.GUIType = guiType;
    o.Answers = answers;
    o.Language = QStringLiteral("EN");
    o.TimeoutSeconds = 60;
    const tools::TScriptRunOutcome outcome =
        tools::RunScriptText("VAR S : STRING;\nS := " + call + ";\n", o);
    // Each call replaces the screens of the one before, so a test must look at them before it
    // calls again.
    screens = outcome.Screens;
    for (const auto& [name, value] : outcome.Variables)
      if (name == "S") return value;
    // A run that never set S returns its errors as text, which makes the failed comparison show
    // the cause.
    return "<no S> " + outcome.Errors;
  }
  QString TopUp(const QString& args, const QStringList& answers = {}, qint64 owner = 0,
                qint64 connected = 0) {
    // The arguments are pasted into the script as they are, so callers supply the quotes and
    // commas.
    return Call("AIRTIME_TOPUP_DIRECT(" + args + ")", answers, owner, connected);
  }
  QString Count(const QString& table, const QString& where) {
    return One("SELECT COUNT(*) FROM " + table + " WHERE " + where);
  }
  QString Payer() const { return QString::number(alice); }

  AirtimePeers peers;
  QStringList screens;
  int guiType = 0;
};

TEST_F(AirtimeDb, TheDialogueConfirmsOrListsOperatorsThenTakesAnAmount) {
  Run(QStringLiteral("UPDATE zraccounts SET DefaultCurrency='USD' WHERE NEng=%1").arg(alice));
  struct Case {
    const char* Code;
    const char* Phone;
    QStringList Answers;
    const char* Result;  // a prefix when it ends with "*"
  };
  // For 681234567 the answers 1 and 1 accept Alpha and take the first of 500 and 1000, while 3 is
  // past the end of that list. 651234567 matches no prefix, so its first answer already picks from
  // the operator list. With free amounts "0300" is read as 300, but "7,5" and "-4" are refused.
  const Case cases[] = {
      {"237", "681234567", {"1", "1"}, "1::OPA::Alpha::500::USD"},
      {"237", "681234567", {"1", "3"}, "0::Invalid Selection::Sorry::Sorry."},
      {"237", "681234567", {"2", "2", "00"}, "0::Cancelled::Sorry::Sorry."},
      {"237", "691234567", {"1", "25"}, "1::OPB::Beta::25::USD"},
      {"237", "29876543", {"1", "0300"}, "1::OPC::Gamma::300::USD"},
      {"237", "29876543", {"1", "7,5"}, "0::Cancelled::Invalid Amount::Invalid Currency."},
      {"237", "29876543", {"1", "-4"}, "0::Cancelled::Invalid Amount::Invalid Currency."},
      {"237", "681234567", {"00"}, "0::Invalid selection::Invalid selection::Invalid selection"},
      {"237", "651234567", {"0"}, "0::Invalid Selection::Sorry::Sorry."},
      {"237", "651234567", {"00"}, "0::Cancelled::Sorry::Sorry."},
      {"237", "651234567", {"2", "00"}, "0::Cancelled::Sorry::Sorry."},
      {"237",
       "1234567",
       {"1"},
       "0::No Airtime Operator Found for Country Code 237::1234567::Sorry."},
      {"233", "681234567", {"1"}, "Only Cameroon Airtime is now available.*"},
  };
  for (const Case& c : cases) {
    const QString s =
        Call(QStringLiteral("AIRTIME_OPERATOR_ID('%1', '%2')").arg(c.Code, c.Phone), c.Answers);
    const QString expected = QString::fromLatin1(c.Result);
    // Only the message for another country is compared by its start; the star is a mark of this
    // table and not part of the answer.
    if (expected.endsWith(u'*'))
      EXPECT_TRUE(s.startsWith(expected.chopped(1))) << s.toStdString();
    else
      EXPECT_EQ(s, expected) << c.Phone;
  }
}

TEST_F(AirtimeDb, ScreensShowTheOperatorTheListAndConvertedPrices) {
  Run(QStringLiteral("UPDATE zraccounts SET DefaultCurrency='USD' WHERE NEng=%1").arg(alice));
  EXPECT_EQ(Call("AIRTIME_OPERATOR_ID('237', '681234567')", {"1", "2"}),
            "1::OPA::Alpha::1000::USD");
  ASSERT_EQ(screens.size(), 2);
  EXPECT_TRUE(screens[0].contains("Alpha")) << screens[0].toStdString();
  // The wholesale prices in the row are 0.42 and 0.85 USD; the customer sees the higher 0,46 and
  // 0,94, with the decimal comma set in Call.
  EXPECT_TRUE(screens[1].contains("1) 500 XAF  -  Buy at 0,46 USD")) << screens[1].toStdString();
  EXPECT_TRUE(screens[1].contains("2) 1000 XAF  -  Buy at 0,94 USD")) << screens[1].toStdString();

  EXPECT_EQ(Call("AIRTIME_OPERATOR_ID('237', '651234567')", {"2", "1"}), "1::OPB::Beta::1::USD");
  ASSERT_FALSE(screens.isEmpty());
  EXPECT_TRUE(screens[0].contains("1) Alpha")) << screens[0].toStdString();
  EXPECT_TRUE(screens[0].contains("2) Beta")) << screens[0].toStdString();
  // The order matters because the answer is a position: 2 has to mean Beta.
  EXPECT_LT(screens[0].indexOf("Alpha"), screens[0].indexOf("Beta"));
}

TEST_F(AirtimeDb, GraphicScreensCarryImagesIconsAndTheContextItems) {
  Run(QStringLiteral("UPDATE zraccounts SET DefaultCurrency='USD' WHERE NEng=%1").arg(alice));
  // Passed on as the GUI type of the run, so the same dialogue is drawn as graphic screens instead
  // of plain text.
  guiType = 1;
  EXPECT_EQ(Call("AIRTIME_OPERATOR_ID('237', '681234567', '3')", {"1", "2"}),
            "1::OPA::Alpha::1000::USD");
  ASSERT_EQ(screens.size(), 2);
  // "img" is the ImageID that AddOperator stores, and the 3 in backquotes is the third argument of
  // the call handed through to the screen.
  for (const char* part : {"9:1:img:0:", "*141*5#", "Network", "`3`"})
    EXPECT_TRUE(screens[0].contains(part)) << part << "\n" << screens[0].toStdString();
  EXPECT_TRUE(screens[1].contains("500 XAF     ---  Buy at 0,46 USD")) << screens[1].toStdString();
}

TEST_F(AirtimeDb, TheLookUpSignsItsRequestAndKeepsTheOperatorRow) {
  peers.Service.Reply(AirtimePeers::kServicePath,
                      AirtimePeers::Answer("<TransferTo><country>Cameroon</country><countryid>7"
                                           "</countryid><operator>Orion</operator><operatorid>1234"
                                           "</operatorid><destination_currency>XAF"
                                           "</destination_currency><product_list>500,1000"
                                           "</product_list><local_info_amount_list>*"
                                           "</local_info_amount_list><error_code>0</error_code>"
                                           "<error_txt>Transaction successful</error_txt>"
                                           "</TransferTo>"));
  // The look-up is called directly and not through a script, so the compiler needs its server
  // object set by hand.
  interp::TiCompiler compiler;
  compiler.ServerObjectLight = object.get();
  const TAllResultTypeExtended r = AirtimeXferToPartnerGetOperator(compiler, "237", "677000111");
  EXPECT_TRUE(r.ResultBoolean);
  EXPECT_EQ(r.TypeResult, "STRING");
  const QByteArray body = peers.Service.Last().Body;
  // The whole body can be compared as fixed text because the key comes from the frozen clock and
  // the hash therefore does not change between runs.
  EXPECT_EQ(body,
            "<xml><login>zandorel_tx</login><key>20240305090702</key>"
            "<md5>75ec4d29af86d696fa9e2cfffbc2a608</md5>"
            "<destination_msisdn>237677000111</destination_msisdn>"
            "<delivered_amount_info>1</delivered_amount_info>"
            "<return_service_fee>1</return_service_fee><action>msisdn_info</action></xml>");
  EXPECT_TRUE(AirtimePeers::SignedRight(body));
  EXPECT_EQ(peers.Service.Last().Header("Content-Type"), "text/xml; charset=utf-8");
  // The stored row joins fields of the reply with others that are not in it: the initial 6 and
  // length 9 match the number asked for, 677000111, and the gateway is 2.
  EXPECT_EQ(One("SELECT CONCAT_WS('|', SystemGateway, ImageID, PhoneNumbersInitials, "
                "PhoneNumberLength, OperatorName, Currency, ZRCommisions, "
                "OperatorPartnerBaseCurrency, local_info_amount_list) FROM zrairtimeoperators "
                "WHERE OperatorID='1234'"),
            "2|https://logos.invalid/logo-1234-1.png|6|9|Orion|XAF|5|USD|*");
}

TEST_F(AirtimeDb, ARefusedOrFailedLookUpWritesNoRow) {
  interp::TiCompiler compiler;
  compiler.ServerObjectLight = object.get();
  // The reply carries an operator ID next to its error code, so the error code has to win over the
  // data.
  peers.Service.Reply(AirtimePeers::kServicePath,
                      AirtimePeers::Answer("<xml><error_code>101</error_code><error_txt>Bad number"
                                           "</error_txt><operatorid>1</operatorid></xml>"));
  TAllResultTypeExtended r = AirtimeXferToPartnerGetOperator(compiler, "237", "677000111");
  EXPECT_FALSE(r.ResultBoolean);
  EXPECT_EQ(r.ResultString, "Bad number");
  EXPECT_EQ(r.Errors, "Bad number");

  // Drops log rows of earlier look-ups, since the query below joins all matching rows into one
  // text and expects exactly two.
  Run("DELETE FROM ServerDetailMessages WHERE StationMessage LIKE 'AirtimeXferToPartner%'");
  peers.Service.Reply(AirtimePeers::kServicePath,
                      AirtimePeers::Answer("<xml><error_code>0</error_code></xml>", 500));
  compiler.DEBUG = true;
  // The body claims error code 0, but the HTTP status 500 makes the look-up fail, and both result
  // texts stay empty.
  r = AirtimeXferToPartnerGetOperator(compiler, "237", "677000111");
  EXPECT_FALSE(r.ResultBoolean);
  EXPECT_EQ(r.TypeResult, "");
  EXPECT_EQ(r.ResultString, "");
  // The status line, then the error answer's body; never the token.
  EXPECT_EQ(One("SELECT GROUP_CONCAT(StationMessage ORDER BY StationMessage SEPARATOR '|') "
                "FROM ServerDetailMessages WHERE TypeMessage='Server ipw' AND StationMessage "
                "LIKE 'AirtimeXferToPartner%'"),
            "AirtimeXferToPartnerGetOperator: <xml><error_code>0</error_code></xml>|"
            "AirtimeXferToPartnerGetOperator: HTTP/1.1 500 Internal Server Error");

  settings::Settings::instance().SetDeployment("AirtimeLogoHost", QString());
  // The number of requests before the call shows that a missing logo host stops the look-up before
  // anything is sent.
  const std::size_t sent = peers.Service.Requests().size();
  r = AirtimeXferToPartnerGetOperator(compiler, "237", "677000111");
  EXPECT_EQ(r.TypeResult, "");
  EXPECT_EQ(peers.Service.Requests().size(), sent);
  EXPECT_EQ(Count("zrairtimeoperators", "ImageID LIKE 'https://%'"), "0");
}

TEST_F(AirtimeDb, ASwitchTopUpIsCollectedOrderedAndRecordedOrRefunded) {
  // The status is "0" here and in the refund case below; what differs is the message, and only the
  // one with SUCCESS counts as a completed top-up.
  peers.Switch.Reply(
      AirtimePeers::kSwitchPath,
      AirtimePeers::Answer(R"({"status":"0","message":"OK;SUCCESS;r9","transactionId":"T1"})"));
  EXPECT_EQ(TopUp("'" + Payer() + "', '1234', '677000111', '1000', 'OPF'"),
            "1::1.000,00::XAF::1.000,00::XAF::OK;SUCCESS;r9");
  // The switch is sent the operator's API identifier OPX-1, not the OPF the script passed.
  EXPECT_EQ(peers.Switch.Last().Body,
            R"({"Phone":"677000111","montant":"1000","Currency":"XAF","OperatorID":"OPX-1"})");
  // The full 1000 moved from the payer to the collector.
  EXPECT_EQ(BalanceOf(alice), "0");
  EXPECT_EQ(BalanceOf(bern), "1000");
  // The commission column holds an amount and not the rate: 5 percent of 1000 is 50.
  EXPECT_EQ(One("SELECT CONCAT_WS('|', APITransactionID, ZRAirtimeCollector, UserIDPayer, "
                "ChargePayerCurrency, LocalAmount, ZRCommisions) FROM zrairtimetopups WHERE "
                "AccountIDPayer=" +
                Payer()),
            QStringLiteral("T1|%1|%2|XAF|1000|50").arg(bern).arg(aliceUser));

  // The first purchase used up the balance, so without this the second would be refused before it
  // reached the switch.
  SetBalance(alice, "1000");
  peers.Switch.Reply(AirtimePeers::kSwitchPath,
                     AirtimePeers::Answer(R"({"status":"0","message":"OK","transactionId":"T2"})"));
  EXPECT_EQ(TopUp("'" + Payer() + "', '1234', '677000111', '1000', 'OPF'"), "0::OK");
  // The same balance as before means that the payment was given back after the switch did not
  // confirm.
  EXPECT_EQ(BalanceOf(alice), "1000");
  // The highest number is the newest message, so this reads the refund notice and not an older
  // one.
  EXPECT_EQ(One(QStringLiteral("SELECT CONCAT_WS('|', Recipient, SMSBody) FROM ZRSMS WHERE "
                               "AccountID=%1 ORDER BY NEng DESC LIMIT 1")
                    .arg(bern)),
            QStringLiteral("%1|Airtime_TopUp Refund XAF------").arg(AirtimePeers::kRefundNumber));
  EXPECT_EQ(
      One("SELECT APITransactionID FROM zrairtimetopupsFailed WHERE AccountIDPayer=" + Payer()),
      "T2");
  // The one row is from the first purchase; the refunded one went only to the failed table.
  EXPECT_EQ(Count("zrairtimetopups", "AccountIDPayer=" + Payer()), "1");
}

TEST_F(AirtimeDb, TheServiceTopUpIsSignedAndItsRefusalRefunded) {
  // The holder name is read from the user row numbered like the paying account.
  Run(QStringLiteral("INSERT INTO zraccountsusers (NEng, AccessAccountID, AccountHolderName) "
                     "VALUES (%1, %1, 'Alice T')")
          .arg(alice));
  peers.Service.Reply(AirtimePeers::kServicePath,
                      AirtimePeers::Answer("<xml><error_code>204</error_code><error_txt>No such "
                                           "number</error_txt><transactionId>S4</transactionId>"
                                           "</xml>"));
  // OPG has gateway 2, so this purchase goes to the signed service, and the refusal text of the
  // service becomes the answer.
  EXPECT_EQ(TopUp("'" + Payer() + "', '1234', '677000111', '700', 'OPG'"), "0::No such number");
  const QByteArray body = peers.Service.Last().Body;
  EXPECT_TRUE(AirtimePeers::SignedRight(body)) << body.toStdString();
  // The country code is put in front of the number, and the holder name from the row inserted
  // above appears as the sender.
  EXPECT_TRUE(
      body.endsWith("<msisdn>Alice T</msisdn><sms>Zandorel</sms><destination_msisdn>"
                    "237677000111</destination_msisdn><product>700</product>"
                    "<delivered_amount_info>1</delivered_amount_info><action>topup"
                    "</action></xml>"))
      << body.toStdString();
  EXPECT_EQ(BalanceOf(alice), "1000");
  EXPECT_EQ(
      One("SELECT APITransactionID FROM zrairtimetopupsFailed WHERE AccountIDPayer=" + Payer()),
      "S4");
  // The extra user row was added by this test alone, so it is taken out again here.
  Run(QStringLiteral("DELETE FROM zraccountsusers WHERE NEng=%1").arg(alice));
}

TEST_F(AirtimeDb, TheBankRoutePaysAtTheBankAndNeverCollectsCredit) {
  QSqlQuery q(db);
  // The expected check text is computed by the database's own function, so the test needs a server
  // that still offers OLD_PASSWORD and stops at the next line otherwise.
  q.exec("SELECT OLD_PASSWORD('677000111')");
  ASSERT_TRUE(q.next());
  const QString check = q.value(0).toString();
  // The inner tags arrive escaped and must be decoded first. The message is then split at "---":
  // B7 is the transaction number and the last part is the text shown to the user.
  peers.Bank.Reply(AirtimePeers::kBankPath,
                   AirtimePeers::Answer("<r>&lt;status&gt;success&lt;/status&gt;&lt;message&gt;"
                                        "0---B7---OK;SUCCESS;r5&lt;/message&gt;</r>"));
  // The PIN is empty on this route; '2375' and the billing details that follow take its place and
  // lead to the bank.
  EXPECT_EQ(TopUp("'" + Payer() + "', '', '677000111', '2560', 'OPF', '2375', 'ACC-1::x::y'"),
            "1::2.560,00::::2.560,00::XAF::OK;SUCCESS;r5");
  const QString body = QString::fromUtf8(peers.Bank.Last().Body);
  EXPECT_TRUE(body.contains("<soapenv:Header/>"));
  // The bank is asked for 2500, while the category text carries the airtime order with its full
  // 2560, the check value and the operator's API identifier.
  EXPECT_TRUE(
      body.contains("<![CDATA[<params><BILLER_ID>ZR-173</BILLER_ID><msisdn>ZR-"
                    "237690000001</msisdn><amount>2500</amount><category_id>ZRInterfaces"
                    ":::::Internal-Airtime:::::" +
                    check + ":::::677000111:2560:XAF:OPX-1</category_id>"))
      << body.toStdString();
  // Only the part of the billing details before the first "::" is the account number.
  EXPECT_TRUE(body.contains("<ACCOUNT_NO>ACC-1</ACCOUNT_NO>"));
  EXPECT_TRUE(body.endsWith(QStringLiteral("*#ZREOLPKTSPT#*") + AirtimePeers::kVasUrl));
  // The order travels inside the bank request, so there is no separate call to the switch, and the
  // credit balance stays at 1000.
  EXPECT_TRUE(peers.Switch.Requests().empty());
  EXPECT_EQ(BalanceOf(alice), "1000");
  EXPECT_EQ(One("SELECT APITransactionID FROM zrairtimetopups WHERE AccountIDPayer=" + Payer()),
            "B7");

  // This reply has plain tags instead of escaped ones, so both forms must be understood.
  peers.Bank.Reply(
      AirtimePeers::kBankPath,
      AirtimePeers::Answer("<r><status>FAILED</status><message>Low funds</message></r>"));
  EXPECT_EQ(TopUp("'" + Payer() + "', '', '677000111', '2560', 'OPF', '2375', 'ACC-1::x::y'"),
            "0::Low funds");
  const std::size_t sent = peers.Bank.Requests().size();
  // Two parts instead of three, nothing at all, a space in the account number, and "]]>", which
  // would end the CDATA section of the request early.
  for (const char* details : {"ACC-1::x", "", "ACC 1::x::y", "A]]>::x::y"})
    EXPECT_EQ(TopUp("'" + Payer() + "', '', '677000111', '2560', 'OPF', '2375', '" +
                    QString::fromLatin1(details) + "'"),
              "0::Invalid External Finanacial Operator Billing details")
        << details;
  // An unchanged count shows that bad details are refused before the bank is contacted.
  EXPECT_EQ(peers.Bank.Requests().size(), sent);
  EXPECT_TRUE(peers.Switch.Requests().empty());
  EXPECT_EQ(BalanceOf(alice), "1000");
}

TEST_F(AirtimeDb, RefusalsBeforeThePaymentChargeNothing) {
  struct Case {
    QString Args;
    const char* Result;
  };
  // Holds a valid payer, PIN and number, so the cases built on it can fail only on the arguments
  // added after it.
  const QString p = "'" + Payer() + "', '1234', '677000111', ";
  // Each row breaks one thing. '1000.0' is refused because it is not written like an entry of the
  // list 500,1000, and 5000 is more than the balance of 1000. '9999' appears twice, once as an
  // unknown gateway and once as a wrong PIN.
  const Case cases[] = {
      {"'55', '1234', '677000111', '1000', 'OPF'",
       "Invalid Payer ID...This must be either the Account owner or the live session connected "
       "user."},
      {p + "'1000', 'NOPE'", "0,Airtime Operator not Phone."},
      {p + "'1000.0', 'OPA'", "0,Invalid Operator Amount."},
      {p + "'500', 'OPZ'", "0,Can not complete exchange, can not exchange currency"},
      {p + "'500', 'OPY'", "0,Can not complete exchange, can not exchange currency"},
      {p + "'1000', 'OPF', '9999'", "0::No payment gateway found..."},
      {"'" + Payer() + "', '9999', '677000111', '1000', 'OPF'", "0::Invalid Pin.."},
      {"'" + Payer() + "', '1234', '67700011x', '1000', 'OPF'",
       "0::Invalid PhoneNumber...(\"9\" Digit required 6XXXXXXXX)"},
      {p + "'5000', 'OPF'", "0::Insufficient balance for 5000 XAF"},
  };
  for (const Case& c : cases) EXPECT_EQ(TopUp(c.Args), c.Result) << c.Args.toStdString();
  // An amount that is no number ends in an exception text, of which only the start is fixed.
  const QString unread = TopUp(p + "'abc', 'OPF'");
  EXPECT_TRUE(unread.startsWith("0,Compiler function [Exception] AIRTIME_TOPUP_DIRECT :'abc'"))
      << unread.toStdString();

  Run("UPDATE zrparameters SET ValueInteger=1, ValueString1='Top-up paused' WHERE "
      "ParamName='ZRAirtimeCollector'");
  // While paused, the text stored with the parameter is returned as it stands, without a "0::" in
  // front.
  EXPECT_EQ(TopUp(p + "'1000', 'OPF'"), "Top-up paused");
  Run("DELETE FROM zrparameters WHERE ParamName='ZRAirtimeCollector'");
  const QString noCollector = TopUp(p + "'1000', 'OPF'");
  EXPECT_TRUE(noCollector.startsWith("0, -2")) << noCollector.toStdString();
  settings::Settings::instance().SetDeployment("ApiSwitchUrl", QString());
  // The collector is put back first, because its absence would be reported instead of the missing
  // switch address.
  Run(QStringLiteral("INSERT INTO zrparameters (ParamName, ValueInteger, ValueFloat) VALUES "
                     "('ZRAirtimeCollector', 0, %1)")
          .arg(bern));
  // The method's own record reports the error, so the shared exit adds its wording.
  EXPECT_TRUE(TopUp(p + "'1000', 'OPF'").startsWith("0, -2ApiSwitchUrl not configured. Error : "));

  // Checked once after all the refusals: none of them may have moved money or ordered anything.
  EXPECT_EQ(BalanceOf(alice), "1000");
  EXPECT_TRUE(peers.Switch.Requests().empty());
}

TEST_F(AirtimeDb, TheConnectedUserConfirmsWithPinOrYesNo) {
  // The connected user pays for a script of the head office.
  Run(QStringLiteral("UPDATE zraccounts SET DefaultCurrency='XAF' WHERE NEng=%1").arg(head));
  // The script belongs to the head office while alice is connected and pays. With no PIN in the
  // arguments she is asked for it on a screen, and 00 there ends the call with "2".
  EXPECT_EQ(TopUp("'" + Payer() + "', '', '677000111', '1000', 'OPF'", {"00"}, head, alice), "2");
  // Text screens go through the USSD filter, which blanks the points.
  ASSERT_EQ(screens.size(), 1);
  EXPECT_TRUE(screens[0].contains(
      "Head Office wants to access your ZR credit (1 000,0 XAF)  To TopUp 677000111"))
      << screens[0].toStdString();
  // On the bank route the question is a plain yes or no instead of a PIN, and 2 means no.
  EXPECT_EQ(TopUp("'" + Payer() + "', '', '677000111', '1000', 'OPF', '2375', 'ACC-1::x::y'", {"2"},
                  head, alice),
            "Cancelled");
  ASSERT_EQ(screens.size(), 1);
  EXPECT_TRUE(
      screens[0].contains("Do you confirm airtime purchase of 1 000,0 XAF To TopUp "
                          "677000111\r\n\r\n1  Yes\r\n2  No"))
      << screens[0].toStdString();
  // Both refusals came from the user before any payment, so the balance and the two peers are
  // untouched.
  EXPECT_EQ(BalanceOf(alice), "1000");
  EXPECT_TRUE(peers.Bank.Requests().empty());
  EXPECT_TRUE(peers.Switch.Requests().empty());
}

}  // namespace
}  // namespace zr::builtins::test
