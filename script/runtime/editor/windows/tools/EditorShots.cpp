// The script editor's shots for zr-dialog-shots: a highlighted script, a run's pages, the search.
#include <QDir>
#include <QWidget>
#include <functional>

#include "script/runtime/editor/windows/ExpressionBuilder.h"

namespace {

using namespace zr::runtime::editor;

// Fills an editor window with a fixed script and a made-up run, then passes it to the caller's
// `shoot` four times: the script, the array page, the JSON page and the search. The runner is
// created before the window it writes to, so it holds a reference to a pointer that
// ShootEditorWindows sets once the window exists; a run may only start after that. The result is
// the number of shots that failed, 0 when they all succeeded.
const char* const kSampleScript =
    "{ Sample: a list, a JSON object and a greeting }\r\n"
    "VAR i;\r\n"
    "FOR i:=0 TO 4 DO\r\n"
    " (\r\n"
    "  ArrayItemAdd(\"FRUITS\", \"Item \" + IntToStr(i));\r\n"
    " );\r\n"
    "JSONItemBuild(\"CUSTOMER\", \"name\", USER_Name);\r\n"
    "JSONItemBuild(\"CUSTOMER\", \"city\", USER_City);\r\n"
    "WriteLogs(\"Hello \" + USER_Name + \" from \" + USER_Country, 1);\r\n";

// Plays the sample's built-ins on the pages, as a test run would.
class SampleRunner final : public IEditorRunner {
 public:
  // Binds to the caller's pointer variable, not to its value, which is still null here. Run reads
  // it later, so the variable must outlive the runner.
  explicit SampleRunner(TIExpressionBuilder*& window) : window_(window) {}
  QString Run(const TTestRunRequest&) override {
    TResultPages& pages = window_->ResultPages();
    const int fruits = pages.AddTab(TResultPage::Arrays, QStringLiteral("FRUITS"),
                                    {"Index", "Value1", "Value2", "Value3"});
    pages.SetRowCount(TResultPage::Arrays, fruits, 5);
    for (int i = 0; i < 5; ++i) {
      // Cells are addressed column first, then row: i = 3 puts "3" in column 0 and "Item 3" in
      // column 1 of row 3.
      pages.SetCell(TResultPage::Arrays, fruits, 0, i, QString::number(i));
      pages.SetCell(TResultPage::Arrays, fruits, 1, i, QStringLiteral("Item %1").arg(i));
    }
    pages.SetCaption(TResultPage::Arrays, fruits, QStringLiteral("FRUITS (5 Items)"));
    const int customer =
        pages.AddTab(TResultPage::Json, QStringLiteral("CUSTOMER"), {"Index", "Item", "Value"});
    const QStringList members[] = {{"0", "name", "\"Test_Name\""}, {"1", "city", "\"Delaware\""}};
    pages.SetRowCount(TResultPage::Json, customer, 2);
    for (int r = 0; r < 2; ++r) {
      for (int c = 0; c < 3; ++c) pages.SetCell(TResultPage::Json, customer, c, r, members[r][c]);
    }
    pages.SetCaption(TResultPage::Json, customer, QStringLiteral("CUSTOMER (2 Items)"));
    return QStringLiteral("Hello Test_Name from USA");
  }

 private:
  TIExpressionBuilder*& window_;
};

}  // namespace

int ShootEditorWindows(const std::function<bool(QWidget&, const QString&)>& shoot) {
  TIExpressionBuilder* window = nullptr;
  TExpressionBuilderDeps deps;
  deps.runner = std::make_unique<SampleRunner>(window);
  deps.catalogueFolder = QDir::temp().filePath(QStringLiteral("zr-dialog-shots-editor"));
  TIExpressionBuilder builder(std::move(deps));
  // Must precede Execute: SampleRunner::Run follows this pointer without testing it.
  window = &builder;
  builder.resize(1280, 1000);
  builder.SetScriptText(QString::fromLatin1(kSampleScript));
  // Taken before Execute, so this shot shows the script without the sample's results. A false from
  // `shoot` counts as 1.
  int failures = !shoot(builder, QStringLiteral("expressionbuilder"));
  builder.Execute();
  // Showing opens "Terminal Functions"; each shot opens its panel once shown.
  const auto shootPanel = [&](const QString& panel, const QString& name) {
    builder.show();
    builder.OpenPanel(panel);
    return shoot(builder, name);
  };
  failures +=
      !shootPanel(QStringLiteral("Array Variables"), QStringLiteral("expressionbuilder-arrays"));
  failures +=
      !shootPanel(QStringLiteral("JSON Variables"), QStringLiteral("expressionbuilder-json"));
  builder.SearchCatalogue(QStringLiteral("date"));
  failures +=
      !shootPanel(QStringLiteral("Terminal Functions"), QStringLiteral("expressionbuilder-search"));
  return failures;
}
