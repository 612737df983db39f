// The fingerprint scanner and matcher: the calls the enrolment window needs,
// the process's current scanner, and a default that has none.
#pragma once

#include <QtGlobal>
#include <array>
#include <memory>

namespace zr::devices {

inline constexpr int kTemplateBytes = 384;
using FingerprintTemplate = std::array<quint8, kTemplateBytes>;
using ScannerHandle = quintptr;
using MatcherHandle = quintptr;

// Every call returns 0 on success and a layer code otherwise. The layer's
// state is process-wide: callers keep all calls on one thread.
class IFingerprintScanner {
 public:
  virtual ~IFingerprintScanner() = default;

  virtual int Init() = 0;
  virtual int GetScannerHandle(int index, ScannerHandle& handle) = 0;
  virtual int Uninit() = 0;
  // Parameters 201 (time-out, milliseconds), 202 (brightness), 203
  // (sensitivity), 301 (fast mode), 302, 311 (SIF), 312 (fake detection).
  virtual int SetParameter(ScannerHandle scanner, int parameter, int value) = 0;
  virtual int GetParameter(ScannerHandle scanner, int parameter, int& value) = 0;
  virtual int SetTemplateType(ScannerHandle scanner, int type) = 0;
  virtual int GetTemplateType(ScannerHandle scanner, int& type) = 0;
  virtual int GetScannerType(ScannerHandle scanner, int& type) = 0;
  virtual int ClearCaptureImageBuffer(ScannerHandle scanner) = 0;
  // Waits for a finger or the scanner's time-out.
  virtual int CaptureSingleImage(ScannerHandle scanner) = 0;
  virtual int Extract(ScannerHandle scanner, FingerprintTemplate& buffer, int& size,
                      int& quality) = 0;

  virtual int MatcherCreate(MatcherHandle& matcher) = 0;
  virtual int Verify(MatcherHandle matcher, const FingerprintTemplate& probe, int probeSize,
                     const FingerprintTemplate& held, int heldSize, int& verified) = 0;
  virtual int MatcherDelete(MatcherHandle matcher) = 0;
};

// No scanner library: Init fails, and so does everything after it.
std::unique_ptr<IFingerprintScanner> MakeNoFingerprintScanner();

// The process's scanner (any thread); none until another is set.
std::shared_ptr<IFingerprintScanner> FingerprintScanner();
// An empty pointer restores "no scanner".
void SetFingerprintScanner(std::shared_ptr<IFingerprintScanner> scanner);

}  // namespace zr::devices
