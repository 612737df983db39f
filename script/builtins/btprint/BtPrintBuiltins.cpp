// The item adders and BLUETOOTHPRINT: local printing sends the items one by one to a paired
// printer through the service object; terminal printing sends the whole session to the
// session's terminal as one print-job item and answers what the terminal answers.
#include "script/builtins/btprint/BtPrintBuiltins.h"

#include <atomic>
#include <thread>

#include "script/builtins/btprint/PrintSession.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/HostGuards.h"
#include "script/builtins/frame/TerminalScreens.h"
#include "script/services/BluetoothPrinting.h"
#include "script/services/TextProtocol.h"

namespace zr::builtins {
namespace {

// Atomic because the pause can be set while another thread is printing. It holds the plain number
// of milliseconds.
std::atomic<std::chrono::milliseconds::rep> pauseMs{100};

// The adders answer with the session's item count, given to the script as text.
void SetCount(TBuiltinCall& c, qsizetype count) {
  SetString(c, QString::number(count));
}

// Filters the text, breaks it to the printer's width and stores each line as its own item, so that
// each is sent separately in local printing.
void AddText(TBuiltinCall& c) {
  const QString text = TextProtocolOf(c.Compiler).USSDStringFilter(c.Text(1));
  // An empty width argument means 32 characters.
  const int width = ArgToInt32(c.Text(2).isEmpty() ? QStringLiteral("32") : c.Text(2));
  // A width below 1 could never shorten the text.
  if (width < 1 && !text.isEmpty())
    throw interp::EZRException(QStringLiteral("Invalid PrinterMaxLineLength value \"") + c.Text(2) +
                               u'"');
  // Comes after the width check, so a refused width raises before the session is touched.
  const int session = PrintSession(c, c.Text(0));
  qsizetype count = ArrayDimension(c.Compiler, session, 0).size();
  // A session without items first gets a line of blanks as wide as the printer line: with width
  // 32, "Text:" and 32 spaces. The count then starts at this item, which is also the answer when
  // the text gives no lines.
  if (count == 0) count = AddPrintItem(c, session, QStringLiteral("Text:") + QString(width, u' '));
  for (const QString& line : TextLines(text, width))
    count = AddPrintItem(c, session, QStringLiteral("Text:") + line);
  SetCount(c, count);
}

void AddImage(TBuiltinCall& c) {
  const int session = PrintSession(c, c.Text(0));
  // The order is fixed because SendItem picks the fields by index after splitting at the hyphens:
  // 1 is the image, 4 the width and 5 the height.
  QStringList fields{c.Text(1), c.Text(2), c.Text(3)};
  // With exactly four arguments the defaults are thumb size 2 and 100 by 100. Account 7, image 15
  // and type 1 give "Image:7-15-1-2-100-100".
  if (c.Count() == 4) {
    fields << QStringLiteral("2") << QStringLiteral("100") << QStringLiteral("100");
  } else {
    static const QStringList thumbs = {"1", "2", "4"};
    // An argument that is missing and one that is empty both count as 100, so a script can set the
    // height and leave the width blank.
    const auto sizeAt = [&](int index) {
      return c.Count() > index && !c.Text(index).isEmpty() ? c.Text(index) : QStringLiteral("100");
    };
    // A thumb size outside 1, 2 and 4 becomes 1 here, not the 2 of the four-argument call.
    fields << (thumbs.contains(c.Text(4)) ? c.Text(4) : QStringLiteral("1")) << sizeAt(5)
           << sizeAt(6);
  }
  SetCount(c, AddPrintItem(c, session, QStringLiteral("Image:") + fields.join(u'-')));
}

void AddCommand(TBuiltinCall& c) {
  SetCount(c, AddPrintItem(c, PrintSession(c, c.Text(0)), QStringLiteral("Command:") + c.Text(1)));
}

void AddBarcode(TBuiltinCall& c) {
  const QStringList fields{c.Text(1), c.Text(2), c.Text(3), c.Text(4)};
  // Joined with the same separator that SendItem splits with; the two must stay the same or the
  // fields cannot be found again.
  SetCount(c, AddPrintItem(c, PrintSession(c, c.Text(0)),
                           QStringLiteral("Barcode:") + fields.join(BarcodeSeparator(c))));
}

// Gives 80 when the field is missing or is not a whole number. AddImage stores 100 for sizes left
// out, so this fallback is for items with fewer or unreadable fields.
int WholeOr80(const QStringList& fields, int index) {
  qint32 value = 80;
  if (index >= fields.size() || !TryArgToInt32(fields[index], value)) return 80;
  return value;
}

// Sends one item; its response. Raises when the printer cannot be reached or the item lacks
// fields.
QString SendItem(TBuiltinCall& c, const QString& kind, const QString& content,
                 const QString& printer) {
  IBluetoothPrinting& bt = BluetoothPrintingOf(c.Compiler);
  if (kind == u"Text") return bt.BTPrintText(content, printer).ResultString;
  if (kind == u"Command") return bt.BTAddCommand(content, printer).ResultString;
  if (kind == u"Barcode") {
    const QStringList fields = content.split(BarcodeSeparator(c));
    // The highest index used below is 3, so an item with fewer than four fields raises here
    // instead of reading past the list. LocalPrinting turns that into a failed print.
    CheckListIndex(3, fields.size());
    // Only the type and the value go to the printer service; the height and width between them are
    // not passed on.
    return bt.BTPrintBarCode(fields[0], fields[3], printer).ResultString;
  }
  if (kind == u"Image") {
    const QStringList fields = content.split(u'-');
    // Checks only the image field, since WholeOr80 copes with missing sizes by itself.
    CheckListIndex(1, fields.size());
    return bt.BTPrintImage(fields[1], printer, WholeOr80(fields, 4), WholeOr80(fields, 5))
        .ResultString;
  }
  // An item of an unknown kind sends nothing and counts as an empty response, not as a failure.
  return {};
}

// Sends the items in stored order and waits for each response. The printer is the third argument
// or, without one, a fixed default name.
void LocalPrinting(TBuiltinCall& c, const QStringList& items) {
  const QString printer = c.Count() >= 3 ? c.Text(2) : QStringLiteral("Zandorel");
  QString responses;
  bool failed = false;
  for (const QString& item : items) {
    // An item without a colon (only the array built-ins store one) has no content to send.
    const qsizetype colon = item.indexOf(u':');
    // Cut at the first colon only, so text such as "Text:Total: 500" keeps its own colon and sends
    // "Total: 500".
    const QString content = colon < 0 ? QString() : item.mid(colon + 1);
    QString response;
    if (!content.isEmpty()) {
      try {
        response = SendItem(c, item.left(colon), content, printer);
      } catch (...) {
        // The first failure ends the job: later items are not sent, and the exception goes no
        // further than this loop. Responses gathered so far stay in the answer.
        failed = true;
        break;
      }
      // The wait follows each item that was sent, the last one too, and blocks the calling thread.
      // Ten items at the default pause add about a second.
      std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs.load()));
    }
    // Leading empty responses leave no separator.
    responses = responses.isEmpty() ? response : responses + u';' + response;
  }
  // The script tells the outcomes apart by the leading digit. Two items answered OK give "1,
  // Response:OK;OK"; a failure on a third gives "0, Print Errors : OK;OK".
  SetString(c, (failed ? QStringLiteral("0, Print Errors : ") : QStringLiteral("1, Response:")) +
                   responses);
}

// Sends the whole session as one menu item, so the terminal gets all items in a single request
// rather than one at a time.
void TerminalPrinting(TBuiltinCall& c, const QStringList& items, const QString& header,
                      const QString& kind) {
  try {
    interp::TUssdMenu& menu = ScreenMenu(c);
    // The separator is part of the format the terminal has to split on, so it cannot be changed on
    // this side alone. The kind travels in the item's input argument.
    menu.AddItem(items.join(QStringLiteral("+-ZR-+-TBTPT-+-ZR-+")), header, {}, {}, kind, {}, {},
                 {}, QStringLiteral("center"), {}, {});
    TerminalRequest(c, menu);
  } catch (...) {
    interp::IServiceObject* service = c.Compiler.ServerObjectLight;
    // An exception from the request does not reach the script. It is written to the station only
    // in a debug run that has a service object.
    if (c.Compiler.DEBUG && service)
      service->WriteStationMessage(
          QStringLiteral("Compiler BluetoothPrint received : ") + CurrentException().Message,
          QStringLiteral("Server ipw"), QString());
  }
}

// On one of these platforms the printer is driven directly; elsewhere the job goes to the
// terminal.
bool OnLocalPrintSet(const TBuiltinCall& c) {
  return OnPlatform(c, QLatin1StringView("PF_COUNTER_DESK")) ||
         OnPlatform(c, QLatin1StringView("PF_CODEHOST")) ||
         OnPlatform(c, QLatin1StringView("PF_STAND_ALONE"));
}

// The print-job item's kind tells the terminal which print road the call took.
void PrintSessionJob(TBuiltinCall& c, const QString& terminalKind) {
  if (c.Text(0).isEmpty())
    return ErrorsFailure(
        c, QStringLiteral("Invalid parameters PrintSessionName for function call [") + c.Name +
               QStringLiteral("(PrintSessionName : String; PrinterWindowHeader "
                              ": String)]"));
  // Local printing skips both gates, as it needs neither a terminal session nor production. For
  // the terminal road the session gate comes first, and the production gate is asked only when
  // that one passes.
  const bool local = OnLocalPrintSet(c);
  if (!local && (!RealSessionGate(c) || !ProductionGate(c))) return;
  c.Result.TypeResult = QStringLiteral("STRING");
  const QString header = c.Text(1).isEmpty() ? QStringLiteral("Bluetooth Printing") : c.Text(1);
  const QString name = ArrayStoreName(c.Text(0));
  const int session = FindArray(c.Compiler, name);
  // A negative index means that no such array exists. Printing only looks the session up and
  // reports a missing one, so the items must have been added earlier in the run.
  if (session < 0)
    return ResultFailure(
        c, QStringLiteral("0. PrintSessionName \"") + name + QStringLiteral("\" not found"));
  const QStringList items = ArrayDimension(c.Compiler, session, 0);
  // A session that exists but holds no items ends the call with nothing sent and only the result
  // type set.
  if (items.isEmpty()) return;
  if (local) return LocalPrinting(c, items);
  TerminalPrinting(c, items, header, terminalKind);
}

void BluetoothPrint(TBuiltinCall& c) {
  PrintSessionJob(c, QStringLiteral("47"));
}

// Differs from BluetoothPrint only in the kind sent to the terminal; in local printing the two
// behave the same.
void BluetoothPrint2(TBuiltinCall& c) {
  PrintSessionJob(c, QStringLiteral("81"));
}

std::vector<TBuiltinRow> BtPrintRows() {
  using enum TCountRule;
  using enum TExceptionForm;
  const QString textSignature =
      QStringLiteral("(PrintSessionName : String; Text : String; PrinterMaxLineLength : Integer)]");
  // Built apart from the other rows because it alone needs a type check. The signature is kept in
  // one string so that the count message and the type message show the same text.
  TBuiltinRow text =
      UntypedRow({"BLUETOOTHPRINTITEMADDTEXT"}, Exactly, 3, textSignature, Outer, &AddText);
  // Positions count from 0, so 2 is the third argument, PrinterMaxLineLength.
  text.TypeChecks = {{2, {QStringLiteral("INTEGER")}}};
  text.TypeMessage = {
      QStringLiteral("Invalid parameters type on \"PrinterMaxLineLength\" for function call ["),
      textSignature};
  return {
      text,
      UntypedRow({"BLUETOOTHPRINTITEMADDIMAGE"}, AtLeast, 4,
                 "(PrintSessionName : String; AccountID : String; ImageID : String; "
                 "ImageType(1,2,3) : String; ThumbSize(1,2,4) : String; Width : String; Height : "
                 "String)]",
                 Outer, &AddImage),
      UntypedRow({"BLUETOOTHPRINTITEMADDCOMMAND"}, Exactly, 2,
                 "(PrintSessionName : String; Command : String)]", Outer, &AddCommand),
      UntypedRow({"BLUETOOTHPRINTITEMADDBARCODE"}, Exactly, 5,
                 "(PrintSessionName : String; BarCodeType : String; BarCodeHeigth : String; "
                 "BarCodeWidth : String; BarCodeValue : String)]",
                 Outer, &AddBarcode),
      UntypedRow({"BLUETOOTHPRINT"}, AtLeast, 2,
                 "(PrintSessionName, PrinterWindowHeader, PrinterName : String)]", Outer,
                 &BluetoothPrint),
      UntypedRow({"BLUETOOTHPRINT2"}, AtLeast, 2,
                 "(PrintSessionName, PrinterWindowHeader, PrinterName : String)]", Outer,
                 &BluetoothPrint2),
  };
}

}  // namespace

// LocalPrinting reads the value again after each item, so a change also takes effect in a job that
// is already running. Zero removes the wait.
void SetBluetoothPrintPause(std::chrono::milliseconds Pause) {
  pauseMs = Pause.count();
}

void RegisterBtPrintBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, BtPrintRows());
}

}  // namespace zr::builtins
