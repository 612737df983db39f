// The testers' walks replayed as every account the client can switch to:
// each request is answered by the model's query for it, none by a rule
// written for one reply or by nothing at all.
#include <QMap>

#include "tests/tools/platform-sim/DemoWalks.h"
#include "tests/tools/platform-sim/model/ModelChecks.h"

namespace zr::test::model::walks {
namespace {

// Requests of the walks that are no protocol command: other endpoints of the
// platform, each answered by its own route.
const QMap<QString, QString> kOtherRoutes{
    {QStringLiteral("BANNER"), QStringLiteral("the banner route")},
    {QStringLiteral("GET"), QStringLiteral("the pictures and pages routes")},
    {QStringLiteral("PROXYFINAL"), QStringLiteral("the payment proxy route")},
    {QStringLiteral("QR_POLL"), QStringLiteral("the sign-in code's poll route")},
    {QStringLiteral("SEARCH"), QStringLiteral("the script server's search route")},
    {QStringLiteral("UPLOAD"), QStringLiteral("the uploads route")},
    {QStringLiteral("ZRSCRIPT"), QStringLiteral("the script server's route")},
};

// Commands still answered by the data file's rules or the session, each with why.
const QMap<QString, QString> kRuleAnswered{};

TEST(ModelWalks, EveryRequestOfTheWalksIsAnsweredByTheModel) {
  DemoPlatform links;
  const QHash<QString, QString> accountOf = agrees::AccountsOfUsers(links);
  QMap<QString, QString> unanswered;  // command -> the first step that was not the model's
  QSet<QString> byRule;
  for (const agrees::Person& as : agrees::SwitchableAccounts(links)) {
    DemoPlatform demo;
    int step = 0;
    for (const agrees::WalkStep& walked : agrees::WalkSteps(accountOf)) {
      ++step;
      const sim::FoundReply found = demo.Ask(walked.request.command, agrees::SentAs(walked, as));
      if (found.rule.startsWith(u"model:") || kOtherRoutes.contains(walked.request.command))
        continue;
      byRule.insert(walked.request.command);
      if (!kRuleAnswered.contains(walked.request.command))
        unanswered.insert(
            walked.request.command,
            QStringLiteral("as %1, step %2: %3").arg(as.account).arg(step).arg(found.rule));
    }
  }
  QStringList faults;
  for (auto it = unanswered.cbegin(); it != unanswered.cend(); ++it)
    faults << it.key() + QStringLiteral(" (") + *it + u')';
  EXPECT_TRUE(faults.isEmpty()) << faults.size() << " commands not answered by the model:\n  "
                                << qPrintable(faults.join(QStringLiteral("\n  ")));
  for (auto it = kRuleAnswered.cbegin(); it != kRuleAnswered.cend(); ++it)
    EXPECT_TRUE(byRule.contains(it.key()))
        << "listed but answered by the model: " << qPrintable(it.key());
}

}  // namespace
}  // namespace zr::test::model::walks
