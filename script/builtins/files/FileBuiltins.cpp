// The file family's table: one row per built-in, the work of each above it. Every path a script
// hands over goes through ScriptPath first, so a refused path touches nothing.
#include "script/builtins/files/FileBuiltins.h"

#include <QDir>
#include <QFileInfo>

#include "platform/shell/Shell.h"
#include "script/builtins/files/FileWork.h"
#include "script/builtins/files/SystemWork.h"
#include "script/builtins/files/TextFileBuiltins.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/BuiltinRow.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/HostGuards.h"
#include "script/services/HostServices.h"

namespace zr::builtins {
namespace {

// Carries out the script built-ins for files, folders, archives, shell opening, JavaScript,
// machine identifiers and the message loop, and lists them in one table for the registry. A row
// ties a script name and an argument-count rule to a handler, which gets the call and writes its
// answer into c.Result. Handlers run their guard and empty checks before any work, then pass the
// job to the file, system or host-service functions. The file work reports failure by throwing, so
// a success text is written only after it returns. What escapes a handler is left to the exception
// form named in its row.
const QString kString = QStringLiteral("STRING");
const char kInvalidFileName[] = "Invalid FileName in function ";
const char kInvalidSourcePath[] = "Invalid SourcePath in function ";
const char kInvalidDestinationPath[] = "Invalid DestinationPath in function ";
const char kInvalidCode[] = "Invalid JavaScriptCode in function ";

// The guard, then the two path arguments' empty checks.
bool TwoPathChecks(TBuiltinCall& c) {
  // The chain stops at its first refusal, so a call reports the guard, the source or the
  // destination, but not two of them. On false the callers return at once and leave the refusal as
  // the answer.
  return PlatformAccountGuard(c) && !EmptyArgument(c, 0, kInvalidSourcePath) &&
         !EmptyArgument(c, 1, kInvalidDestinationPath);
}

// isFile follows links and is false for a folder, so "1" means a file is there, while a folder or
// a missing path both give "0".
void FileExist(TBuiltinCall& c) {
  if (!PlatformAccountGuard(c) || EmptyArgument(c, 0, kInvalidFileName)) return;
  // Cleared before ScriptPath, which can throw, so that no earlier text stays in the result when
  // it does.
  c.Result.ResultString.clear();
  SetString(c,
            QFileInfo(ScriptPath(c.Text(0))).isFile() ? QStringLiteral("1") : QStringLiteral("0"));
}
void FileSize(TBuiltinCall& c) {
  if (!PlatformAccountGuard(c) || EmptyArgument(c, 0, kInvalidFileName)) return;
  // The size travels in ResultInteger, so the type must say INTEGER for it to be read from there;
  // ResultString is not touched.
  c.Result.TypeResult = QStringLiteral("INTEGER");
  c.Result.ResultInteger = HostServicesOf(c.Compiler).FileSize(ScriptPath(c.Text(0)));
}
void FileCopy(TBuiltinCall& c) {
  if (!TwoPathChecks(c)) return;
  c.Result.ResultString.clear();
  // Throws on a missing source, an existing destination or a failed copy, so the success text
  // below is reached only once the copy is complete.
  CopyFileNoOverwrite(ScriptPath(c.Text(0)), ScriptPath(c.Text(1)));
  SetString(c, QStringLiteral("1, Copied"));
}
void FileMove(TBuiltinCall& c) {
  if (!TwoPathChecks(c)) return;
  c.Result.ResultString.clear();
  // Same contract as the copy: a return means the file has moved, and a failure leaves by
  // exception.
  MoveFileNoOverwrite(ScriptPath(c.Text(0)), ScriptPath(c.Text(1)));
  SetString(c, QStringLiteral("1, Moved"));
}
void FileRename(TBuiltinCall& c) {
  if (!TwoPathChecks(c)) return;
  // The failure text is set first and stands both when the destination exists and when the rename
  // itself fails; only success replaces it. Unlike FileMove, neither case throws.
  c.Result.ResultString = QStringLiteral("0, Rename Failed");
  const QString source = ScriptPath(c.Text(0));
  const QString destination = ScriptPath(c.Text(1));
  // A rename never replaces: the destination stays as it was.
  if (!QFileInfo::exists(destination) && QFile::rename(source, destination))
    SetString(c, QStringLiteral("1, Renamed"));
}
void FileDelete(TBuiltinCall& c) {
  if (!PlatformAccountGuard(c) || EmptyArgument(c, 0, kInvalidSourcePath)) return;
  c.Result.ResultString.clear();
  // A missing file, a folder or a denied removal throws here, so "1, Deleted" is never given for
  // them.
  DeleteFileOrRaise(ScriptPath(c.Text(0)));
  SetString(c, QStringLiteral("1, Deleted"));
}
void ShellExecute(TBuiltinCall& c) {
  if (!PlatformAccountGuard(c) || EmptyArgument(c, 0, kInvalidSourcePath)) return;
  c.Result.TypeResult = kString;
  // Both conversions run before ShellOpen, so if one of them throws, nothing has been opened yet.
  ArgToInt64(c.Text(0));  // the window handle: read, not needed to open
  ArgToInt32(c.Text(5));  // the show state: the desktop decides
  // False covers a name that was not found and an open that failed, and gives the "0," text. A
  // refused path or a program file throws instead and leaves this handler.
  const bool done = ShellOpen(c.Text(2), c.Text(3), c.Text(4));
  c.Result.ResultString = done ? QStringLiteral("1, executed")
                               : QStringLiteral("0, Failled to execute ShellExecute command");
}
void JavaScriptRun(TBuiltinCall& c) {
  if (EmptyArgument(c, 0, kInvalidCode)) return;
  try {
    // The script run fills c.Result itself. The type is set afterwards, so it becomes STRING
    // whatever the run left there, and it is not changed when the run throws.
    HostServicesOf(c.Compiler).JSRunScript(c.Text(0), c.Result);
    c.Result.TypeResult = kString;
  } catch (...) {
    // Dropped: the result stays as it stood.
  }
}
void JavaScriptRunPcWebView(TBuiltinCall& c) {
  if (EmptyArgument(c, 0, kInvalidCode)) return;
  if (!HostServicesOf(c.Compiler).RunInLayerWebView(c.Text(0)))
    return ErrorsFailure(c, QStringLiteral("System WebView not found in function ") + c.Name);
  SetString(c, QStringLiteral("1,Executed"));
}
void JavaScriptRunFunction(TBuiltinCall& c) {
  if (EmptyArgument(c, 0, kInvalidCode) || EmptyArgument(c, 1, "Invalid FunctionName in function "))
    return;
  // Array 0 is the default when the script has arrays, and -1 means none. With an empty third
  // argument and NBArrays at 0, the function is therefore called with a null values pointer.
  int array = c.Compiler.NBArrays > 0 ? 0 : -1;
  if (!c.Text(2).isEmpty()) {
    // A reference, so the store form of the name is written back into the call's own argument and
    // not just into a local copy.
    QString& name = c.Args[2].ElementValeur;
    name = ArrayStoreName(name);
    array = FindArray(c.Compiler, name);
    // An unknown name is a refusal here: this lookup does not create the array, unlike
    // FindOrCreateArray in the text file built-ins.
    if (array < 0)
      return ErrorsFailure(c, QStringLiteral("ParamsValuesArray not found in function call [") +
                                  c.Name +
                                  "(JavaScriptCode, FunctionName, ParamsValuesArray : String)]");
  }
  c.Result.TypeResult = kString;
  // Points at the array's own dimension 0 rather than at a copy, so the list has to stay in place
  // until the call below returns.
  const QStringList* values = array < 0 ? nullptr : &ArrayDimension(c.Compiler, array, 0);
  HostServicesOf(c.Compiler).JSRunScriptCallFunction(c.Text(0), c.Text(1), values, c.Result);
  // Set a second time because the call above receives c.Result and is free to change its type.
  c.Result.TypeResult = kString;
}
void Unzip(TBuiltinCall& c) {
  c.Result.ResultString.clear();
  // Throws when the archive is missing or the extraction reports a message, which keeps the
  // success text for a finished extraction.
  UnzipInto(ScriptPath(c.Text(0)), ScriptPath(c.Text(1)));
  SetString(c, QStringLiteral("1, Unzipped"));
}
void Zip(TBuiltinCall& c) {
  c.Result.ResultString.clear();
  // The first path may end in a mask such as *.txt. When no file is left to pack this throws, so
  // "1, Zipped." means at least one file was handed to the archive.
  ZipFileOrMask(ScriptPath(c.Text(0)), ScriptPath(c.Text(1)));
  SetString(c, QStringLiteral("1, Zipped."));
}
// This and the two handlers below work on the text alone: nothing is looked up on disk, so the
// path need not exist and does not go through ScriptPath.
void ExtractExt(TBuiltinCall& c) {
  SetString(c, ExtractFileExt(c.Text(0)));
}
void ExtractPath(TBuiltinCall& c) {
  SetString(c, ExtractFilePath(c.Text(0)));
}
void ExtractName(TBuiltinCall& c) {
  SetString(c, ExtractFileName(c.Text(0)));
}

// The folder built-ins share one handler: the message becomes the result, the flag stays.
template <void (*Work)(TBuiltinCall&)>
void InMessageForm(TBuiltinCall& c) {
  // Work is a template argument, so each instance is a plain function that a row can point to. The
  // catch takes every exception from the guard or from Work, so those never reach the row's own
  // exception form. A missing folder is answered by its message alone, in both ResultString and
  // Errors, with no "0," in front.
  try {
    if (PlatformAccountGuard(c)) Work(c);
  } catch (...) {
    const QString message = CurrentException().Message;
    SetString(c, message);
    c.Result.Errors = message;
  }
}
// This handler and the four after it are registered only through InMessageForm, which gives them
// the account guard and the catch. They have neither themselves, so a row must not point to them
// directly.
void DirectoryCopy(TBuiltinCall& c) {
  CopyFolder(ScriptPath(c.Text(0)), ScriptPath(c.Text(1)));
  SetString(c, QStringLiteral("1, Done"));
}
void DirectoryCreate(TBuiltinCall& c) {
  CreateFolder(ScriptPath(c.Text(0)));
  SetString(c, QStringLiteral("1, Done"));
}
void DirectoryDelete(TBuiltinCall& c) {
  DeleteFolder(ScriptPath(c.Text(0)));
  SetString(c, QStringLiteral("1, Done"));
}
void DirectoryIsEmpty(TBuiltinCall& c) {
  // "0" means a folder with entries. For a missing folder FolderIsEmpty throws, and InMessageForm
  // puts the message in place of this "0".
  SetString(c, QStringLiteral("0"));
  if (FolderIsEmpty(ScriptPath(c.Text(0)))) c.Result.ResultString = QStringLiteral("1");
}
void DirectoryExists(TBuiltinCall& c) {
  SetString(c, QStringLiteral("0"));
  // Unlike DirectoryIsEmpty, a missing path is an ordinary "0" here, and so is a path that names a
  // file.
  if (QFileInfo(ScriptPath(c.Text(0))).isDir()) c.Result.ResultString = QStringLiteral("1");
}
void ForceDirectories(TBuiltinCall& c) {
  if (!PlatformAccountGuard(c)) return;
  const QString path = ScriptPath(c.Text(0));
  // The return value is not used: the isDir test below decides. A folder that was already there
  // gives "1,Done", and a file of that name gives "0,Failed".
  QDir().mkpath(path);
  SetString(c, QFileInfo(path).isDir() ? QStringLiteral("1,Done") : QStringLiteral("0,Failed"));
}
void SpecialFolderPath(TBuiltinCall& c) {
  const int folder = ArgToInt32(c.Text(0));
  // The second argument is optional, so the count is tested before it is read. Only the exact text
  // "1" asks for creation; "true" or "01" does not.
  const bool canCreate = c.Count() > 1 && c.Text(1) == QStringLiteral("1");
  SetString(c, HostServicesOf(c.Compiler).GetSpecialFolderPath(folder, canCreate));
}
void NotSupported(TBuiltinCall& c) {
  const QString text = QStringLiteral("Platform not supported");
  c.Result.Errors = text;
  c.Result.ResultString = text;
  c.Result.ResultBoolean1 = false;
}
void DocumentRoot(TBuiltinCall& c) {
  if (!OnPlatform(c, interp::PF_STAND_ALONE)) return NotSupported(c);
  SetString(c, HostServicesOf(c.Compiler).LayerDocumentRoot());
}
// The account guard applies only where the identifiers could reach a platform server.
bool MachineIdGuard(TBuiltinCall& c) {
  // In production the guard applies on every platform; elsewhere only to a stand-alone run with
  // the database enabled. A stand-alone test run without a database skips it.
  const bool guarded = c.Compiler.InProduction ||
                       (OnPlatform(c, interp::PF_STAND_ALONE) && c.Compiler.DatabaseEnabled);
  // PlatformAccountGuard is not even called when the run is not guarded, so it cannot leave a
  // refusal in the result of an allowed call.
  return !guarded || PlatformAccountGuard(c);
}
void MachineBiosId(TBuiltinCall& c) {
  if (MachineIdGuard(c)) SetString(c, HostServicesOf(c.Compiler).GetMachineBiosID());
}
void MachinePhysicalId(TBuiltinCall& c) {
  if (MachineIdGuard(c)) SetString(c, HostServicesOf(c.Compiler).GetMachinePhysicalID());
}
void ProcessMessages(TBuiltinCall& c) {
  // Refused only in production, and there only when the platform is neither of these two. Outside
  // production the call goes through on any platform.
  if (c.Compiler.InProduction && !OnPlatform(c, interp::PF_CODEHOST) &&
      !OnPlatform(c, interp::PF_STAND_ALONE)) {
    c.Result.Errors = QStringLiteral("Function \"") + c.Name +
                      QStringLiteral("\" cannot be executed in this environment");
    // Built from Errors, so Errors has to be filled first.
    c.Result.ResultString = QStringLiteral("0,") + c.Result.Errors;
    c.Result.ResultBoolean1 = false;
    return;
  }
  c.Result.TypeResult = kString;
  // Does nothing off the main thread, yet the answer below is "1, Done" in that case too.
  ProcessPendingEvents();
  c.Result.ResultString = QStringLiteral("1, Done");
}
void PickFiles(TBuiltinCall& c) {
  // Tested before the dialog is asked for, so a server script is answered at once and does not
  // wait for a user.
  if (c.Compiler.IsServerScript) {
    const QString text = QStringLiteral("{\"Status\":\"Failed\", \"FilesNames\":\"") + c.Name +
                         QStringLiteral(" Cannot execute on server thread\"}");
    c.Result.ResultString = text;
    return ErrorsFailure(c, text);
  }
  const QString chosen = AskOpenFileName();
  // An empty path is how the dialog reports a cancel, and it is answered as a failure rather than
  // as an empty choice.
  if (chosen.isEmpty()) return ErrorsFailure(c, c.Name + QStringLiteral(" Cancelled"));
  SetString(c, PickedFilesStatus(chosen));
}

// Short names that keep a table row readable; note that Failure stands for ZeroCommaFailure, not
// for ZeroComma.
constexpr auto None = TCountRule::None;
constexpr auto Exactly = TCountRule::Exactly;
constexpr auto AtLeast = TCountRule::AtLeast;
constexpr auto Failure = TExceptionForm::ZeroCommaFailure;
constexpr auto ZeroComma = TExceptionForm::ZeroComma;
constexpr auto Outer = TExceptionForm::Outer;

// Builds a row whose rule is that no argument may be given. CountMessage is assigned after
// UntypedRow, so this wording takes the place of what that call set.
TBuiltinRow NoArgumentRow(const char* name, TExceptionForm form, TRowWork work) {
  TBuiltinRow row = UntypedRow({QString::fromLatin1(name)}, None, 0, {}, form, work);
  row.CountMessage = {QStringLiteral("Function call needs no argument ["), QStringLiteral("()]")};
  return row;
}

std::vector<TBuiltinRow> FileRows() {
  const QString fileName = QStringLiteral("(FileName : String)]");
  const QString twoPaths = QStringLiteral("(SourcePath, DestinationPath : String)]");
  const QString code = QStringLiteral("(JavaScriptCode : String)]");
  const QString folder = QStringLiteral("(SourceDirName : string)]");
  // Built apart from the list because its type check and message are assigned after construction.
  // It is the only row of this table that asks for a type: argument 0 must be STRING.
  TBuiltinRow force =
      UntypedRow({"FORCEDIRECTORIES"}, Exactly, 1, "(Str : String)]", ZeroComma, &ForceDirectories);
  force.TypeChecks = {{0, {kString}}};
  force.TypeMessage = TypeText(QStringLiteral("(Str : String)]"));
  // The count rule is what lets a handler index its arguments without testing: ShellExecute reads
  // argument 5 because its row demands exactly 6. Under AtLeast, arguments beyond the minimum may
  // be absent, so the handler must check Count first, as SpecialFolderPath does.
  return {
      UntypedRow({"FILEEXIST"}, AtLeast, 1, fileName, Failure, &FileExist),
      UntypedRow({"FILESIZE"}, AtLeast, 1, fileName, Failure, &FileSize),
      UntypedRow({"FILE_COPY"}, Exactly, 2, twoPaths, Failure, &FileCopy),
      UntypedRow({"FILE_MOVE"}, Exactly, 2, twoPaths, Failure, &FileMove),
      UntypedRow({"FILE_RENAME"}, Exactly, 2, twoPaths, Failure, &FileRename),
      UntypedRow({"FILE_DELETE"}, Exactly, 1, "(SourcePath : String)]", Failure, &FileDelete),
      UntypedRow({"SHELLEXECUTE"}, Exactly, 6,
                 "(hWnd: Integer, Operation, FileName, Parameters, Directory: String; ShowCmd: "
                 "Integer)]",
                 Failure, &ShellExecute),
      UntypedRow({"JAVASCRIPTRUN"}, Exactly, 1, code, ZeroComma, &JavaScriptRun),
      UntypedRow({"JAVASCRIPTRUNPCWEBVIEW"}, Exactly, 1, code, Failure, &JavaScriptRunPcWebView),
      UntypedRow({"JAVASCRIPTRUNFUNCTION"}, Exactly, 3,
                 "(JavaScriptCode, FunctionName, ParamsValuesArray : String)]", Failure,
                 &JavaScriptRunFunction),
      UntypedRow({"UNZIP"}, Exactly, 2, "(FileName, OutPutPath : String)]", Failure, &Unzip),
      UntypedRow({"ZIP"}, Exactly, 2, "(InputFileName, OutPutFileName : String)]", Failure, &Zip),
      UntypedRow({"EXTRACTFILEEXT"}, Exactly, 1, fileName, Outer, &ExtractExt),
      UntypedRow({"EXTRACTFILEPATH"}, Exactly, 1, fileName, Outer, &ExtractPath),
      UntypedRow({"EXTRACTFILENAME"}, Exactly, 1, fileName, Outer, &ExtractName),
      UntypedRow({"DIRECTORYCOPY"}, Exactly, 2, "(SourceDirName, DestDirName: string)]", ZeroComma,
                 &InMessageForm<&DirectoryCopy>),
      UntypedRow({"DIRECTORYCREATE"}, Exactly, 1, folder, ZeroComma,
                 &InMessageForm<&DirectoryCreate>),
      UntypedRow({"DIRECTORYDELETE"}, Exactly, 1, folder, ZeroComma,
                 &InMessageForm<&DirectoryDelete>),
      UntypedRow({"DIRECTORYISEMPTY"}, Exactly, 1, folder, ZeroComma,
                 &InMessageForm<&DirectoryIsEmpty>),
      UntypedRow({"DIRECTORYEXISTS"}, Exactly, 1, folder, ZeroComma,
                 &InMessageForm<&DirectoryExists>),
      force,
      UntypedRow({"GETSPECIALFOLDERPATH"}, AtLeast, 1, "(FolderID : Integer, CanCreate : Integer)]",
                 ZeroComma, &SpecialFolderPath),
      NoArgumentRow("GETDOCUMENTROOT", ZeroComma, &DocumentRoot),
      NoArgumentRow("GETMACHINEBIOSID", ZeroComma, &MachineBiosId),
      NoArgumentRow("GETMACHINEPHYSICALID", ZeroComma, &MachinePhysicalId),
      NoArgumentRow("APPLICATIONPROCESSMESSAGES", Failure, &ProcessMessages),
      UntypedRow({"SYSTEMPICKFILES"}, Exactly, 1, "(Options : String)]", Outer, &PickFiles),
  };
}

}  // namespace

// Adds the text file rows as well, so one call registers both tables.
void RegisterFileBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, FileRows());
  RegisterTextFileBuiltins(Registry);
}

}  // namespace zr::builtins
