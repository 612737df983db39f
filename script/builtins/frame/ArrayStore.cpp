// Linear name scans in creation order: scripts make few arrays, so there is no index.
#include "script/builtins/frame/ArrayStore.h"

#include <memory>

#include "script/builtins/frame/BuiltinCall.h"
#include "script/services/StoreName.h"

namespace zr::builtins {
namespace {

// Finds and creates the run's named arrays, grids and JSON lists, each kind being a set of
// parallel vectors with its own counter. One index addresses all vectors of a kind, so creation
// appends to each of them and raises the counter last. Stored and searched names both pass through
// ArrayStoreName, so spellings it turns into the same text mean the same entry. The accessors do
// not check their index: pass one that a lookup returned, and not -1.
int FindName(const std::vector<interp::TShortName>& names, int count, const QString& name) {
  const QString key = ArrayStoreName(name);
  for (int i = 0; i < count && i < int(names.size()); ++i)
    if (names[std::size_t(i)] == key) return i;
  return -1;
}

// Each column is a list of its own; a count of 0 or less gives no columns.
std::vector<interp::TStringListPtr> EmptyColumns(int count) {
  std::vector<interp::TStringListPtr> columns;
  for (int c = 0; c < count; ++c) columns.push_back(std::make_unique<QStringList>());
  return columns;
}

}  // namespace

QString ArrayStoreName(const QString& Name) {
  return StoreName(Name);
}

int FindArray(const interp::TRunState& Compiler, const QString& Name) {
  return FindName(Compiler.ArraysNames, Compiler.NBArrays, Name);
}

int FindOrCreateArray(interp::TRunState& Compiler, const QString& Name) {
  const int found = FindArray(Compiler, Name);
  if (found >= 0) return found;
  // The name and the three lists are appended together, or later indexes would no longer match
  // across the vectors.
  Compiler.ArraysNames.emplace_back(ArrayStoreName(Name));
  Compiler.ArraysObjects.push_back(std::make_unique<QStringList>());
  Compiler.ArraysObjects2D.push_back(std::make_unique<QStringList>());
  Compiler.ArraysObjects3D.push_back(std::make_unique<QStringList>());
  // Returns the old count, which is the new array's index: with 2 arrays present it returns 2 and
  // the counter becomes 3.
  return Compiler.NBArrays++;
}

// A dimension other than 1 or 2 gives the first list. The lists are held by pointer, so the
// reference stays valid when more arrays are added.
QStringList& ArrayDimension(interp::TRunState& Compiler, int Index, int Dimension) {
  const auto i = std::size_t(Index);
  if (Dimension == 1) return *Compiler.ArraysObjects2D[i];
  if (Dimension == 2) return *Compiler.ArraysObjects3D[i];
  return *Compiler.ArraysObjects[i];
}

int FindGrid(const interp::TRunState& Compiler, const QString& Name) {
  return FindName(Compiler.ArraysGridsNames, Compiler.NBArraysGrids, Name);
}

// Columns applies only to a new grid. One that exists keeps its width, so a caller that needs a
// given width compares GridColumnCount and may call ResetGridColumns.
int FindOrCreateGrid(interp::TRunState& Compiler, const QString& Name, int Columns) {
  const int found = FindGrid(Compiler, Name);
  if (found >= 0) return found;
  Compiler.ArraysGridsNames.emplace_back(ArrayStoreName(Name));
  Compiler.NBArraysGridsColumns.push_back(Columns);
  Compiler.ArraysGridsObjects.push_back(EmptyColumns(Columns));
  return Compiler.NBArraysGrids++;
}

int GridColumnCount(const interp::TRunState& Compiler, int Index) {
  return Compiler.NBArraysGridsColumns[std::size_t(Index)];
}

int GridRowCount(const interp::TRunState& Compiler, int Index) {
  const auto& columns = Compiler.ArraysGridsObjects[std::size_t(Index)];
  // A grid may have no columns at all, and front() must not be called on an empty vector.
  return columns.empty() ? 0 : int(columns.front()->size());
}

QStringList& GridColumn(interp::TRunState& Compiler, int Index, int Column) {
  return *Compiler.ArraysGridsObjects[std::size_t(Index)][std::size_t(Column)];
}

// The count and the lists change together. The old lists are destroyed with their content, so
// references taken earlier from GridColumn become invalid.
void ResetGridColumns(interp::TRunState& Compiler, int Index, int Columns) {
  Compiler.NBArraysGridsColumns[std::size_t(Index)] = Columns;
  Compiler.ArraysGridsObjects[std::size_t(Index)] = EmptyColumns(Columns);
}

int FindJsonList(const interp::TRunState& Compiler, const QString& Name) {
  return FindName(Compiler.JSONsNames, Compiler.NBJSONs, Name);
}

int FindOrCreateJsonList(interp::TRunState& Compiler, const QString& Name) {
  const int found = FindJsonList(Compiler, Name);
  if (found >= 0) return found;
  Compiler.JSONsNames.emplace_back(ArrayStoreName(Name));
  Compiler.JSONsObjectsItems.push_back(std::make_unique<QStringList>());
  Compiler.JSONsObjectsValues.push_back(std::make_unique<QStringList>());
  return Compiler.NBJSONs++;
}

}  // namespace zr::builtins
