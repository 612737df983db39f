// A client interpreter over the fake runtime, and a compact text form of a code for assertions.
#pragma once

#include <QStringList>
#include <memory>

#include "script/interpreter/Compiler.h"
#include "tests/support/script/FakeRuntime.h"

namespace zr::interp::test {

class CompilerFixture {
 public:
  CompilerFixture() {
    TCompilerHost host;
    host.RuntimeLayer = &layer;
    host.ExecutableName = QStringLiteral("zandorel");
    host.ShowMessage = [this](const QString& text) { messages.append(text); };
    compiler = std::make_unique<TiCompiler>(host);
    compiler->ServerObjectLight = &service;
  }

  TiCodeSource& Main() { return *compiler->iMainExpression; }

  FakeRuntimeLayer layer;
  FakeServiceObject service;
  QStringList messages;
  std::unique_ptr<TiCompiler> compiler;
};

// One element as "TAG ELEMENT", then "=value" when the value differs from the element and
// " TYPE" when the element has a value type.
inline QString ElementText(const TiExpressionRecord& e) {
  QString text = e.TypeElement.text() + u' ' + e.Element.text();
  if (e.ElementValeur != e.Element.text()) text += u'=' + e.ElementValeur;
  if (!e.TypeVariable.isEmpty()) text += u' ' + e.TypeVariable.text();
  return text;
}

inline QString ElementsText(const TiCodeSource& code) {
  QStringList parts;
  for (const TiExpressionRecord& e : code.Expression) parts.append(ElementText(e));
  return parts.join(QStringLiteral(" | "));
}

}  // namespace zr::interp::test
