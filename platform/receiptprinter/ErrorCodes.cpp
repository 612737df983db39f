// The receipt-printer library's error codes by name.
#include "platform/receiptprinter/ReceiptPrinter.h"

namespace zr::receiptprinter {

// Maps a return code to its name through a fixed switch; -4, 0 and positive values have no case
// and take the default name.
QString SPRT_Error_Codes(int Code) {
  switch (Code) {
    case -1:
      return QStringLiteral("POS_ES_INVALIDPARA");
    case -2:
      return QStringLiteral("POS_ES_WRITEFAIL");
    case -3:
      return QStringLiteral("POS_ES_READFAIL");
    case -5:
      return QStringLiteral("POS_ES_OVERTIME");
    default:
      return QStringLiteral("POS_ES_OTHERERRORS");
  }
}

}  // namespace zr::receiptprinter
