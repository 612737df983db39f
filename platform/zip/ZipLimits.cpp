// Extraction limits from the settings.
#include "platform/settings/Settings.h"
#include "platform/zip/Zip.h"

namespace zr::zip {
namespace {

// Reads the extraction limits from the deployment settings, keeping the default that ExtractLimits
// carries for a key without a usable number.
qint64 Setting(const char* key, qint64 fallback) {
  bool ok = false;
  const qint64 value =
      settings::Settings::instance().Deployment(QString::fromLatin1(key)).toLongLong(&ok);
  // Text that is not a number, zero and negatives all fall back, so a 0 cannot switch a limit off.
  return ok && value > 0 ? value : fallback;
}

}  // namespace

ExtractLimits ExtractLimitsFromSettings() {
  ExtractLimits limits;
  limits.MaxTotalBytes = Setting("ZipMaxTotalBytes", limits.MaxTotalBytes);
  limits.MaxEntryBytes = Setting("ZipMaxEntryBytes", limits.MaxEntryBytes);
  limits.MaxRatio = Setting("ZipMaxRatio", limits.MaxRatio);
  return limits;
}

}  // namespace zr::zip
