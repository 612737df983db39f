// GRIDCOLUMNADD, GRIDLINEDATAADD and GRIDROWOBJECT: grids live with their interpreter, only ever
// grow, and are found by upper-cased name in creation order.
#include "script/builtins/grids/GridBuiltins.h"

#include <memory>

#include "script/builtins/frame/ArrayStore.h"
#include "script/builtins/frame/AsciiCase.h"
#include "script/builtins/frame/BuiltinCall.h"
#include "script/builtins/frame/BuiltinResults.h"
#include "script/builtins/grids/GridText.h"
#include "script/builtins/shared/ConsentSteps.h"

namespace zr::builtins {
namespace {

// Shared start of the refusal texts; the parameter's label and InName follow it, as in "Invalid
// value for parameters GridName in  [...]".
const QString kEmptyValue = QStringLiteral("Invalid value for parameters ");

QString InName(const TBuiltinCall& c) {
  return QStringLiteral(" in  [") + c.Name + u']';
}

// Compares names exactly, so callers pass them through AsciiUpper first. The pointer returned is
// borrowed from the unique_ptr in Grids; it stays good when more grids are added, because only the
// owning pointers move. Null means no such grid.
interp::TGridZR* FindGrid(TRunState& compiler, const QString& upperName) {
  for (const auto& grid : compiler.Grids)
    if (grid->Name == upperName) return grid.get();
  return nullptr;
}

// Callers put the trailing space in What, as the quote follows it directly: "Array " with ITEMS
// gives 0. Array "ITEMS" not found.
QString Named(const char* what, const QString& upperName) {
  return QStringLiteral("0. ") + QLatin1StringView(what) + u'"' + upperName +
         QStringLiteral("\" not found");
}

// The named array's items, or null after failing the call with the array's status text.
const QStringList* ArrayItems(TBuiltinCall& c, const QString& name) {
  // The lookup takes the name as the script wrote it, and a negative index means not found; only
  // the failure text shows it upper-cased.
  const int index = FindArray(c.Compiler, name);
  if (index < 0) {
    ResultFailure(c, Named("Array ", AsciiUpper(name)));
    return nullptr;
  }
  // Dimension 0 holds the items. The pointer leads into the interpreter's own array, so callers
  // use or copy the items at once and must not keep it past the call.
  return &ArrayDimension(c.Compiler, index, 0);
}

// The success exit of the three built-ins: the text goes to the string result, and ResultInteger
// is 1 whatever the text is.
void Done(TBuiltinCall& c, const QString& text) {
  SetString(c, text);
  c.Result.ResultInteger = 1;
}

// The one place where a grid comes into being: the first column added under a name creates it,
// later calls append to it. Columns are not compared with those already there, so adding the same
// name twice gives two columns.
void GridColumnAdd(TBuiltinCall& c) {
  // Both checks come before the lookup, so a refused call cannot leave behind a new grid without
  // columns.
  if (Refused(c,
              {{c.Text(0).isEmpty(), kEmptyValue + QStringLiteral("GridName") + InName(c),
                TRefusalCopy::Text},
               {c.Text(1).isEmpty(), kEmptyValue + QStringLiteral("name (column name)") + InName(c),
                TRefusalCopy::Text}}))
    return;
  // Upper-casing here makes "Sales" and "SALES" one grid, and the stored name is already in the
  // form FindGrid compares with.
  const QString name = AsciiUpper(c.Text(0));
  interp::TGridZR* grid = FindGrid(c.Compiler, name);
  if (!grid) {
    // Grids owns the new object; grid is only a borrowed pointer to it, taken from the element
    // emplace_back returns. NBGrids is then set from the list's size so that the two agree.
    grid = c.Compiler.Grids.emplace_back(std::make_unique<interp::TGridZR>(name)).get();
    c.Compiler.NBGrids = int(c.Compiler.Grids.size());
  }
  // Arguments 1 to 10 go in the order of the signature text, from the column's name to sortable,
  // so a change in either order has to be made in both places. The row demands 11 arguments, which
  // is why none is checked for presence here.
  grid->GridCulumnsObjects.push_back(std::make_unique<interp::TGridColumn>(
      c.Text(1), c.Text(2), c.Text(3), c.Text(4), c.Text(5), c.Text(6), c.Text(7), c.Text(8),
      c.Text(9), c.Text(10)));
  // Must grow together with GridCulumnsObjects: GridLineDataAdd checks an array against this
  // count, while GridLineText walks the objects.
  ++grid->ColumnCount;
  Done(c, QStringLiteral("1"));
}

// Needs a grid that already has its columns, so scripts call GRIDCOLUMNADD first. Each check
// returns before the append, and a refused line leaves the grid unchanged.
void GridLineDataAdd(TBuiltinCall& c) {
  if (Refused(c, {{c.Text(0).isEmpty(), kEmptyValue + QStringLiteral("GridName") + InName(c),
                   TRefusalCopy::Text},
                  {c.Text(1).isEmpty(),
                   kEmptyValue + QStringLiteral("ArrayName (column name)") + InName(c),
                   TRefusalCopy::Text}}))
    return;
  const QString gridName = AsciiUpper(c.Text(0));
  interp::TGridZR* grid = FindGrid(c.Compiler, gridName);
  if (!grid) return ResultFailure(c, Named("Grid ", gridName));
  const QStringList* items = ArrayItems(c, c.Text(1));
  if (!items) return;
  // Items are matched to columns by position alone, so the counts must be equal: 2 items for the 3
  // columns of SALES answer 0. Array items count (2) is different from grid columns count "SALES"
  // (3).
  if (items->size() != grid->ColumnCount)
    return ResultFailure(
        c, QStringLiteral("0. Array items count (") + QString::number(items->size()) +
               QStringLiteral(") is different from grid columns count \"") + gridName +
               QStringLiteral("\" (") + QString::number(grid->ColumnCount) + u')');
  // The line is stored as finished text, not as a link to the array. The script can refill the
  // same array for the next line, and columns added later do not change lines already stored.
  const QString line = GridLineText(*grid, *items);
  grid->GridCulumnsLines.append(line);
  Done(c, line);
}

// Only reads the grid. An empty name needs no check of its own: GridColumnAdd refuses to create
// such a grid, so the lookup fails and the not-found text answers.
void GridRowObject(TBuiltinCall& c) {
  const QString gridName = AsciiUpper(c.Text(0));
  const interp::TGridZR* grid = FindGrid(c.Compiler, gridName);
  if (!grid) return ResultFailure(c, Named("Grid with name ", gridName));
  QStringList leading;
  // The second argument is optional. Its items are put at the front of the object as they are, so
  // each should already be a whole member such as "rowNum":20.
  if (c.Count() > 1) {
    const QStringList* items = ArrayItems(c, c.Text(1));
    if (!items) return;
    leading = *items;
  }
  Done(c, GridObjectText(*grid, leading));
}

// Count is a minimum, not an exact number: further arguments pass the count check.
TBuiltinRow GridRow(const char* name, int count, const char* signature, TRowWork work) {
  TBuiltinRow row = UntypedRow({QString::fromLatin1(name)}, TCountRule::AtLeast, count,
                               QString::fromLatin1(signature), TExceptionForm::Outer, work);
  row.CountExtra = TCountExtra::CopyMessage;
  return row;
}

// GRIDROWOBJECT asks for 1 argument although its signature lists two, because the array is
// optional; GridRowObject tests Count before reading it.
std::vector<TBuiltinRow> GridRows() {
  return {
      GridRow("GRIDCOLUMNADD", 11,
              "(GridName, name, id, index, width, editable, edittype, editoptions, align, "
              "sorttype, sortable : String)]",
              &GridColumnAdd),
      GridRow("GRIDLINEDATAADD", 2, "(GridName, ArrayName : String)]", &GridLineDataAdd),
      GridRow("GRIDROWOBJECT", 1, "(GridName, ParametersArrayName : String )]", &GridRowObject)};
}

}  // namespace

void RegisterGridBuiltins(interp::TBuiltinRegistry& Registry) {
  RegisterRows(Registry, GridRows());
}

}  // namespace zr::builtins
