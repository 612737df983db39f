// Scanner work. The scanner handle and the last call's code are the layer's
// process-wide state, kept here for the calls that follow the opening.
#include "wallet/account/FingerprintSession.h"

#include <atomic>

#include "platform/devices/FingerprintScanner.h"
#include "wallet/account/FingerprintTemplates.h"

namespace zr::wallet {
namespace {

using devices::FingerprintTemplate;
using devices::ScannerHandle;

// Drives the fingerprint scanner for enrolment: opening it, reading settings, capturing an image,
// extracting a template and comparing it with those already held. InitScanner stores the handle in
// gScanner, and the later captures, extractions and parameter calls read it from there, so opening
// has to come first. Results and log lines travel back in plain structures for the caller to show.
std::atomic<ScannerHandle> gScanner{0};

int Param(TScannerParameter p) {
  return static_cast<int>(p);
}

// Only the value 1 counts as set; the call's own return code is not looked at.
bool ReadFlag(devices::IFingerprintScanner& s, TScannerParameter p) {
  int value = 0;
  s.GetParameter(gScanner, Param(p), value);
  return value == 1;
}

TScannerSettings ReadSettings(devices::IFingerprintScanner& s) {
  int value = 0;
  for (int p : {203, 201, 202, 302}) s.GetParameter(gScanner, p, value);
  TScannerSettings settings;
  // Turns the layer's type number into a zero-based index, so 2002 gives 1. If the call fails, the
  // index keeps its -1 for unknown; the scanner type works the same way from 1001.
  if (s.GetTemplateType(gScanner, value) == 0) settings.TemplateIndex = value - kTemplateTypeBase;
  if (s.GetScannerType(gScanner, value) == 0) settings.ScannerTypeIndex = value - kScannerTypeBase;
  settings.FastMode = ReadFlag(s, TScannerParameter::FastMode);
  settings.DetectFake = ReadFlag(s, TScannerParameter::DetectFake);
  settings.UseSif = ReadFlag(s, TScannerParameter::UseSif);
  return settings;
}

// Callers must test Ok rather than ResultInteger, which stays 0 when Init itself fails and becomes
// -1 only when no scanner is found.
TScannerInit OpenScanner(devices::IFingerprintScanner& s) {
  TScannerInit init;
  if (s.Init() != 0) {
    init.Log << QStringLiteral("Scanner Init Error");
    return init;
  }
  init.Log << QStringLiteral("Init OK");
  ScannerHandle handle = 0;
  if (s.GetScannerHandle(0, handle) != 0) {
    init.NoScanner = true;
    // Init has already succeeded at this point, so it is undone before giving up.
    s.Uninit();
    init.ResultInteger = -1;
    return init;
  }
  // Stored before ReadSettings runs, because that function reads the handle from gScanner and not
  // from a parameter.
  gScanner = handle;
  s.SetParameter(handle, Param(TScannerParameter::Sensitivity), 7);
  init.Settings = ReadSettings(s);
  init.Ok = true;
  return init;
}

// The template of the image in the scanner's buffer; empty when refused.
QString Extract(devices::IFingerprintScanner& s, QStringList& log) {
  FingerprintTemplate buffer{};
  int size = 0;
  int quality = 0;
  const int code = s.Extract(gScanner, buffer, size, quality);
  // A successful call can still be refused for poor quality: 39 is rejected and 40 accepted. The
  // log line shows both numbers, which tells the two cases apart.
  if (code != 0 || quality < kMinQuality) {
    log << QStringLiteral("Enroll Error [%1][Q = %2]").arg(code).arg(quality);
    return {};
  }
  log << QStringLiteral("Enroll OK, quality: %1 %").arg(quality);
  return TemplateText(buffer);
}

bool CaptureImage(devices::IFingerprintScanner& s) {
  // Clears the buffer first so that an earlier image is not left in it when the new capture
  // starts.
  s.ClearCaptureImageBuffer(gScanner);
  return s.CaptureSingleImage(gScanner) == 0;
}

}  // namespace

TScannerInit InitScanner() {
  const auto scanner = devices::FingerprintScanner();
  try {
    return OpenScanner(*scanner);
  } catch (...) {
    // An exception from the layer becomes an ordinary failed result, so it does not reach the
    // caller. Log lines gathered before the throw are not carried over.
    TScannerInit failed;
    failed.Log << QStringLiteral("Scanner Init Error");
    failed.ResultInteger = -3;
    return failed;
  }
}

TScanOutcome ScanFinger(int finger, const TFingerTemplates& held) {
  const auto scanner = devices::FingerprintScanner();
  TScanOutcome outcome;
  if (!CaptureImage(*scanner)) return outcome;
  // This extraction only decides whether the image is usable; the one below supplies the text that
  // is compared and returned.
  if (!IsTemplate(Extract(*scanner, outcome.Log))) {
    outcome.Result = TScanResult::NotEnrolled;
    return outcome;
  }
  // Fingers count from 0 in the code and from 1 in the log.
  outcome.Log << QStringLiteral("Capture FingerPrint %1 OK").arg(finger + 1);
  const QString text = Extract(*scanner, outcome.Log);
  if (!VerifierUnicite(text, held, outcome.Log)) {
    outcome.Result = TScanResult::AlreadyScanned;
    return outcome;
  }
  outcome.Result = TScanResult::Stored;
  outcome.Template = text;
  return outcome;
}

// Captured says only that an image was taken. Template can still be empty when Extract refuses the
// image, so the caller has to check both.
TSingleCapture CaptureOneFinger() {
  TSingleCapture capture;
  const TScannerInit init = InitScanner();
  capture.Log = init.Log;
  if (!init.Ok) return capture;
  capture.Opened = true;
  const auto scanner = devices::FingerprintScanner();
  if (CaptureImage(*scanner)) {
    capture.Template = Extract(*scanner, capture.Log);
    capture.Captured = true;
  }
  // Reached whether or not the capture worked, so a scanner opened here is also closed here.
  capture.Log << UninitScanner();
  return capture;
}

QString UninitScanner() {
  return devices::FingerprintScanner()->Uninit() == 0 ? QStringLiteral("Uninit OK")
                                                      : QStringLiteral("Uninit Error");
}

void SetScannerParameter(TScannerParameter parameter, int value) {
  devices::FingerprintScanner()->SetParameter(gScanner, Param(parameter), value);
}

void SetTemplateType(int index) {
  // The reverse of the index in TScannerSettings: index 1 is sent as 2002.
  devices::FingerprintScanner()->SetTemplateType(gScanner, index + kTemplateTypeBase);
}

bool VerifierUnicite(const QString& probe, const TFingerTemplates& held, QStringList& log) {
  // Returns before a matcher is created, so there is nothing to release.
  if (!IsTemplate(probe)) return false;
  const auto scanner = devices::FingerprintScanner();
  devices::MatcherHandle matcher = 0;
  scanner->MatcherCreate(matcher);
  FingerprintTemplate probeBytes{};
  const int probeSize = TemplateBytes(probe, probeBytes);
  int code = 0;
  bool matched = false;
  for (const QString& text : held) {
    // Fingers not yet scanned hold an empty text or "0" and are passed over.
    if (!IsTemplate(text)) continue;
    FingerprintTemplate heldBytes{};
    const int heldSize = TemplateBytes(text, heldBytes);
    int verified = 0;
    code = scanner->Verify(matcher, probeBytes, probeSize, heldBytes, heldSize, verified);
    // One match settles the answer. Leaving by break rather than return lets MatcherDelete below
    // still run.
    if (code == 0 && verified == 1) {
      matched = true;
      break;
    }
  }
  if (code != 0) log << QStringLiteral("Verify Error [%1]").arg(code);
  scanner->MatcherDelete(matcher);
  return !matched;
}

}  // namespace zr::wallet
