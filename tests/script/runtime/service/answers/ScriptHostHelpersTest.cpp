// The JavaScript helpers over the layer's texts: a sealed answer is an envelope or nothing, and
// native AES round-trips through CryptoJS.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/js/SecurityScript.h"
#include "script/runtime/service/answers/ScriptHostHelpers.h"

namespace zr::runtime::test {
namespace {

// Builds a script configuration from the CryptoJS text and a security script made from the given
// seed, then runs the helpers on it. An empty seed turns the layer off, so sealing gives nothing,
// while native AES and plain scripts still work. Tests that need CryptoJS skip themselves when its
// file is not found.
TScriptHostConfig Config(const QString& seed) {
  return {js::LoadCryptoJsText(), js::SecurityScriptText(seed), false};
}

TEST(ScriptHostHelpers, SealAnswerGivesAnEnvelopeOrNothing) {
  const TScriptHostConfig on = Config(QStringLiteral("TestSeed-0123456789-abcdefghi"));
  if (on.CryptoJS.isEmpty()) GTEST_SKIP() << "crypto-js.min.js is not beside the tests";
  const auto sealed = TScriptHostHelpers(on).SealAnswer("payload", "PF_STAND_ALONE");
  ASSERT_TRUE(sealed);
  // The envelope is JSON that carries the reference readably under ID4, while the payload must not
  // appear in it as clear text.
  const QJsonObject envelope = QJsonDocument::fromJson(sealed->toUtf8()).object();
  EXPECT_EQ(envelope.value("ID4").toString(), "PF_STAND_ALONE");
  EXPECT_FALSE(sealed->contains("payload"));

  EXPECT_FALSE(TScriptHostHelpers(Config({})).SealAnswer("payload", "x"));  // layer off
  // A copy with only the library text damaged: the script error must come out as an empty result,
  // so a caller cannot take unsealed text for a sealed answer.
  TScriptHostConfig broken = on;
  broken.CryptoJS = QStringLiteral("syntax error (");
  EXPECT_FALSE(TScriptHostHelpers(broken).SealAnswer("payload", "x"));
}

TEST(ScriptHostHelpers, NativeAesRoundTripsAndJsRuns) {
  const TScriptHostHelpers helpers(Config({}));
  if (js::LoadCryptoJsText().isEmpty()) GTEST_SKIP() << "crypto-js.min.js is not beside the tests";
  // The accented letter takes two bytes in UTF-8, so the round trip also shows that text encoding
  // survives both directions.
  const QString cipher = helpers.NativeAESEncrypt("Reçu 42", "0123456789abcdef");
  EXPECT_FALSE(cipher.isEmpty());
  EXPECT_EQ(helpers.NativeAESDecrypt(cipher, "0123456789abcdef"), "Reçu 42");
  EXPECT_EQ(helpers.JSRunScript("1 + 2").ResultString, "3");
}

}  // namespace
}  // namespace zr::runtime::test
