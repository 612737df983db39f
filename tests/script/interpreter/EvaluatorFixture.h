// An interpreter over the fake runtime with a recording built-in executor: scripts tokenised,
// bound and evaluated, variables read back; the regional decimal separator pinned per test.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "DispatchRecordingExecutor.h"
#include "platform/settings/RegionalSettings.h"
#include "script/interpreter/Compiler.h"
#include "script/interpreter/ElementTags.h"
#include "tests/support/script/FakeRuntime.h"

namespace zr::interp::test {

class EvaluatorFixture {
 public:
  explicit EvaluatorFixture(IBuiltinExecutor* executor = nullptr)
      : savedRegional_(settings::Regional()) {
    TCompilerHost host;
    host.RuntimeLayer = &layer;
    host.BuiltinExecutor = executor ? executor : &recorder;
    host.ExecutableName = QStringLiteral("zandorel");
    host.ShowMessage = [this](const QString& text) { messages.append(text); };
    compiler = std::make_unique<TiCompiler>(host);
    compiler->ServerObjectLight = &service;
  }
  ~EvaluatorFixture() { settings::SetRegional(savedRegional_); }

  void UseDecimalSeparator(QChar separator) {
    settings::FormatSettings fs = settings::FormatSettings::Invariant();
    fs.DecimalSeparator = separator;
    fs.ThousandSeparator = separator == u',' ? u'.' : u',';
    settings::SetRegional(fs);
  }

  // Names the tokeniser then tags as functions (the recording executor answers them).
  void DeclareFunctions(std::initializer_list<const char*> names) {
    for (const char* name : names)
      compiler->ListBoxFunctionsNamesRegistered->append(QString::fromUtf8(name));
  }

  void AddCodeVariable(const char* name, const char* type, const char* value) {
    codeVariables.Variables.push_back(TiVariableRecord{
        QString::fromUtf8(name), QString::fromUtf8(value), QString::fromUtf8(type), 0});
    compiler->CodeVariables = &codeVariables;
  }

  // Tokenises into the main code and binds its variables, as a run does before evaluating.
  TiCodeSource& Parse(const char* script) {
    compiler->Aborted = false;
    compiler->Exited = false;
    const TAllResultTypeExtended tokens = compiler->NormaliserExpression(QString::fromUtf8(script));
    if (!tokens.ResultBoolean1) ADD_FAILURE() << "tokeniser: " << tokens.Errors.toStdString();
    const TAllResultTypeExtended bound = compiler->AssignVariables(Main(), true);
    if (!bound.ResultBoolean1) ADD_FAILURE() << "binder: " << bound.Errors.toStdString();
    return Main();
  }

  TAllResultTypeExtended RunScript(const char* script) {
    TiCodeSource& code = Parse(script);
    return compiler->GetFinalTotalResult(code, false, false);
  }

  // A script variable's value text; "<none>" when there is no such variable.
  QString Value(const char* name) const {
    const int index = compiler->iMainExpression->VariableIndex(QString::fromUtf8(name));
    return index < 0 ? QStringLiteral("<none>")
                     : compiler->iMainExpression->Variables[std::size_t(index)].Valeur;
  }

  TiCodeSource& Main() { return *compiler->iMainExpression; }

  FakeRuntimeLayer layer;
  FakeServiceObject service;
  RecordingExecutor recorder;
  TiCodeSource codeVariables;
  QStringList messages;
  std::unique_ptr<TiCompiler> compiler;

 private:
  settings::FormatSettings savedRegional_;
};

}  // namespace zr::interp::test
