// The "statements" runner: a client interpreter (not in production) of account 57 with the
// statement, CRM and named-query families, its session's platform a business listener started
// for the script. It lists the errors, the variables and the requests the listener read.
#include <QStringList>

#include "script/interpreter/Compiler.h"
#include "tests/script/builtins/mysql/StatementFixture.h"
#include "tests/scripts/RunnerLines.h"
#include "tests/scripts/ScriptRunners.h"
#include "tools/platform-sim/BusinessListener.h"

namespace zr::interp::test {
namespace {

const QString kQueries = QStringLiteral("/ZR/BUSINESS/COMPILER/QUERIES/");

sim::BusinessTable Replies() {
  sim::BusinessTable table{
      {QStringLiteral("/ZR/BUSINESS/COMPILER/QUERIESEXT2"),
       {200, QStringLiteral("1**1ZREOLZR1**1**1ZREOLZR1**NOW()`**1ZREOLZR1**noon`"), {}, {}}},
      {QStringLiteral("/ZR/BUSINESS/COMPILER/QUERIESEXT"),
       {200, QStringLiteral("1,1,Done"), {}, {}}},
  };
  for (const char* word : {"CRM_INSERT", "CRM_UPDATE2", "CRM_DELETE", "CRMPWDCHECK"})
    table.insert(kQueries + QString::fromLatin1(word),
                 {200, QStringLiteral("reply of ") + QString::fromLatin1(word), {}, {}});
  return table;
}

}  // namespace

QString RunStatements(const QString& script) {
  sim::BusinessListener listener(Replies());
  if (!listener.Start()) return QStringLiteral("no listener\n");
  builtins::test::StatementFixture f(57);
  f.service.session.ServerAdress = listener.HostPort();
  TiCompiler& compiler = *f.run.compiler;
  QStringList lines = RunCompiled(compiler, script);
  AppendRequests(lines, listener.Requests());
  return lines.join(u'\n') + u'\n';
}

}  // namespace zr::interp::test
