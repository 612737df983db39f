// The process's receipt-printer SDK: the ESC/POS back-end until a test puts its fake in.
#include <QMutex>

#include "platform/receiptprinter/ReceiptPrinter.h"

namespace zr::receiptprinter {
namespace {

QMutex currentMutex;
std::shared_ptr<IReceiptPrinterSdk> current;

}  // namespace

std::shared_ptr<IReceiptPrinterSdk> CurrentReceiptPrinterSdk() {
  QMutexLocker lock(&currentMutex);
  if (!current) current = std::make_shared<TEscPosPrinterSdk>();
  return current;
}

void SetReceiptPrinterSdk(std::shared_ptr<IReceiptPrinterSdk> Sdk) {
  QMutexLocker lock(&currentMutex);
  current = std::move(Sdk);
}

}  // namespace zr::receiptprinter
