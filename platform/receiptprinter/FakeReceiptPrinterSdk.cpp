// The recording SDK of the tests.
#include "platform/receiptprinter/ReceiptPrinter.h"

namespace zr::receiptprinter {
namespace {

// Stands in for a printer: a call becomes one line in Calls and gets its result from Codes, and no
// device is touched. The two print methods first keep their bytes in Texts, and all five interface
// methods end in Answer, so a test scripts a failure by function name and checks the order of
// calls afterwards.
QString Number(int value) {
  return QString::number(value);
}

}  // namespace

int TFakeReceiptPrinterSdk::Answer(const QString& function, const QStringList& args) {
  // A drawer call with handle 1, drawer 0 and times 50 and 60 is kept as
  // "POS_Control_CashDraw(1|0|50|60)".
  Calls << function + u'(' + args.join(u'|') + u')';
  // Looking up with find leaves Codes unchanged; operator[] would insert a 0 for an unscripted
  // function and answer that.
  const auto code = Codes.find(function);
  return code == Codes.end() ? 1 : code->second;
}

int TFakeReceiptPrinterSdk::POS_Port_OpenA(const QByteArray& szName, int iPort, bool bFile,
                                           const QByteArray& szFile) {
  return Answer(QStringLiteral("POS_Port_OpenA"),
                {QString::fromLatin1(szName), Number(iPort), bFile ? "true" : "false",
                 QString::fromLatin1(szFile)});
}

int TFakeReceiptPrinterSdk::POS_Output_PrintStringA(int Handle, const QByteArray& Text) {
  // The bytes are left out of the Calls line, and are kept even when the scripted code reports a
  // failure.
  Texts.push_back(Text);
  return Answer(QStringLiteral("POS_Output_PrintStringA"), {Number(Handle)});
}

int TFakeReceiptPrinterSdk::POS_Output_PrintFontStringA(int Handle, int Font, int Thick, int Width,
                                                        int Height, int UnderLine,
                                                        const QByteArray& Text) {
  Texts.push_back(Text);
  return Answer(QStringLiteral("POS_Output_PrintFontStringA"),
                {Number(Handle), Number(Font), Number(Thick), Number(Width), Number(Height),
                 Number(UnderLine)});
}

int TFakeReceiptPrinterSdk::POS_Control_CashDraw(int Handle, int Drawer, int Time1, int Time2) {
  return Answer(QStringLiteral("POS_Control_CashDraw"),
                {Number(Handle), Number(Drawer), Number(Time1), Number(Time2)});
}

int TFakeReceiptPrinterSdk::POS_Port_Close(int Handle) {
  return Answer(QStringLiteral("POS_Port_Close"), {Number(Handle)});
}

}  // namespace zr::receiptprinter
