// The service object's HTTP answers and encoding services, as the run pipeline and the
// encoding built-ins reach them through their interfaces.
#include <gtest/gtest.h>

#include "script/runtime/service/ServerObjectLight.h"
#include "script/runtime/service/answers/HttpAnswerWriter.h"
#include "script/runtime/service/answers/HttpExchange.h"

namespace zr::runtime {
namespace {

class CountingHost final : public TPlainServiceHost {
 public:
  TAnswerCounters& AnswerCounters() override { return counters; }
  TAnswerCounters counters;
};

struct ServiceAnswers : ::testing::Test {
  CountingHost host;
  TServerObjectLight object{QString(), nullptr, QString(), &host};
  interp::IServiceObject& service = object;
};

TEST_F(ServiceAnswers, AnExchangeConnectionGetsTheAnswerAndAnythingElseIsLeftAlone) {
  THttpExchange exchange;
  interp::IHostObject other;
  EXPECT_TRUE(service.IsDataConnection(&exchange));
  EXPECT_FALSE(service.IsDataConnection(&other));
  EXPECT_FALSE(service.IsDataConnection(nullptr));

  service.WriteHttpConnection(&exchange, nullptr, ctEmbeddedServer, QStringLiteral("bonjour é"),
                              nullptr, {}, nullptr, 200, QString());
  EXPECT_EQ(exchange.Response.StatusCode, 200);
  EXPECT_EQ(QString::fromUtf8(exchange.Response.Body), QStringLiteral("bonjour é"));
  EXPECT_EQ(host.counters.NBHttpResponses, 1);

  // Type 4 writes into the response record handed in, not the sender.
  THttpExchange record;
  service.WriteHttpConnection(&exchange, nullptr, ctResponseInfo, QStringLiteral("r"), &record,
                              {QStringLiteral("X-Test: 1")}, nullptr, 200, QString());
  EXPECT_EQ(record.Response.Body, "r");
  EXPECT_TRUE(record.Response.HasHeader(QStringLiteral("X-Test")));

  service.WriteHttpConnection(&other, nullptr, ctEmbeddedServer, QStringLiteral("x"), nullptr, {},
                              nullptr, 200, QString());
  service.WriteHttpConnection(nullptr, nullptr, ctServerResponse, QStringLiteral("x"), nullptr, {},
                              nullptr, 200, QString());
  EXPECT_EQ(host.counters.NBHttpResponses, 2);
}

TEST_F(ServiceAnswers, AnAnswerThatMustBeSealedIsNeverSentInClear) {
  // No security script in this host: sealing fails, so the answer is a 500 without the text.
  object.Session.OtherOptions = QStringLiteral(R"({"CryptKey":"k-123","CryptAlgorithm":"AES"})");
  THttpExchange exchange;
  service.WriteHttpConnection(&exchange, nullptr, ctEmbeddedServer, QStringLiteral("secret text"),
                              nullptr, {}, nullptr, 200, QString());
  EXPECT_EQ(exchange.Response.StatusCode, 500);
  EXPECT_FALSE(exchange.Response.Body.contains("secret"));
}

TEST_F(ServiceAnswers, WithoutADatabaseTheRunSeesNoQueriesAndNoRows) {
  EXPECT_FALSE(service.HasDataBase());
  object.CompilerObjectsCreate();
  for (int which : {0, 1, 2, 3, 4}) EXPECT_EQ(service.GeneralPurposeQuery(which), nullptr);
  EXPECT_FALSE(service.iTableAppendRow(QStringLiteral("t"), {{QStringLiteral("a"), 1}}));
  EXPECT_EQ(service.DataBaseTag(), 0);
}

TEST_F(ServiceAnswers, Base64AndAFailedNativeCipherIsNone) {
  builtins::IEncodingService& encoding = object;
  EXPECT_EQ(encoding.EncodeBase64(QByteArray("hello")), QStringLiteral("aGVsbG8="));
  // No CryptoJS text in this host: the cipher cannot run and says so.
  EXPECT_EQ(encoding.NativeAESEncrypt(QStringLiteral("x"), QStringLiteral("0123456789abcdef")),
            std::nullopt);
}

}  // namespace
}  // namespace zr::runtime
