// The variable family behind the frame, on a real runtime layer (its process store) with the
// shared service-object double; optionally on the test database.
#pragma once

#include <QTemporaryDir>
#include <memory>

#include "script/builtins/frame/BuiltinFrame.h"
#include "script/builtins/variables/VariableBuiltins.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/DispatchRegistry.h"
#include "script/runtime/layer/MultipurposeLayer.h"
#include "tests/support/script/FakeRuntime.h"

namespace zr::builtins::test {

// Assembles what a variable built-in needs in order to run: a registry holding the family, an
// executor over it, a runtime layer, a service object and an interpreter tied to them. Call turns
// plain texts into STRING records and passes them to the executor, and Answer keeps the result's
// text. The members depend on each other, so their order of declaration matters.
struct VariablesFixture {
  explicit VariablesFixture(runtime::TMultipurposeLayer* shared = nullptr)
      : layer(shared ? shared : own.get()) {
    RegisterVariableBuiltins(registry);
    compiler = NewInterpreter(service);
  }

  std::unique_ptr<interp::TiCompiler> NewInterpreter(interp::IServiceObject& object) {
    // The host carries plain pointers into this fixture, so an interpreter made here must not
    // outlive it, nor the service object passed in.
    interp::TCompilerHost host;
    host.RuntimeLayer = layer;
    host.BuiltinExecutor = &executor;
    host.ExecutableName = QStringLiteral("zandorel");
    auto made = std::make_unique<interp::TiCompiler>(host);
    made->ServerObjectLight = &object;
    made->ZRPlatform = QStringLiteral("PF_COUNTER_DESK");
    return made;
  }

  interp::TAllResultTypeExtended Call(interp::TiCompiler& on, const char* name,
                                      const QStringList& texts) {
    std::vector<interp::TiExpressionRecord> args;
    for (const QString& text : texts) {
      interp::TiExpressionRecord record;
      record.TypeVariable = QStringLiteral("STRING");
      record.ElementValeur = text;
      args.push_back(record);
    }
    return executor.AssignFunctions(on, QString::fromLatin1(name), args, false);
  }
  QString Answer(const char* name, const QStringList& texts) {
    return Call(*compiler, name, texts).ResultString;
  }

  // Declared before layer, whose initializer reads own.get(); the other way round it would read a
  // pointer not yet set.
  std::unique_ptr<runtime::TMultipurposeLayer> own =
      std::make_unique<runtime::TMultipurposeLayer>(runtime::TLayerEnvironment{});
  runtime::TMultipurposeLayer* layer;
  interp::TBuiltinRegistry registry;
  TFrameExecutor executor{registry};
  interp::test::FakeServiceObject service;
  // Declared last and so destroyed first, while the executor, the service object and the layer it
  // points to still exist.
  std::unique_ptr<interp::TiCompiler> compiler;
};

}  // namespace zr::builtins::test
