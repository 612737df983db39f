// Which run may touch the editor's result pages.
#include "script/services/EditorResultPages.h"

#include <QCoreApplication>
#include <QThread>

#include "script/interpreter/BuiltinInterface.h"

namespace zr::builtins {
namespace {

IEditorResultPages* gPages = nullptr;

}  // namespace

void SetEditorResultPages(IEditorResultPages* Pages) {
  gPages = Pages;
}

IEditorResultPages* ResultPagesFor(const interp::TRunState& Compiler) {
  if (!gPages || Compiler.IsServerScript || Compiler.InProduction) return nullptr;
  // A threaded sub-script of the test run must not reach the editor's widgets.
  const QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread()) return nullptr;
  if (Compiler.StandAloneEngineType != 0 || !Compiler.ServerObjectLight) return nullptr;
  if (Compiler.ServerObjectLight->TerminalUserSession().IsSimulationSession != 1) return nullptr;
  if (Compiler.ExecutionID.isEmpty() || gPages->ExecutionID() != Compiler.ExecutionID)
    return nullptr;
  return gPages;
}

}  // namespace zr::builtins
