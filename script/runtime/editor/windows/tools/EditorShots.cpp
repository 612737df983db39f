// The script editor's shots for zr-dialog-shots: a highlighted script, a run's pages, the search.
#include <QDir>
#include <QWidget>
#include <functional>

#include "script/runtime/editor/windows/ExpressionBuilder.h"

namespace {

using namespace zr::runtime::editor;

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
  explicit SampleRunner(TIExpressionBuilder*& window) : window_(window) {}
  QString Run(const TTestRunRequest&) override {
    TResultPages& pages = window_->ResultPages();
    for (int i = 0; i < 5; ++i) {
      pages.ArrayItemAdd(QStringLiteral("FRUITS"), i, {QStringLiteral("Item %1").arg(i)});
    }
    pages.JsonItemAdd(QStringLiteral("CUSTOMER"), QStringLiteral("name"),
                      QStringLiteral("\"Test_Name\""));
    pages.JsonItemAdd(QStringLiteral("CUSTOMER"), QStringLiteral("city"),
                      QStringLiteral("\"Delaware\""));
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
  window = &builder;
  builder.resize(1280, 900);
  builder.SetScriptText(QString::fromLatin1(kSampleScript));
  int failures = !shoot(builder, QStringLiteral("expressionbuilder"));
  builder.Execute();
  builder.OpenPanel(QStringLiteral("Array Variables"));
  failures += !shoot(builder, QStringLiteral("expressionbuilder-arrays"));
  builder.OpenPanel(QStringLiteral("JSON Variables"));
  failures += !shoot(builder, QStringLiteral("expressionbuilder-json"));
  builder.OpenPanel(QStringLiteral("Terminal Functions"));
  builder.SearchCatalogue(QStringLiteral("date"));
  failures += !shoot(builder, QStringLiteral("expressionbuilder-search"));
  return failures;
}
