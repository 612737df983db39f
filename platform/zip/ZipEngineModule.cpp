// The zip module's entry (see ZipEngine.h).
#include "platform/zip/ZipEngine.h"

namespace zr::zip {
namespace {

// Gives the module's archive functions the interface that the program calls through, forwarding
// each call unchanged and keeping no state of its own.
class TZipEngine final : public IZipEngine {
 public:
  QString AddZip(const QString& ZipFile, const QString& ExtractPath) override {
    return WriteFolderArchive(ZipFile, ExtractPath);
  }
  QString AddFiles(const QString& ZipFile, const QString& BaseFolder,
                   const QStringList& Names) override {
    return WriteFilesArchive(ZipFile, BaseFolder, Names);
  }
  QString AddExtract(const QString& ZipFile, const QString& ExtractPath,
                     const ExtractLimits& limits) override {
    return ExtractArchive(ZipFile, ExtractPath, limits);
  }
};

}  // namespace
}  // namespace zr::zip

// C linkage keeps the symbol name plain, so it can be looked up as kZipEntry. The engine is a
// static made on the first call; callers must not delete it.
extern "C" Q_DECL_EXPORT zr::zip::IZipEngine* ZrZipEngine() {
  static zr::zip::TZipEngine engine;
  return &engine;
}
