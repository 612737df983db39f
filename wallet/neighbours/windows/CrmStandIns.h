// Plain windows naming the bill editor and the CSV importer until the CRM
// subsystem arrives; neither saves nor imports.
#pragma once

#include <QDialog>
#include <QPointer>

#include "wallet/neighbours/BillEditor.h"
#include "wallet/neighbours/CsvImporter.h"

namespace zr::wallet::neighbours {

class TBillEditorStandIn final : public IBillEditor {
 public:
  ~TBillEditorStandIn() override;
  bool LoadBillInfos(qint64 BillID) override;
  QDialog* Window() const { return window_; }

 private:
  QPointer<QDialog> window_;
};

class TCsvImporterStandIn final : public ICsvImporter {
 public:
  ~TCsvImporterStandIn() override;
  bool DoImport(QStringList& fields, QStringList& defaults, int ImportID, qint64 HeaderID,
                bool Override) override;
  QDialog* Window() const { return window_; }

 private:
  QPointer<QDialog> window_;
};

}  // namespace zr::wallet::neighbours
