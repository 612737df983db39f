// Filling the interpreter's catalogue lists on each kind of platform.
#include <gtest/gtest.h>

#include "script/interpreter/catalogue/Catalogue.h"
#include "script/interpreter/catalogue/CatalogueLists.h"

namespace zr::interp {
namespace {

// The lists an interpreter keeps; the six help-text lists exist only off production.
struct CompilerLists {
  // Lists that belong together run in parallel: one position stands for one function in its name,
  // platform and text lists. RegisterCatalogue fills them through the pointers handed out below,
  // and a test then looks up a function's position with IndexOf.
  QStringList functions, functionsPF, params, results, descs, sql, js, jsParams, jsResults, jsDescs;

  // The result points into this object, so the object must stay in place and alive until
  // RegisterCatalogue has run. With false the six help-text pointers are left as CatalogueLists
  // sets them up.
  CatalogueLists Pointers(bool withTextLists) {
    CatalogueLists l;
    l.functions = &functions;
    l.functionsPF = &functionsPF;
    l.sqlCommands = &sql;
    l.functionsJs = &js;
    if (withTextLists) {
      l.functionsParams = &params;
      l.functionsResults = &results;
      l.functionsDesc = &descs;
      l.functionsJsParams = &jsParams;
      l.functionsJsResults = &jsResults;
      l.functionsJsDesc = &jsDescs;
    }
    return l;
  }
};

// What is the same on each kind of platform: names, platform lists, SQL words and JavaScript
// names. Its ASSERTs leave this helper only, so a caller checks the size of its own text lists
// before reading them.
void ExpectNamesAndPlatforms(const CompilerLists& c) {
  ASSERT_EQ(c.functions.size(), 477);
  ASSERT_EQ(c.functionsPF.size(), 477);
  EXPECT_EQ(c.functions.first(), "ABS");
  EXPECT_EQ(c.functions.last(), "GetTimeStamp");
  EXPECT_EQ(c.functionsPF.at(catalogue::IndexOf(u"WriteLogs2")), "PF_STAND_ALONE");
  // One name stands twice in the table, at 204 and 205, and both are copied. A search by name
  // stops at the first.
  EXPECT_EQ(c.functions.at(204), c.functions.at(205));
  EXPECT_EQ(c.functions.indexOf("MenuItemAddRichMedias"), 204);
  EXPECT_EQ(c.sql.size(), 12);
  EXPECT_EQ(c.sql.first(), "SELECT ");
  EXPECT_EQ(c.js, QStringList({"DisplayTerminalLink", "DisplayTerminalFunction", "ZrScript",
                               "ZrImageLink"}));
}

TEST(CatalogueLists, CodingPlatformGetsEveryText) {  // ZANDOREL.EXE, CODEHOST.EXE, ...
  CompilerLists c;
  RegisterCatalogue(c.Pointers(true), false, true);
  ExpectNamesAndPlatforms(c);
  ASSERT_EQ(c.params.size(), 477);
  ASSERT_EQ(c.results.size(), 477);
  ASSERT_EQ(c.descs.size(), 477);
  // The lists were empty before, so the catalogue's own index fits them directly.
  const int sleep = catalogue::IndexOf(u"sleep");
  EXPECT_EQ(c.params.at(sleep), "ADuration : Integer");
  EXPECT_EQ(c.results.at(sleep), "Integer");
  EXPECT_EQ(c.descs.at(sleep), "Return ADuration Integer in milliseconds");
  EXPECT_EQ(c.jsParams.size(), 4);
  EXPECT_EQ(c.jsResults, QStringList({"String", "String", "String", "String"}));
  EXPECT_EQ(c.jsDescs.at(2), "Consume backend server functions on ZR");
}

// Names are complete, but params, results and descs hold just the text of entry 0. On such a
// platform a function's index must not be used on these three lists.
TEST(CatalogueLists, DevelopmentPlatformThatMayNotCodeKeepsOnlyTheFirstTexts) {  // COUNTERDESK.EXE
  CompilerLists c;
  RegisterCatalogue(c.Pointers(true), false, false);
  ExpectNamesAndPlatforms(c);
  EXPECT_EQ(c.params, QStringList{"Value : Double"});
  EXPECT_EQ(c.results, QStringList{"Integer"});
  EXPECT_EQ(c.descs, QStringList{"Abolute value"});
  EXPECT_TRUE(c.jsParams.isEmpty());
  EXPECT_TRUE(c.jsResults.isEmpty());
  EXPECT_TRUE(c.jsDescs.isEmpty());
}

// The text lists are not passed in at all, so registering has to work without them. The emptiness
// checks show that nothing was written there by another way.
TEST(CatalogueLists,
     ProductionPlatformHasNoTextLists) {  // HUBHOST.EXE, CASHWORKER.EXE, JOBWORKER.EXE
  CompilerLists c;
  RegisterCatalogue(c.Pointers(false), true, false);
  ExpectNamesAndPlatforms(c);
  EXPECT_TRUE(c.params.isEmpty());
  EXPECT_TRUE(c.jsParams.isEmpty());
}

// One item is already present, so 477 entries make 478, and ABS moves from 0 to 1. With such a
// list the catalogue index is off by the number of earlier items.
TEST(CatalogueLists, AppendsAfterWhatTheListsHoldAndInstancesStayIndependent) {
  CompilerLists first;
  CompilerLists second;
  second.functions << "Existing";
  RegisterCatalogue(first.Pointers(true), false, true);
  RegisterCatalogue(second.Pointers(true), false, true);
  ASSERT_EQ(second.functions.size(), 478);
  EXPECT_EQ(second.functions.first(), "Existing");
  EXPECT_EQ(second.functions.at(1), "ABS");

  first.functions[0] = "Changed";  // one interpreter's list must not leak into the next one's
  // Filled after the change to the first list, so a changed name in shared storage would show up
  // here.
  CompilerLists third;
  RegisterCatalogue(third.Pointers(true), false, true);
  EXPECT_EQ(third.functions.first(), "ABS");
  EXPECT_EQ(second.functions.at(1), "ABS");
}

}  // namespace
}  // namespace zr::interp
