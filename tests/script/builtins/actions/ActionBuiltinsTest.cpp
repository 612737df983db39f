// NATIVEACTIONEXECUTE against the real runtime layer's actions, with a registered window whose
// edit the component action reads and writes.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <stdexcept>

#include "script/builtins/actions/ActionBuiltins.h"
#include "script/runtime/layer/MultipurposeLayer.h"
#include "tests/support/script/BuiltinsFixture.h"

namespace zr::builtins::test {
namespace {

// Runs NATIVEACTIONEXECUTE through the script fixture, whose action hook is wired to a real
// TMultipurposeLayer, and checks the result record and the edit field it changes. The layer knows
// the window only after it is registered, and finds window and field by their object names. One
// test swaps the hook for a counter to show that bad arguments stop earlier. The static temporary
// folder lasts until the program ends, so the paths handed out here outlive each layer.
runtime::TLayerEnvironment Environment() {
  static QTemporaryDir dir;
  runtime::TLayerEnvironment env;
  env.ExecutableName = QStringLiteral("zandorel");
  env.DataFolder = dir.filePath("data");
  env.DocumentsFolder = dir.filePath("docs");
  env.ConfigFolder = dir.filePath("config");
  return env;
}

class NativeActions : public ::testing::Test {
 protected:
  NativeActions() {
    window.setObjectName(QStringLiteral("F"));
    edit->setObjectName(QStringLiteral("ed"));
    edit->setText(QStringLiteral("abc"));
    layer.StartInMemory();  // registers the named actions
    layer.RegisterScriptableWindow(&window);
    // The hook captures this fixture, so it must not be called once the fixture is gone.
    f.run.layer.actions = [this](const QString& id, const QString& input) {
      return layer.ZRSActionExecute(id, input);
    };
  }

  runtime::TMultipurposeLayer layer{Environment()};
  QWidget window;
  // The window owns the edit as its parent and deletes it. It has to be declared after the window,
  // because members are initialised in that order.
  QLineEdit* edit = new QLineEdit(&window);
  FamilyFixture<interp::test::FakeServiceObject> f{&RegisterActionBuiltins};
};

// The builtin reports success even when the action did not succeed: the outcome stands only in the
// text, "1," or "0," for the component action, and an action that throws gives an empty text
// without an error.
TEST_F(NativeActions, AnswersTheActionsTextAndStaysASuccess) {
  layer.Actions.ZRSActionAdd(QStringLiteral("Raise"),
                             [](runtime::TZRSActionObject&) { throw std::runtime_error("boom"); });
  const struct {
    const char* id;
    const char* input;
    const char* answer;
  } cases[] = {
      {"checkodbcconnection", "DSN=x", "Action ID not found"},
      {"ComponentAction", R"({"Form":"F","Name":"ed","PropertyName":"text"})", "1,abc"},
      {"ComponentAction", "not json", "0,Invalid PropertyName \"\""},
      {"ComponentAction", R"({"Form":"G","PropertyName":"text"})", "0,Form \"G\" not found"},
      {"ComponentAction", R"({"Form":"F","Name":"ed","PropertyName":"colour"})",
       "0,Property \"colour\" not found"},
      {"Raise", "", ""},
  };
  for (const auto& c : cases) {
    const TAllResultTypeExtended r = f.CallTexts("NATIVEACTIONEXECUTE", {c.id, c.input});
    EXPECT_EQ(r.ResultString, c.answer) << c.id << " " << c.input;
    EXPECT_EQ(r.TypeResult, "STRING");
    EXPECT_TRUE(r.ResultBoolean1);
    EXPECT_TRUE(r.Errors.isEmpty());
  }
}

// A PropertyValue that is present but empty means a write, so "abc" is cleared; leaving the key
// out, as in the test above, reads the property instead.
TEST_F(NativeActions, AnEmptyValueIsWrittenNotRead) {
  const TAllResultTypeExtended r = f.CallTexts(
      "NATIVEACTIONEXECUTE",
      {"ComponentAction", R"({"Form":"F","Name":"ed","PropertyName":"text","PropertyValue":""})"});
  EXPECT_EQ(r.ResultString, "1,Done");
  EXPECT_EQ(edit->text(), "");
}

TEST_F(NativeActions, ArgumentChecksNeverReachTheLayer) {
  int runs = 0;
  // Replaces the forwarding hook from the constructor with one that only counts, so a single call
  // that slipped through would show up in runs.
  f.run.layer.actions = [&](const QString&, const QString&) {
    ++runs;
    return TAllResultTypeExtended{};
  };
  // An empty ID with the right number of arguments has its own message; one argument and three
  // arguments share the count message.
  const struct {
    QStringList args;
    const char* errors;
  } cases[] = {
      {{"", "x"},
       "Unexpected error in function NATIVEACTIONEXECUTE. [Invalid ActionID value for function "
       "call [NATIVEACTIONEXECUTE(ActionID : String)]]"},
      {{"ComponentAction"},
       "Unexpected error in function NATIVEACTIONEXECUTE. [Invalid parameters count for function "
       "call [NATIVEACTIONEXECUTE(ActionID, InputStr : String)]]"},
      {{"a", "b", "c"},
       "Unexpected error in function NATIVEACTIONEXECUTE. [Invalid parameters count for function "
       "call [NATIVEACTIONEXECUTE(ActionID, InputStr : String)]]"},
  };
  for (const auto& c : cases) {
    const TAllResultTypeExtended r = f.CallTexts("NATIVEACTIONEXECUTE", c.args);
    EXPECT_EQ(r.Errors, c.errors);
    EXPECT_FALSE(r.ResultBoolean1);
  }
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace zr::builtins::test
