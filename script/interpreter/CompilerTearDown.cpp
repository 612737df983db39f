// Interpreter tear-down: service-object objects, console, code model, lists, then named objects
// newest first.
#include <QSqlQuery>
#include <algorithm>

#include "script/interpreter/Compiler.h"
#include "script/interpreter/Errors.h"
#include "script/interpreter/MenuCompanions.h"
#include "script/interpreter/RuntimeServices.h"
#include "script/interpreter/SQLConnection.h"
#include "script/interpreter/UssdMenu.h"
#include "script/interpreter/ZRSADOQuery.h"

namespace zr::interp {
namespace {

// Takes an interpreter apart in a fixed order, starting from the destructor. Service-side objects
// go first, then the prompt and the main expression, then the string lists and finally the counted
// groups of named objects. Every group goes through ReleaseGroup, which gets the group's count,
// the number of entries its arrays can bear, a step that frees one entry and a step that empties
// the arrays. Failures of a walk travel through the TReport callback to ReportTearDownFailure, so
// one broken group does not keep the next from being released.
const QString kStationMessageType = QStringLiteral("Server ipw");

using TReport = std::function<void(const QString& label, const QString& message)>;

QString GroupLabel(const char* group) {
  return QStringLiteral("TiCompiler.Destroy (Self.%1): ").arg(QLatin1StringView(group));
}

// The shortest of a group's parallel arrays bounds the walk: with three names but two objects the
// result is 2, so index 2 is refused instead of being read past the end of the objects.
std::size_t Entries(std::initializer_list<std::size_t> sizes) {
  return std::min(sizes);
}

template <typename T>
void ResetEntry(std::vector<T>& objects, std::size_t i) {
  if (i < objects.size()) objects[i].reset();
}

void ClearName(std::vector<TShortName>& names, std::size_t i) {
  if (i < names.size()) names[i].clear();
}

// A released pointer is null, so a list that was never made or has already been freed is simply
// passed over.
void FreeList(TStringListPtr& list) {
  if (!list) return;
  list->clear();
  list.reset();
}

// One group of named objects: walked from its last entry to its first. A
// failing object is skipped; a failure of the walk itself (a count beyond its
// arrays) ends the group, leaves it as it is and is reported with its label.
template <typename Release, typename Empty>
void ReleaseGroup(TiCompiler& compiler, const QString& countName, const QString& label, int& count,
                  std::size_t entries, Release release, Empty emptyArrays, const TReport& report) {
  try {
    // The walk starts at the highest index, so a count that does not fit is found before anything
    // is freed: with a count of 3 and 2 entries, index 2 throws on the first step and the group
    // stays whole.
    for (int i = count - 1; i >= 0; --i) {
      if (std::size_t(i) >= entries)
        throw EZRException(QStringLiteral("List index out of bounds (%1)").arg(i));
      // The release and its notification share one try block, so OnNamedObjectReleased hears only
      // of entries whose release ran to its end.
      try {
        release(std::size_t(i));
        if (compiler.OnNamedObjectReleased) compiler.OnNamedObjectReleased(countName, i);
      } catch (...) {
        // One object's failure does not stop the walk.
      }
    }
    // The count falls to zero before the arrays are emptied, so it never promises entries that are
    // already gone.
    count = 0;
    emptyArrays();
  } catch (const EZRException& failure) {
    report(label, failure.Message());
  } catch (const std::exception& failure) {
    report(label, QString::fromUtf8(failure.what()));
  }
}

}  // namespace

TiCompiler::~TiCompiler() {
  // Called before anything is freed, so the callback is handed an interpreter that still has all
  // its objects.
  if (host_.InterpreterEnded) host_.InterpreterEnded(*this);
  if (host_.RuntimeLayer) ++host_.RuntimeLayer->Counters().NBCompilersDestroyed;
  // With InSubRoutine set, the service object's compiler objects are left standing. The service
  // object itself is not freed here, and later failure reports still go out through it.
  if (!InSubRoutine && ServerObjectLight) {
    // Destructors are noexcept by default: an exception that left this one would end the process
    // through std::terminate.
    try {
      ServerObjectLight->CompilerObjectsDestroy();
    } catch (...) {
      // The service object cleans up after itself.
    }
  }
  CommandLinePrompt.reset();
  iMainExpression.reset();
  FreeStringLists();
  ReleaseNamedObjects();
}

// Writes only with DEBUG on and a service object attached; in other cases the failure passes
// without a trace and the tear-down goes on.
void TiCompiler::ReportTearDownFailure(const QString& label, const QString& message) {
  if (!DEBUG || !ServerObjectLight) return;
  try {
    ServerObjectLight->WriteStationMessage(label + message, kStationMessageType, QString());
  } catch (...) {
    // Reporting must not stop the tear-down.
  }
}

void TiCompiler::FreeStringLists() {
  // The loop runs over addresses, so FreeList resets the interpreter's own pointers and not copies
  // of them.
  for (TStringListPtr* list :
       {&SessionVariablesNames, &SessionVariablesValues, &SessionVariablesGroups,
        &SessionAppVariablesNames, &SessionAppVariablesValues, &SessionAppVariablesGroups,
        &ListBoxSQLCommands, &ListBoxFunctions, &ListBoxFunctionsPF, &ListBoxFunctionsPFChecked,
        &ListBoxFunctionsNamesRegistered, &ListBoxFunctionsScriptsRegistered, &ListBoxRuntimeVARs})
    FreeList(*list);
  // These lists, and the second block further down, are left untouched when InProduction is set.
  if (!InProduction)
    for (TStringListPtr* list :
         {&ListBoxFunctionsParams, &ListBoxFunctionsDesc, &ListBoxFunctionsResults})
      FreeList(*list);
  FreeList(ListBoxFunctionsJs);
  if (!InProduction)
    for (TStringListPtr* list :
         {&ListBoxFunctionsJsParams, &ListBoxFunctionsJsDesc, &ListBoxFunctionsJsResults,
          &ListBoxFunctionsParamsRegistered, &ListBoxFunctionsResultsRegistered,
          &ListBoxFunctionsDescRegistered})
      FreeList(*list);
}

void TiCompiler::ReleaseNamedObjects() {
  // The lambda lets the free template report through a member method. It captures this, which is
  // sound because it is used only while these four calls run.
  const TReport report = [this](const QString& label, const QString& message) {
    ReportTearDownFailure(label, message);
  };
  // Database groups come first, so queries and connections are gone before the arrays, grids,
  // menus and JSON lists are touched.
  ReleaseDatabaseGroups(report);
  ReleaseArrayGroups(report);
  ReleaseObjectGroups(report);
  ReleaseJSONGroup(report);
}

// The three query groups are emptied before the SQLDatabase entries, so an open query is closed
// while this interpreter's database objects still stand.
void TiCompiler::ReleaseDatabaseGroups(const TReport& report) {
  ReleaseGroup(
      *this, QStringLiteral("NBSQLQueriesProd"), GroupLabel("NBSQLQueriesProd"), NBSQLQueriesProd,
      Entries({SQLQuery.size(), SQLQueryName.size()}),
      [this](std::size_t i) {
        // A null or inactive entry goes straight to the reset. If Close throws, ReleaseGroup moves
        // on to the next entry, and this one is dropped later when SQLQuery is cleared.
        if (SQLQuery[i] && SQLQuery[i]->Active()) SQLQuery[i]->Close();
        ResetEntry(SQLQuery, i);
        ClearName(SQLQueryName, i);
      },
      [this] {
        SQLQuery.clear();
        SQLQueryName.clear();
      },
      report);

  ReleaseGroup(
      *this, QStringLiteral("NBSQLQueriesProd1"), GroupLabel("NBSQLQueriesProd1"),
      NBSQLQueriesProd1, Entries({SQLQuery1.size(), SQLQueryName1.size()}),
      [this](std::size_t i) {
        ResetEntry(SQLQuery1, i);
        ClearName(SQLQueryName1, i);
      },
      [this] {
        SQLQuery1.clear();
        SQLQueryName1.clear();
      },
      report);

  ReleaseGroup(
      *this, QStringLiteral("NBSQLQueriesProdFDO"), GroupLabel("NBSQLQueriesProdFDO"),
      NBSQLQueriesProdFDO, Entries({SQLQueryFDO.size(), SQLQueryNameFDO.size()}),
      [this](std::size_t i) {
        // In Qt, finish tells the driver that no more rows will be fetched, so the statement's
        // resources can be let go before the query object is destroyed.
        if (SQLQueryFDO[i] && SQLQueryFDO[i]->isActive()) SQLQueryFDO[i]->finish();
        ResetEntry(SQLQueryFDO, i);
        ClearName(SQLQueryNameFDO, i);
      },
      [this] {
        SQLQueryFDO.clear();
        SQLQueryNameFDO.clear();
      },
      report);

  ReleaseGroup(
      *this, QStringLiteral("NBSQLDatabaseProd"), GroupLabel("NBSQLDatabaseProd"),
      NBSQLDatabaseProd, Entries({SQLDatabase.size(), SQLDatabaseName.size()}),
      [this](std::size_t i) {
        ResetEntry(SQLDatabase, i);
        ClearName(SQLDatabaseName, i);
      },
      [this] {
        SQLDatabase.clear();
        SQLDatabaseName.clear();
      },
      report);
}

void TiCompiler::ReleaseArrayGroups(const TReport& report) {
  // An array name owns a slot in each of three object lists, one per dimension. All four vectors
  // take part in the bound, because the release step indexes the object vectors directly.
  ReleaseGroup(
      *this, QStringLiteral("NBArrays"), GroupLabel("NBArrays"), NBArrays,
      Entries({ArraysNames.size(), ArraysObjects.size(), ArraysObjects2D.size(),
               ArraysObjects3D.size()}),
      [this](std::size_t i) {
        FreeList(ArraysObjects[i]);
        FreeList(ArraysObjects2D[i]);
        FreeList(ArraysObjects3D[i]);
        ClearName(ArraysNames, i);
      },
      [this] {
        ArraysNames.clear();
        ArraysObjects.clear();
        ArraysObjects2D.clear();
        ArraysObjects3D.clear();
      },
      report);

  // NBArraysGridsColumns is not indexed during the walk and so plays no part in the bound; it is
  // only emptied with the others at the end.
  ReleaseGroup(
      *this, QStringLiteral("NBArraysGrids"), GroupLabel("NBArrays"), NBArraysGrids,
      Entries({ArraysGridsNames.size(), ArraysGridsObjects.size()}),
      [this](std::size_t i) {
        std::vector<TStringListPtr>& columns = ArraysGridsObjects[i];
        // The test comes before the decrement, which keeps the unsigned index from wrapping: three
        // columns are freed as 2, 1, 0, and an empty grid stops at once.
        for (std::size_t column = columns.size(); column-- > 0;) FreeList(columns[column]);
        columns.clear();
        ClearName(ArraysGridsNames, i);
      },
      [this] {
        ArraysGridsNames.clear();
        NBArraysGridsColumns.clear();
        ArraysGridsObjects.clear();
      },
      report);
}

void TiCompiler::ReleaseObjectGroups(const TReport& report) {
  // Groups backed by a single vector use its size as the bound and have no name array to blank.
  ReleaseGroup(
      *this, QStringLiteral("NBInputFields"), GroupLabel("NBInputFields"), NBInputFields,
      InputFieldsObjects.size(), [this](std::size_t i) { ResetEntry(InputFieldsObjects, i); },
      [this] { InputFieldsObjects.clear(); }, report);

  ReleaseGroup(
      *this, QStringLiteral("NBDataBaseExternal"), GroupLabel("NBDataBaseTemp"), NBDataBaseExternal,
      DataBaseExternal.size(), [this](std::size_t i) { ResetEntry(DataBaseExternal, i); },
      [this] { DataBaseExternal.clear(); }, report);

  ReleaseGroup(
      *this, QStringLiteral("NBGrids"), GroupLabel("NBGrids"), NBGrids, Grids.size(),
      [this](std::size_t i) { ResetEntry(Grids, i); }, [this] { Grids.clear(); }, report);

  ReleaseGroup(
      *this, QStringLiteral("NBCSVFiles"), GroupLabel("NBCSVFiles"), NBCSVFiles, CSVFiles.size(),
      [this](std::size_t i) { ResetEntry(CSVFiles, i); }, [this] { CSVFiles.clear(); }, report);

  ReleaseGroup(
      *this, QStringLiteral("NBMenus"), GroupLabel("NBMenus"), NBMenus,
      Entries({MenuObjects.size(), MenusNames.size()}),
      [this](std::size_t i) {
        ResetEntry(MenuObjects, i);
        ClearName(MenusNames, i);
      },
      [this] {
        MenuObjects.clear();
        MenusNames.clear();
      },
      report);
}

void TiCompiler::ReleaseJSONGroup(const TReport& report) {
  // Each JSON object is a pair of lists, items and values, freed together under one name so that
  // neither is left without its partner.
  ReleaseGroup(
      *this, QStringLiteral("NBJSONs"), GroupLabel("NBJSONs"), NBJSONs,
      Entries({JSONsNames.size(), JSONsObjectsItems.size(), JSONsObjectsValues.size()}),
      [this](std::size_t i) {
        FreeList(JSONsObjectsItems[i]);
        FreeList(JSONsObjectsValues[i]);
        ClearName(JSONsNames, i);
      },
      [this] {
        JSONsNames.clear();
        JSONsObjectsItems.clear();
        JSONsObjectsValues.clear();
      },
      report);
}

}  // namespace zr::interp
