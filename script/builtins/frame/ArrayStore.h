// The interpreter's named arrays, grids and JSON lists: lookups by name, with and without creation.
// Every family that takes an array or a grid by name uses these.
#pragma once

#include <QString>
#include <QStringList>

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

// The name as the store keeps it: upper-cased (a to z only) and cut to its slot's length.
QString ArrayStoreName(const QString& Name);

// The array's index in creation order, or -1.
int FindArray(const interp::TRunState& Compiler, const QString& Name);
// The same, appending an empty array (three empty lists) when none has the name.
int FindOrCreateArray(interp::TRunState& Compiler, const QString& Name);
// Dimension 0, 1 or 2 of the array at Index.
QStringList& ArrayDimension(interp::TRunState& Compiler, int Index, int Dimension);

int FindGrid(const interp::TRunState& Compiler, const QString& Name);
// A grid created here has Columns empty columns.
int FindOrCreateGrid(interp::TRunState& Compiler, const QString& Name, int Columns);
int GridColumnCount(const interp::TRunState& Compiler, int Index);
// Rows are the items of column 0.
int GridRowCount(const interp::TRunState& Compiler, int Index);
QStringList& GridColumn(interp::TRunState& Compiler, int Index, int Column);
// The grid's columns replaced by Columns empty ones.
void ResetGridColumns(interp::TRunState& Compiler, int Index, int Columns);

// The named JSON list's index, or -1 (same name rules).
int FindJsonList(const interp::TRunState& Compiler, const QString& Name);
// The same, appending an empty list (no members) when none has the name.
int FindOrCreateJsonList(interp::TRunState& Compiler, const QString& Name);

}  // namespace zr::builtins
