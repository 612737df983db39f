// Bill editor and CSV importer that record their calls and answer as told.
#pragma once

#include <vector>

#include "wallet/neighbours/BillEditor.h"
#include "wallet/neighbours/CsvImporter.h"

namespace zr::wallet::test {

// Stands in for the bill editor and the CSV importer: each call stores its arguments in Calls and
// returns a preset flag, false until a test sets it.
class TRecordingBillEditor final : public neighbours::IBillEditor {
 public:
  bool LoadBillInfos(qint64 BillID) override {
    Calls.push_back(BillID);
    return Saved;
  }
  std::vector<qint64> Calls;
  bool Saved = false;
};

class TRecordingCsvImporter final : public neighbours::ICsvImporter {
 public:
  struct Call {
    QStringList Fields, Defaults;
    int ImportID = 0;
    qint64 HeaderID = 0;
    bool Override = true;
  };
  bool DoImport(QStringList& fields, QStringList& defaults, int ImportID, qint64 HeaderID,
                bool Override) override {
    // Both lists are stored by value, so what the caller does to them afterwards leaves the record
    // unchanged.
    Calls.push_back({fields, defaults, ImportID, HeaderID, Override});
    return Imported;
  }
  std::vector<Call> Calls;
  bool Imported = false;
};

}  // namespace zr::wallet::test
