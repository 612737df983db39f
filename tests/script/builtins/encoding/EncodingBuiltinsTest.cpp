// The encoding family through the frame executor: a table of calls per concern, the checks with
// their messages, the platform and level rules of the zlib pair, and the ciphers against the
// openssl command line.
#include <gtest/gtest.h>

#include <QProcess>

#include "tests/script/builtins/encoding/EncodingFixture.h"
#include "tests/support/script/BuiltinArgs.h"

namespace zr::builtins::test {
namespace {

// ResultString and Errors of one call; success is "Errors is empty" unless `failed`.
struct Case {
  const char* name;
  std::vector<Arg> args;
  const char* result;
  // Compared in full, so an expected text must include any wrapper the frame adds.
  const char* errors;
  // Sets the expected ResultBoolean1 and is independent of the error text. URLDECODE of "100%"
  // expects a message and still leaves this false, because the call itself counts as completed.
  bool failed = false;
};

// Offers two ways into the same executor. Check compares a whole Case, with its expected texts as
// C strings; Call takes QStrings and returns the result, for tests that feed one call's output
// into the next or set up the interpreter first.
class EncodingBuiltinsTest : public ::testing::Test {
 protected:
  // Every argument gets the same type. The zlib tests therefore pass the compression level as a
  // STRING record, which the function accepts. QString arguments can also carry zero characters,
  // as packed data needs.
  TAllResultTypeExtended Call(const QString& name, const std::vector<QString>& texts,
                              const char* type = "STRING") {
    std::vector<TiExpressionRecord> args;
    for (const QString& text : texts) {
      TiExpressionRecord record;
      record.TypeVariable = QString::fromLatin1(type);
      record.ElementValeur = text;
      args.push_back(record);
    }
    return f.executor.AssignFunctions(*f.run.compiler, name, args, false);
  }

  void Check(const Case& c) {
    // The trace names the function and its first argument; a case without arguments must not touch
    // args[0].
    SCOPED_TRACE(std::string(c.name) + " " + (c.args.empty() ? "" : c.args[0].value));
    std::vector<TiExpressionRecord> args = Records(c.args);
    const TAllResultTypeExtended r =
        f.executor.AssignFunctions(*f.run.compiler, QString::fromLatin1(c.name), args, false);
    // Expected texts are UTF-8 literals. Read as Latin-1, "é" would turn into two characters and
    // never match.
    EXPECT_EQ(r.ResultString, QString::fromUtf8(c.result));
    EXPECT_EQ(r.Errors, QString::fromUtf8(c.errors));
    EXPECT_EQ(r.ResultBoolean1, !c.failed);
    if (!c.failed) {
      // The type is checked only for completed calls; a failed case makes no statement about it.
      EXPECT_EQ(r.TypeResult, "STRING");
    }
  }

  EncodingFixture f;
};

TEST_F(EncodingBuiltinsTest, UrlForms) {
  // Encoding works on UTF-8 bytes, so "é" gives the two escapes %C3%A9, and a space becomes "+".
  // Decoding takes hex digits in either case and reads "%%" as one percent sign. Error positions
  // count from 1 and point at the percent sign: in "100%" it is the fourth character.
  const Case cases[] = {
      {"URLENCODE", {S("a b&c")}, "a+b%26c", ""},
      {"URLENCODE", {S("é")}, "%C3%A9", ""},
      {"URLENCODE", {S("~")}, "%7E", ""},
      {"URLENCODE", {S("!$'()*-.@_Az09")}, "!$'()*-.@_Az09", ""},
      {"URLENCODE", {S("\xF0\x9F\x98\x80")}, "%F0%9F%98%80", ""},  // a pair is one character
      {"URLDECODE", {S("a+b%26c")}, "a b&c", ""},
      {"URLDECODE", {S("%C3%a9%%")}, "é%", ""},
      {"URLDECODE", {S("é")}, "é", ""},
      {"URLDECODE", {S("100%")}, "", "Incomplete escape sequence at position 4"},
      {"URLDECODE", {S("%4")}, "", "Incomplete escape sequence at position 1"},
      {"URLDECODE", {S("x%zz")}, "", "Invalid escape sequence at position 2"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(EncodingBuiltinsTest, HtmlEntities) {
  const char* clear = "<a href=\"x\">Tom & Jerry</a>";
  const char* coded = "&lt;a href=&quot;x&quot;&gt;Tom &amp; Jerry&lt;/a&gt;";
  // The apostrophe and accented letters stay as they are when encoding. Numeric references may go
  // beyond 16 bits: 128512 becomes a surrogate pair. The highest Unicode code point is 1114111, so
  // 1114112 is the first number refused. A reference without its semicolon is refused as well.
  const Case cases[] = {
      {"HTMLENCODE", {S(clear)}, coded, ""},
      {"HTMLENCODE", {S("é'")}, "é'", ""},
      {"HTMLDECODE", {S(coded)}, clear, ""},
      {"HTMLDECODE", {S("&#233;&#128512;")}, "é\xF0\x9F\x98\x80", ""},
      {"HTMLDECODE", {S("a&nbsp;")}, "", "Unknown HTML entity at position 2"},
      {"HTMLDECODE", {S("&#;")}, "", "Invalid HTML character reference at position 1"},
      {"HTMLDECODE", {S("&#233")}, "", "Invalid HTML character reference at position 1"},
      {"HTMLDECODE", {S("&#1114112;")}, "", "Invalid HTML character reference at position 1"},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(EncodingBuiltinsTest, CodePagesAndBase64) {
  // "Ã©" is what the two UTF-8 bytes of "é" look like when each is read as one character, and the
  // UTF8TO functions join them again. ENCODEBASE64 works on single-byte text: "é" is the byte E9
  // and gives "6Q==", whereas its UTF-8 form would give "w6k=".
  const Case cases[] = {
      {"UTF8TOSTRING", {S("Ã©")}, "é", ""},        {"UTF8TOWIDESTRING", {S("Ã©")}, "é", ""},
      {"UTF8TOUNICODESTRING", {S("Ã©")}, "é", ""}, {"UTF8TOANSI", {S("Ã©")}, "é", ""},
      {"UTF8TOSTRING", {S("plain")}, "plain", ""}, {"ANSITOUTF8", {S("é€")}, "é€", ""},
      {"ENCODEBASE64", {S("é")}, "6Q==", ""},      {"ENCODEBASE64", {S("abc")}, "YWJj", ""},
      {"ENCODEBASE64", {S("")}, "", ""},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(EncodingBuiltinsTest, Digests) {
  // Digests come back as lower-case hex, 40 digits for SHA-1 and 32 for MD5. Empty data with an
  // empty key is valid input for the HMAC and still gives a full digest.
  const Case cases[] = {
      {"HASHSHA1_GETHASHSTRING", {S("abc")}, "a9993e364706816aba3e25717850c26c9cd0d89d", ""},
      {"GETMD5STRING", {S("abc")}, "900150983cd24fb0d6963f7d28e17f72", ""},
      {"HASHSHA1_GETHMAC",
       {S("what do ya want for nothing?"), S("Jefe")},
       "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79",
       ""},
      {"HASHSHA1_GETHMAC", {S(""), S("")}, "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d", ""},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(EncodingBuiltinsTest, CountAndTypeChecks) {
  // A refused call has no result of its own, so ResultString is ". Error : " followed by the same
  // text as Errors. The messages are fixed per check, not built from one signature:
  // HASHSHA1_GETHASHSTRING calls its parameter Str in the type message and StrToHash in the count
  // message.
  const Case cases[] = {
      {"HASHSHA1_GETHMAC",
       {I("1"), S("k")},
       ". Error : Unexpected error in function HASHSHA1_GETHMAC. [Invalid parameters type (AData) "
       "for function call [HASHSHA1_GETHMAC(AData, AKey : String)]]",
       "Unexpected error in function HASHSHA1_GETHMAC. [Invalid parameters type (AData) for "
       "function call [HASHSHA1_GETHMAC(AData, AKey : String)]]",
       true},
      {"HASHSHA1_GETHMAC",
       {S("d"), I("1")},
       ". Error : Unexpected error in function HASHSHA1_GETHMAC. [Invalid parameters type (AKey) "
       "for function call [HASHSHA1_GETHMAC(AData, AKey : String)]]",
       "Unexpected error in function HASHSHA1_GETHMAC. [Invalid parameters type (AKey) for "
       "function call [HASHSHA1_GETHMAC(AData, AKey : String)]]",
       true},
      {"HASHSHA1_GETHASHSTRING",
       {I("1")},
       ". Error : Unexpected error in function HASHSHA1_GETHASHSTRING. [Invalid parameters type "
       "for function call [HASHSHA1_GETHASHSTRING(Str : String)]]",
       "Unexpected error in function HASHSHA1_GETHASHSTRING. [Invalid parameters type for "
       "function call [HASHSHA1_GETHASHSTRING(Str : String)]]",
       true},
      {"HASHSHA1_GETHASHSTRING",
       {},
       ". Error : Unexpected error in function HASHSHA1_GETHASHSTRING. [Invalid parameters count "
       "for function call [HASHSHA1_GETHASHSTRING(StrToHash : String)]]",
       "Unexpected error in function HASHSHA1_GETHASHSTRING. [Invalid parameters count for "
       "function call [HASHSHA1_GETHASHSTRING(StrToHash : String)]]",
       true},
      {"ENCRYPTBASE64",
       {S("t")},
       ". Error : Unexpected error in function ENCRYPTBASE64. [Invalid parameters count for "
       "function call [ENCRYPTBASE64(Text, Key : String); //Return String]]",
       "Unexpected error in function ENCRYPTBASE64. [Invalid parameters count for function call "
       "[ENCRYPTBASE64(Text, Key : String); //Return String]]",
       true},
      {"URLENCODE",
       {S("a"), S("b")},
       ". Error : Unexpected error in function URLENCODE. [Invalid parameters count for function "
       "call [URLENCODE(String)]]",
       "Unexpected error in function URLENCODE. [Invalid parameters count for function call "
       "[URLENCODE(String)]]",
       true},
  };
  for (const Case& c : cases) Check(c);
}

TEST_F(EncodingBuiltinsTest, ZlibPairRunsOnlyStandAloneWithLevelsZeroToThree) {
  f.run.compiler->ZRPlatform = QStringLiteral("PF_COUNTER_DESK");
  TAllResultTypeExtended r = Call("ZCOMPRESSSTRING", {"abc", "0"});
  // The platform refusal comes without the "Unexpected error in function" wrapper that the level
  // check below has, and leaves the result empty.
  EXPECT_EQ(r.Errors, "Function [ZCOMPRESSSTRING] is not supported on this platform");
  EXPECT_TRUE(r.ResultString.isEmpty());

  // A refusal is not remembered, so the same interpreter can change its role.
  f.run.compiler->ZRPlatform = QStringLiteral("PF_STAND_ALONE");
  const QString levelText =
      "Unexpected error in function ZCOMPRESSSTRING. [Invalid parameters CompressionLevel for "
      "function call [ZCOMPRESSSTRING(InputStr : String, CompressionLevel : Integer)], Value "
      "shoulb be between 0 to 3]";
  // The level is judged by its exact text: "01" is refused although its number, 1, lies within the
  // range.
  for (const char* level : {"4", "01", "-1", ""}) {
    SCOPED_TRACE(level);
    r = Call("ZCOMPRESSSTRING", {"abc", level});
    EXPECT_EQ(r.Errors, levelText);
    EXPECT_FALSE(r.ResultBoolean1);
  }
  r = Call("ZCOMPRESSSTRING", {"abc", "0"});
  const char stream[] = "\x78\x01\x01\x03\x00\xFC\xFF\x61\x62\x63\x02\x4D\x01\x27";
  // The length is passed explicitly because the data contains a zero byte, where a plain C string
  // would end. Subtracting 1 leaves out the literal's own terminator. Latin-1 maps each byte to
  // one character, which is how packed data travels in a string.
  EXPECT_EQ(r.ResultString, QString::fromLatin1(stream, sizeof stream - 1));
  EXPECT_EQ(Call("ZDECOMPRESSSTRING", {r.ResultString}).ResultString, "abc");
  // For these levels only the round trip is checked, not the packed bytes.
  for (const char* level : {"1", "2", "3"}) {
    const QString packed = Call("ZCOMPRESSSTRING", {"abcabcabcabc", level}).ResultString;
    EXPECT_EQ(Call("ZDECOMPRESSSTRING", {packed}).ResultString, "abcabcabcabc") << level;
  }
}

// The cipher text openssl writes for the clear text under a hex key and IV, as base64.
QString OpenSslCipher(const char* mode, const QByteArray& clear, const QByteArray& key,
                      const QByteArray& iv) {
  QProcess openssl;
  // With -A the base64 comes out on a single line, so it can be compared directly with the
  // built-in's result.
  QStringList args{"enc", QString::fromLatin1(mode),       "-base64", "-A",
                   "-K",  QString::fromLatin1(key.toHex())};
  // ECB mode uses no IV, so callers pass an empty one and the option is left out.
  if (!iv.isEmpty()) args << "-iv" << QString::fromLatin1(iv.toHex());
  openssl.start("openssl", args);
  openssl.write(clear);
  // Closing the input tells openssl that the clear text is complete. Without it the program would
  // keep reading and the wait below would run into its 10 seconds.
  openssl.closeWriteChannel();
  // "<fail>" can never be base64 output, so a missing or failing openssl makes the comparison fail
  // instead of letting two empty texts match.
  if (!openssl.waitForFinished(10000) || openssl.exitCode() != 0) return QStringLiteral("<fail>");
  return QString::fromLatin1(openssl.readAllStandardOutput()).trimmed();
}

TEST_F(EncodingBuiltinsTest, CiphersMatchOpenSslAndRoundTrip) {
  // The "ç" makes the encoding matter: the ciphers must work on the UTF-8 bytes to agree with
  // openssl.
  const QString clear = QStringLiteral("Paiement reçu: 1 500 F");
  // 64 hex digits make 32 bytes, the key size of AES-256. The built-in receives this key as
  // base64, while openssl gets the same bytes as hex.
  const QByteArray keyBytes =
      QByteArray::fromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
  const QString key64 = QString::fromLatin1(keyBytes.toBase64());
  const TAllResultTypeExtended enc = Call("ENCRYPTBASE64", {clear, key64});
  EXPECT_EQ(enc.ResultString, OpenSslCipher("-aes-256-ecb", clear.toUtf8(), keyBytes, {}));
  EXPECT_EQ(Call("DECRYPTBASE64", {enc.ResultString, key64}).ResultString, clear);

  // Here the key's characters are used directly as bytes, and its length selects the cipher: 16
  // for AES-128, 24 for AES-192, 32 for AES-256.
  for (const char* key :
       {"0123456789abcdef", "0123456789abcdef01234567", "0123456789abcdef0123456789abcdef"}) {
    SCOPED_TRACE(key);
    const QByteArray k(key);
    const QString cipher = Call("NATIVEAESENCRYPT", {clear, key}).ResultString;
    const char* mode = k.size() == 16   ? "-aes-128-cbc"
                       : k.size() == 24 ? "-aes-192-cbc"
                                        : "-aes-256-cbc";
    // The IV is the first 16 bytes of the key, whatever the key's length. The 24-character key,
    // for example, is used with the IV "0123456789abcdef".
    EXPECT_EQ(cipher, OpenSslCipher(mode, clear.toUtf8(), k, k.left(16)));
    EXPECT_EQ(Call("NATIVEAESDECRYPT", {cipher, key}).ResultString, clear);
  }
}

TEST_F(EncodingBuiltinsTest, CipherFailuresComeBackAsTripleColonWithErrors) {
  const QString key64 = QString::fromLatin1(QByteArray(32, 'k').toBase64());
  const QString cipher = Call("ENCRYPTBASE64", {"secret", key64}).ResultString;
  const QString otherKey = QString::fromLatin1(QByteArray(32, 'x').toBase64());
  const QString nativeCipher =
      Call("NATIVEAESENCRYPT", {"secret", "0123456789abcdef"}).ResultString;
  // Decryption fails on another key or on text that is not base64, encryption on a key of
  // unsupported length: "short key" has 9 characters. Texts and keys are fixed, so the wrong-key
  // outcomes are the same on every run.
  const struct {
    const char* name;
    QString text, key;
    const char* message;
  } cases[] = {
      {"DECRYPTBASE64", cipher, otherKey, "Decryption failed"},
      {"DECRYPTBASE64", "not base64 at all!", key64, "Decryption failed"},
      {"NATIVEAESDECRYPT", nativeCipher, "fedcba9876543210", "Decryption failed"},
      {"NATIVEAESENCRYPT", "secret", "short key", "Encryption failed"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TAllResultTypeExtended r = Call(c.name, {c.text, c.key});
    // The function name stands between the prefix and the message, as in "0:::DECRYPTBASE64
    // Decryption failed". Errors holds the bare message without the frame's wrapper.
    EXPECT_EQ(r.ResultString, QStringLiteral("0:::") + c.name + u' ' + c.message);
    EXPECT_EQ(r.Errors, c.message);
  }
}

}  // namespace
}  // namespace zr::builtins::test
