// Input machinery, terminal road: prompt delivery, the pending-input record, the wait and both
// endings, over the doubles with a short poll interval and an answer-path thread.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <thread>

#include "CompilerFixture.h"
#include "script/interpreter/UserInputDialog.h"

namespace zr::interp::test {
namespace {

class CoreInput : public CompilerFixture, public ::testing::Test {
 protected:
  // The fixture builds a client instance, so the production flag and the platform are overwritten
  // here to lead GetCoreInput down the terminal road. A test that replaces the compiler has to
  // call this again, since a new instance starts with the client's values.
  void SetUp() override {
    compiler->InProduction = true;
    compiler->ZRPlatform = QStringLiteral("PF_JOBWORKER");
    layer.timing.InputsLoopWaitTime = 2;
    service.session.SessionID = QStringLiteral("S9");
    service.session.IsActiveSession = 1;
    service.session.AccountID = 77;
    service.session.LanguageID = QStringLiteral("EN");
  }
  // The result is filled beforehand so that a test can tell what GetCoreInput changed: a flag that
  // turned false, or an error text appended to "before".
  TAllResultTypeExtended Ask(const QString& prompt, int timeOut) {
    TAllResultTypeExtended result;
    result.ResultBoolean1 = true;
    result.Errors = QStringLiteral("before");
    compiler->GetCoreInput(QStringLiteral("H"), QString(), prompt, timeOut, QString(), QString(),
                           QString(), QString(), result);
    return result;
  }
  // The layer's answer path: once record `index` exists, it changes it from its own thread.
  std::thread AnswerPath(int index, std::function<void(TInputRecord&)> change) {
    // Start this before Ask, which blocks until an answer, an expiry or the time-out. Join the
    // thread before anything captured by reference in the change goes away.
    return layer.AnswerFromAnotherThread(index, std::move(change));
  }
};

// The call returns before it touches anything: the result keeps its text, no record is created and
// the request counter does not move.
TEST_F(CoreInput, ThreadedScriptAsksNothing) {
  compiler->IsThreadedScript = true;
  TAllResultTypeExtended result;
  result.ResultString = QStringLiteral("kept");
  compiler->GetCoreInput(QStringLiteral("H"), QString(), QStringLiteral("p"), 60, {}, {}, {}, {},
                         result);
  EXPECT_EQ(result.ResultString, QStringLiteral("kept"));
  EXPECT_TRUE(layer.inputs.empty());
  EXPECT_EQ(compiler->InputsRequestCounter.load(), 0);
}

TEST_F(CoreInput, TimeOutCapsAndTheClosingMessage) {
  layer.timing.InputsTimeOutUssdNative = 20;
  // The limit is 20, so a request of 60 is recorded as 20 and shorter ones are kept. 8 is the
  // smallest time that still waits; at 7 the prompt goes out as a closing message and no record is
  // made.
  const struct {
    int requested;
    bool waits;
    int recorded;
  } cases[] = {{60, true, 20}, {10, true, 10}, {8, true, 8}, {7, false, 0}};
  for (const auto& c : cases) {
    // A new instance makes each pass a first prompt again and drops the Aborted flag left by the
    // previous pass. The service object and the SetUp values must then be set anew.
    compiler = std::make_unique<TiCompiler>(compiler->Host());
    compiler->ServerObjectLight = &service;
    SetUp();
    layer.inputs.clear();
    service.protocol.ussdSent.clear();
    const TAllResultTypeExtended result = Ask(QStringLiteral("Menu"), c.requested);
    EXPECT_EQ(service.protocol.ussdSent.size(), 1) << c.requested;  // sent in every case
    EXPECT_TRUE(compiler->Aborted);  // closed by the silence, or by the closing message
    ASSERT_EQ(layer.inputs.size(), c.waits ? 1u : 0u) << c.requested;
    if (!c.waits) {
      EXPECT_EQ(result.ResultString, QString());
      continue;
    }
    EXPECT_EQ(layer.inputs[0].TimeOut, c.recorded);
    EXPECT_EQ(layer.inputs[0].Status.text(), QStringLiteral("0"));
    EXPECT_EQ(layer.inputs[0].InputRequest, QString());
  }
}

// The time of 7 ends the call without a wait, so only the sent text matters. The 200 characters
// are cut to 133, and with the line break and "01.Next" the page has 142, within the limit of 160.
TEST_F(CoreInput, NativePromptIsCutWithTheNextPageText) {
  service.session.TruncateMenus = true;
  service.session.MaxChar = 160;
  Ask(QString(200, u'x'), 7);
  ASSERT_EQ(service.protocol.ussdSent.size(), 1);
  // The prompt holds no bar, so splitting at the bars gives the sent fields, with the text at
  // index 3.
  const QStringList sent = service.protocol.ussdSent[0].split(u'|');
  EXPECT_EQ(sent[3], QString(133, u'x') + QStringLiteral("\r\n01.Next"));
  EXPECT_EQ(sent.mid(4, 2), (QStringList{QStringLiteral("1"), QStringLiteral("36")}));
}

TEST_F(CoreInput, FirstPromptByApiType) {
  IHostObject connection, request, response;
  service.session.HttpConnection = &connection;
  service.session.HttpConnection1 = &request;
  service.session.AResponseInfo = &response;
  service.session.msIsdn = QStringLiteral("22501");
  service.session.serviceCode = QStringLiteral("*100#");
  // The quotes and the line break show how each type treats them: type 3 turns the break into "~",
  // while the other types here pass the prompt on unchanged, some behind "OK,".
  const QString prompt = QStringLiteral("Pay \"now\"\r\n1.Yes");
  const struct {
    int api;
    bool dataConnection;
    int type;
    IHostObject* sender;
    QString data;
  } cases[] = {
      {1, true, 1, &connection, "OK," + prompt},
      {2, true, 2, &connection, "OK," + prompt},
      {3, true, 1, &connection, QStringLiteral("Pay \"now\"~1.Yes")},
      {3, false, 2, &connection, QStringLiteral("Pay \"now\"~1.Yes")},
      {4, true, 4, nullptr, "OK," + prompt},
      {6, false, 2, &connection, prompt},
  };
  for (const auto& c : cases) {
    service.httpWrites.clear();
    service.session.APIType = c.api;
    service.dataConnection = c.dataConnection;
    // Counter and flag are reset because only a first prompt is sent directly, and the previous
    // pass ended aborted. The time of 5 is too short for a wait.
    compiler->InputsRequestCounter = 0;
    compiler->Aborted = false;
    Ask(prompt, 5);
    ASSERT_EQ(service.httpWrites.size(), 1u) << c.api;
    const HttpWrite& w = service.httpWrites[0];
    EXPECT_EQ(w.type, c.type) << c.api;
    EXPECT_EQ(w.sender, c.sender) << c.api;
    EXPECT_EQ(w.data, c.data) << c.api;
    EXPECT_EQ(w.code, 200);
    // Type 4 has no sender and answers through the response object instead.
    if (c.api == 4) {
      EXPECT_EQ(w.response, &response);
    }
    if (c.api == 6) {
      EXPECT_EQ(w.headers,
                (QStringList{"Content-Type:text/html;charset=UTF-8", "Freeflow:FC", "charge:N",
                             "amount:0", "cpRefId:" + service.protocol.Guid}));
    }
  }
  // With an API type set, the prompt goes out over HTTP alone and nothing reaches the native USSD
  // road.
  EXPECT_TRUE(service.protocol.ussdSent.isEmpty());
}

// The reply is compared as raw text because member order counts, which a comparison of parsed
// objects would not show. In the raw literals the backslashes are real characters, so the expected
// text holds the JSON escapes themselves.
TEST_F(CoreInput, OperatorJsonReplyKeepsMemberOrderAndEscapes) {
  IHostObject connection;
  service.session.HttpConnection = &connection;
  service.session.APIType = 5;
  service.session.msIsdn = QStringLiteral("22501");
  service.session.serviceCode = QStringLiteral("*100#");
  Ask(QStringLiteral("Say \"hi\" \\ now\r\n1.Ok"), 5);
  ASSERT_EQ(service.httpWrites.size(), 1u);
  const QString data = service.httpWrites[0].data;
  EXPECT_EQ(
      data,
      QStringLiteral(R"({"statusCode":"0000","statusMessage":"Successfull","transactionId":")") +
          service.protocol.Guid +
          QStringLiteral(R"(","data":{"inboundResponse":"Say \"hi\" \\ now\r\n1.Ok",)"
                         R"("userInputRequired":true,"messageType":"1","serviceCode":"*100#",)"
                         R"("msisdn":"22501","sessionId":"S9"},)"
                         R"("_link":{"self":{"href":"https://op.example/ussd"}}})"));
  // Parsing gives a null document on malformed JSON, so this also proves that the escaping is
  // valid.
  EXPECT_FALSE(QJsonDocument::fromJson(data.toUtf8()).isNull());
}

TEST_F(CoreInput, AnswersComeBackWithApostrophesUndoubled) {
  const struct {
    const char* received;
    // A run of apostrophes shrinks to one: the four in the last case give one, where halving them
    // once would leave two.
    const char* expected;
  } cases[] = {{"yes", "yes"}, {"a''b", "a'b"}, {"a''''b", "a'b"}};
  // Records pile up in the layer over the three passes, so the answer path of each pass has to aim
  // at the next index.
  int index = 0;
  QStringList registered;  // each record's status and request as the answer path found it
  for (const auto& c : cases) {
    compiler->Aborted = false;
    std::thread path = AnswerPath(index++, [&c, &registered](TInputRecord& r) {
      registered.append(r.Status.text() + u'|' + r.InputRequest);
      r.InputReceived = QString::fromUtf8(c.received);
    });
    const TAllResultTypeExtended result = Ask(QStringLiteral("Name?"), 30);
    // The join comes before the end of the pass because the thread's change refers to the loop's
    // case and to the shared list.
    path.join();
    EXPECT_EQ(result.ResultString, QString::fromUtf8(c.expected));
    EXPECT_EQ(result.TypeResult, QStringLiteral("STRING"));
    EXPECT_FALSE(compiler->Aborted);
    // The index was already advanced when the thread started, so this pass's record is one below
    // it. Status 3 is what an answered record ends with.
    EXPECT_EQ(layer.inputs[std::size_t(index - 1)].Status.text(), QStringLiteral("3"));
  }
  // Later prompts send nothing themselves: the answer path delivers them.
  EXPECT_EQ(service.protocol.ussdSent.size(), 1);
  // The first record has status 0 and no request text, as its prompt was sent directly. Later ones
  // carry status 11 and the prompt for the answer path to deliver.
  EXPECT_EQ(registered, (QStringList{"0|", "11|Name?", "11|Name?"}));
  EXPECT_EQ(layer.waiting.load(), 0);
}

TEST_F(CoreInput, SilenceAndExpiryEndAsTimeOut) {
  // The first pass lets the time run out and the second marks the record expired from outside.
  // Both must end in the same result.
  for (bool expire : {false, true}) {
    compiler = std::make_unique<TiCompiler>(compiler->Host());
    compiler->ServerObjectLight = &service;
    SetUp();
    layer.timing.DEBUG_Inputs = true;  // the loop's exit line counts its looks
    layer.inputs.clear();
    layer.logs.clear();
    std::thread path;
    if (expire) path = AnswerPath(0, [](TInputRecord& r) { r.Expired = QStringLiteral("1"); });
    // The looks are counted from the requested time, not from the clock: 10 seconds make 20 looks,
    // which pass quickly at the short poll interval. The 3600 of the other pass leaves ample room
    // for the expiry to come first.
    const TAllResultTypeExtended result = Ask(QStringLiteral("Menu"), expire ? 3600 : 10);
    if (path.joinable()) path.join();
    // Silence runs out two looks a second; the expiry ends the wait before its 7200 looks.
    const QStringList exits = layer.logs.filter(QStringLiteral("Input Core Loop Exit|"));
    ASSERT_EQ(exits.size(), 1) << expire;
    const int counted =
        exits[0].section(QStringLiteral("[Counted:"), 1).section(u']', 0, 0).toInt();
    if (expire)
      EXPECT_LT(counted, 7200);
    else
      EXPECT_EQ(counted, 20);
    EXPECT_EQ(result.ResultString, QStringLiteral("0, TimeOut."));
    EXPECT_FALSE(result.ResultBoolean1);
    // The time-out text is added behind the existing error, not put in its place.
    EXPECT_EQ(result.Errors, QStringLiteral("before 0, TimeOut."));
    EXPECT_TRUE(compiler->Aborted);
    // On silence no thread touches the record, so here the wait itself must have marked it
    // expired.
    EXPECT_EQ(layer.inputs[0].Expired, QStringLiteral("1"));
  }
}

// The row is written through the layer's pooled service object, not the compiler's own. Field
// names are compared in order, so index 2 below is the InputReference, and its JSON is compared as
// text with its spaces.
TEST_F(CoreInput, InputsTableRowAndJsonReference) {
  std::thread path = AnswerPath(0, [](TInputRecord& r) { r.InputReceived = QStringLiteral("1"); });
  Ask(QStringLiteral("Menu"), 30);
  path.join();
  ASSERT_EQ(layer.pooled.rows.size(), 1);
  const auto& [table, fields] = layer.pooled.rows[0];
  EXPECT_EQ(table, QStringLiteral("zrussdflow_inputs_references"));
  QStringList names;
  for (const auto& f : fields) names.append(f.first);
  EXPECT_EQ(names.join(u','), QStringLiteral("SessionID,ReferenceID,InputReference,Status,"
                                             "AccountID,UserID,TimeOut,AppID,DateTime,IDDate,"
                                             "IDDateTime"));
  EXPECT_EQ(fields[2].second.toString(),
            QStringLiteral(R"({"InputIndex":"0", "Host":"apps.example", "Port":"8443", )"
                           R"("Secured":"1", "InputReference":"77ref0"})"));
}

TEST_F(CoreInput, InputLoggingForTheWatchedAccountOnly) {
  layer.timing.DEBUG_Inputs = true;
  layer.timing.InputsTimeOutTerminal = 1;
  service.session.GUIType = 2;
  // 0 watches every account, 77 is the session's own account and 78 is a different one, which must
  // silence the log.
  for (qint64 watched : {qint64(0), qint64(77), qint64(78)}) {
    layer.logs.clear();
    layer.timing.DEBUG_AccountID = int(watched);
    compiler->Aborted = false;
    compiler->InputsRequestCounter = 1;  // a later prompt: nothing sent
    Ask(QStringLiteral("Menu"), 30);
    QStringList categories;
    // The text before the first bar is the line's category.
    for (const QString& line : layer.logs) categories.append(line.section(u'|', 0, 0));
    const QStringList expected =
        watched == 78 ? QStringList{}
                      : QStringList{"Input Core Entry", "Input Core Entry", "InputRequest",
                                    "Input Core Loop Entry", "Input Core Loop Exit"};
    EXPECT_EQ(categories, expected) << watched;
  }
  // This looks at the last pass, the one watching 78, so the order of the loop's values matters.
  EXPECT_TRUE(layer.logs.isEmpty());
}

// The refusal comes before a record is made, so nothing is left pending, and its text is returned
// as the result.
TEST_F(CoreInput, InactiveSessionIsRefused) {
  service.session.IsActiveSession = 0;
  const TAllResultTypeExtended result = Ask(QStringLiteral("Menu"), 30);
  EXPECT_EQ(result.ResultString, QStringLiteral("Not in user active session"));
  EXPECT_TRUE(layer.inputs.empty());
}

// Stands in for the desktop dialog: it notes the header, the inputs and the time of each call, and
// answers at once without any waiting.
class ScriptedDialog final : public IUserInput {
 public:
  QString GetInput(TiCompiler&, const QString& Header, const QString& Inputs, int TimeOut,
                   const QString&, const QString&, const QString&, const QString&) override {
    asked.append(Header + u'|' + Inputs + u'|' + QString::number(TimeOut));
    return QStringLiteral("typed");
  }
  QStringList asked;
};

TEST_F(CoreInput, DesktopRoadAsksTheDialog) {
  ScriptedDialog dialog;
  TCompilerHost host = compiler->Host();
  host.UserInput = &dialog;
  // SetUp is deliberately not repeated, as it would set the production flag and lead back to the
  // terminal road.
  compiler = std::make_unique<TiCompiler>(host);  // the client: not in production
  compiler->ServerObjectLight = &service;
  TAllResultTypeExtended result;
  compiler->GetCoreInput(QStringLiteral("Header"), QStringLiteral("A,B"), QStringLiteral("menu"),
                         30, {}, {}, {}, {}, result);
  EXPECT_EQ(result.ResultString, QStringLiteral("typed"));
  EXPECT_EQ(result.TypeResult, QStringLiteral("STRING"));
  EXPECT_EQ(dialog.asked, QStringList{QStringLiteral("Header|A,B|30")});
  // The dialog returns the answer directly, so no pending record is needed.
  EXPECT_TRUE(layer.inputs.empty());
}

}  // namespace
}  // namespace zr::interp::test
