// The editor's test run through the interpreter's run pipeline, on a service object the runtime
// layer lends for the run.
#include "script/runtime/editor/PipelineRunner.h"

#include "script/interpreter/CodeModel.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/MonitorView.h"
#include "script/interpreter/RuntimeServices.h"

namespace zr::runtime::editor {
namespace {

// Runs the editor's script once through the interpreter and returns its result text. Run takes the
// current runtime layer, borrows a service object from it, puts the request's session and
// variables in place and then executes the code. If the layer or the object is missing, it says so
// in the log view and returns an empty string. This helper stays silent when the request has no
// log view.
void Log(const TTestRunRequest& request, const QString& text) {
  if (request.views.logs) request.views.logs->AddLine(text);
}

// Names go over in upper case, so "amount" becomes "AMOUNT"; values, types and order stay as
// given.
void FillVariables(const TTestRunRequest& request, interp::TiCodeSource& code) {
  code.Variables.reserve(request.variables.size());
  for (const TCodeVariable& variable : request.variables) {
    interp::TiVariableRecord record;
    record.Nom = variable.name.toUpper();
    record.Valeur = variable.value;
    record.TypeVariable = variable.type;
    code.Variables.push_back(std::move(record));
  }
}

// Gives the borrowed object back to the pool whatever the run did.
class TBorrowedServiceObject final {
 public:
  // The layer may have no object to lend, so get() can return null and has to be checked before
  // use.
  explicit TBorrowedServiceObject(interp::IRuntimeLayer& layer)
      : layer_(layer), object_(layer.ServerObjectLightGet(QString(), nullptr, QString())) {}
  ~TBorrowedServiceObject() {
    if (object_) layer_.GarbageCollect(object_, 1, true);
  }
  // A copy would give the same object back twice.
  TBorrowedServiceObject(const TBorrowedServiceObject&) = delete;
  TBorrowedServiceObject& operator=(const TBorrowedServiceObject&) = delete;
  interp::IServiceObject* get() const { return object_; }

 private:
  interp::IRuntimeLayer& layer_;
  interp::IServiceObject* object_;
};

class TPipelineRunner final : public IEditorRunner {
 public:
  QString Run(const TTestRunRequest& request) override {
    interp::IRuntimeLayer* layer = interp::CurrentRuntimeLayer();
    if (!layer) {
      Log(request, QStringLiteral("The script runtime is not started: nothing was run."));
      return {};
    }
    // Declared before the code, compiler and result, so it is destroyed after them and the object
    // goes back only once they are gone.
    TBorrowedServiceObject service(*layer);
    if (!service.get()) {
      Log(request, QStringLiteral("No service object is free for the run: nothing was run."));
      return {};
    }
    // Set before the execution, which receives this object and with it the session.
    service.get()->TerminalUserSession() = request.session;
    interp::TiCodeSource code;
    FillVariables(request, code);
    interp::TiCompiler compiler;
    interp::TAllResultTypeExtended result;
    compiler.ExecuteExpression(request.code, code, service.get(), request.views.expressions,
                               request.views.variables, request.views.errors, false, QString(),
                               request.views.logs, result);
    return result.ResultString;
  }
};

}  // namespace

std::unique_ptr<IEditorRunner> MakePipelineRunner() {
  return std::make_unique<TPipelineRunner>();
}

}  // namespace zr::runtime::editor
