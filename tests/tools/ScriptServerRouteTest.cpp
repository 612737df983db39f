// The simulator's script server: the demo data's handler, the key check and the bulk sections.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/crypto/RequestCipher.h"
#include "tools/platform-sim/ScriptServerRoute.h"

namespace zr::sim {
namespace {

// Asks the simulator's script server for its answers by direct call, with no network between. One
// case loads the demo data and requests a single script, the other parses inline data and requests
// the bulk sections. Script texts come back enciphered inside the JSON, so the cases decipher them
// before comparing.
QJsonObject Answer(const ScriptServerData& data, const QJsonObject& request) {
  return QJsonDocument::fromJson(ScriptServerAnswer(data, request)).object();
}

TEST(ScriptServerRoute, DemoHandlerIsServedEncipheredAndAWrongKeyIsRefused) {
  QString error;
  const auto data = LoadScriptServerData(QStringLiteral(ZR_SIM_DEMO_DATA), &error);
  ASSERT_TRUE(data.has_value()) << error.toStdString();
  QJsonObject request{{"ScriptID", "241487"},
                      {"ScriptIDKey", "e71a5f2d"},
                      {"LastUpdateTime", ""},
                      {"FullDownload", "01"}};
  const QJsonObject reply = Answer(*data, request);
  EXPECT_EQ(reply.value(u"Status").toString(), QStringLiteral("True"));
  // A single script is enciphered with its own ID as the key. A failed decryption becomes an empty
  // string, which fails the comparison.
  EXPECT_EQ(crypto::DecryptBase64(reply.value(u"ScriptText").toString(), QStringLiteral("241487"))
                .value_or(QString()),
            QStringLiteral("VAR RESULT : STRING;\r\nRESULT := ExternalFunctionParameters;"));
  // Inserting an existing key replaces its value, so only the script's key differs from the
  // request that was served. The refusal is compared byte for byte, so no other field can slip in.
  request.insert("ScriptIDKey", "wrong");
  EXPECT_EQ(ScriptServerAnswer(*data, request), QByteArray(R"({"Status":"False"})"));
}

TEST(ScriptServerRoute, BulkSendsChangedScriptsAndItsSections) {
  const auto data = ParseScriptServerData(R"({
    "scripts": {"1": {"ScriptIDKey": "k", "ScriptName": "A", "LastUpdateDateTime": "b",
                      "ScriptText": "say \"x\""}},
    "bulk": {"Scripts": ["1"], "Updates": [{"NEng": "u1", "SQL": "SELECT 1"}],
             "ClientSQLUpdatesLastID": "4"}})");
  ASSERT_TRUE(data.has_value());
  // The stamp "a" is older than the script's "b", so the script counts as changed and is sent.
  QJsonObject request{{"ScriptID", "1"}, {"LastUpdateTime", "a"}, {"FullDownload", "11"}};
  QJsonObject reply = Answer(*data, request);
  EXPECT_EQ(reply.value(u"ScriptIDs").toString(), QStringLiteral("1"));
  // Unlike the single script, the bulk payload carries its key in the reply itself.
  const QString payload = crypto::DecryptBase64(reply.value(u"Payloads").toString(),
                                                reply.value(u"PayLoadKey").toString())
                              .value_or(QString());
  // Double quotes inside a script travel as a marker: say "x" arrives with *#ZR*DQ#* on each side
  // of the x.
  EXPECT_TRUE(payload.contains(QStringLiteral("say *#ZR*DQ#*x*#ZR*DQ#*"))) << payload.toStdString();
  // The root separator also serves as the key for the SQL updates.
  const QString root = reply.value(u"RootSeperator").toString();
  EXPECT_EQ(crypto::DecryptBase64(reply.value(u"ClientSQLUpdates").toString(), root).value_or(""),
            QStringLiteral("SELECT 1"));
  EXPECT_EQ(reply.value(u"ClientSQLUpdatesLastID").toString(), QStringLiteral("4"));
  request.insert("LastUpdateTime", "b");  // up to date: nothing comes back
  EXPECT_EQ(Answer(*data, request).value(u"ScriptIDs").toString(), QString());
}

}  // namespace
}  // namespace zr::sim
