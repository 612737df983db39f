// Known answers computed once with the openssl command line and RFC 2202.
#include <gtest/gtest.h>

#include "platform/crypto/Digest.h"
#include "platform/crypto/RequestCipher.h"

using namespace zr::crypto;

namespace {

// The plain text, its cipher text and the key text belong together: changing one makes the known
// answers below fail.
const QString kLoginPlain =
    "a**ZREOL13****ZREOL10**b**1ZREOLZR1****1ZREOLZR1**xy**1ZREOLZR1****1ZREOLZR1**USER_LOGIN";
const QString kLoginCipher =
    "3EGc7+55mZIf/"
    "A63NOjjnER6Cd+2p08vwv5J8rgIkJteJw6wmjIm4LSMUIU8BeeH4f9MgarhCh7YT+qfypHxikG8ypdXUcU"
    "YO5Tn9294Nd3gjAOuBRtT8lszeqhx+Ds6";
const QString kLoginKey = "12345678901234567USER_LOGIN";

}  // namespace

// Characters outside the alphabet are skipped, among them "_", "-" and an "=" in the middle, so
// "Q_U=J-D" reads as "QUJD". A final group of three characters gives two bytes and one of two
// gives one byte; a single character carries only 6 bits, too few for a byte, and is dropped.
TEST(RequestCipher, KeyTextIsReadAsLenientBase64) {
  struct Case {
    QString text;
    QByteArray bytes;
  } cases[] = {
      {"QUJD", "ABC"},    {"QUI", "AB"},  // final 3-character group
      {"QQ", "A"},                        // final 2-character group
      {"QUJDQ", "ABC"},                   // final single character dropped
      {"Q_U=J-D", "ABC"}, {"", ""},
  };
  for (const auto& c : cases) {
    QByteArray expected = c.bytes;
    // Keys always come out 32 bytes long, the size AES-256 needs, with zeros after the bytes read.
    expected.resize(32, '\0');
    EXPECT_EQ(RequestKeyBytes(c.text), expected) << c.text.toStdString();
  }
  // Without the underscore the key text has 26 characters: six groups of four give 18 bytes and
  // the last two give one more, so 19 bytes are followed by 13 zeros.
  EXPECT_EQ(RequestKeyBytes(kLoginKey).toHex(),
            "d76df8e7aefcf74d76df8e7aed448444b3862000000000000000000000000000");
  // 48 characters would give 36 bytes, so the last 4 are cut off.
  EXPECT_EQ(RequestKeyBytes(QString(48, 'Q')).size(), 32);  // cut to 32
}

// ECB takes no initialization vector, so the same text and key give the same cipher text each time
// and can be compared with a fixed answer. The second text is 15 bytes in UTF-8, which padding
// fills to one 16-byte block, or 24 Base64 characters.
TEST(RequestCipher, MatchesIndependentAes256Ecb) {
  EXPECT_EQ(EncryptBase64(kLoginPlain, kLoginKey), kLoginCipher);
  EXPECT_EQ(EncryptBase64(QString::fromUtf8("Zandorel é ✓"), kLoginKey),
            "qcG8Tn014lvIRwZ3+rOLzA==");
  EXPECT_EQ(DecryptBase64(kLoginCipher, kLoginKey), kLoginPlain);
  EXPECT_EQ(DecryptBase64("qcG8Tn014lvIRwZ3+rOLzA==", kLoginKey),
            QString::fromUtf8("Zandorel é ✓"));
}

TEST(RequestCipher, FailedDecryptionIsNeverText) {
  EXPECT_FALSE(DecryptBase64(kLoginCipher, "12345678901234567OTHER"));  // wrong key
  EXPECT_FALSE(DecryptBase64("not base64 at all!", kLoginKey));
  // 16 Base64 characters hold 12 bytes, less than one 16-byte block.
  EXPECT_FALSE(DecryptBase64("qcG8Tn014lvIRwZ3", kLoginKey));  // not whole blocks
  // Empty input is a failure too, not an empty text.
  EXPECT_FALSE(DecryptBase64("", kLoginKey));
}

TEST(Digest, KnownAnswers) {
  EXPECT_EQ(Md5Hex(QByteArray()), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex(QString("00.03.06.03")), Md5Hex(QByteArray("00.03.06.03")));
  EXPECT_EQ(Md5Hex(QByteArray("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
}

// The 80-byte key is longer than SHA-1's 64-byte block, so HMAC hashes it first; the shorter keys
// are filled up with zeros.
TEST(Digest, HmacSha1Rfc2202) {
  struct Case {
    QByteArray key, data;
    const char* hex;
  } cases[] = {
      {QByteArray(20, '\x0b'), "Hi There", "b617318655057264e28bc0b6fb378c8ef146be00"},
      {"Jefe", "what do ya want for nothing?", "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
      {QByteArray(20, '\xaa'), QByteArray(50, '\xdd'), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
      {QByteArray(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
       "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
  };
  for (const auto& c : cases) EXPECT_EQ(HmacSha1(c.key, c.data).toHex(), c.hex);
}

TEST(Digest, AesCbcRoundTripAndFailures) {
  const QByteArray key(32, 'k'), iv(16, 'i');
  auto cipher = AesCbcEncrypt("payload", key, iv);
  ASSERT_TRUE(cipher);
  EXPECT_EQ(AesCbcDecrypt(*cipher, key, iv), QByteArray("payload"));
  EXPECT_FALSE(AesCbcDecrypt(*cipher, QByteArray(32, 'x'), iv));
  // AES takes keys of 16, 24 or 32 bytes; 20 gives no result instead of a padded or cut key.
  EXPECT_FALSE(AesCbcEncrypt("payload", QByteArray(20, 'k'), iv));  // no such AES variant
}

// Line breaks inside the text are passed over, as wrapped Base64 has them, but a foreign character
// such as "*" refuses the whole text. The request key reader above skips such characters instead.
TEST(Digest, Base64IsStrictOutsideWhitespace) {
  EXPECT_EQ(ToBase64("any carnal pleas"), "YW55IGNhcm5hbCBwbGVhcw==");
  EXPECT_EQ(FromBase64("YW55IGNh\r\ncm5hbCBwbGVhcw=="), QByteArray("any carnal pleas"));
  EXPECT_FALSE(FromBase64("YW55*IGNh"));
  EXPECT_EQ(RandomBytes(16).size(), 16);
  EXPECT_NE(RandomBytes(16), RandomBytes(16));
}
