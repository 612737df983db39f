// Arrays and texts to and from text files, and zip archives of a folder. Every path goes through
// ScriptPath first, so a path outside the folders open to scripts touches nothing.
#include "script/builtins/files/TextFileBuiltins.h"

#include <QFileInfo>

#include "platform/zip/Zip.h"
#include "script/builtins/files/TextFile.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/CaughtException.h"
#include "script/builtins/frame/HostGuards.h"
#include "script/builtins/frame/ScriptFiles.h"
#include "script/services/EditorResultPages.h"
#include "script/services/HostServices.h"

namespace zr::builtins {
namespace {

// The editor shows this many elements of a loaded array, then one "Truncated" row.
constexpr int kShownLines = 128;

// Server and worker roles keep their files to the platform's own scripts.
bool TextFileOwnerCheck(TBuiltinCall& c) {
  // On these three platforms the run must belong to the platform account; on the others the check
  // passes without asking.
  const bool guarded = OnPlatform(c, QLatin1StringView("PF_HUBHOST")) ||
                       OnPlatform(c, QLatin1StringView("PF_CASHWORKER")) ||
                       OnPlatform(c, QLatin1StringView("PF_JOBWORKER"));
  // IsPlatformAccountRun is only a question here; the refusal itself is written below.
  if (!guarded || IsPlatformAccountRun(c)) return true;
  ErrorsFailure(c, QStringLiteral("Function \"") + c.Name +
                       QStringLiteral("\" cannot be executed in this environment"));
  return false;
}

// The owner check, then the file name's; TEXTLOADFROMFILE also answers its refusals.
bool TextFileChecks(TBuiltinCall& c, int fileArg, bool answer) {
  // False means the refusal is already in the result, so callers just return.
  if (!TextFileOwnerCheck(c)) return false;
  if (!c.Text(fileArg).isEmpty()) return true;
  ErrorsFailure(c, QStringLiteral("Invalid File name"));
  // Gives "0,Invalid File name". Without answer, only ErrorsFailure has dealt with the result.
  if (answer) c.Result.ResultString = QStringLiteral("0,") + c.Result.Errors;
  return false;
}

// The file must exist; a path outside the folders raises before anything is looked at.
bool FileFound(TBuiltinCall& c, int fileArg, bool answer) {
  // isFile is false for a folder, which is thus reported as not found. The message quotes the name
  // as the script gave it, not the path ScriptPath made of it.
  if (QFileInfo(ScriptPath(c.Text(fileArg))).isFile()) return true;
  ErrorsFailure(c, QStringLiteral("File \"") + c.Text(fileArg) + QStringLiteral("\" not found"));
  if (answer) c.Result.ResultString = QStringLiteral("0,") + c.Result.Errors;
  return false;
}

// Reads the file as the run's scratch list does, which then remembers its encoding.
QStringList ReadIntoScratch(TBuiltinCall& c, const QString& fileName) {
  // The path is resolved, the bytes read, then decoded. If any step throws, the encoding
  // remembered from an earlier load stays.
  const TTextFileLines read = ReadTextLines(ReadScriptFile(ScriptPath(fileName)));
  HostServicesOf(c.Compiler).SetScratchEncoding(read.Encoding);
  return read.Lines;
}

// A failed write is an answer: "0," + the message, the message in Errors.
void WriteOrAnswer(TBuiltinCall& c, const QString& fileName, const QByteArray& bytes) {
  // Set outside the try, so a failed write is typed as STRING as well.
  c.Result.TypeResult = QStringLiteral("STRING");
  try {
    // ScriptPath is inside the try, so a refused path also becomes a "0," answer here, whereas
    // FileFound lets it throw.
    WriteScriptFile(ScriptPath(fileName), bytes);
    c.Result.ResultString = QStringLiteral("1,Saved");
  } catch (...) {
    const QString message = CurrentException().Message;
    c.Result.ResultString = QStringLiteral("0,") + message;
    c.Result.Errors = message;
  }
}

void ShowLoadedArray(IEditorResultPages* pages, const QString& name, const QStringList& items) {
  // No pages means there is no editor to show anything in.
  if (!pages) return;
  constexpr TResultPage kArrays = TResultPage::Arrays;
  // A tab of the same name is used again, so loading an array twice does not open a second one.
  int tab = pages->FindTab(kArrays, name);
  if (tab < 0)
    tab = pages->AddTab(kArrays, name, {QStringLiteral("Index"), QStringLiteral("Value")});
  // With 130 elements, 128 are shown and the row count is 129, the last row (index 128) reading
  // "Truncated". With exactly 128 there is no extra row.
  const int shown = int(qMin<qsizetype>(items.size(), kShownLines));
  const bool truncated = items.size() > kShownLines;
  pages->SetRowCount(kArrays, tab, shown + (truncated ? 1 : 0));
  for (int i = 0; i < shown; ++i) {
    pages->SetCell(kArrays, tab, 0, i, QString::number(i));
    pages->SetCell(kArrays, tab, 1, i, items[i]);
  }
  if (truncated)
    for (int column : {0, 1})
      pages->SetCell(kArrays, tab, column, shown, QStringLiteral("Truncated"));
  pages->SetCaption(kArrays, tab,
                    name + QStringLiteral(" (") + QString::number(pages->RowCount(kArrays, tab)) +
                        QStringLiteral(" Items)"));
  pages->Activate(kArrays, tab);
}

void ArrayLoadFromFile(TBuiltinCall& c) {
  if (!TextFileChecks(c, 1, false) || !FileFound(c, 1, false)) return;
  const QString name = ArrayStoreName(c.Text(0));
  // Reached only after the file was found, so a wrong file name does not leave a new array behind.
  const int array = FindOrCreateArray(c.Compiler, name);
  const QStringList lines = ReadIntoScratch(c, c.Text(1));
  // Lines are added after what the array already holds: loading 3 lines into an array of 2 makes 5
  // elements, while the answer is "1,3".
  ArrayDimension(c.Compiler, array, 0).append(lines);
  // The other two dimensions grow by as many empty strings, so that an index valid in dimension 0
  // of a fresh array is valid in them too.
  for (int dimension : {1, 2})
    ArrayDimension(c.Compiler, array, dimension).append(QStringList(lines.size()));
  // The answer is complete before the display is tried, so an exception there has nothing left to
  // spoil.
  SetString(c, QStringLiteral("1,") + QString::number(lines.size()));
  try {
    ShowLoadedArray(ResultPagesFor(c.Compiler), name, ArrayDimension(c.Compiler, array, 0));
  } catch (...) {
    // The editor's display never changes the answer.
  }
}

void ArraySaveToFile(TBuiltinCall& c) {
  // No FileFound here: the target need not exist yet.
  if (!TextFileChecks(c, 1, false)) return;
  // An unknown name creates the array instead of being refused.
  const int array = FindOrCreateArray(c.Compiler, ArrayStoreName(c.Text(0)));
  qint32 dimension = 0;
  // An absent or unreadable dimension counts as 0, and so does a number other than 1 or 2: "2"
  // picks dimension 2, "7" and "x" pick 0.
  if (c.Count() > 2 && !TryArgToInt32(c.Text(2), dimension)) dimension = 0;
  const int list = dimension == 1 || dimension == 2 ? dimension : 0;
  // Arrays are written as ANSI without a mark, whatever encoding the last load remembered.
  WriteOrAnswer(c, c.Text(1),
                WriteTextLines(ArrayDimension(c.Compiler, array, list), TTextFileEncoding::Ansi));
}

void TextLoadFromFile(TBuiltinCall& c) {
  if (!TextFileChecks(c, 0, true) || !FileFound(c, 0, true)) return;
  QString text;
  // Every line gets CR LF whatever ended it in the file: "a", LF, "b" comes back as "a", CR LF,
  // "b", CR LF.
  for (const QString& line : ReadIntoScratch(c, c.Text(0))) text += line + QStringLiteral("\r\n");
  SetString(c, text);
}

void TextSaveToFile(TBuiltinCall& c) {
  if (!TextFileChecks(c, 1, false)) return;
  // The encoding remembered by the last load of this run, so a text loaded and then saved keeps
  // its file's encoding.
  const TTextFileEncoding encoding = HostServicesOf(c.Compiler).ScratchEncoding();
  // The whole text is passed as a single line: its inner line ends stay as they are and one CR LF
  // is added at the end.
  WriteOrAnswer(c, c.Text(1), WriteTextLines({c.Text(0)}, encoding));
}

void ZipAddFile(TBuiltinCall& c) {
  if (!PlatformAccountGuard(c)) return;
  // Both paths are resolved before anything is packed, so a refused folder leaves the archive
  // untouched.
  const QString archive = ScriptPath(c.Text(0));
  const QString folder = ScriptPath(c.Text(1));
  // A folder that cannot be packed is not reported.
  zip::AddZip(archive, folder);
  SetString(c, QString());
}

void ZipExtractFile(TBuiltinCall& c) {
  if (!PlatformAccountGuard(c)) return;
  const QString archive = ScriptPath(c.Text(0));
  const QString folder = ScriptPath(c.Text(1));
  // The result is the zip layer's own message, where an empty text means success. A missing
  // archive is answered with a message too, while UnzipInto throws for it.
  SetString(c, QFileInfo(archive).isFile() ? zip::AddExtract(archive, folder)
                                           : QString::fromLatin1(zip::kInvalidZipFile));
}

std::vector<TBuiltinRow> TextFileRows() {
  using enum TCountRule;
  using enum TExceptionForm;
  const QString zipSignature =
      QStringLiteral("(FileName : String; Path : String); //Return String]");
  // These rows share the Outer exception form, so a path refused by ScriptPath leaves the handler
  // unless WriteOrAnswer has caught it. AtLeast is what allows ARRAYSAVETOFILE its optional third
  // argument.
  return {
      UntypedRow({"ARRAYLOADFROMFILE"}, AtLeast, 2, "(ArrayName : String, FileName : String)]",
                 Outer, &ArrayLoadFromFile),
      UntypedRow({"ARRAYSAVETOFILE"}, AtLeast, 2,
                 "(ArrayName, FileName, Dimension=\"0\" : String)]", Outer, &ArraySaveToFile),
      UntypedRow({"TEXTLOADFROMFILE"}, AtLeast, 1, "(FileName : String)]", Outer,
                 &TextLoadFromFile),
      UntypedRow({"TEXTSAVETOFILE"}, AtLeast, 2, "(TextValue : String, FileName : String)]", Outer,
                 &TextSaveToFile),
      UntypedRow({"ZIPADDFILE"}, AtLeast, 2, zipSignature, Outer, &ZipAddFile),
      UntypedRow({"ZIPEXTRACTFILE"}, AtLeast, 2, zipSignature, Outer, &ZipExtractFile),
  };
}

}  // namespace

// Called from RegisterFileBuiltins, which puts these rows into the same registry as its own.
void RegisterTextFileBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, TextFileRows());
}

}  // namespace zr::builtins
