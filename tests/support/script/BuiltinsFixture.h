// An interpreter whose built-ins run through the frame executor over the text, array and JSON
// families, with a service object whose protocol object answers the text helpers visibly, and an
// errors monitor.
#pragma once

#include <gtest/gtest.h>

#include <QStringList>
#include <stdexcept>

#include "script/builtins/arrays/ArrayBuiltins.h"
#include "script/builtins/frame/BuiltinFrame.h"
#include "script/builtins/json/JsonBuiltins.h"
#include "script/builtins/text/TextBuiltins.h"
#include "script/interpreter/DispatchRegistry.h"
#include "script/interpreter/MonitorView.h"
#include "script/services/TextProtocol.h"
#include "tests/script/interpreter/EvaluatorFixture.h"
#include "tests/support/script/FakeRuntime.h"

namespace zr::builtins::test {

using interp::IServiceProtocol;
using interp::TiCompiler;  // the run the fixture owns; built-ins see its run state only
using interp::TTerminalUserSession;

// Each helper answers its name and arguments, so a test sees what the body passed on.
class TextProtocolDouble final : public IServiceProtocol, public ITextProtocol {
 public:
  QString CreateGuidZR2() override {
    return QStringLiteral("5f0c2a8e-0b7d-4d6e-9a51-3c2f8e1d7b40");
  }
  QString ZRScriptCommentsFilter(const QString& s) override { return s; }
  QString USSD_NEXT(interp::TUssdMenu&, bool) override { return QStringLiteral("01.Next"); }
  QString MySQL_Str_Compatible(const QString& s) override { return Call("mysql", {s}); }
  QString Strip_Tags(const QString& s) override { return Call("strip", {s}); }
  QString SizeToStr(qint64 size) override { return Call("size", {QString::number(size)}); }
  QString MinifyString2(const QString& s, const QString& kind) override {
    return Call("minify", {s, kind});
  }
  int StringOccurrences(const QString& sub, const QString& text) override {
    Call("occurrences", {sub, text});
    return int(text.count(sub));
  }
  QString USSDStringFilter(const QString& s) override { return Call("ussd", {s}); }
  QString GetURLFileName(const QString& url, const QString& delimiter) override {
    return Call("urlfile", {url, delimiter});
  }
  QString StringReplaceZR(const QString& source, const QString& oldPattern,
                          const QString& newPattern, const QString& encoding, bool all) override {
    return Call("replacezr", {source, oldPattern, newPattern, encoding, all ? "all" : "one"});
  }
  QString UnicodeToFrenchCaracters(const QString& s) override { return Call("unicodefr", {s}); }
  QString HtmlToFrenchCaracters(const QString& s) override { return Call("htmlfr", {s}); }

  QString failWith;  // non-empty: every helper raises this message

 private:
  QString Call(const char* name, const QStringList& args) {
    if (!failWith.isEmpty()) throw std::runtime_error(failWith.toStdString());
    return QString::fromLatin1(name) + u'(' + args.join(u'|') + u')';
  }
};

// The shared service-object double answering the text helpers visibly.
class TextServiceObject final : public interp::test::FakeServiceObject {
 public:
  TextServiceObject() { UseProtocol(textProtocol); }
  TextProtocolDouble textProtocol;
};

class LinesMonitor final : public interp::IMonitorView {
 public:
  void Clear() override { lines.clear(); }
  void AddLine(const QString& line) override { lines.append(line); }
  QStringList lines;
};

// One family registered behind the frame executor, with its service object and the monitor.
template <typename Service>
struct FamilyFixture {
  explicit FamilyFixture(void (*registerFamily)(interp::TBuiltinRegistry&))
      : executor(registry), run(&executor) {
    registerFamily(registry);
    run.compiler->ServerObjectLight = &service;
    run.compiler->iExpressionErrorsMonitor = &monitor;
  }

  // A call with every argument a text.
  TAllResultTypeExtended CallTexts(const char* name, const QStringList& texts) {
    std::vector<interp::TiExpressionRecord> args;
    for (const QString& text : texts) {
      interp::TiExpressionRecord record;
      record.TypeVariable = QStringLiteral("STRING");
      record.ElementValeur = text;
      args.push_back(record);
    }
    return executor.AssignFunctions(*run.compiler, QString::fromLatin1(name), args, false);
  }

  // The service object and the monitor outlive the interpreter.
  interp::TBuiltinRegistry registry;
  TFrameExecutor executor;
  Service service;
  LinesMonitor monitor;
  interp::test::EvaluatorFixture run;
};

// The text family with the array and JSON families, which share its fixture.
inline void RegisterTextArrayJsonBuiltins(interp::TBuiltinRegistry& registry) {
  RegisterTextBuiltins(registry);
  RegisterArrayBuiltins(registry);
  RegisterJsonBuiltins(registry);
}

struct BuiltinsFixture : FamilyFixture<TextServiceObject> {
  BuiltinsFixture() : FamilyFixture(&RegisterTextArrayJsonBuiltins) {}
};

// Expected ending in "*": a prefix of the actual text.
inline void ExpectText(const QString& actual, const QString& expected) {
  if (expected.endsWith(u'*'))
    EXPECT_TRUE(actual.startsWith(expected.chopped(1))) << actual.toStdString();
  else
    EXPECT_EQ(actual, expected);
}

// The result text before the shared exit's failure report.
inline QString Head(const TAllResultTypeExtended& r) {
  return r.ResultString.section(QStringLiteral(". Error : "), 0, 0);
}

}  // namespace zr::builtins::test
