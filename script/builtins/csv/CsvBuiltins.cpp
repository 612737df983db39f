// The CSV family's table: one row per built-in, the work of each above it.
#include "script/builtins/csv/CsvBuiltins.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/settings/ScriptFolders.h"
#include "platform/settings/Settings.h"
#include "script/builtins/csv/CsvFiles.h"
#include "script/builtins/csv/CsvReader.h"
#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/BuiltinRow.h"
#include "script/builtins/shared/CsvDownload.h"
#include "script/services/PlatformAccount.h"

namespace zr::builtins {
namespace {

// Gives scripts three calls for CSV data: writing an array out, loading an uploaded file into
// memory, and reading one cell of a loaded file. Loading keeps the cells column by column in an
// object of the run state, under the alias in upper case. The cell call searches the run state for
// that alias, so it needs an earlier load in the same run. The table at the end ties each script
// name to its function and its least number of arguments.
const QString kCellSignature =
    QStringLiteral("(FileAlias : String, ColumnIndex, RowIndex : Integer)]");

interp::TTerminalUserSession& Session(TBuiltinCall& c) {
  // Raises instead of returning null, so callers can use the reference without a check of their
  // own.
  if (!c.Compiler.ServerObjectLight)
    throw interp::EZRException(QStringLiteral("No service object for this run"));
  return c.Compiler.ServerObjectLight->TerminalUserSession();
}

interp::TZRSADOQuery& Query(TBuiltinCall& c) {
  interp::TZRSADOQuery* query =
      c.Compiler.ServerObjectLight ? c.Compiler.ServerObjectLight->GeneralPurposeQuery(1) : nullptr;
  if (!query) throw interp::EZRException(QStringLiteral("No database for this run"));
  return *query;
}

// ARRAY_TO_CSVFILE

bool MayWriteFiles(const TRunState& compiler) {
  return compiler.InProduction ||
         (compiler.ZRPlatform == interp::PF_STAND_ALONE && compiler.DatabaseEnabled);
}

void ArrayToCsvFile(TBuiltinCall& c) {
  if (Session(c).IsSimulationSession == 1) return RefuseCall(c, RealSessionOnly(c.Name));
  const QString systemFile = c.Count() > 2 ? c.Text(2) : QString();
  const QString lineBreak = CsvLineBreak(c.Count() > 3 ? c.Text(3) : QString());
  // Where files may not be written, the call ends here, before the array is even looked up, and
  // this function sets no answer.
  if (!MayWriteFiles(c.Compiler)) return;
  const QString name = ArrayStoreName(c.Text(0));
  const int array = FindArray(c.Compiler, name);
  if (array < 0) return ResultFailure(c, QStringLiteral("0. Array \"") + name + "\" not found");
  // Only the first dimension is written, one line for each item. An empty one ends the call
  // without a file.
  const QStringList& items = ArrayDimension(c.Compiler, array, 0);
  if (items.isEmpty()) return;
  const QString text = CsvLines(items, lineBreak);
  WriteCsvAnswer(c, systemFile, text);
}

// CSVLOADFILE

struct TUpload {
  qint64 AccountID = 0;
  QString FileName;
};

// The upload record; the identifier is bound, never part of the statement, and must be a number
// (the server would read "1' OR ..." as 1).
std::optional<TUpload> UploadRecord(TBuiltinCall& c, const QString& id) {
  bool number = false;
  const qint64 key = id.toLongLong(&number);
  if (!number) return std::nullopt;
  interp::TZRSADOQuery& query = Query(c);
  query.Close();
  query.SQL = {QStringLiteral("SELECT AccountID, FileName FROM zrfilestransfer"),
               QStringLiteral("WHERE NEng=:FileTransferID"), QStringLiteral("LIMIT 1")};
  query.SetParamValue(QStringLiteral("FileTransferID"), key);
  query.Open();
  if (query.RecordCount() == 0) return std::nullopt;
  return TUpload{query.FieldByNameInt64(QStringLiteral("AccountID")),
                 query.FieldByName(QStringLiteral("FileName"))};
}

// The uploaded file's path, or empty after the "not found" answer.
QString UploadedFilePath(TBuiltinCall& c, const QString& id) {
  const std::optional<TUpload> upload = UploadRecord(c, id);
  // Runs for the platform account, or with a non-zero StandAloneEngineType, may open uploads of
  // any account. Other runs are held to the session's own account by the test below.
  const bool trusted = RunsForPlatformAccount(c.Compiler) || c.Compiler.StandAloneEngineType != 0;
  // An unknown id, a file name that is not plain and an upload of another account all get the same
  // "not found" text, which does not tell the script which it was.
  if (!upload || !IsPlainFileName(upload->FileName) ||
      (!trusted && upload->AccountID != Session(c).AccountID)) {
    const QString text =
        QStringLiteral("0, Uploaded file id (") + id + QStringLiteral(") not found");
    c.Result.ResultString = text;
    c.Result.Errors = text;
    return {};
  }
  // The folder follows the account stored with the upload, not the session's, so a run that may
  // read other accounts' files looks in the right place. For account 42 the last part is
  // "temp_42".
  const TParameterFolder root = FolderParameter(c, QStringLiteral("CSVUploadRootFolder"));
  const QString folder = JoinFolder({root.ValueString, root.ValueString1,
                                     QStringLiteral("temp_") + QString::number(upload->AccountID)});
  MakeFolder(folder);
  return QDir(folder).filePath(upload->FileName);
}

// On development platforms the identifier names a file beside the program.
QString DevelopmentFilePath(const QString& id) {
  // The name is joined to the program's folder, so a name with path parts could lead out of it.
  if (!IsPlainFileName(id))
    throw interp::EZRException(QStringLiteral("Invalid file name \"") + id + u'"');
  return QDir(QCoreApplication::applicationDirPath()).filePath(id);
}

// The alias's slot: the old object released and replaced, or a new slot appended.
interp::TCSVFileZR& StoreCsvFile(TRunState& compiler, const QString& alias, int columns) {
  // The reference is taken before the pointer moves into the list. Moving a unique_ptr leaves the
  // object where it is, so the reference stays valid for the caller. Replacing a slot destroys the
  // old object, and references to that one must no longer be used.
  auto made = std::make_unique<interp::TCSVFileZR>(alias, columns);
  interp::TCSVFileZR& object = *made;
  for (auto& slot : compiler.CSVFiles)
    if (slot && slot->Name == alias) {
      slot = std::move(made);
      return object;
    }
  compiler.CSVFiles.push_back(std::move(made));
  // Keeps the separate count equal to the list's size. Replacing a slot needs no such step because
  // the size stays the same.
  compiler.NBCSVFiles = int(compiler.CSVFiles.size());
  return object;
}

void FillCsvFile(interp::TCSVFileZR& object, const TCsvText& csv) {
  // Despite its name, RowObjects holds one list per column. Cell 0 is the header, so the first
  // record is row 1. A record shorter than the header gives empty cells, and fields beyond the
  // header are dropped. Back-quotes become apostrophes in the data but not in the header.
  for (int column = 0; column < object.ColumnCount; ++column) {
    QStringList& cells = *object.RowObjects[std::size_t(column)];
    cells.append(csv.Header.at(column));
    for (const QStringList& record : csv.Records)
      cells.append(QString(record.value(column)).replace(u'`', u'\''));
  }
}

void CsvLoadFile(TBuiltinCall& c) {
  // Development runs may load files in a simulation session, since they read beside the program
  // and not from the uploads.
  if (Session(c).IsSimulationSession == 1 && !c.Compiler.InDevelopment)
    return ErrorsFailure(c, QStringLiteral("Function works only in production"));
  if (c.Text(0).isEmpty())
    return ErrorsFailure(c, QStringLiteral("Invalid FileAlias in function \"") + c.Name + u'"');
  const QString id = c.Text(1);
  const QString path = c.Compiler.InDevelopment ? DevelopmentFilePath(id) : UploadedFilePath(c, id);
  // UploadedFilePath has already written the "not found" answer when the path is empty.
  if (path.isEmpty()) return;
  const QString text = ReadCsvFileText(path);
  // Only the first character of the separator counts, so ";x" works as ";". The test must come
  // before at(0), which needs a text that is not empty.
  if (c.Text(2).isEmpty()) throw interp::EZRException(QStringLiteral("Separator is empty"));
  const TCsvText csv = ReadCsv(text, c.Text(2).at(0));
  const int columns = int(csv.Header.size());
  // The slot is replaced only after the file was read and parsed, so an exception before this
  // point leaves an earlier object of that alias in place. The upper case must match the search in
  // CsvColumRowData.
  interp::TCSVFileZR& object = StoreCsvFile(c.Compiler, c.Text(0).toUpper(), columns);
  FillCsvFile(object, csv);
  // The row count includes the header: a header of two columns with two records answers "1, 2,3".
  // An empty file has no columns, so RowObjects[0] is not touched and the answer is "1, 0,0".
  const qsizetype rows = columns > 0 ? object.RowObjects[0]->size() : 0;
  SetString(c, QStringLiteral("1, ") + QString::number(columns) + u',' + QString::number(rows));
}

// CSVCOLUMROWDATA

void CsvColumRowData(TBuiltinCall& c) {
  const QString alias = c.Text(0).toUpper();
  const interp::TCSVFileZR* object = nullptr;
  for (const auto& slot : c.Compiler.CSVFiles)
    if (slot && slot->Name == alias) object = slot.get();
  if (!object) {
    // The message opens a square bracket before the function's name, and kCellSignature closes it.
    const QString text = QStringLiteral("FileAlias \"") + alias +
                         QStringLiteral("\" not found for function call [") + c.Name +
                         kCellSignature;
    c.Result.ResultString = text;
    return ErrorsFailure(c, text);
  }
  const qint32 column = ArgToInt32(c.Text(1));
  const qint32 row = ArgToInt32(c.Text(2));
  // Both indexes count from 0, and row 0 is the header. Each is checked before use, because a
  // negative column would turn into a huge number in the cast to size_t.
  CheckListIndex(column, object->ColumnCount);
  const QStringList& cells = *object->RowObjects[std::size_t(column)];
  CheckListIndex(row, cells.size());
  SetString(c, cells.at(row));
}

using enum TCountRule;
using enum TExceptionForm;

std::vector<TBuiltinRow> CsvRows() {
  // Two arguments are enough here although the signature shows four: ArrayToCsvFile treats the
  // system file and the line break as optional.
  TBuiltinRow arrayToCsv = UntypedRow(
      {"ARRAY_TO_CSVFILE"}, AtLeast, 2,
      "(ArrayName : String, Seperator : String, SystemFile : String, LineBreakType : String)] "
      "//0=#13#10, 1=#13, 2=#10, 3=#9, 4=#0",
      ZeroComma, &ArrayToCsvFile);
  arrayToCsv.CountExtra = TCountExtra::CopyMessage;
  return {
      arrayToCsv,
      UntypedRow({"CSVLOADFILE"}, AtLeast, 3, "(FileAlias, FileTransferID, Separator : String)]",
                 ZeroComma, &CsvLoadFile),
      UntypedRow({"CSVCOLUMROWDATA"}, AtLeast, 3, kCellSignature, ZeroComma, &CsvColumRowData),
  };
}

}  // namespace

void RegisterCsvBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, CsvRows());
}

}  // namespace zr::builtins
