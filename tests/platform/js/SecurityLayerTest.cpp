// The outer security layer: envelope shape, opening it with OpenSSL,
// round trips, refusals, and failures that must not pass for content.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QRegularExpression>

#include "platform/js/JsServices.h"
#include "platform/js/SecurityScript.h"
#include "tests/platform/js/JsTestSupport.h"

namespace zr::js {
namespace {

using namespace zr::js::test;

// Envelopes sealed by the services are opened by OpenEnvelope, and those from SealEnvelope are
// opened by the services, so neither direction is checked only against itself. ResultBoolean1
// tells whether the call ran: refusals and ordinary texts count as successes and carry their
// answer in ResultString, while a failure gives "0," followed by Errors. The payload below mixes a
// line break, accents, an emoji and both kinds of quotes.
const QString kPayload = QString::fromUtf8("USER_LOGIN aGVsbG8=\r\nGrüße € 😀 \"quoted\" 'single'");
// Kept with its spelling, because the answers are compared character for character.
const QString kRefusal = QStringLiteral("Oopss, forbiden, you are a genius, come again please");

// Made with openssl: M = MD5("00000000-0000-4000-8000-000000000000"),
// ID1 = AES-256-CBC(M, key = hex MD5(kSeed)), ID2 = AES-256-CBC(payload, key = hex M).
const QString kKnownEnvelope = QStringLiteral(
    R"({"ID1":"vj+B9uwfp1t50qJBrGsiaQr4bRwqc0qWaB4hDF0j85A=",)"
    R"("ID2":"Y+mVBTE6K8DXJSYfQAXslZuYauYCAVtblRVKV15D/P2GR2icYwXa8WxwcRedzdQk",)"
    R"("ID3":"c81e728d9d4c2f636f067f89cc14862c","ID4":"Ref","ID5":"644e56618bad3e2defc1ea989bf9d8f0"})");
const QString kKnownClear = QString::fromUtf8(R"({"Status":"OK","Text":"Grüße €"})");

// The parameter chooses kept or fresh engines; the script is the shipped text for kSeed.
class SecurityLayer : public ::testing::TestWithParam<bool> {
 protected:
  JsServices services{MakeConfig(kSeed, GetParam())};
};

TEST_P(SecurityLayer, EncryptWritesTheEnvelopeThatOpenSslOpens) {
  // Both kinds of quotes are removed from the reference, which is why the pattern below expects
  // plain Zandorel in ID4.
  const JsResult result = services.ZRSecurityEncrypt(kPayload, R"(Zan"do'rel"')");
  ASSERT_TRUE(result.ResultBoolean1) << result.Errors.toStdString();
  EXPECT_FALSE(result.ResultBoolean);
  // ID1 has a fixed length: the 16-byte message key gains a full padding block, and 32 bytes make
  // 44 base64 characters. ID2 grows with the payload.
  const QRegularExpression shape(
      QStringLiteral(
          R"(^\{"ID1":"[A-Za-z0-9+/=]{44}","ID2":"[A-Za-z0-9+/=]+","ID3":"%1","ID4":"Zandorel","ID5":"%2"\}$)")
          .arg(kAlgorithm2Md5, kVersionMd5));
  EXPECT_TRUE(shape.match(result.ResultString).hasMatch()) << result.ResultString.toStdString();
  EXPECT_EQ(OpenEnvelope(result.ResultString, kSeed), kPayload);
  EXPECT_EQ(OpenEnvelope(result.ResultString, kOtherSeed), std::nullopt);
}

TEST_P(SecurityLayer, EveryEnvelopeHasAFreshMessageKey) {
  // Both calls have the same arguments, so any difference comes from the message key. It also
  // encrypts the payload, so ID2 must change along with ID1.
  const QString first = services.ZRSecurityEncrypt(kPayload, "Ref").ResultString;
  const QString second = services.ZRSecurityEncrypt(kPayload, "Ref").ResultString;
  const QRegularExpression ids(QStringLiteral(R"re(^\{"ID1":"([^"]+)","ID2":"([^"]+)")re"));
  const auto a = ids.match(first);
  const auto b = ids.match(second);
  ASSERT_TRUE(a.hasMatch() && b.hasMatch());
  EXPECT_NE(a.captured(1), b.captured(1));
  EXPECT_NE(a.captured(2), b.captured(2));
}

TEST_P(SecurityLayer, DecryptOpensOurOwnAndPlatformEnvelopes) {
  // The empty payload still encrypts to one block of padding, so it must come back as an empty
  // text with success, not as a failure.
  for (const QString& payload : {kPayload, QString(), QStringLiteral("x")}) {
    const JsResult sealed = services.ZRSecurityEncrypt(payload, "Ref");
    const JsResult opened = services.ZRSecurityDecrypt(sealed.ResultString);
    EXPECT_TRUE(opened.ResultBoolean1) << opened.Errors.toStdString();
    EXPECT_EQ(opened.ResultString, payload);
  }
  // A recorded envelope and one sealed here by OpenSSL show that opening does not depend on our
  // own sealing.
  EXPECT_EQ(services.ZRSecurityDecrypt(kKnownEnvelope).ResultString, kKnownClear);
  EXPECT_EQ(services.ZRSecurityDecrypt(SealEnvelope(kPayload, kSeed)).ResultString, kPayload);
}

TEST_P(SecurityLayer, RefusesOtherVersionsAndAlgorithms) {
  struct Case {
    QString id3;
    QString id5;
    QString answer;
  };
  // Each case has one thing wrong: an unknown version, an unknown algorithm, and an algorithm that
  // is known but not implemented.
  for (const Case& c : {
           Case{kAlgorithm2Md5, "0123456789abcdef0123456789abcdef",
                "Invalid security version:" + kRefusal},
           Case{"0123456789abcdef0123456789abcdef", kVersionMd5,
                "Invalid security AlgoID:" + kRefusal},
           Case{kAlgorithm3Md5, kVersionMd5, "Security rule not implemented:" + kRefusal},
       }) {
    const JsResult result =
        services.ZRSecurityDecrypt(SealEnvelope("payload", kSeed, c.id3, c.id5));
    EXPECT_EQ(result.ResultString, c.answer);
    // A refusal is a normal answer of the script, so the flag stays true and only the text tells
    // it from content.
    EXPECT_TRUE(result.ResultBoolean1);
  }
  // A JSON object without ID5 is refused as a wrong version, unlike the texts of the next test.
  EXPECT_EQ(services.ZRSecurityDecrypt(R"({"Status":"OK"})").ResultString,
            "Invalid security version:" + kRefusal);
}

TEST_P(SecurityLayer, TextsThatAreNotAnEnvelopeComeBackUnchanged) {
  // Some of these do not parse and others parse to a number, null, an array or a string; none is
  // an object, so each is returned as it came.
  for (const char* text : {"plain reply", "", "42", "null", "[1,2]", "\"text\"", "{broken"}) {
    const JsResult result = services.ZRSecurityDecrypt(QString::fromUtf8(text));
    EXPECT_EQ(result.ResultString, QString::fromUtf8(text)) << text;
    EXPECT_TRUE(result.ResultBoolean1) << text;
  }
}

TEST_P(SecurityLayer, EnvelopesThatDoNotOpenFailInsteadOfGivingAText) {
  // The envelope carries no MAC, so only tampering that breaks the padding is
  // sure to show: the high bit of the last clear byte comes from the block
  // before it, and a padding byte of 0x81 or more is never valid.
  QString tampered = services.ZRSecurityEncrypt(kPayload, "Ref").ResultString;
  const QRegularExpression id2(QStringLiteral(R"re("ID2":"([^"]+)")re"));
  const QRegularExpressionMatch found = id2.match(tampered);
  ASSERT_TRUE(found.hasMatch());
  QByteArray cipher = QByteArray::fromBase64(found.captured(1).toLatin1());
  // Two blocks are needed for the byte changed next to exist in the block before the last.
  ASSERT_GE(cipher.size(), 32);
  // In CBC a bit flipped in one cipher block flips the same bit in the next clear block. The last
  // clear byte is the padding count, 0x01 to 0x10, so it becomes 0x81 to 0x90. With 48 bytes the
  // changed index is 31, the end of the second block.
  cipher[cipher.size() - 17] = char(cipher[cipher.size() - 17] ^ 0x80);
  tampered.replace(found.capturedStart(1), found.capturedLength(1),
                   QString::fromLatin1(cipher.toBase64()));
  QString noId1 = SealEnvelope(kPayload, kSeed);
  // With ID1 empty, no message key can be recovered for ID2.
  noId1.replace(QRegularExpression(R"("ID1":"[^"]*")"), R"("ID1":"")");
  for (const QString& envelope : {SealEnvelope(kPayload, kOtherSeed), tampered, noId1}) {
    const JsResult result = services.ZRSecurityDecrypt(envelope);
    EXPECT_FALSE(result.ResultBoolean1) << result.ResultString.toStdString();
    EXPECT_TRUE(result.ResultString.startsWith("0,")) << result.ResultString.toStdString();
    // The error also stands in ResultString, so a caller that reads only the text still sees the
    // "0," prefix.
    EXPECT_EQ(result.ResultString, "0," + result.Errors);
  }
}

INSTANTIATE_TEST_SUITE_P(KeptAndFresh, SecurityLayer, ::testing::Bool());

TEST(SecurityLayerOff, AnEmptyScriptRunsNothing) {
  const JsServices services(MakeConfig({}, true));
  // The unchanged count below shows that an empty seed creates no engine in either direction.
  const int before = NBJsEngineInstancesCalls();
  const JsResult encrypted = services.ZRSecurityEncrypt(kPayload, "Ref");
  const JsResult decrypted = services.ZRSecurityDecrypt(kKnownEnvelope);
  for (const JsResult& result : {encrypted, decrypted}) {
    EXPECT_EQ(result.ResultString, "");
    EXPECT_FALSE(result.ResultBoolean);
  }
  EXPECT_EQ(NBJsEngineInstancesCalls(), before);
  EXPECT_EQ(SecurityScriptText({}), "");
}

TEST(SecurityLayerScript, SeedsWithAnyCharacterAreQuotedSafely) {
  // The first seed holds characters that end or break a JavaScript string, among them U+2028; the
  // second would close the literal and throw if pasted in unquoted.
  for (const QString& seed : {QString::fromUtf8("quote\" back\\slash\r\nline\u2028 é 😀 '</script>"),
                              QStringLiteral("\"; throw new Error('injected'); \"")}) {
    const JsServices services(MakeConfig(seed, true));
    const JsResult result = services.ZRSecurityEncrypt(kPayload, "Ref");
    ASSERT_TRUE(result.ResultBoolean1) << result.Errors.toStdString();
    // Opening with the original seed shows that quoting did not alter it, beyond the script merely
    // running.
    EXPECT_EQ(OpenEnvelope(result.ResultString, seed), kPayload);
  }
}

TEST(SecurityLayerScript, WithoutCryptoJsTheCallFails) {
  // CryptoJS stays empty. As the library is then not the shipped one, the native road is closed
  // and the script runs in the engine, where its first use of the library throws.
  JsHostConfig config;
  config.ZREndToEndEncryption = SecurityScriptText(kSeed);
  for (const bool keep : {true, false}) {
    config.KeepEngines = keep;
    const JsResult result =
        JsServices(std::make_shared<const JsHostConfig>(config)).ZRSecurityEncrypt("p", "r");
    EXPECT_FALSE(result.ResultBoolean1);
    EXPECT_EQ(result.ResultString, "0,ReferenceError: CryptoJS is not defined");
  }
}

TEST(SecurityLayerScript, FailureLogsNeverHoldTheSeed) {
  LogRecorder log;
  // Debug is on, and the script text contains the seed, so a log entry quoting the script would
  // reveal it.
  const JsServices services(MakeConfig(kSeed, true, true));
  // The wrong seed makes the opening fail, which writes the two entries expected next.
  services.ZRSecurityDecrypt(SealEnvelope(kPayload, kOtherSeed));
  EXPECT_EQ(log.titles(), (QStringList{"JSRunScriptCallFunction JSEngine.Call Exception",
                                       "JSRunScriptCallFunction JSEngine.Call Exception Payload"}));
  for (const auto& entry : log.entries()) {
    EXPECT_FALSE(entry.text.contains(kSeed)) << entry.text.toStdString();
    EXPECT_FALSE(entry.text.contains("USER_LOGIN"));
  }
}

TEST(SecurityLayerScript, HostConfigFromSettingsUsesTheDeploymentSeed) {
  const QByteArray previous = qgetenv("ZR_SECURITYSEED");
  // qgetenv gives an empty value both for an unset and for an empty variable, so this is asked
  // separately to restore the right state.
  const bool hadPrevious = qEnvironmentVariableIsSet("ZR_SECURITYSEED");
  qputenv("ZR_SECURITYSEED", kOtherSeed.toUtf8());
  const JsHostConfig config = HostConfigFromSettings();
  // The environment belongs to the whole process, so it is restored before any check. The
  // configuration was built by then, and the services below still seal with kOtherSeed.
  if (hadPrevious)
    qputenv("ZR_SECURITYSEED", previous);
  else
    qunsetenv("ZR_SECURITYSEED");
  EXPECT_TRUE(config.KeepEngines);
  EXPECT_FALSE(config.DEBUG_Global);
  EXPECT_EQ(config.CryptoJS, CryptoJs());
  EXPECT_FALSE(config.CryptoJS.isEmpty());
  const JsServices services(std::make_shared<const JsHostConfig>(config));
  EXPECT_EQ(OpenEnvelope(services.ZRSecurityEncrypt(kPayload, "Ref").ResultString, kOtherSeed),
            kPayload);
}

}  // namespace
}  // namespace zr::js
