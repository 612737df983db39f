// The "scriptservice" runner: a client interpreter (not in production) with the script-service
// family, its session's platform a business listener started for the script, and the desktop
// input answering "1". It lists the errors, the variables, the requests the listener read (the
// password masked), the prompts and the monitor's lines.
#include <QStringList>

#include "script/builtins/frame/SubroutineReply.h"
#include "script/interpreter/MonitorView.h"
#include "tests/scripts/RunnerLines.h"
#include "tests/scripts/ScriptRunners.h"
#include "tests/support/script/ScriptServiceFixture.h"
#include "tools/platform-sim/BusinessListener.h"

namespace zr::interp::test {
namespace {

// Runs a script against a platform faked on a local listener and turns all that came out into text
// lines. Replies fixes what the listener answers per path and, where the answer depends on it, per
// request body. RunScriptService starts the listener, points the session at it, declares variables
// and subroutines, runs the script, and then gathers requests, prompts and monitor lines in that
// order. The registered numbers 5, 6 and 7 have to agree with the bodies in Replies.
const QString kServices = QStringLiteral("/ZR/BUSINESS/COMPILER/");

sim::BusinessTable Replies() {
  const QString child = QStringLiteral(
      "VAR RESULT : STRING; RESULT := 'child of ' + CURRENTCODEOWNERACCOUNTID + ' for ' + "
      "APICONSUMERACCOUNTID + ': ' + EXTERNALFUNCTIONPARAMETERS;");
  // The general answer stands for a refusal. Subroutine 7 has no body entry below, so its call is
  // meant to end here.
  sim::BusinessReply code{200, QStringLiteral("-1 not registered here"), {}, {}};
  code.byBody.insert(QStringLiteral(R"(5&{"Parameters":[{"Param1":"x"}]})"),
                     QStringLiteral("12::5") + builtins::kSubroutineMarker + child);
  // Unlike the reply for 5, this one has no "::5" before the marker, which is the case the name
  // NoHeader registers.
  code.byBody.insert(QStringLiteral(R"(6&{"Parameters":[{"Param1":"1"}]})"),
                     QStringLiteral("12") + builtins::kSubroutineMarker + child);
  sim::BusinessReply city{200, QStringLiteral("0"), {}, {}};
  city.byBody.insert(QStringLiteral("Paris&Lyon&Paris&Lyon&"), QStringLiteral("France:FR:Paris"));
  return {{kServices + "SUBROUTINE/CODE", code},
          {kServices + "REGIONS/CITY", city},
          {kServices + "REGIONS/COUNTRIES", {200, QStringLiteral("Benin,France"), {}, {}}},
          {kServices + "USER/IDS", {200, QStringLiteral("21:12:Ada:EN:F:a@b.c:699:0:0"), {}, {}}},
          {kServices + "USER/LANGUAGE", {200, QStringLiteral("1"), {}, {}}}};
}

class Lines final : public IMonitorView {
 public:
  void Clear() override { lines.clear(); }
  void AddLine(const QString& line) override { lines.append(line); }
  QStringList lines;
};

}  // namespace

QString RunScriptService(const QString& script) {
  sim::BusinessListener listener(Replies());
  // A failed start returns a text of its own, so the comparison shows the cause instead of a list
  // of missing replies.
  if (!listener.Start()) return QStringLiteral("no listener\n");
  builtins::test::ScriptServiceFixture f;
  Lines monitor;
  f.compiler->iExpressionErrorsMonitor = &monitor;
  f.service.session.ServerAdress = listener.HostPort();
  // The child text in Replies reads the first three of these names; LANGUAGEID starts empty and is
  // read back after the run.
  for (const char* name : {"EXTERNALFUNCTIONPARAMETERS", "CURRENTCODEOWNERACCOUNTID",
                           "APICONSUMERACCOUNTID", "PLATFORM", "LANGUAGEID"})
    f.Variable(name, QString());
  f.Variable("USER_LANGUAGE", QStringLiteral("EN"));
  f.Register("Twice", "5");
  f.Register("NoHeader", "6");
  f.Register("Refused", "7");
  TiCompiler& compiler = *f.compiler;
  QStringList lines = RunCompiled(compiler, script);
  lines.append(QStringLiteral("LANGUAGEID = '") + f.VariableValue("LANGUAGEID") + u'\'');
  // The requests, prompts and monitor lines are complete only once RunCompiled has returned.
  AppendRequests(lines, listener.Requests());
  for (const QString& prompt : f.input.prompts)
    lines.append(QStringLiteral("prompt: ") + Visible(prompt));
  for (const QString& line : monitor.lines) lines.append(QStringLiteral("monitor: ") + line);
  return lines.join(u'\n') + u'\n';
}

}  // namespace zr::interp::test
