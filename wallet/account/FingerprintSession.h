// The enrolment's scanner work without widgets: opening the scanner and
// reading its settings, scanning one finger against the held templates, the
// single capture, and closing. Each call returns what the window shows and
// logs; the caller runs them on the scanner worker, one at a time.
#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace zr::wallet {

inline constexpr int kFingers = 5;
using TFingerTemplates = std::array<QString, kFingers>;

// Below this quality an extraction is refused.
inline constexpr int kMinQuality = 40;

enum class TScannerParameter : int {
  TimeOut = 201,
  Brightness = 202,
  Sensitivity = 203,
  FastMode = 301,
  UseSif = 311,
  DetectFake = 312,
};
inline constexpr int kTemplateTypeBase = 2001;
inline constexpr int kScannerTypeBase = 1001;

struct TScannerSettings {
  int TemplateIndex = -1;  // template type − 2001
  int ScannerTypeIndex = -1;
  bool FastMode = false;
  bool DetectFake = false;
  bool UseSif = false;
};

struct TScannerInit {
  bool Ok = false;
  int ResultInteger = 0;  // -1 no scanner 0, -3 the layer threw
  bool NoScanner = false;
  TScannerSettings Settings;
  QStringList Log;
};

enum class TScanResult { CaptureFailed, NotEnrolled, AlreadyScanned, Stored };

struct TScanOutcome {
  TScanResult Result = TScanResult::CaptureFailed;
  QString Template;  // the new finger's template when stored
  QStringList Log;
};

struct TSingleCapture {
  bool Opened = false;  // the scanner opened
  bool Captured = false;
  QString Template;
  QStringList Log;
};

TScannerInit InitScanner();
// Finger `finger` (0 to 4) against every held template, its own included.
TScanOutcome ScanFinger(int finger, const TFingerTemplates& held);
// Opens, captures one finger, extracts it and closes.
TSingleCapture CaptureOneFinger();
// "Uninit OK" or "Uninit Error".
QString UninitScanner();
void SetScannerParameter(TScannerParameter parameter, int value);
void SetTemplateType(int index);

// True when `probe` matches none of the held templates; a text that is not a
// template is never new.
bool VerifierUnicite(const QString& probe, const TFingerTemplates& held, QStringList& log);

}  // namespace zr::wallet
