// Interpreter construction (platform role, lists, borrowed service object) and tear-down.
#include <gtest/gtest.h>

#include "script/interpreter/Compiler.h"
#include "script/interpreter/MenuCompanions.h"
#include "script/interpreter/PlatformRole.h"
#include "script/interpreter/RuntimeServices.h"
#include "script/interpreter/SQLConnection.h"
#include "script/interpreter/UssdMenu.h"
#include "script/interpreter/ZRSADOQuery.h"
#include "tests/support/script/FakeRuntime.h"

namespace zr::interp {
namespace {

using test::FakeRuntimeLayer;

class CompilerTest : public ::testing::Test {
 protected:
  // The executable name is the input that varies between tests, since the constructor derives the
  // platform role from it. The message callback captures the fixture, so a compiler built from
  // this host must not outlive the test.
  TCompilerHost HostFor(const QString& executable) {
    TCompilerHost host;
    host.RuntimeLayer = &layer;
    host.ExecutableName = executable;
    host.ShowMessage = [this](const QString& text) { messages.append(text); };
    return host;
  }

  FakeRuntimeLayer layer;
  QStringList messages;
};

// One executable name with the role expected from it. A row with known false expects empty
// platform texts and all three flags off.
struct RoleCase {
  const char* executable;
  bool known;
  const char* platform;
  const char* platform1;
  bool production, development, canCode;
};

// The rows show what the name match ignores: letter case, a leading path with either kind of
// slash, the .exe ending and a single digit anywhere in the name. "zandorel2.exe" and "zan9dorel"
// still count as "zandorel", while "zandorel10.exe" with its two digits is unknown. The three
// flags are independent columns: "counterdesk" is a development platform that cannot code.
TEST_F(CompilerTest, PlatformRoleFromExecutableName) {
  const RoleCase cases[] = {
      {"zandorel", true, "PF_COUNTER_DESK", "", false, true, true},
      {"/usr/local/bin/ZaNdOrEl", true, "PF_COUNTER_DESK", "", false, true, true},
      {"C:\\Program Files\\Zandorel\\zandorel.exe", true, "PF_COUNTER_DESK", "", false, true, true},
      {"zandorel2.exe", true, "PF_COUNTER_DESK", "", false, true, true},
      {"zan9dorel", true, "PF_COUNTER_DESK", "", false, true, true},
      {"zandorel10.exe", false, "", "", false, false, false},
      {"kioskapp.exe", true, "PF_KIOSKAPP", "PF_KIOSKAPP", false, true, true},
      {"hubhost", true, "PF_HUBHOST", "", true, false, false},
      {"CASHWORKER.EXE", true, "PF_CASHWORKER", "", true, false, false},
      {"jobworker", true, "PF_JOBWORKER", "", true, false, false},
      {"codehost", true, "PF_CODEHOST", "", false, true, true},
      {"counterdesk", true, "PF_COUNTER_DESK", "", false, true, false},
      {"scriptbox", true, "PF_STAND_ALONE", "", false, true, true},
      {"watchtower", true, "PF_STAND_ALONE", "", false, true, true},
      {"heapprobe", true, "HEAPPROBE", "", false, true, true},
      {"matchday", true, "MATCHDAY", "", false, true, true},
      {"zr_interpreter_tests", false, "", "", false, false, false},
  };
  for (const RoleCase& c : cases) {
    SCOPED_TRACE(c.executable);
    // The compiler lives for one pass, so each row is checked on a fresh instance.
    const TiCompiler compiler(HostFor(QString::fromUtf8(c.executable)));
    EXPECT_EQ(compiler.PlatformKnown(), c.known);
    EXPECT_EQ(compiler.ZRPlatform, QLatin1StringView(c.platform));
    EXPECT_EQ(compiler.ZRPlatform1, QLatin1StringView(c.platform1));
    EXPECT_EQ(compiler.InProduction, c.production);
    EXPECT_EQ(compiler.InDevelopment, c.development);
    EXPECT_EQ(compiler.CanCode, c.canCode);
  }
}

// The constructor borrows a service object from the layer, takes the run identifier from its Guid
// and gives it back before returning. That is why the layer already holds one hand-back while the
// compiler is still alive.
TEST_F(CompilerTest, ClientProgramBuildsAFullInstanceAndHandsTheServiceObjectBack) {
  // The layer's switches have to be set before the compiler is built, because the checks expect
  // them in the instance straight after construction.
  layer.databaseEnabled = true;
  layer.debugGlobal = true;
  const TiCompiler compiler(HostFor(QStringLiteral("zandorel")));

  EXPECT_EQ(compiler.ExecutionID, layer.pooled.protocol.Guid);
  ASSERT_EQ(layer.handedBack.size(), 1u);
  EXPECT_EQ(layer.handedBack[0].object, &layer.pooled);
  EXPECT_EQ(layer.handedBack[0].type, 1);
  EXPECT_FALSE(layer.handedBack[0].boolParam);
  EXPECT_EQ(compiler.ServerObjectLight, nullptr);  // the run gets its own
  EXPECT_TRUE(compiler.DatabaseEnabled);
  EXPECT_TRUE(compiler.DEBUG);
  EXPECT_FALSE(compiler.LOGS);
  EXPECT_TRUE(compiler.Silent);
  EXPECT_FALSE(compiler.Aborted);
  ASSERT_TRUE(compiler.iMainExpression);
  // This loop asks only whether the lists were created; an empty list passes. The counts follow
  // below.
  for (const TStringListPtr* list :
       {&compiler.ListBoxFunctionsPF, &compiler.ListBoxSQLCommands, &compiler.ListBoxFunctionsJs,
        &compiler.ListBoxFunctionsPFChecked, &compiler.SessionVariablesNames,
        &compiler.SessionAppVariablesGroups, &compiler.ListBoxRuntimeVARs,
        &compiler.ListBoxFunctionsParams, &compiler.ListBoxFunctionsDescRegistered,
        &compiler.ListBoxFunctionsNamesRegistered, &compiler.ListBoxFunctionsScriptsRegistered})
    EXPECT_TRUE(*list);
  // The catalogue with its texts, the SQL words and the JavaScript-side functions.
  EXPECT_EQ(compiler.ListBoxFunctions->size(), 477);
  // The names, platforms and descriptions must have the same length. A change to the catalogue's
  // size has to be carried into these counts and into the 477 of the two tests below.
  EXPECT_EQ(compiler.ListBoxFunctionsPF->size(), 477);
  EXPECT_EQ(compiler.ListBoxFunctionsDesc->size(), 477);
  EXPECT_EQ(compiler.ListBoxSQLCommands->size(), 12);
  EXPECT_EQ(compiler.ListBoxFunctionsJs->size(), 4);
  EXPECT_EQ(compiler.ListBoxFunctionsJsDesc->size(), 4);
  EXPECT_TRUE(compiler.ListBoxFunctionsPFChecked->isEmpty());
  EXPECT_TRUE(messages.isEmpty());
}

// In production the text lists are null, not empty, so code that reads them has to test the
// pointer first. The function names and the list of registered names still exist, as the last two
// checks show.
TEST_F(CompilerTest, ProductionInstanceHasNoTextLists) {
  const TiCompiler compiler(HostFor(QStringLiteral("hubhost.exe")));
  for (const TStringListPtr* list :
       {&compiler.ListBoxFunctionsParams, &compiler.ListBoxFunctionsResults,
        &compiler.ListBoxFunctionsDesc, &compiler.ListBoxFunctionsJsParams,
        &compiler.ListBoxFunctionsJsResults, &compiler.ListBoxFunctionsJsDesc,
        &compiler.ListBoxFunctionsParamsRegistered, &compiler.ListBoxFunctionsResultsRegistered,
        &compiler.ListBoxFunctionsDescRegistered})
    EXPECT_FALSE(*list);
  EXPECT_EQ(compiler.ListBoxFunctions->size(), 477);
  EXPECT_TRUE(compiler.ListBoxFunctionsNamesRegistered);
}

// This role has InDevelopment set and CanCode off. The text lists therefore exist, unlike in
// production, but are not filled: one entry for the catalogue's parameters against 477 names, and
// none for the JavaScript side. An index into the names is thus no valid index into the texts.
TEST_F(CompilerTest, DevelopmentPlatformWithoutCodingKeepsOnlyTheFirstEntrysTexts) {
  const TiCompiler compiler(HostFor(QStringLiteral("COUNTERDESK.EXE")));
  // The assertion stops the test here on a null list, before the next line dereferences it.
  ASSERT_TRUE(compiler.ListBoxFunctionsParams);
  EXPECT_EQ(compiler.ListBoxFunctionsParams->size(), 1);
  EXPECT_EQ(compiler.ListBoxFunctions->size(), 477);
  EXPECT_TRUE(compiler.ListBoxFunctionsJsParams->isEmpty());
}

// The inner block ends the compiler's life before the last check, so the destroyed counter covers
// an instance that never got its lists. Such an instance is still counted on both sides.
TEST_F(CompilerTest, UnknownNameGivesMessageAndInertInstance) {
  {
    const TiCompiler compiler(HostFor(QStringLiteral("zandorel10")));
    // The brackets are empty because the message carries no platform for an unknown name, and the
    // executable name does not appear either.
    EXPECT_EQ(messages, QStringList{QStringLiteral("Unknown platform environment <>")});
    EXPECT_FALSE(compiler.PlatformKnown());
    EXPECT_FALSE(compiler.iMainExpression);
    EXPECT_FALSE(compiler.ListBoxFunctions);
    EXPECT_FALSE(compiler.SessionVariablesNames);
    EXPECT_EQ(compiler.NBMenus, 0);
    // The service object is borrowed and handed back even when the role is unknown.
    EXPECT_EQ(layer.handedBack.size(), 1u);
    EXPECT_EQ(layer.counters.NBCompilersCreated, 1);
  }
  EXPECT_EQ(layer.counters.NBCompilersDestroyed, 1);
}

TEST_F(CompilerTest, CountersRiseWithEveryInstance) {
  {
    const TiCompiler first(HostFor(QStringLiteral("zandorel")));
    const TiCompiler second(HostFor(QStringLiteral("codehost")));
    EXPECT_EQ(layer.counters.NBCompilersCreated, 2);
    EXPECT_EQ(layer.counters.NBCompilersDestroyed, 0);
  }
  EXPECT_EQ(layer.counters.NBCompilersDestroyed, 2);
  // Two instances mean two loans. The number is read after both destructors have run, so tear-down
  // without named objects borrows nothing more.
  EXPECT_EQ(layer.lent, 2);
}

// With no layer there is no service object whose Guid could be used. The identifier has 36
// characters, the length of a GUID with its four hyphens and without braces, in lower case.
TEST_F(CompilerTest, WithoutRuntimeLayerTheRunIdentifierIsAFreshGuid) {
  TCompilerHost host;
  host.ExecutableName = QStringLiteral("zandorel");
  const TiCompiler first(host);
  const TiCompiler second(host);
  EXPECT_EQ(first.ExecutionID.size(), 36);
  EXPECT_EQ(first.ExecutionID, first.ExecutionID.toLower());
  EXPECT_NE(first.ExecutionID, second.ExecutionID);
}

// Fills one entry in every group of named objects.
void AddNamedObjects(TiCompiler& c, const QString& tag) {
  // Each group keeps its entries in vectors and their number in a separate counter. Tear-down goes
  // by the counter, so every push here is paired with an increment; a counter that runs ahead of
  // its vectors makes the group's release fail.
  c.SQLQueryName.push_back(tag);
  c.SQLQuery.push_back(std::make_unique<TZRSADOQuery>());
  ++c.NBSQLQueriesProd;
  c.SQLQueryName1.push_back(tag);
  c.SQLQuery1.push_back(std::make_unique<TZRSADOQuery>());
  ++c.NBSQLQueriesProd1;
  c.SQLQueryNameFDO.push_back(tag);
  c.SQLQueryFDO.push_back(std::make_unique<QSqlQuery>());
  ++c.NBSQLQueriesProdFDO;
  c.SQLDatabaseName.push_back(tag);
  c.SQLDatabase.push_back(std::make_unique<TZRSQLConnection>(QString()));
  ++c.NBSQLDatabaseProd;
  c.ArraysNames.push_back(tag);
  // One counter covers the name and three lists, so all four vectors must grow together, with a
  // null pointer holding the place of a list that does not exist.
  c.ArraysObjects.push_back(std::make_unique<QStringList>());
  c.ArraysObjects2D.push_back(std::make_unique<QStringList>());
  c.ArraysObjects3D.push_back(nullptr);  // an absent list is skipped
  ++c.NBArrays;
  c.ArraysGridsNames.push_back(tag);
  c.NBArraysGridsColumns.push_back(1);
  // The new row must be added before back() is used, or the list would land in the previous grid.
  // It gets one list, matching the column count of 1 pushed above.
  c.ArraysGridsObjects.emplace_back();
  c.ArraysGridsObjects.back().push_back(std::make_unique<QStringList>());
  ++c.NBArraysGrids;
  c.InputFieldsObjects.push_back(std::make_unique<TInputField>(
      tag, "F", "1", "0", "", "0", "center", "", "", "", "", "0", "0", "0", "1", "", ""));
  ++c.NBInputFields;
  c.DataBaseExternal.push_back(std::make_unique<TZRSQLConnection>(QString()));
  ++c.NBDataBaseExternal;
  c.Grids.push_back(std::make_unique<TGridZR>(tag));
  ++c.NBGrids;
  c.CSVFiles.push_back(std::make_unique<TCSVFileZR>(tag, 2));
  ++c.NBCSVFiles;
  c.MenusNames.push_back(tag);
  c.MenuObjects.push_back(std::make_unique<TUssdMenu>(QString(), 0, 1));
  ++c.NBMenus;
  c.JSONsNames.push_back(tag);
  c.JSONsObjectsItems.push_back(std::make_unique<QStringList>());
  c.JSONsObjectsValues.push_back(std::make_unique<QStringList>());
  ++c.NBJSONs;
}

TEST_F(CompilerTest, TearDownReleasesNamedObjectsNewestFirstGroupByGroup) {
  // Declared outside the block because the release callback writes to it from the compiler's
  // destructor.
  QStringList released;
  {
    TiCompiler compiler(HostFor(QStringLiteral("zandorel")));
    AddNamedObjects(compiler, QStringLiteral("FIRST"));
    AddNamedObjects(compiler, QStringLiteral("SECOND"));
    compiler.OnNamedObjectReleased = [&released](const QString& group, int index) {
      released.append(group + u':' + QString::number(index));
    };
  }
  const QStringList groups = {"NBSQLQueriesProd",
                              "NBSQLQueriesProd1",
                              "NBSQLQueriesProdFDO",
                              "NBSQLDatabaseProd",
                              "NBArrays",
                              "NBArraysGrids",
                              "NBInputFields",
                              "NBDataBaseExternal",
                              "NBGrids",
                              "NBCSVFiles",
                              "NBMenus",
                              "NBJSONs"};
  QStringList expected;
  // Two entries per group give the indexes 0 and 1, and the higher one goes first:
  // "NBSQLQueriesProd:1", "NBSQLQueriesProd:0", then "NBSQLQueriesProd1:1" and so on. The order of
  // the groups is part of the check too.
  for (const QString& group : groups) expected << group + ":1" << group + ":0";
  EXPECT_EQ(released, expected);
}

// Both blocks share one service object, so its count adds up. A compiler marked as a subroutine
// leaves the service's compiler objects alone and the count stays 0; the second compiler, without
// the mark, raises it to 1.
TEST_F(CompilerTest, TearDownEmptiesGroupsAndReleasesServiceObjectsObjectsUnlessSubRoutine) {
  test::FakeServiceObject service;
  {
    TiCompiler compiler(HostFor(QStringLiteral("zandorel")));
    compiler.ServerObjectLight = &service;
    compiler.InSubRoutine = true;
  }
  EXPECT_EQ(service.compilerObjectsDestroyed, 0);
  {
    TiCompiler compiler(HostFor(QStringLiteral("zandorel")));
    compiler.ServerObjectLight = &service;
  }
  EXPECT_EQ(service.compilerObjectsDestroyed, 1);
}

// The counter says two menus while the vectors hold one, so the release of index 1 fails. Both
// passes report to the same service object, and the single message expected after the loop shows
// that the pass without DEBUG stayed silent.
TEST_F(CompilerTest, GroupFailureIsReportedOnlyWhenDebugIsSet) {
  test::FakeServiceObject service;
  for (const bool debug : {false, true}) {
    TiCompiler compiler(HostFor(QStringLiteral("zandorel")));
    compiler.ServerObjectLight = &service;
    compiler.DEBUG = debug;
    compiler.NBMenus = 2;  // counts an entry its arrays do not hold
    compiler.MenusNames.push_back(TShortName("M"));
    compiler.MenuObjects.push_back(std::make_unique<TUssdMenu>("", 0, 0));
  }
  ASSERT_EQ(service.stationMessages.size(), 1);
  // Only the start, naming the group, and the ending are compared; the failure text between them
  // is left open.
  EXPECT_TRUE(
      service.stationMessages[0].startsWith(QStringLiteral("TiCompiler.Destroy (Self.NBMenus): ")));
  EXPECT_TRUE(service.stationMessages[0].endsWith(QStringLiteral("|Server ipw|")));
}

TEST_F(CompilerTest, NamedObjectNamesAreShortNames) {
  TiCompiler compiler(HostFor(QStringLiteral("zandorel")));
  // Names of named objects are cut on insertion: 200 characters go in and 128 stay.
  compiler.MenusNames.push_back(QString(200, u'M'));
  EXPECT_EQ(compiler.MenusNames.back().size(), 128);
}

}  // namespace
}  // namespace zr::interp
