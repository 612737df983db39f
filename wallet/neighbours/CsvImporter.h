// What the wallet's and the market's editors open of the CRM subsystem: the
// CSV importer that maps a file's columns onto required fields. The CRM
// subsystem registers it at start-up; until then a stand-in shows the class
// name.
#pragma once

#include <QStringList>
#include <QtGlobal>
#include <memory>

namespace zr::wallet::neighbours {

class ICsvImporter {
 public:
  virtual ~ICsvImporter() = default;
  // TZRImports.DoImport, modal: the required fields and their defaults (two
  // lists of one length), the import kind, its header and the override switch
  // sent with every upload block. True when imported; the lists are then
  // copied back into the caller's, else left unchanged.
  virtual bool DoImport(QStringList& fields, QStringList& defaults, int ImportID, qint64 HeaderID,
                        bool Override) = 0;
};

// Main thread only. Until one is set, none: callers skip.
std::shared_ptr<ICsvImporter> CsvImporter();
void SetCsvImporter(std::shared_ptr<ICsvImporter> importer);

}  // namespace zr::wallet::neighbours
