// Interpreter construction: platform role, state lists, catalogue and the borrowed service object.
#include "script/interpreter/Compiler.h"

#include <QSqlQuery>
#include <QUuid>
#include <chrono>

#include "platform/log/Log.h"
#include "script/interpreter/MenuCompanions.h"
#include "script/interpreter/PlatformRole.h"
#include "script/interpreter/RuntimeServices.h"
#include "script/interpreter/SQLConnection.h"
#include "script/interpreter/UssdMenu.h"
#include "script/interpreter/ZRSADOQuery.h"
#include "script/interpreter/catalogue/CatalogueLists.h"

namespace zr::interp {
namespace {

const QString kLogCategory = QStringLiteral("script.interpreter");

TStringListPtr NewList() {
  return std::make_unique<QStringList>();
}

}  // namespace

// Milliseconds of the steady clock cut to 32 bits, so the value wraps to 0 after about 49.7 days
// (2^32 ms). Take elapsed time as an unsigned 32-bit difference: from 4294967290 to 4 it gives 10,
// correct across the wrap.
quint32 TickCount() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return quint32(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

TiCompiler::TiCompiler() : TiCompiler(CompilerHost()) {}

TiCompiler::TiCompiler(const TCompilerHost& host) : host_(host) {
  Construct();
}

// Sets the run identifier and the flags first, then applies the platform role; the borrowed object
// is handed back on success and on failure alike.
void TiCompiler::Construct() {
  IRuntimeLayer* layer = host_.RuntimeLayer;
  if (layer) ++layer->Counters().NBCompilersCreated;
  // Borrowed only for the run identifier; the run gets its own service object.
  IServiceObject* borrowed =
      layer ? layer->ServerObjectLightGet(QString(), nullptr, QString()) : nullptr;
  // Swallows its own exceptions because it also runs inside the catch below, where a second
  // exception would replace the one being rethrown.
  const auto handBack = [layer, borrowed] {
    if (!layer || !borrowed) return;
    try {
      layer->GarbageCollect(borrowed, 1, false);
    } catch (...) {
      // A failed hand-back is the pool's matter.
    }
  };
  try {
    // Without a runtime layer, or when the layer lends no object, a locally made UUID without
    // braces identifies the run.
    ExecutionID = borrowed ? borrowed->Protocol().CreateGuidZR2()
                           : QUuid::createUuid().toString(QUuid::WithoutBraces);
    LastTickCount = TickCount();
    if (layer) {
      DEBUG = layer->DEBUG_Global();
      LOGS = layer->LOGS_Global();
      DatabaseEnabled = layer->DatabaseEnabled();
    }
    ApplyPlatformRole();
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the loan must be
    // returned here before the exception goes on.
    handBack();
    throw;
  }
  handBack();
}

void TiCompiler::ApplyPlatformRole() {
  const TPlatformRole role = PlatformRoleFromExecutable(EffectiveExecutableName(host_));
  if (!role.Known) {
    const QString text = QStringLiteral("Unknown platform environment <") + ZRPlatform + u'>';
    if (host_.ShowMessage)
      host_.ShowMessage(text);
    else
      log::Write(kLogCategory, QStringLiteral("Unknown platform environment"), text, 1);
    // Leaving before CreateStateLists keeps iMainExpression null, which is what PlatformKnown
    // tests.
    return;
  }
  InProduction = role.InProduction;
  InDevelopment = role.InDevelopment;
  CanCode = role.CanCode;
  ZRPlatform = role.ZRPlatform;
  ZRPlatform1 = role.ZRPlatform1;
  // Has to follow the role assignments, since it reads InProduction, and to precede
  // RegisterCatalogue, which gets raw pointers to the lists made here; a list that was not created
  // is passed as null.
  CreateStateLists();
  RegisterCatalogue(CatalogueLists{ListBoxFunctions.get(), ListBoxFunctionsPF.get(),
                                   ListBoxFunctionsParams.get(), ListBoxFunctionsResults.get(),
                                   ListBoxFunctionsDesc.get(), ListBoxSQLCommands.get(),
                                   ListBoxFunctionsJs.get(), ListBoxFunctionsJsParams.get(),
                                   ListBoxFunctionsJsResults.get(), ListBoxFunctionsJsDesc.get()},
                    InProduction, CanCode);
}

void TiCompiler::CreateStateLists() {
  iMainExpression = std::make_unique<TiCodeSource>();
  InputsRequestCounter = 0;
  for (TStringListPtr* list :
       {&ListBoxFunctions, &ListBoxFunctionsPF, &ListBoxSQLCommands, &ListBoxFunctionsJs,
        &ListBoxFunctionsPFChecked, &SessionVariablesNames, &SessionVariablesValues,
        &SessionVariablesGroups, &SessionAppVariablesNames, &SessionAppVariablesValues,
        &SessionAppVariablesGroups, &ListBoxRuntimeVARs})
    *list = NewList();
  // Production platforms carry names and platform lists only.
  if (!InProduction && StandAloneEngineType == 0) {
    // In production, or with a non-zero StandAloneEngineType, these nine pointers stay null, so
    // code that uses them has to test for null first.
    for (TStringListPtr* list :
         {&ListBoxFunctionsParams, &ListBoxFunctionsResults, &ListBoxFunctionsDesc,
          &ListBoxFunctionsJsParams, &ListBoxFunctionsJsResults, &ListBoxFunctionsJsDesc,
          &ListBoxFunctionsParamsRegistered, &ListBoxFunctionsResultsRegistered,
          &ListBoxFunctionsDescRegistered})
      *list = NewList();
  }
  // Unlike the three Registered lists above, these two are created whatever the known platform.
  ListBoxFunctionsNamesRegistered = NewList();
  ListBoxFunctionsScriptsRegistered = NewList();
  ClearNamedObjects();
}

// The counts are kept apart from the containers, so both are reset together; a count left above
// zero could lead to an index into an emptied list. OnNamedObjectReleased is not called here.
void TiCompiler::ClearNamedObjects() {
  NBSQLDatabaseProd = NBSQLQueriesProd = NBSQLQueriesProd1 = NBSQLQueriesProdFDO = 0;
  NBArrays = NBMenus = NBJSONs = NBInputFields = NBGrids = NBCSVFiles = 0;
  NBDataBaseExternal = NBArraysGrids = 0;
  SQLDatabaseName.clear();
  SQLDatabase.clear();
  SQLQueryName.clear();
  SQLQuery.clear();
  SQLQueryName1.clear();
  SQLQuery1.clear();
  SQLQueryNameFDO.clear();
  SQLQueryFDO.clear();
  ArraysNames.clear();
  ArraysObjects.clear();
  ArraysObjects2D.clear();
  ArraysObjects3D.clear();
  MenusNames.clear();
  MenuObjects.clear();
  JSONsNames.clear();
  JSONsObjectsItems.clear();
  JSONsObjectsValues.clear();
  InputFieldsObjects.clear();
  Grids.clear();
  CSVFiles.clear();
  DataBaseExternal.clear();
  ArraysGridsNames.clear();
  NBArraysGridsColumns.clear();
  ArraysGridsObjects.clear();
}

}  // namespace zr::interp
