// Archives through the zip module, loaded with the first one; without it every archive fails
// with the one failure text (the log says why).
#include "platform/process/ProgramModule.h"
#include "platform/zip/ZipEngine.h"

namespace zr::zip {
namespace {

IZipEngine* Engine() {
  static IZipEngine* const engine = process::ProgramModuleMadeOrLog<ZipEntry>(
      kZipModule, kZipEntry, "zip archives are not available");
  return engine;
}

}  // namespace

QString AddZip(const QString& ZipFile, const QString& ExtractPath) {
  IZipEngine* engine = Engine();
  return engine ? engine->AddZip(ZipFile, ExtractPath) : QString::fromLatin1(kInvalidZipFile);
}

QString AddFiles(const QString& ZipFile, const QString& BaseFolder, const QStringList& Names) {
  IZipEngine* engine = Engine();
  return engine ? engine->AddFiles(ZipFile, BaseFolder, Names)
                : QString::fromLatin1(kInvalidZipFile);
}

QString AddExtract(const QString& ZipFile, const QString& ExtractPath,
                   const ExtractLimits& limits) {
  IZipEngine* engine = Engine();
  return engine ? engine->AddExtract(ZipFile, ExtractPath, limits)
                : QString::fromLatin1(kInvalidZipFile);
}

QString AddExtract(const QString& ZipFile, const QString& ExtractPath) {
  return AddExtract(ZipFile, ExtractPath, ExtractLimitsFromSettings());
}

}  // namespace zr::zip
