// The archive work over libzip, built as a module of its own beside the program: its libraries
// load with the first archive written or extracted, not at the start.
#pragma once

#include "platform/zip/Zip.h"

namespace zr::zip {

class IZipEngine {
 public:
  virtual ~IZipEngine() = default;
  virtual QString AddZip(const QString& ZipFile, const QString& ExtractPath) = 0;
  virtual QString AddFiles(const QString& ZipFile, const QString& BaseFolder,
                           const QStringList& Names) = 0;
  virtual QString AddExtract(const QString& ZipFile, const QString& ExtractPath,
                             const ExtractLimits& limits) = 0;
};

// Inside the module: AddZip, AddFiles and AddExtract as Zip.h says.
QString WriteFolderArchive(const QString& ZipFile, const QString& ExtractPath);
QString WriteFilesArchive(const QString& ZipFile, const QString& BaseFolder,
                          const QStringList& Names);
QString ExtractArchive(const QString& ZipFile, const QString& ExtractPath,
                       const ExtractLimits& limits);

// The module's file name beside the program, and its one entry: the process's engine, owned by
// the module.
inline constexpr char kZipModule[] = "libzr_zip_engine.so";
inline constexpr char kZipEntry[] = "ZrZipEngine";
using ZipEntry = IZipEngine* (*)();

}  // namespace zr::zip
