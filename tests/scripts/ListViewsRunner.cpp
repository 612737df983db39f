// The "listviews" runner: a client interpreter (not in production) of account 57 with the
// list-view, FDO, named-query and array families, its session's platform a business listener
// started for the script. It lists the errors, the variables and the requests the listener read.
#include <QStringList>

#include "script/interpreter/Compiler.h"
#include "tests/script/builtins/connections/ConnectionFixture.h"
#include "tests/scripts/ScriptRunners.h"
#include "tools/platform-sim/BusinessListener.h"

namespace zr::interp::test {
namespace {

sim::BusinessTable ListViewReplies() {
  sim::BusinessReply reply{200, QStringLiteral("-1 nothing for this view"), {}, {}};
  reply.byBody.insert(QStringLiteral("&&&&100&zrgroups&AccountID&\"1\"=\"1\"&&&"),
                      QStringLiteral("2**1ZREOLZR1**2**1ZREOLZR1**NEng`Name`**1ZREOLZR1**1`2`"
                                     "**1ZREOLZR1**Alpha`Beta`"));
  return {{QStringLiteral("/ZR/BUSINESS/COMPILER/QUERIES"), reply}};
}

QString Shown(QString text) {
  return text.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
}

}  // namespace

QString RunListViews(const QString& script) {
  sim::BusinessListener listener(ListViewReplies());
  if (!listener.Start()) return QStringLiteral("no listener\n");
  builtins::test::ConnectionFixture f(57);
  f.service.session.ServerAdress = listener.HostPort();
  TiCompiler& compiler = *f.run.compiler;
  TAllResultTypeExtended result = compiler.NormaliserExpression(script);
  if (result.ResultBoolean1) result = compiler.AssignVariables(*compiler.iMainExpression, true);
  if (result.ResultBoolean1)
    result = compiler.GetFinalTotalResult(*compiler.iMainExpression, false, false);
  QStringList lines{QStringLiteral("errors: ") + Shown(result.Errors)};
  for (const TiVariableRecord& v : compiler.iMainExpression->Variables)
    lines.append(v.Nom + u' ' + v.TypeVariable + QStringLiteral(" = '") + Shown(v.Valeur) + u'\'');
  for (const sim::BusinessRecord& r : listener.Requests())
    lines.append(QStringLiteral("request: ") + r.method + u' ' + r.target + QStringLiteral(" '") +
                 r.body + u'\'');
  return lines.join(u'\n') + u'\n';
}

}  // namespace zr::interp::test
