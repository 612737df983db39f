// The native envelope against the security script run in the engine: the
// same envelope for the same message identifier, the same answer for every
// text handed to the decryption, and the native road taken only for the
// texts we ship.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <QRegularExpression>
#include <array>

#include "platform/crypto/Digest.h"
#include "platform/js/JsEngine.h"
#include "platform/js/NativeEnvelope.h"
#include "platform/js/SecurityScript.h"
#include "tests/platform/js/JsTestSupport.h"
#include "tests/platform/js/RecordedEnvelopes.h"

namespace zr::js {
namespace {

using namespace zr::js::test;

// Checks native sealing and opening in two ways. ScriptEngine runs the script with an identifier
// the test chooses, which makes its envelope comparable character by character with NativeSeal's;
// TwoRoads gives one text to two JsServices and compares the results. Recorded, random and
// handmade texts pass through these, and the last test checks when ShippedSecurityKey yields a key
// at all. The name below is the JavaScript global that carries the chosen identifier.
const QString kUuidGlobal = QStringLiteral("ZR_TEST_UUID");

// The 32 hex characters are themselves the key bytes, not decoded to 16, so the cipher is AES-256.
QByteArray SharedKey() {
  return kSeedMd5.toUtf8();
}

// The shipped script in an engine whose message identifier the test sets.
class ScriptEngine {
 public:
  ScriptEngine() {
    // The library comes first because the script uses CryptoJS.
    EXPECT_TRUE(engine_.Run(CryptoJs() + "\r\n" + SecurityScriptText(kSeed)).ok);
    // Must follow the script, so that this definition of uuid() is the one in force. It reads the
    // global at each call, which lets Seal change the identifier without reloading anything.
    EXPECT_TRUE(engine_.Run("function uuid() { return " + kUuidGlobal + "; }").ok);
  }
  JsOutcome Seal(const QString& payload, const QString& ref, const QString& uuid) {
    engine_.SetGlobalString(kUuidGlobal, uuid);
    const QStringList args{payload, ref};
    return engine_.CallGlobal(QStringLiteral("ZR_Security_Encrypt"), &args);
  }

 private:
  JsEngine engine_;
};

// The services as the client runs them, and the same script with a comment
// added: no longer the shipped text, so it runs in the engine.
struct TwoRoads {
  JsServices native{MakeConfig(kSeed, true)};
  JsServices engine{EngineRoad(MakeConfig(kSeed, true))};

  // Checks agreement only, not correctness, so it suits malformed texts too. A failed opening
  // answers "0," plus its error, so error messages have to match as well.
  void ExpectSameOpening(const QString& text) const {
    const JsResult a = native.ZRSecurityDecrypt(text);
    const JsResult b = engine.ZRSecurityDecrypt(text);
    EXPECT_EQ(a.ResultString, b.ResultString) << text.toStdString();
    EXPECT_EQ(a.ResultBoolean1, b.ResultBoolean1) << text.toStdString();
    EXPECT_EQ(a.ResultBoolean, b.ResultBoolean) << text.toStdString();
  }
};

// A reference the envelope carries without breaking its JSON.
bool IsPlainJsonText(const QString& ref) {
  // Raw control characters are invalid inside a JSON string and a backslash starts an escape.
  // Quotes are allowed here because sealing removes them from the reference. An empty reference
  // passes.
  return std::none_of(ref.begin(), ref.end(), [](QChar c) { return c < u' ' || c == u'\\'; });
}

// Inputs whose envelopes were recorded from the security script in the engine.
struct RecordedInput {
  const char* uuid;
  QString payload;
  QString ref;
};

const std::vector<RecordedInput>& RecordedInputs() {
  // Matched by position with kRecordedEnvelopes, so a change here needs a new recording. The
  // explicit length 24 keeps the bytes after the NUL, where a plain literal would stop. The last
  // identifier is no UUID, since any text can be hashed into a message key.
  static const std::vector<RecordedInput> inputs = {
      {"00000000-0000-4000-8000-000000000000", QString(), QStringLiteral("Ref")},
      {"3f2504e0-4f89-41d3-9a0c-0305e82c3301", QStringLiteral("CHECK_CONNECTION"),
       QStringLiteral("Zandorel")},
      {"7c9e6679-7425-40de-944b-e07fc1f90ae7",
       QString::fromUtf8("Gr\u00fc\u00dfe \u20ac \U0001F600 \u4e2d\u6587"),
       QString::fromUtf8("R\u00e9f \"q\" 's' \\\\")},
      {"a8098c1a-f86e-41da-bd1a-00c04fd430c8",
       QString::fromUtf8(QByteArray("nul \0 \x01\x1f\t\r\n*#ZR*LB#* end", 24)),
       QStringLiteral("\r\n\t")},
      {"16fd2706-8baf-433b-82eb-8c7fada847da", QString(5000, QLatin1Char('L')) + "tail", QString()},
      {"not a uuid at all", QStringLiteral("{\"ID1\":\"x\"}"), QStringLiteral("\"\"''")},
  };
  return inputs;
}

TEST(NativeEnvelope, GivesTheRecordedEnvelopes) {
  // Both lists are read with the same index below, so a length mismatch must stop the test first.
  ASSERT_EQ(RecordedInputs().size(), std::size(kRecordedEnvelopes));
  for (std::size_t i = 0; i < RecordedInputs().size(); ++i) {
    const RecordedInput& input = RecordedInputs()[i];
    const QString envelope = QString::fromUtf8(kRecordedEnvelopes[i]);
    EXPECT_EQ(NativeSeal(input.payload, input.ref, SharedKey(), QString::fromLatin1(input.uuid)),
              envelope)
        << input.uuid;
    TwoRoads().ExpectSameOpening(envelope);
    // With control characters or backslashes in the reference the envelope may not parse or may
    // read differently, so only agreement between the roads is required then.
    if (IsPlainJsonText(input.ref)) {
      EXPECT_EQ(NativeOpen(envelope, SharedKey()), input.payload) << input.uuid;
    }
  }
}

// Regenerates tests/platform/js/RecordedEnvelopes.h (base64 lines) from the engine.
TEST(NativeEnvelope, DISABLED_RecordEnvelopes) {
  // GoogleTest skips names starting with DISABLED_ unless asked to run them.
  ScriptEngine engine;
  for (const RecordedInput& input : RecordedInputs()) {
    const JsOutcome outcome =
        engine.Seal(input.payload, input.ref, QString::fromLatin1(input.uuid));
    // A reference can hold line breaks, as "\r\n\t" does; base64 keeps every envelope on one line.
    printf("%s\n", outcome.text.toUtf8().toBase64().constData());
  }
}

TEST(NativeEnvelope, MessageIdentifiersHaveTheScriptsForm) {
  // The form of a random (version 4) UUID: the third group starts with 4 and the fourth with 8, 9,
  // a or b.
  const QRegularExpression form(
      QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
  const QString first = NewMessageUuid();
  EXPECT_TRUE(form.match(first).hasMatch()) << first.toStdString();
  EXPECT_NE(NewMessageUuid(), first);
}

// Texts of every kind: ASCII, control characters, Latin-1, other BMP
// characters, pairs outside the BMP and, now and then, a lone surrogate.
QString RandomText(QRandomGenerator& random, int maxLength) {
  // bounded() excludes its limit, so the + 1 makes maxLength reachable. The result can be longer,
  // as a pair adds two units, or shorter, as case 4 mostly adds nothing.
  const int length = random.bounded(maxLength + 1);
  QString text;
  for (int i = 0; i < length; ++i) {
    switch (random.bounded(10)) {
      case 0:
        text += QChar(char16_t(random.bounded(0x20)));
        break;
      case 1:
        text += QChar(char16_t(0x80 + random.bounded(0x80)));
        break;
      case 2:
        // Ends at 0xd7ff, just below the surrogates.
        text += QChar(char16_t(0x100 + random.bounded(0xd800 - 0x100)));
        break;
      case 3:
        text +=
            QString::fromUcs4(std::array{char32_t(0x10000 + random.bounded(0x100000))}.data(), 1);
        break;
      case 4:
        // A lone surrogate makes NativeSeal decline, so it must stay rare. A payload averages 100
        // draws, 10 of them here, and 1 in 1000 of those adds one: about one ordinary payload in a
        // hundred.
        if (random.bounded(1000) == 0) text += QChar(char16_t(0xd800 + random.bounded(0x800)));
        break;
      case 5:
        text += QLatin1Char("\"'\\{}=/+"[random.bounded(8)]);
        break;
      default:
        // Covers 0x20 to 0x7e, printable ASCII; the default takes four draws in ten.
        text += QChar(char16_t(0x20 + random.bounded(0x5f)));
        break;
    }
  }
  return text;
}

// Texts around an envelope that the decryption must answer as the engine does.
QStringList Variants(const QString& envelope, QRandomGenerator& random) {
  QString tampered = envelope;
  // Needs an envelope that is not empty, as there must be a position to choose.
  const qsizetype at = random.bounded(int(tampered.size()));
  // May pick the character already there; the comparison of the roads holds either way.
  tampered[at] = QChar(char16_t(0x20 + random.bounded(0x5f)));
  QString escaped = envelope;
  escaped.replace(QStringLiteral("\"ID4\":\""), QStringLiteral("\"ID4\":\"\\u00e9\\n\\/"));
  QString spaced = envelope;
  spaced.replace(QLatin1Char(','), QStringLiteral(" ,\r\n\t"));
  // After these come a truncated envelope, one followed by a second object, one with an unknown
  // first key, and one with an empty ID2 before the real one, where JSON.parse keeps the last
  // value.
  return {
      tampered,
      escaped,
      spaced,
      envelope.left(random.bounded(int(envelope.size()))),
      envelope + QStringLiteral(R"({"ID5":"x"})"),
      QString(envelope).replace(QStringLiteral("{\"ID1\""), QStringLiteral("{\"ID9\":1,\"ID1\"")),
      QString(envelope).replace(QStringLiteral("{\"ID1\""),
                                QStringLiteral("{\"ID2\":\"\",\"ID1\""))};
}

TEST(NativeEnvelope, AgreesWithTheEngineOnRandomPayloads) {
  // The fixed seed repeats the same payloads and references at each run; the identifiers are new
  // every time.
  QRandomGenerator random(74);
  ScriptEngine engine;
  const TwoRoads roads;
  int native = 0;
  for (int i = 0; i < 10000; ++i) {
    // Every hundredth payload may be long, up to 6000 draws, to cover many cipher blocks.
    const QString payload = RandomText(random, i % 100 == 0 ? 6000 : 200);
    const QString ref = RandomText(random, 12);
    const QString uuid = NewMessageUuid();
    const JsOutcome expected = engine.Seal(payload, ref, uuid);
    ASSERT_TRUE(expected.ok);
    const auto sealed = NativeSeal(payload, ref, SharedKey(), uuid);
    if (sealed) {
      ++native;
      ASSERT_EQ(*sealed, expected.text) << i;
      if (IsPlainJsonText(ref)) {
        ASSERT_EQ(NativeOpen(*sealed, SharedKey()), payload) << i;
      }
    } else {
      // NativeSeal may decline only a payload with a lone surrogate; declining a valid one is an
      // error.
      EXPECT_FALSE(payload.isValidUtf16()) << i;  // the script answers "undefined"
    }
    // References that can break the JSON always get the variants, the others only on every tenth
    // pass, to bound the running time.
    if (i % 10 == 0 || !IsPlainJsonText(ref))
      for (const QString& text : Variants(sealed.value_or(expected.text), random))
        roads.ExpectSameOpening(text);
    // Stops at the first bad input: expectations inside the helper do not end the loop by
    // themselves.
    if (HasFailure()) return;
  }
  // Keeps the comparison meaningful by requiring that most payloads really were sealed natively.
  EXPECT_GT(native, 9000);
}

// Envelopes the platform could send that take the rare roads: other key
// sizes, clear texts that are not UTF-8, odd base64, JSON of other shapes.
TEST(NativeEnvelope, AgreesWithTheEngineOnUnusualEnvelopes) {
  const QByteArray shared = SharedKey();
  const auto seal = [&](const QByteArray& digest, const QByteArray& clear) {
    // Hex doubles the size: digests of 8, 12 and 16 bytes give keys of 16, 24 and 32 bytes, while
    // 10 bytes give 20, which the cipher refuses.
    const QByteArray messageKey = digest.toHex();
    return QStringLiteral(R"({"ID1":"%1","ID2":"%2","ID3":"%3","ID4":"Ref","ID5":"%4"})")
        // A key size the cipher refuses seals nothing: an empty part.
        .arg(crypto::ToBase64(
                 crypto::AesCbcEncrypt(digest, shared, shared.left(16)).value_or(QByteArray())),
             crypto::ToBase64(crypto::AesCbcEncrypt(clear, messageKey, messageKey.left(16))
                                  .value_or(QByteArray())),
             kAlgorithm2Md5, kVersionMd5);
  };
  const QByteArray digest = crypto::Md5("m");
  // The clear texts include a broken sequence, an encoded surrogate and an overlong form, all
  // invalid in UTF-8, so both roads must treat bad bytes alike. Lengths are given where needed to
  // keep a NUL.
  QStringList texts = {seal(digest.left(8), "short key"),
                       seal(digest.left(12), "middle key"),
                       seal(digest.left(10), "no key size"),
                       seal(digest, QByteArray("\xc3\x28 bad", 6)),
                       seal(digest, "\xed\xa0\x80 surrogate"),
                       seal(digest, "\xf0\x9f\x98\x80 ok \xc3\xa9"),
                       seal(digest, "\xc0\xaf overlong"),
                       seal(digest, QByteArray("nul \0 inside", 12)),
                       seal(digest, "")};
  const QString plain = seal(digest, "clear");
  // Each pair changes a fresh copy of one valid envelope: characters around the base64, odd ID4
  // values and escapes, missing ID5 or ID3, and text before the object.
  for (const auto& [from, to] : std::vector<std::pair<QString, QString>>{
           {"\",\"ID2\"", "=AB\",\"ID2\""},
           {"\",\"ID2\"", "!\",\"ID2\""},
           {"\"ID1\":\"", "\"ID1\":\"*"},
           {"\"ID1\":\"", "\"ID1\":\"\u00e9"},
           {"\"ID4\":\"Ref\"", "\"ID4\":7"},
           {"\"ID4\":\"Ref\"", "\"ID4\":\"R\\x\""},
           {"\"ID4\":\"Ref\"", "\"ID4\":\"R\\u00G1\""},
           {"\"ID4\":\"Ref\"", "\"ID4\":\"R\tf\""},
           {"\"ID4\":\"Ref\"", "\"ID4\":\"\\ud83d\\ude00\\ud800\""},
           {"\"ID4\":\"Ref\"", "\"ID4\":\"Ref\",\"__proto__\":\"p\""},
           {"\"ID5\":", "\"ID0\":"},
           {"\"ID3\":", "\"ID6\":"},
           {"{", "{}{"},
           {"{", "\ufeff{"},
           {"{", " \r\n{"}}) {
    texts << QString(plain).replace(from, to);
  }
  // JSON that is no envelope, and last an object with a valid version but an algorithm that is not
  // implemented, and no ID1 or ID2.
  texts << ""
        << "{}"
        << "{ }"
        << "[1]"
        << "null"
        << "\"s\""
        << "{\"ID5\":null}"
        << "{,}" << QStringLiteral(R"({"ID5":"%1","ID3":"%2"})").arg(kVersionMd5, kAlgorithm3Md5);
  const TwoRoads roads;
  for (const QString& text : texts) roads.ExpectSameOpening(text);
}

TEST(NativeEnvelope, OnlyTheShippedTextsTakeTheNativeRoad) {
  const QString script = SecurityScriptText(kSeed);
  EXPECT_EQ(ShippedSecurityKey(CryptoJs(), script), SharedKey());
  // The script holds this seed in quoted form; the key must be the hash of the seed itself, not of
  // its escapes.
  const QString odd = QString::fromUtf8("quote\" back\\slash\r\n é 😀");
  EXPECT_EQ(ShippedSecurityKey(CryptoJs(), SecurityScriptText(odd)), crypto::Md5Hex(odd).toUtf8());
  // One change at a time, down to a single space. If the replacement found nothing, the script
  // would remain the shipped one and the test would fail. The last seed is a lone surrogate, which
  // has no valid UTF-8 form.
  for (const auto& [library, text] : std::vector<std::pair<QString, QString>>{
           {CryptoJs(), script + " "},
           {CryptoJs(), QString(script).replace("ZR_SECURITY_REFUSAL = \"Oopss",
                                                "ZR_SECURITY_REFUSAL = \"Oops")},
           {CryptoJs() + "\n", script},
           {QString(), script},
           {CryptoJs(), QString()},
           {CryptoJs(), SecurityScriptText(QString(QChar(char16_t(0xd800))))}}) {
    // Without a key the call goes to the engine, so an edited script is executed and its changes
    // are not ignored.
    EXPECT_EQ(ShippedSecurityKey(library, text), std::nullopt);
  }
}

}  // namespace
}  // namespace zr::js
