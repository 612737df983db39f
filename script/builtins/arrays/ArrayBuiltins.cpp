// The array family's table: one row per built-in, the work of each above it.
#include "script/builtins/arrays/ArrayBuiltins.h"

#include "script/builtins/frame/ArgumentConversion.h"
#include "script/builtins/frame/ArrayEditorView.h"
#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/frame/BuiltinRow.h"
#include "script/builtins/frame/CaughtException.h"

namespace zr::builtins {
namespace {

// Beyond this position ARRAYINSERTVALUE would fill memory with empty items.
constexpr qint32 kMaxInsertPosition = 16'000'000;

// Closes the "[" that the failure texts open before the built-in's name. The two grid signatures
// below stop short of ")]", which ArrayRows adds for the table.
const QString kRowSignature = QStringLiteral("(GridName, RowArrayName : String)]");
const QString kGridToStrSignature =
    QStringLiteral("(ArrayGridName : String, ColumnSeperator, RowSeperator : String");
const QString kStrToGridSignature =
    QStringLiteral("(ArrayGridName, InputStr : String, ColumnSeperator, RowSeperator : String");

// Argument Index upper-cased in place, as later uses of it see it.
const QString& UpperName(TBuiltinCall& c, int index) {
  QString& text = c.Args[std::size_t(index)].ElementValeur;
  text = ArrayStoreName(text);
  return text;
}

// Runs before the name is looked up, so an empty name gets this failure rather than the not-found
// text. True means the failure is already written and the caller must return.
bool EmptyName(TBuiltinCall& c) {
  if (!c.Text(0).isEmpty()) return false;
  ErrorsFailure(c, QStringLiteral("Invalid ArrayName"));
  return true;
}

// The array named by argument 0, or -1 after the not-found failure.
int ExistingArray(TBuiltinCall& c) {
  // The name is normalised in the argument itself, so the failure text here and the callers' later
  // messages show the upper-cased form.
  const QString& name = UpperName(c, 0);
  const int index = FindArray(c.Compiler, name);
  if (index < 0) ResultFailure(c, QStringLiteral("0. Array \"") + name + "\" not found");
  return index;
}

int ExistingGrid(TBuiltinCall& c) {
  const QString& name = UpperName(c, 0);
  const int index = FindGrid(c.Compiler, name);
  if (index < 0) ResultFailure(c, QStringLiteral("0. Array Grid \"") + name + "\" not found");
  return index;
}

QString Quoted(const QString& text) {
  return u'"' + text + u'"';
}

// An array is three parallel lists, called dimensions, and an item is the same position in each.
// Text left out is stored as an empty string, which keeps the lists in step. The result is the new
// count, while the page receives the position: the first item added to an empty array returns "1"
// and is shown at 0.
void ArrayItemAdd(TBuiltinCall& c) {
  const int a = FindOrCreateArray(c.Compiler, UpperName(c, 0));
  const QStringList values{c.Text(1), c.Count() > 2 ? c.Text(2) : QString(),
                           c.Count() > 3 ? c.Text(3) : QString()};
  for (int d = 0; d < 3; ++d) ArrayDimension(c.Compiler, a, d).append(values[d]);
  const int count = int(ArrayDimension(c.Compiler, a, 0).size());
  SetString(c, QString::number(count));
  ShowArrayItemAdded(ResultPagesFor(c.Compiler), c.Text(0), count - 1, values);
}

void ArrayItemGridAdd(TBuiltinCall& c) {
  // The row array is looked up before the grid is touched, so a missing one does not leave a newly
  // created grid behind.
  const int row = FindArray(c.Compiler, UpperName(c, 1));
  if (row < 0)
    return ErrorsFailure(c, QStringLiteral("RowArrayName array not found in function call [") +
                                c.Name + kRowSignature);
  const QStringList cells = ArrayDimension(c.Compiler, row, 0);
  // The row's length sets the column count only when the grid is created here. An existing grid
  // keeps its own count, and a row of another length is refused before any column grows: two cells
  // do not fit a grid of three columns.
  const int g = FindOrCreateGrid(c.Compiler, UpperName(c, 0), int(cells.size()));
  const int columns = GridColumnCount(c.Compiler, g);
  if (cells.size() != columns) {
    c.Result.ResultString = QStringLiteral("Columns count MUST be \"") + QString::number(columns) +
                            QStringLiteral("\" in array \"") + c.Text(1) +
                            QStringLiteral("\"  in function call [") + c.Name + kRowSignature;
    c.Result.ResultBoolean1 = false;
    return;
  }
  for (int col = 0; col < columns; ++col) GridColumn(c.Compiler, g, col).append(cells[col]);
  // The result is the number of columns filled, not the number of rows.
  SetString(c, QString::number(columns));
  ShowGridRowAdded(ResultPagesFor(c.Compiler), c.Text(0), cells);
}

// Column and row of a grid cell, checked; false after the failure. With named texts the
// invalid-integer text names the argument.
bool GridCell(TBuiltinCall& c, int g, int colArg, bool namedTexts, int& col, int& row) {
  const QString middles[2] = {
      namedTexts ? QStringLiteral(" for ColumnIndex in Grid ") : QStringLiteral(" for Grid "),
      namedTexts ? QStringLiteral(" for RowIndex in Grid ") : QStringLiteral(" for Grid ")};
  // Both arguments are converted before either range is tested, so a malformed row is reported
  // ahead of a column that is out of range. Indexes count from zero: three columns allow 0 to 2.
  int* targets[2] = {&col, &row};
  for (int i = 0; i < 2; ++i) {
    if (!TryArgToInt32(c.Text(colArg + i), *targets[i])) {
      ResultFailure(c, QStringLiteral("0. Invalid integer value ") + Quoted(c.Text(colArg + i)) +
                           middles[i] + Quoted(c.Text(0)));
      return false;
    }
  }
  if (col < 0 || col >= GridColumnCount(c.Compiler, g)) {
    ResultFailure(c, QStringLiteral("0. Column ") + Quoted(c.Text(colArg)) +
                         QStringLiteral(" is out of array range"));
    return false;
  }
  if (row < 0 || row >= GridRowCount(c.Compiler, g)) {
    ResultFailure(c, QStringLiteral("0. Row ") + Quoted(c.Text(colArg + 1)) +
                         QStringLiteral(" is out of array range"));
    return false;
  }
  return true;
}

void ArrayGridSetValue(TBuiltinCall& c) {
  const int g = ExistingGrid(c);
  int col = 0, row = 0;
  // A negative g means ExistingGrid has already written the failure, and the short circuit keeps
  // GridCell from using that index. The coordinates start at argument 2 because the new value is
  // argument 1.
  if (g < 0 || !GridCell(c, g, 2, true, col, row)) return;
  QStringList& column = GridColumn(c.Compiler, g, col);
  // GridCell compared the row with the grid's row count; this compares it with the list that is
  // about to be indexed.
  CheckListIndex(row, column.size());
  column[row] = c.Text(1);
  SetString(c, QStringLiteral("1, Cell Updated"));
  ShowGridCell(ResultPagesFor(c.Compiler), c.Text(0), col, row, c.Text(1));
}

void ArrayGridGetValue(TBuiltinCall& c) {
  const int g = ExistingGrid(c);
  int col = 0, row = 0;
  if (g < 0 || !GridCell(c, g, 1, false, col, row)) return;
  const QStringList& column = GridColumn(c.Compiler, g, col);
  CheckListIndex(row, column.size());
  SetString(c, column[row]);
}

void ArrayItemRemove(TBuiltinCall& c) {
  if (EmptyName(c)) return;
  const int a = ExistingArray(c);
  if (a < 0) return;
  const qint32 position = ArgToInt32(c.Text(1));
  // The same position leaves all three lists, so the parts of the later items stay aligned.
  // Removing 1 from a, b, c leaves a at 0 and c at 1.
  for (int d = 0; d < 3; ++d) {
    QStringList& list = ArrayDimension(c.Compiler, a, d);
    CheckListIndex(position, list.size());
    list.removeAt(position);
  }
  SetString(c, QStringLiteral("1, Array Index ") + Quoted(c.Text(1)) + QStringLiteral(" removed."));
  c.Result.ResultInteger = 1;
  ShowArrayItemRemoved(ResultPagesFor(c.Compiler), c.Text(0), position);
}

void ArrayItemsClear(TBuiltinCall& c) {
  if (EmptyName(c)) return;
  const int a = ExistingArray(c);
  if (a < 0) return;
  // The array stays registered with no items, so a later ARRAYITEMSCOUNT finds it and gives 0
  // without the failure marks of an unknown name.
  for (int d = 0; d < 3; ++d) ArrayDimension(c.Compiler, a, d).clear();
  SetString(c, QStringLiteral("1, Array ") + Quoted(c.Text(0)) + QStringLiteral(" Cleared."));
  c.Result.ResultInteger = 1;
  ShowListCleared(ResultPagesFor(c.Compiler), TResultPage::Arrays, c.Text(0));
}

void ArrayGridItemsClear(TBuiltinCall& c) {
  if (EmptyName(c)) return;
  const int g = ExistingGrid(c);
  if (g < 0) return;
  // Only the cells go. The columns remain, so rows added later must still match the grid's column
  // count.
  for (int col = 0; col < GridColumnCount(c.Compiler, g); ++col)
    GridColumn(c.Compiler, g, col).clear();
  SetString(c, QStringLiteral("1, Grid ") + Quoted(c.Text(0)) + QStringLiteral(" Cleared."));
  c.Result.ResultInteger = 1;
  ShowGridCleared(ResultPagesFor(c.Compiler), c.Text(0));
}

void ArrayIndexOf(TBuiltinCall& c) {
  if (EmptyName(c)) return;
  const int a = ExistingArray(c);
  if (a < 0) return;
  // Only the first dimension is searched; the second and third texts of an item are not
  // considered.
  const int index = interp::IndexOfText(ArrayDimension(c.Compiler, a, 0), c.Text(1));
  SetString(c, QString::number(index));
  c.Result.ResultInteger = index;
}

void ArrayItemsCount(TBuiltinCall& c) {
  if (EmptyName(c)) return;
  // FindArray is used instead of ExistingArray because an unknown array is answered with the
  // number 0 rather than the not-found text. ResultBoolean1 and the addition to Errors let a
  // script tell it from an array that is empty.
  const int a = FindArray(c.Compiler, UpperName(c, 0));
  if (a < 0) {
    SetIntegerAndText(c, 0);
    c.Result.ResultBoolean1 = false;
    c.Result.Errors += QStringLiteral(" 0");
    return;
  }
  SetIntegerAndText(c, ArrayDimension(c.Compiler, a, 0).size());
}

void StrToArray(TBuiltinCall& c) {
  if (EmptyName(c)) return;
  if (c.Text(1).isEmpty())
    return ErrorsFailure(c, QStringLiteral("Empty value for StringName (function StrToArray)"));
  if (c.Text(2).isEmpty()) return ErrorsFailure(c, QStringLiteral("Invalid Delimiter"));
  // Reached only after the input and the delimiter have passed, so a refused call creates no
  // array.
  const int a = FindOrCreateArray(c.Compiler, UpperName(c, 0));
  QStringList& items = ArrayDimension(c.Compiler, a, 0);
  // Only dimension 0 is loaded. The other two lists are left as they were and may differ in
  // length, which is why the accessors below check each list before indexing it.
  interp::GetIDListDyn(c.Text(1), items, c.Text(2), false, false, false);
  SetString(c, QString::number(items.size()));
  ShowArrayLoaded(ResultPagesFor(c.Compiler), c.Text(0), items);
}

void ArrayToStr(TBuiltinCall& c) {
  if (EmptyName(c)) return;
  if (c.Text(1).isEmpty()) return ErrorsFailure(c, QStringLiteral("Invalid Delimiter"));
  const int a = ExistingArray(c);
  if (a < 0) return;
  // Joins the first dimension only, so the second and third texts of the items do not appear.
  SetString(c, interp::ZRGetDelimitedText(ArrayDimension(c.Compiler, a, 0), c.Text(1), QString()));
}

// Appends Part after Separator, or alone while Text is empty.
void AppendJoined(QString& text, const QString& part, const QString& separator) {
  // Empty text counts as nothing written yet. With "," the parts "a" and "" give "a,", whereas ""
  // and "b" give just "b".
  if (!text.isEmpty()) text += separator;
  text += part;
}

QString SeparatorText(TBuiltinCall& c, const char* what, int arg, const QString& signature) {
  return QStringLiteral("Invalid ") + QLatin1String(what) + u' ' + Quoted(c.Text(arg)) +
         QStringLiteral(" in function call [") + c.Name + signature;
}

// Cells are stored by column but written by row, so the outer loop runs over rows. Columns holding
// 1, 3 and 2, 4 with separators "," and ";" become "1,2;3,4".
void ArrayGridToStr(TBuiltinCall& c) {
  if (c.Text(0).isEmpty())
    return ErrorsFailure(c, QStringLiteral("Invalid ArrayGridName in function call [") + c.Name +
                                kGridToStrSignature);
  if (c.Text(1).isEmpty())
    return ResultFailure(c, SeparatorText(c, "ColumnSeperator", 1, kGridToStrSignature));
  if (c.Text(2).isEmpty())
    return ResultFailure(c, SeparatorText(c, "RowSeperator", 2, kGridToStrSignature));
  const int g = ExistingGrid(c);
  if (g < 0) return;
  QString text;
  for (int row = 0; row < GridRowCount(c.Compiler, g); ++row) {
    QString line;
    for (int col = 0; col < GridColumnCount(c.Compiler, g); ++col) {
      const QStringList& column = GridColumn(c.Compiler, g, col);
      CheckListIndex(row, column.size());
      AppendJoined(line, column[row], c.Text(1));
    }
    AppendJoined(text, line, c.Text(2));
  }
  SetString(c, text);
}

bool StrToGridArgsBad(TBuiltinCall& c) {
  if (c.Text(0).isEmpty()) {
    ErrorsFailure(c, QStringLiteral("Invalid ArrayGridName in function call [") + c.Name +
                         kStrToGridSignature);
    return true;
  }
  const char* labels[3] = {"InputStr", "ColumnSeperator", "RowSeperator"};
  // Arguments 1 to 3 are checked in order and the first empty one is reported, so labels must stay
  // in argument order.
  for (int i = 1; i <= 3; ++i) {
    if (!c.Text(i).isEmpty()) continue;
    ResultFailure(c, SeparatorText(c, labels[i - 1], i, kStrToGridSignature));
    return true;
  }
  return false;
}

void StrToArrayGrid(TBuiltinCall& c) {
  if (StrToGridArgsBad(c)) return;
  QStringList lines, cells;
  // Argument 3 separates the rows and argument 2 the cells within a row; the same order holds in
  // ARRAYGRIDTOSTR.
  interp::GetIDListDyn(c.Text(1), lines, c.Text(3), false, false, false);
  // The first line fixes the column count for the whole grid, and cells beyond it in longer lines
  // are ignored. value(0) yields an empty string when there are no lines, where a plain subscript
  // would be out of range.
  interp::GetIDListDyn(lines.value(0), cells, c.Text(2), false, false, false);
  const int columns = int(cells.size());
  const int g = FindOrCreateGrid(c.Compiler, UpperName(c, 0), columns);
  // Needed for a grid that already existed, whose columns may not match the new count.
  ResetGridColumns(c.Compiler, g, columns);
  // Mirrors the loaded columns for the page, which is updated only once all lines have been read.
  QList<QStringList> shown(columns);
  for (const QString& line : lines) {
    interp::GetIDListDyn(line, cells, c.Text(2), false, false, false);
    for (int col = 0; col < columns; ++col) {
      CheckListIndex(col, cells.size());  // a short line stops the load here
      GridColumn(c.Compiler, g, col).append(cells[col]);
      shown[col].append(cells[col]);
    }
  }
  SetString(c, QStringLiteral("1, Grid loaded successfully"));
  ShowGridLoaded(ResultPagesFor(c.Compiler), c.Text(0), shown);
}

// Writes at a position and shifts nothing: an item already there is overwritten, and a position
// past the end is reached by padding. With two items and position 4, empty items fill 2 and 3 and
// the values land at 4. The result is the first value as stored.
void ArrayInsertValue(TBuiltinCall& c) {
  qint32 position = 0;
  if (!TryArgToInt32(c.Text(1), position))
    return ResultFailure(c, QStringLiteral("0. Invalid integer value ") + Quoted(c.Text(1)) +
                                QStringLiteral(" for array ") + Quoted(c.Text(0)));
  const int a = FindOrCreateArray(c.Compiler, UpperName(c, 0));
  // Tested before the padding loop, whose length depends directly on the position.
  if (position > kMaxInsertPosition)
    throw interp::EZRException(QStringLiteral("Position ") + c.Text(1) +
                               QStringLiteral(" is beyond the largest array"));
  // A negative position adds nothing here and is left to the index check below.
  while (ArrayDimension(c.Compiler, a, 0).size() <= position)
    for (int d = 0; d < 3; ++d) ArrayDimension(c.Compiler, a, d).append(QString());
  for (int d = 0; d < 3; ++d) {
    QStringList& list = ArrayDimension(c.Compiler, a, d);
    CheckListIndex(position, list.size());
    // Value1 to Value3 are arguments 2 to 4. One that was not passed replaces the old text with an
    // empty string.
    list[position] = c.Count() > 2 + d ? c.Text(2 + d) : QString();
  }
  SetString(c, ArrayDimension(c.Compiler, a, 0)[position]);
}

// The position (argument PosArg) and dimension (argument PosArg + 1) of an item, checked;
// false after the failure.
bool ItemPlace(TBuiltinCall& c, int a, int posArg, int& position, int& dimension) {
  if (!TryArgToInt32(c.Text(posArg), position)) {
    ResultFailure(c, QStringLiteral("0. Invalid integer value ") + Quoted(c.Text(posArg)) +
                         QStringLiteral(" for array ") + Quoted(c.Text(0)));
    return false;
  }
  // The range is that of dimension 0; the callers check again against the dimension they use.
  if (position < 0 || position >= ArrayDimension(c.Compiler, a, 0).size()) {
    ResultFailure(c, QStringLiteral("0. ") + Quoted(c.Text(posArg)) +
                         QStringLiteral(" is out of array range"));
    return false;
  }
  // The dimension is optional, and one that is absent or not an integer means 0.
  if (c.Count() <= posArg + 1 || !TryArgToInt32(c.Text(posArg + 1), dimension)) dimension = 0;
  // Written in advance as the answer for a dimension outside 0 to 2. The callers return without
  // touching it in that case and replace ResultString otherwise, so they must call this before
  // storing their own result.
  SetString(c, QStringLiteral("0. \"Invalid array dimension"));
  return true;
}

void ArrayGetValue(TBuiltinCall& c) {
  const int a = ExistingArray(c);
  int position = 0, dimension = 0;
  if (a < 0 || !ItemPlace(c, a, 1, position, dimension)) return;
  if (dimension < 0 || dimension > 2) return;
  const QStringList& list = ArrayDimension(c.Compiler, a, dimension);
  CheckListIndex(position, list.size());
  // Only the text is replaced, because ItemPlace has already set up a string result.
  c.Result.ResultString = list[position];
}

void ArraySetValue(TBuiltinCall& c) {
  const int a = ExistingArray(c);
  int position = 0, dimension = 0;
  // The position is argument 2 here and argument 1 in ArrayGetValue, since the new value comes in
  // between.
  if (a < 0 || !ItemPlace(c, a, 2, position, dimension)) return;
  if (dimension < 0 || dimension > 2) return;
  QStringList& list = ArrayDimension(c.Compiler, a, dimension);
  CheckListIndex(position, list.size());
  list[position] = c.Text(1);
  c.Result.ResultString = QStringLiteral("1, Updated");
  ShowArrayValue(ResultPagesFor(c.Compiler), c.Text(0), position, dimension, c.Text(1));
}

void ArrayExtreme(TBuiltinCall& c, bool maximum) {
  const int a = ExistingArray(c);
  if (a < 0) return;
  try {
    const QStringList& items = ArrayDimension(c.Compiler, a, 0);
    // Thrown inside the try so that an empty array is reported in the same form as a failed
    // conversion: "0," followed by the built-in's name and the message.
    if (items.isEmpty()) throw interp::EZRException(QStringLiteral("The array has no items"));
    // Starting from the first item rather than zero keeps arrays of one sign right: the maximum of
    // -5 and -2 is -2.
    double best = ArgToFloat(items.front());
    for (const QString& item : items) {
      const double value = ArgToFloat(item);
      if (maximum ? value > best : value < best) best = value;
    }
    // The result becomes a double only after the whole list has been converted, so a failure
    // midway leaves no partial value.
    c.Result.TypeResult = QStringLiteral("DOUBLE");
    c.Result.ResultDouble = best;
  } catch (...) {
    const QString message = CurrentException().Message;
    SetString(c, QStringLiteral("0,") + c.Name + u' ' + message);
    c.Result.Errors = message;
  }
}

void ArrayGetMinValue(TBuiltinCall& c) {
  ArrayExtreme(c, false);
}
void ArrayGetMaxValue(TBuiltinCall& c) {
  ArrayExtreme(c, true);
}

using enum TCountRule;
using enum TExceptionForm;

// Most rows use the Outer exception form, hence the default; ARRAYITEMREMOVE passes ZeroComma
// instead.
TBuiltinRow Row(QStringList names, TCountRule rule, int count, const QString& signature,
                TRowWork work, TExceptionForm form = Outer) {
  return UntypedRow(std::move(names), rule, count, signature, form, work);
}

// The counts are preconditions of the work functions, which read their required arguments without
// testing c.Count(). Lowering one would let a function read an argument that was not passed.
// Optional trailing arguments need AtLeast here and a Count test in the function, as
// ArrayInsertValue does.
std::vector<TBuiltinRow> ArrayRows() {
  const QString extreme = QStringLiteral("(ArrayName : String); //Return Double]");
  TBuiltinRow min = Row({"ARRAYGETMINVALUE"}, Exactly, 1, extreme, &ArrayGetMinValue);
  TBuiltinRow max = Row({"ARRAYGETMAXVALUE"}, Exactly, 1, extreme, &ArrayGetMaxValue);
  // Only these two rows change CountExtra, so they are built ahead of the list.
  min.CountExtra = max.CountExtra = TCountExtra::CopyMessage;
  return {
      Row({"ARRAYITEMADD"}, AtLeast, 2, "(ArrayName, ItemStr1, ItemStr2, ItemStr3 : String)]",
          &ArrayItemAdd),
      Row({"ARRAYITEMGRIDADD"}, AtLeast, 2, kRowSignature, &ArrayItemGridAdd),
      Row({"ARRAYGRIDSETVALUE"}, AtLeast, 4,
          "(ArrayGridName, Value : String, ColumnIndex, RowIndex : Integer)]", &ArrayGridSetValue),
      Row({"ARRAYGRIDGETVALUE"}, AtLeast, 3,
          "(ArrayGridName : String, ColumnIndex, RowIndex : Integer)]", &ArrayGridGetValue),
      Row({"ARRAYITEMREMOVE"}, Exactly, 2, "(ArrayName : String, Position : Integer)]",
          &ArrayItemRemove, ZeroComma),
      Row({"ARRAYITEMSCLEAR"}, Exactly, 1, "(ArrayName : String)]", &ArrayItemsClear),
      Row({"ARRAYGRIDITEMSCLEAR"}, Exactly, 1, "(ArrayGridName : String)]", &ArrayGridItemsClear),
      Row({"ARRAYINDEXOF"}, Exactly, 2, "(ArrayName, SearchStr : String)]", &ArrayIndexOf),
      Row({"ARRAYITEMSCOUNT"}, Exactly, 1, "(String(ArrayName))]", &ArrayItemsCount),
      Row({"STRTOARRAY", "ARRAYSTRTOARRAY"}, Exactly, 3,
          "(ArrayName, StringName, Delimiter : String)]", &StrToArray),
      Row({"ARRAYTOSTR"}, Exactly, 2, "(String(ArrayName), String(Delimiter))]", &ArrayToStr),
      Row({"ARRAYGRIDTOSTR"}, Exactly, 3, kGridToStrSignature + u')' + u']', &ArrayGridToStr),
      Row({"STRTOARRAYGRID"}, Exactly, 4, kStrToGridSignature + u')' + u']', &StrToArrayGrid),
      Row({"ARRAYINSERTVALUE"}, AtLeast, 3,
          "(ArrayName : String, Position, Integer, Value1, Value2=\"\", Value3=\"\" : String)]",
          &ArrayInsertValue),
      Row({"ARRAYGETVALUE"}, AtLeast, 2,
          "(ArrayName : String, APosition : Integer, Dimension : Integer = 0)]", &ArrayGetValue),
      Row({"ARRAYSETVALUE"}, AtLeast, 3,
          "(ArrayName, Value : String, APosition : Integer, Dimension : Integer = 0)]",
          &ArraySetValue),
      min,
      max,
  };
}

}  // namespace

// The work functions have internal linkage, so scripts reach them only through the pointers in
// these rows. A new built-in stays unknown until ArrayRows lists it.
void RegisterArrayBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, ArrayRows());
}

}  // namespace zr::builtins
