// The registered CSV importer.
#include "wallet/neighbours/CsvImporter.h"

namespace zr::wallet::neighbours {
namespace {

// Holds the program's one CSV importer in a static made on first use; callers share ownership, so
// replacing it does not destroy one in use.
std::shared_ptr<ICsvImporter>& RegisteredImporter() {
  static std::shared_ptr<ICsvImporter> importer;
  return importer;
}

}  // namespace

std::shared_ptr<ICsvImporter> CsvImporter() {
  return RegisteredImporter();
}

void SetCsvImporter(std::shared_ptr<ICsvImporter> importer) {
  RegisteredImporter() = std::move(importer);
}

}  // namespace zr::wallet::neighbours
