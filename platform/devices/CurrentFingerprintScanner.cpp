// The process-wide fingerprint scanner and the "no scanner" default.
#include <QMutex>

#include "platform/devices/FingerprintScanner.h"

namespace zr::devices {
namespace {

constexpr int kNoScanner = -1;

// Output parameters are left untouched, so callers must look at the status before reading them.
class TNoFingerprintScanner final : public IFingerprintScanner {
 public:
  int Init() override { return kNoScanner; }
  int GetScannerHandle(int, ScannerHandle&) override { return kNoScanner; }
  int Uninit() override { return kNoScanner; }
  int SetParameter(ScannerHandle, int, int) override { return kNoScanner; }
  int GetParameter(ScannerHandle, int, int&) override { return kNoScanner; }
  int SetTemplateType(ScannerHandle, int) override { return kNoScanner; }
  int GetTemplateType(ScannerHandle, int&) override { return kNoScanner; }
  int GetScannerType(ScannerHandle, int&) override { return kNoScanner; }
  int ClearCaptureImageBuffer(ScannerHandle) override { return kNoScanner; }
  int CaptureSingleImage(ScannerHandle) override { return kNoScanner; }
  int Extract(ScannerHandle, FingerprintTemplate&, int&, int&) override { return kNoScanner; }
  int MatcherCreate(MatcherHandle&) override { return kNoScanner; }
  int Verify(MatcherHandle, const FingerprintTemplate&, int, const FingerprintTemplate&, int,
             int&) override {
    return kNoScanner;
  }
  int MatcherDelete(MatcherHandle) override { return kNoScanner; }
};

QMutex& scannerMutex() {
  static QMutex mutex;
  return mutex;
}

// Built inside the function on first use, so it does not depend on the order in which globals are
// initialised. Use it only with the mutex held.
std::shared_ptr<IFingerprintScanner>& scannerSlot() {
  static std::shared_ptr<IFingerprintScanner> scanner = MakeNoFingerprintScanner();
  return scanner;
}

}  // namespace

std::unique_ptr<IFingerprintScanner> MakeNoFingerprintScanner() {
  return std::make_unique<TNoFingerprintScanner>();
}

std::shared_ptr<IFingerprintScanner> FingerprintScanner() {
  QMutexLocker lock(&scannerMutex());
  // Returns a copy of the shared pointer: a caller's scanner stays alive even if another is set
  // meanwhile.
  return scannerSlot();
}

void SetFingerprintScanner(std::shared_ptr<IFingerprintScanner> scanner) {
  if (!scanner) scanner = MakeNoFingerprintScanner();
  QMutexLocker lock(&scannerMutex());
  scannerSlot() = std::move(scanner);
}

}  // namespace zr::devices
