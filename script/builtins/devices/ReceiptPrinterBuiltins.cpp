// The POS_SPRT_ built-ins: one receipt-printer SDK call each, answered as a one-line JSON status.
// The port handle lives only in the script, as the decimal text SPRTConnectionID.
#include <QPair>

#include "platform/codec/AnsiCodec.h"
#include "platform/receiptprinter/ReceiptPrinter.h"
#include "script/builtins/devices/DeviceRows.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinResults.h"

namespace zr::builtins {
namespace {

using receiptprinter::CurrentReceiptPrinterSdk;
using receiptprinter::SPRT_Error_Codes;

// Each built-in converts its script arguments, makes one SDK call inside OnPrinter and answers
// with a text built by Status. An exception on that path ends in OnPrinter's catch, which lets
// ReportDeviceFailure write the answer instead. The opening returns the handle as
// SPRTConnectionID, and the script passes it back as the first argument of the later calls.
// Nothing is remembered here between calls, so a port stays open until the script closes it. This
// category also serves the drawer and writing calls; only the closing has its own.
const QString kOpenCategory = QStringLiteral("POS_SPRT_PORT_OPEN [Open]");

// {"Name":"value", "Name":"value"}: one blank after each comma, none elsewhere.
QString Status(const QList<QPair<QString, QString>>& members) {
  // The members keep the order they are given in: Status "True" and Result "5" become
  // {"Status":"True", "Result":"5"}.
  QStringList parts;
  for (const auto& [name, value] : members)
    parts << u'"' + name + QStringLiteral("\":\"") + value + u'"';
  return u'{' + parts.join(QStringLiteral(", ")) + u'}';
}

QString TrueOrFalse(bool value) {
  return value ? QStringLiteral("True") : QStringLiteral("False");
}

// The answer of every call but the opening and the closing.
QString ResultStatus(int code) {
  // Only a positive code is a success: 3 answers "True" with Result "3", while 0 and -2 both
  // answer "False" with Result "0", and the code then shows only through the message looked up for
  // it.
  const bool ok = code > 0;
  return Status({{"Status", TrueOrFalse(ok)},
                 {"Result", ok ? QString::number(code) : QStringLiteral("0")},
                 {"Message", ok ? QStringLiteral("Open Successfully") : SPRT_Error_Codes(code)}});
}

// Runs the SDK call; its failures and the argument conversions are reported under Category.
template <typename Call>
void OnPrinter(TBuiltinCall& c, const QString& category, Call call) {
  // The arguments are converted inside call, not before it, so that a conversion that throws lands
  // in this catch as well.
  try {
    SetString(c, call(*CurrentReceiptPrinterSdk()));
  } catch (...) {
    ReportDeviceFailure(c, category);
  }
}

// Use it only inside the lambda handed to OnPrinter; elsewhere a failed conversion would leave the
// built-in without being reported under its category.
int Arg(const TBuiltinCall& c, int index) {
  return ArgToInt32(c.Text(index));
}

void PortOpen(TBuiltinCall& c) {
  OnPrinter(c, kOpenCategory, [&](receiptprinter::IReceiptPrinterSdk& sdk) {
    // The file flag is on for exactly "1"; any other text, "true" included, turns it off.
    const int code = sdk.POS_Port_OpenA(codec::UnicodeToAnsi(c.Text(0)), Arg(c, 1),
                                        c.Text(2) == u"1", codec::UnicodeToAnsi(c.Text(3)));
    const bool ok = code > 0;
    // The same success rule as in ResultStatus, but the positive code goes out as the handle; a
    // failed opening gives "0" in its place.
    return Status({{"Status", TrueOrFalse(ok)},
                   {"SPRTConnectionID", ok ? QString::number(code) : QStringLiteral("0")},
                   {"Message", ok ? QStringLiteral("Open Successfully") : SPRT_Error_Codes(code)}});
  });
}

void CashDraw(TBuiltinCall& c) {
  OnPrinter(c, kOpenCategory, [&](receiptprinter::IReceiptPrinterSdk& sdk) {
    // All four conversions finish before the SDK is entered, so one that throws leaves the drawer
    // untouched.
    return ResultStatus(sdk.POS_Control_CashDraw(Arg(c, 0), Arg(c, 1), Arg(c, 2), Arg(c, 3)));
  });
}

void WriteFont(TBuiltinCall& c) {
  OnPrinter(c, kOpenCategory, [&](receiptprinter::IReceiptPrinterSdk& sdk) {
    // The first six arguments are numbers, starting with the handle; only the seventh is text, and
    // it is turned into ANSI bytes for the SDK.
    return ResultStatus(sdk.POS_Output_PrintFontStringA(Arg(c, 0), Arg(c, 1), Arg(c, 2), Arg(c, 3),
                                                        Arg(c, 4), Arg(c, 5),
                                                        codec::UnicodeToAnsi(c.Text(6))));
  });
}

void Write(TBuiltinCall& c) {
  OnPrinter(c, kOpenCategory, [&](receiptprinter::IReceiptPrinterSdk& sdk) {
    return ResultStatus(sdk.POS_Output_PrintStringA(Arg(c, 0), codec::UnicodeToAnsi(c.Text(1))));
  });
}

// The character of that code (0: an empty text) in the ANSI code page.
void WriteDecimal(TBuiltinCall& c) {
  OnPrinter(c, kOpenCategory, [&](receiptprinter::IReceiptPrinterSdk& sdk) {
    // Converted in a statement of its own, so that when both arguments are bad it is the handle's
    // failure that is reported.
    const int handle = Arg(c, 0);
    // Keeps the low 16 bits: 65601 is 0x10041 and gives 0x41, the letter A, while 65536 gives 0
    // and so the empty text.
    const char16_t code = char16_t(Arg(c, 1) & 0xFFFF);
    // Without the test, code 0 would make a text of one null character instead of an empty one.
    const QString text = code == 0 ? QString() : QString(QChar(code));
    return ResultStatus(sdk.POS_Output_PrintStringA(handle, codec::UnicodeToAnsi(text)));
  });
}

// Always "True": scripts read the SDK's answer in ResultCode.
void PortClose(TBuiltinCall& c) {
  OnPrinter(c, QStringLiteral("POS_SPRT_PORT_CLOSE [Close]"),
            [&](receiptprinter::IReceiptPrinterSdk& sdk) {
              const int code = sdk.POS_Port_Close(Arg(c, 0));
              // The message is looked up for every code, positive ones too, unlike in the other
              // answers.
              return Status({{"Status", QStringLiteral("True")},
                             {"ResultCode", QString::number(code)},
                             {"Message", SPRT_Error_Codes(code)}});
            });
}

// The parameters come without parentheses: "SPRTConnectionID : String" becomes "(SPRTConnectionID
// : String)]". The bodies index their arguments unchecked, so count must cover the highest index
// read, such as 7 for WriteFont, which reads Text(6).
TBuiltinRow Row(const char* name, int count, const char* parameters, TRowWork work) {
  TBuiltinRow row = UntypedRow({QString::fromLatin1(name)}, TCountRule::Exactly, count,
                               u'(' + QString::fromLatin1(parameters) + QStringLiteral(")]"),
                               TExceptionForm::ZeroComma, work);
  row.CountExtra = TCountExtra::CopyMessage;
  return row;
}

}  // namespace

// The count and the parameter text are given separately, so a change to one built-in's arguments
// must touch both, along with the indexes in its body.
std::vector<TBuiltinRow> ReceiptPrinterRows() {
  return {
      Row("POS_SPRT_PORT_OPEN", 4, "szName: String; iPort: Integer; bFile: Integer; szFile: String",
          &PortOpen),
      Row("POS_SPRT_CONTROL_CASHDRAW", 4,
          "SPRTConnectionID : String; iPort : Integer; iTime1 : Integer; iTime2 : Integer",
          &CashDraw),
      Row("POS_SPRT_PORT_WRITE_FONT", 7,
          "SPRTConnectionID: String; iFont : Integer; iThick : Integer; iWidth : Integer; "
          "iHeight : Integer; iUnderLine : Integer; LPCSTR : String",
          &WriteFont),
      Row("POS_SPRT_PORT_WRITE", 2, "SPRTConnectionID: String; Str : String", &Write),
      Row("POS_SPRT_PORT_WRITE_DECIMAL", 2, "SPRTConnectionID: String; IntValue : Integer",
          &WriteDecimal),
      Row("POS_SPRT_PORT_CLOSE", 1, "SPRTConnectionID : String", &PortClose),
  };
}

}  // namespace zr::builtins
