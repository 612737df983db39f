// Made on first use and kept, as the real windows will be.
#include "wallet/neighbours/windows/CrmStandIns.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zr::wallet::neighbours {
namespace {

// The window named `className` showing `text`, modally unless it shows.
void ShowNamed(QPointer<QDialog>& window, const QString& className, const QString& text) {
  // QPointer turns null when its dialog is deleted, so the window is built again in that case as
  // well as on first use.
  if (!window) {
    window = new QDialog();
    window->setObjectName(className);
    window->setWindowTitle(className);
    auto* label = new QLabel(window);
    label->setObjectName(QStringLiteral("LabelClassName"));
    label->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(window))->addWidget(label);
    window->resize(360, 160);
  }
  window->findChild<QLabel*>(QStringLiteral("LabelClassName"))->setText(text);
  // A call made while the window is already showing only changes the text and returns at once,
  // because exec() must not be nested on the same dialog.
  if (!window->isVisible()) window->exec();
}

}  // namespace

TBillEditorStandIn::~TBillEditorStandIn() {
  // The dialog has no parent to delete it, so this object does; deleting null is harmless if it
  // was never opened.
  delete window_.data();
}

bool TBillEditorStandIn::LoadBillInfos(qint64 BillID) {
  ShowNamed(window_, QStringLiteral("TNewBill"), QStringLiteral("TNewBill BillID=%1").arg(BillID));
  return false;
}

TCsvImporterStandIn::~TCsvImporterStandIn() {
  delete window_.data();
}

bool TCsvImporterStandIn::DoImport(QStringList& fields, QStringList&, int ImportID, qint64, bool) {
  ShowNamed(window_, QStringLiteral("TZRImports"),
            QStringLiteral("TZRImports ImportID=%1, %2 fields").arg(ImportID).arg(fields.size()));
  // False tells the caller that nothing was imported, and the lists are indeed left untouched.
  return false;
}

}  // namespace zr::wallet::neighbours
