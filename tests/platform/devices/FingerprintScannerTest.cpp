// The process's fingerprint scanner: none until one is set, and none again
// after an empty one.
#include <gtest/gtest.h>

#include "platform/devices/FingerprintScanner.h"
#include "tests/support/platform/devices/FakeFingerprintScanner.h"

namespace zr::devices {
namespace {

TEST(FingerprintScannerTest, TheDefaultHasNoScannerAndAnEmptyOneRestoresIt) {
  ScannerHandle handle = 0;
  EXPECT_NE(FingerprintScanner()->Init(), 0);
  EXPECT_NE(FingerprintScanner()->GetScannerHandle(0, handle), 0);

  auto fake = std::make_shared<FakeFingerprintScanner>();
  SetFingerprintScanner(fake);
  EXPECT_EQ(FingerprintScanner()->Init(), 0);
  EXPECT_EQ(FingerprintScanner()->GetScannerHandle(0, handle), 0);

  SetFingerprintScanner(nullptr);
  EXPECT_NE(FingerprintScanner()->Init(), 0);
}

}  // namespace
}  // namespace zr::devices
