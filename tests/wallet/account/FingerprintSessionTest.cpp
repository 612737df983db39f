// Fingerprint templates as text and the scanner work over a fake scanner:
// opening, the quality limit, uniqueness against the held fingers, the
// single capture.
#include <gtest/gtest.h>

#include "tests/support/platform/devices/FakeFingerprintScanner.h"
#include "wallet/account/FingerprintSession.h"
#include "wallet/account/FingerprintTemplates.h"

namespace zr::wallet {
namespace {

using devices::FakeFingerprintScanner;
using devices::FingerprintTemplate;

// A template is 384 bytes and each byte becomes two hex digits, hence 768 characters. The zero
// bytes beside the two set ones show the padding: bytes 0 and 1 give "AB00", bytes 382 and 383
// give "000F".
TEST(FingerprintTemplatesTest, TextIsAllBytesInUpperCaseHex) {
  FingerprintTemplate bytes{};
  bytes[0] = 0xAB;
  bytes[383] = 0x0F;
  const QString text = TemplateText(bytes);
  ASSERT_EQ(text.size(), 768);
  EXPECT_TRUE(text.startsWith("AB00"));
  EXPECT_TRUE(text.endsWith("000F"));

  FingerprintTemplate back{};
  EXPECT_EQ(TemplateBytes(text, back), 384);
  EXPECT_EQ(back, bytes);
}

// The return value counts the hex pairs decoded, not the bytes filled. Text without one whole pair
// leaves the buffer alone. Once a pair is read, the bytes that no pair reaches hold 255, and an
// odd last digit is dropped: "A1B" gives one pair.
TEST(FingerprintTemplatesTest, ConversionBackFillsOrRefuses) {
  struct Case {
    const char* Text;
    int Pairs;
    int Byte0, Byte1, Byte2;
  } cases[] = {
      {"", 0, 7, 7, 7},           // not a template: untouched
      {"0", 0, 7, 7, 7},          // not a template either
      {"a1", 1, 0xA1, 255, 255},  // the rest pre-filled
      {"A1B", 1, 0xA1, 255, 255},
      {"A1ZZ02", 1, 0xA1, 255, 255},  // stops at the first pair that is no hex
  };
  for (const Case& c : cases) {
    FingerprintTemplate bytes;
    // Starting from 7 tells an untouched buffer from one pre-filled with 255.
    bytes.fill(7);
    EXPECT_EQ(TemplateBytes(c.Text, bytes), c.Pairs) << c.Text;
    EXPECT_EQ(bytes[0], c.Byte0) << c.Text;
    EXPECT_EQ(bytes[1], c.Byte1) << c.Text;
    EXPECT_EQ(bytes[2], c.Byte2) << c.Text;
  }
  // A text longer than a template never writes past the buffer.
  FingerprintTemplate bytes{};
  // 2000 digits would make 1000 pairs, so the count has to stop at the 384 bytes there are.
  EXPECT_EQ(TemplateBytes(QString(2000, 'F'), bytes), 384);
}

class FingerprintSessionTest : public ::testing::Test {
 protected:
  // InitScanner and ScanFinger take no scanner argument and work on the one installed here, so
  // TearDown has to remove it again before the next test.
  void SetUp() override { devices::SetFingerprintScanner(scanner); }
  void TearDown() override { devices::SetFingerprintScanner(nullptr); }
  // The queued entry holds the capture code, the extraction code, the quality and the template.
  // Both codes are 0 for a good scan, and the default quality of 80 clears the limit of 40.
  void QueueFinger(quint8 first, int quality = 80) {
    scanner->Queue({0, 0, quality, FakeFingerprintScanner::Template(first)});
  }
  // Gives the text of a template whose bytes all equal `first`, which is what a scan of a finger
  // queued under the same number returns.
  static QString Text(quint8 first) {
    FingerprintTemplate bytes;
    bytes.fill(first);
    return TemplateText(bytes);
  }

  // Shared with the device layer, so a test can queue fingers and read the counters while the
  // session code uses the same object.
  std::shared_ptr<FakeFingerprintScanner> scanner = std::make_shared<FakeFingerprintScanner>();
};

TEST_F(FingerprintSessionTest, OpeningReadsTheSettingsOrSaysWhyNot) {
  // The scanner's raw codes come back as list positions: 2002 as template index 1 and 1003 as
  // scanner type index 2.
  scanner->TemplateType = 2002;
  scanner->ScannerType = 1003;
  TScannerInit init = InitScanner();
  EXPECT_TRUE(init.Ok);
  EXPECT_EQ(init.Log, QStringList{"Init OK"});
  EXPECT_EQ(init.Settings.TemplateIndex, 1);
  EXPECT_EQ(init.Settings.ScannerTypeIndex, 2);
  EXPECT_TRUE(init.Settings.FastMode);
  EXPECT_TRUE(init.Settings.DetectFake);
  EXPECT_FALSE(init.Settings.UseSif);
  EXPECT_EQ(scanner->SetCalls(), (std::vector<std::pair<int, int>>{{203, 7}}));

  scanner->HasScanner = false;
  init = InitScanner();
  EXPECT_FALSE(init.Ok);
  EXPECT_TRUE(init.NoScanner);
  EXPECT_EQ(init.ResultInteger, -1);
  // One uninit has been counted by now, over the successful opening and the one that found no
  // scanner.
  EXPECT_EQ(scanner->Uninits(), 1);

  // HasScanner is still false here, so the init code is judged first: the result is a plain init
  // error and not a missing scanner.
  scanner->InitCode = 3;
  init = InitScanner();
  EXPECT_FALSE(init.Ok || init.NoScanner);
  EXPECT_EQ(init.Log, QStringList{"Scanner Init Error"});
}

TEST_F(FingerprintSessionTest, QualityBelowFortyIsRefusedAndFortyStored) {
  ASSERT_TRUE(InitScanner().Ok);
  QueueFinger(0x11, 39);
  TScanOutcome scan = ScanFinger(0, {});
  EXPECT_EQ(scan.Result, TScanResult::NotEnrolled);
  EXPECT_EQ(scan.Log, QStringList{"Enroll Error [0][Q = 39]"});

  QueueFinger(0x11, 40);
  // Fingers are numbered from 0 in the call and from 1 in the log, so finger 2 is logged as
  // "FingerPrint 3".
  scan = ScanFinger(2, {});
  EXPECT_EQ(scan.Result, TScanResult::Stored);
  EXPECT_EQ(scan.Template, Text(0x11));
  EXPECT_EQ(scan.Log, (QStringList{"Enroll OK, quality: 40 %", "Capture FingerPrint 3 OK",
                                   "Enroll OK, quality: 40 %"}));

  // Quality 90 would pass, so the refusal comes from the extraction code alone.
  scanner->Queue({0, 5, 90, FakeFingerprintScanner::Template(0x11)});  // extraction error
  EXPECT_EQ(ScanFinger(0, {}).Result, TScanResult::NotEnrolled);
  scanner->Queue({4, 0, 90, {}});  // no finger came
  scan = ScanFinger(0, {});
  EXPECT_EQ(scan.Result, TScanResult::CaptureFailed);
  EXPECT_TRUE(scan.Log.isEmpty());
}

TEST_F(FingerprintSessionTest, AFingerMatchingAnyHeldOneIsNotNew) {
  // The fake matcher treats 0x22 and 0x33 as the same finger, although their templates differ.
  scanner->Matching = {{0x22, 0x33}};
  // The empty entries and "0" hold no template, and they do not keep a new finger such as 0x44
  // from being accepted.
  const TFingerTemplates held{"", Text(0x22), "0", "", ""};
  QStringList log;
  EXPECT_FALSE(VerifierUnicite(Text(0x22), held, log));  // its own held template
  EXPECT_FALSE(VerifierUnicite(Text(0x33), held, log));  // matched by the matcher
  EXPECT_TRUE(VerifierUnicite(Text(0x44), held, log));
  // An empty candidate never counts as new, and nothing is logged for it.
  EXPECT_FALSE(VerifierUnicite("", held, log));
  EXPECT_TRUE(log.isEmpty());
  // Every matcher created during the checks above has been released, whether a match was found or
  // not.
  EXPECT_EQ(scanner->LiveMatchers(), 0);

  scanner->VerifyCode = 8;
  EXPECT_TRUE(VerifierUnicite(Text(0x22), held, log));
  EXPECT_EQ(log, QStringList{"Verify Error [8]"});
  EXPECT_EQ(scanner->LiveMatchers(), 0);

  scanner->VerifyCode = 0;
  // With quality 80 the scan passes the limit, so AlreadyScanned can only come from the check
  // against the held fingers.
  QueueFinger(0x22);
  EXPECT_EQ(ScanFinger(4, held).Result, TScanResult::AlreadyScanned);
}

TEST_F(FingerprintSessionTest, TheSingleCaptureOpensCapturesAndCloses) {
  QueueFinger(0x55);
  // No InitScanner call is needed before this one: the capture opens the scanner itself and closes
  // it before returning.
  TSingleCapture capture = CaptureOneFinger();
  EXPECT_TRUE(capture.Opened && capture.Captured);
  EXPECT_EQ(capture.Template, Text(0x55));
  EXPECT_EQ(scanner->Uninits(), 1);
  EXPECT_EQ(capture.Log.last(), "Uninit OK");

  capture = CaptureOneFinger();  // nothing on the scanner
  EXPECT_TRUE(capture.Opened);
  EXPECT_FALSE(capture.Captured);
  // The count goes from 1 to 2, so the scanner is closed after a failed capture as well.
  EXPECT_EQ(scanner->Uninits(), 2);

  scanner->InitCode = 1;
  EXPECT_FALSE(CaptureOneFinger().Opened);
}

}  // namespace
}  // namespace zr::wallet
