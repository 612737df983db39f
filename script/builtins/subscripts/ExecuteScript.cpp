// Sub-scripts from a file (inside the folders open to scripts) or a text.
#include "script/builtins/subscripts/ExecuteScript.h"

#include <QFileInfo>
#include <QStringDecoder>

#include "platform/codec/AnsiCodec.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/RegisteredFunction.h"
#include "script/builtins/frame/ScriptFiles.h"
#include "script/builtins/frame/SessionQueries.h"
#include "script/builtins/subscripts/SubRun.h"
#include "script/builtins/subscripts/SubRunWorkers.h"
#include "script/services/RunService.h"

namespace zr::builtins {
namespace {

const QString kQuote = QStringLiteral("\"");

// A byte-order mark decides the encoding, otherwise the system code page.
QString ScriptFileText(const QByteArray& bytes) {
  const std::optional<QStringConverter::Encoding> bom = QStringConverter::encodingForData(bytes);
  // Qt names the encoding, and the bytes must also begin with one of these marks. A file without a
  // mark goes through the system code page, even if it was saved as UTF-8.
  const bool marked = bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") ||
                      bytes.startsWith("\xFE\xFF");
  if (!bom || !marked) return codec::AnsiToUnicode(bytes);
  // With its default flags the decoder drops the mark, so it does not become the first character
  // of the script.
  QStringDecoder decode(*bom);
  return decode(bytes);
}

// Step 4: the script text into ResultString; false with the file answer when there is none.
bool LoadScript(TBuiltinCall& c) {
  TAllResultTypeExtended& r = c.Result;
  const QString& kind = c.Text(2);
  // Kind "1" takes argument 1 as the script itself, kind "0" as a path. Another kind leaves the
  // result as it was and lets the caller go on.
  if (kind == u"1") {
    r.ResultString = c.Text(0);
    r.ResultBoolean = true;
    return true;
  }
  if (kind != u"0") return true;
  const QString& path = c.Text(0);
  const QString named = QStringLiteral("0, File ") + kQuote + path + kQuote;
  // Existence is tested before the extension: a missing job.txt answers "not found", an existing
  // one gets the extension message. The extension is compared in upper case, so Job.Zrs passes.
  if (!ScriptFileExists(path)) {
    r.ResultString = named + QStringLiteral(" not found");
    r.ResultBoolean = false;
    return false;
  }
  if (!path.toUpper().endsWith(QStringLiteral(".ZRS"))) {
    r.ResultString =
        named + QStringLiteral(" extension MUST be ") + kQuote + QStringLiteral(".zrs") + kQuote;
    r.ResultBoolean = false;
    return false;
  }
  r.ResultString = ScriptFileText(ReadScriptFile(path));
  r.ResultBoolean = true;
  return true;
}

// The child's database: only "1" shares the caller's connection, and never with a threaded child.
TSubDatabase SubDatabase(const TBuiltinCall& c, bool threaded) {
  // A caller without a database gives its child none. Otherwise "1" in argument 4 gives Shared
  // from ExecuteScript and Own from ExecuteScriptThreaded; an absent argument gives Own.
  if (!c.Compiler.DatabaseEnabled) return TSubDatabase::None;
  const bool inherited = c.Count() > 3 && c.Text(3) == u"1";
  return inherited && !threaded ? TSubDatabase::Shared : TSubDatabase::Own;
}

// Writes nothing unless the run is in production, has DEBUG on and has a server object; the last
// test also guards the pointer used below.
void LogStation(TRunState& compiler, const QString& prefix, const QString& message) {
  if (!compiler.InProduction || !compiler.DEBUG || !compiler.ServerObjectLight) return;
  compiler.ServerObjectLight->WriteStationMessage(prefix + message, QStringLiteral("Server ipw"),
                                                  QString());
}

// Runs the child on this thread: the result keeps what it held when a step failed.
void RunHere(TBuiltinCall& c) {
  TBuiltinFrame& f = *c.Frame;
  try {
    f.iCompilerSub = MakeChildCompiler(c.Compiler);
    // ResultString goes in as the script and comes back as the child's answer.
    c.Result.ResultString =
        RunChildHere(f, c.Compiler, c.Result.ResultString, true, c.Compiler.MemoLogs);
    // The restore follows the child's run and stands inside the try, so its failure is logged in
    // the same way.
    if (c.Compiler.InProduction)
      RestoreInputReference(f, ServiceObjectOf(c.Compiler).ConnectionText(), SessionOf(c.Compiler));
  } catch (...) {
    LogStation(c.Compiler, QStringLiteral("Compiler Subroutine Root : "),
               CurrentException().Message);
  }
}

}  // namespace

// With Index 4, a call of four arguments gives -1, "500" gives 500, and "soon" gives the layer's
// default, or 25 without a layer.
qint32 WaitForArgument(const TBuiltinCall& Call, int Index) {
  if (Call.Count() <= Index) return -1;
  qint32 wait = 0;
  if (TryArgToInt32(Call.Text(Index), wait)) return wait;
  interp::IRuntimeLayer* layer = Call.Compiler.Host().RuntimeLayer;
  return layer ? layer->TaskDefaultWaiTime() : 25;
}

// Borrows the sub-object, loads the script, copies the variables and runs the child, in that
// order. Failures of the run are caught in RunHere; those of the steps before it arrive in the
// catch here and become a "0," answer.
void ExecuteScript(TBuiltinCall& c) {
  TBuiltinFrame& f = *c.Frame;
  try {
    BorrowSubObject(f, c.Compiler, SubDatabase(c, false));
    // When loading fails the run is skipped and the file message stays as the answer, but the
    // frame is still ended.
    if (LoadScript(c)) {
      CopyCodeVariables(f, c.Compiler, c.Text(1));
      RunHere(c);
    }
    EndSubRun(f);
  } catch (...) {
    EndSubRun(f);
    const QString message = CurrentException().Message;
    LogStation(c.Compiler, QStringLiteral("Compiler Subroutine Main : "), message);
    c.Result.TypeResult = QStringLiteral("STRING");
    c.Result.ResultString = QStringLiteral("0,") + message;
    c.Result.Errors = message;
  }
}

// Prepares the same frame as ExecuteScript but leaves the run to a worker. The answer says that
// the thread is executing and does not carry the child's result.
void ExecuteScriptThreaded(TBuiltinCall& c) {
  TBuiltinFrame& f = *c.Frame;
  try {
    BorrowSubObject(f, c.Compiler, SubDatabase(c, true));
    if (!LoadScript(c)) {
      EndSubRun(f);
      return;
    }
    // The script moves to the frame first, because the next lines put the answer in ResultString.
    f.StaticText = c.Result.ResultString;
    c.Result.TypeResult = QStringLiteral("STRING");
    c.Result.ResultString = QStringLiteral("1, Thread Executing");
    c.Result.ResultBoolean = true;
    CopyCodeVariables(f, c.Compiler, c.Text(1));
    f.iCompilerSub = MakeChildCompiler(c.Compiler);
    // The root link and the log are set before the worker starts, so this thread does not change
    // the child's fields once it runs.
    f.iCompilerSub->CompilerRoot = nullptr;
    f.iCompilerSub->MemoLogs = c.Compiler.MemoLogs;
  } catch (...) {
    // Ends the frame and leaves, so no worker starts on a half-prepared one.
    EndSubRun(f);
    return;
  }
  // The frame is handed to the worker, so EndSubRun is not called on this path. The wait comes
  // from the fifth argument.
  WaitForWorker(StartSubRunWorker(c.Frame, TWorkerKind::SubScript), WaitForArgument(c, 4));
}

}  // namespace zr::builtins
