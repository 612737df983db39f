// AES-CBC through CryptoJS (IV = key) against answers from `openssl enc`.
#include <gtest/gtest.h>

#include "platform/js/JsServices.h"
#include "tests/platform/js/JsTestSupport.h"

namespace zr::js {
namespace {

using test::LogRecorder;
using test::MakeConfig;

// printf '%s' "$CLEAR" | openssl enc -aes-<bits>-cbc -K <hex key> -iv <first 16 key bytes> -base64
// -A
const QString kClear = QString::fromUtf8("Grüße, Zandorel € 1*#ZR*LB#*2");
// Differs from kClear on purpose: encryption leaves the marker as it is, as OpenSSL's answers for
// the raw text show, and only decryption replaces it.
const QString kClearDecrypted = QString::fromUtf8("Grüße, Zandorel € 1\r\n2");

// The key's characters are used directly as key bytes; the cipher is base64.
struct AesCase {
  const char* key;
  const char* cipher;
};

// Keys of 16, 24 and 32 bytes, for AES-128, AES-192 and AES-256. Tests below pick cases by index,
// so the order counts. kClear is 33 bytes in UTF-8, padded to 48, hence 64 base64 characters each.
constexpr AesCase kCases[] = {
    {"0123456789abcdef", "EO7QgFE0jz4IuRwBBrOpfukMjGVV+eKxrJDXY1TYSBumJZLGVu7R9uvnx/mItW1b"},
    {"0123456789abcdefghijklmn",
     "xLjSz+F8HohO3COvtGRar7McnSuJVSweGb9GapAeHPI7Lf92UYS6sicxPHcSXMFN"},
    {"0123456789abcdefghijklmnopqrstuv",
     "P6i3AXFTz0St7s1uZrOqoLR1zaY/DNTZfUUpLVpbQS0cNfc8DIafU9lDEHPhxO84"},
};

// The parameter chooses kept (true) or fresh (false) engines. The seed is empty because these
// calls need only the library, not the security script.
class NativeAes : public ::testing::TestWithParam<bool> {
 protected:
  JsServices services{MakeConfig({}, GetParam())};
};

TEST_P(NativeAes, MatchesOpenSslForEachKeySize) {
  for (const AesCase& c : kCases) {
    EXPECT_EQ(services.NativeAESEncrypt(kClear, c.key), c.cipher) << c.key;
    // Decryption turns the protocol's line-break marker into CR LF.
    EXPECT_EQ(services.NativeAESDecrypt(c.cipher, c.key), kClearDecrypted) << c.key;
  }
}

TEST_P(NativeAes, FailuresGiveAnEmptyText) {
  // A key of another size is refused rather than run as a non-standard AES.
  EXPECT_EQ(services.NativeAESEncrypt(kClear, "0123456789abcdefghij"), "");
  // 20 characters make 160 bits, which is none of the three AES key sizes.
  EXPECT_EQ(services.NativeAESDecrypt(kCases[0].cipher, "0123456789abcdefghij"), "");
  // A wrong key fails the padding check instead of giving noise or a message.
  EXPECT_EQ(services.NativeAESDecrypt(kCases[2].cipher, "vutsrqponmlkjihgfedcba9876543210"), "");
  EXPECT_EQ(services.NativeAESDecrypt("not base64 at all", kCases[0].key), "");
  // An empty cipher text gives the same empty answer as a failure, so the text alone does not tell
  // them apart.
  EXPECT_EQ(services.NativeAESDecrypt("", kCases[0].key), "");
}

TEST_P(NativeAes, DecryptionFailuresAreAlwaysLoggedAndSecretsNever) {
  // Must exist before the call, as it records only while alive. The configuration has debug off,
  // so the entry does not depend on it.
  LogRecorder log;
  EXPECT_EQ(services.NativeAESDecrypt(kCases[2].cipher, "vutsrqponmlkjihgfedcba9876543210"), "");
  // Asserted because the next line reads the first entry.
  ASSERT_EQ(log.titles(), QStringList{"NativeAESDecrypt"});
  EXPECT_FALSE(log.entries()[0].text.contains("vutsrq"));
}

// Bool() yields false and true, so every NativeAes test runs once per engine mode.
INSTANTIATE_TEST_SUITE_P(KeptAndFresh, NativeAes, ::testing::Bool());

TEST(NativeAesLog, ScriptFailuresLogEncryptionInDebugOnlyAndDecryptionAlways) {
  for (const bool keep : {true, false}) {
    JsHostConfig broken;
    // Not valid JavaScript, so the call fails while loading the library, before any encryption.
    broken.CryptoJS = "this is not a library";
    broken.KeepEngines = keep;
    LogRecorder quiet;
    // The configuration is copied here, so changing broken later does not reach these services.
    EXPECT_EQ(JsServices(std::make_shared<const JsHostConfig>(broken))
                  .NativeAESEncrypt("secret data", kCases[0].key),
              "");
    EXPECT_TRUE(quiet.entries().empty());
    EXPECT_EQ(JsServices(std::make_shared<const JsHostConfig>(broken))
                  .NativeAESDecrypt(kCases[0].cipher, kCases[0].key),
              "");
    // Still a single entry: the failed encryption before it added none.
    EXPECT_EQ(quiet.titles(), QStringList{"NativeAESDecrypt"});

    broken.DEBUG_Global = true;
    // A second recorder starts empty, whereas quiet already holds the decryption entry.
    LogRecorder log;
    EXPECT_EQ(JsServices(std::make_shared<const JsHostConfig>(broken))
                  .NativeAESEncrypt("secret data", kCases[0].key),
              "");
    EXPECT_EQ(log.titles(),
              (QStringList{"NativeAESEncrypt Exception", "NativeAESEncrypt Exception Data",
                           "NativeAESEncrypt Exception Key"}));
    // Two of the titles announce data and key, yet no entry may contain either in clear.
    for (const auto& entry : log.entries()) {
      EXPECT_FALSE(entry.text.contains("secret data")) << entry.text.toStdString();
      EXPECT_FALSE(entry.text.contains(kCases[0].key)) << entry.text.toStdString();
    }
  }
}

}  // namespace
}  // namespace zr::js
