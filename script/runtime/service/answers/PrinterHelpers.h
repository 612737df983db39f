// Base64 of bytes and the two small helpers the receipt-printer library calls need.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/receiptprinter/ReceiptPrinter.h"

namespace zr::runtime {

// Standard alphabet, padded; empty for no bytes.
QString EncodeBase64(const QByteArray& Input);

// The UTF-8 bytes of the text, handed to the printer library as its 8-bit text; constData() is
// zero-terminated and stays valid as long as the returned array.
QByteArray StringToPChar(const QString& s);

using receiptprinter::SPRT_Error_Codes;

}  // namespace zr::runtime
