// The testers' walks as each account the client can switch to sends them:
// who was signed in at each step, and the accounts Demo Shop links to.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

#include "tests/tools/RequestSlots.h"
#include "tests/tools/platform-sim/DemoReplay.h"
#include "tests/tools/platform-sim/DemoReplies.h"

namespace zr::test::agrees {

// The account the demo signs in as, and its user.
inline const QString kDemoAccount = QStringLiteral("1001");
inline const QString kDemoUser = QStringLiteral("2001");

struct Person {
  QString account;
  QString user;
};

// user -> the account it acts for, as the model holds it.
inline QHash<QString, QString> AccountsOfUsers(DemoPlatform& demo) {
  QHash<QString, QString> accountOf;
  for (const sim::ModelRow& row :
       demo.Model().Rows(QStringLiteral("SELECT id, account FROM users WHERE account IS NOT NULL")))
    accountOf.insert(row.value(0).toString(), row.value(1).toString());
  return accountOf;
}

struct WalkStep {
  RecordedRequest request;
  Person signedIn;  // who sent it
};

// The walks' requests with who was signed in: the demo's account, another
// one after the switch to it (its user in slot 9 of the sign-in), and the
// demo's account again after signing out.
inline std::vector<WalkStep> WalkSteps(const QHash<QString, QString>& accountOf) {
  std::vector<WalkStep> steps;
  Person now{kDemoAccount, kDemoUser};
  for (RecordedRequest& request : WalkRequests()) {
    if (request.command == u"USER_LOGIN" && Named(request.slotList.value(9)))
      now = {accountOf.value(request.slotList.value(9)), request.slotList.value(9)};
    if (request.command == u"QR_USER_LOGOUT") now = {kDemoAccount, kDemoUser};
    steps.push_back({std::move(request), now});
  }
  return steps;
}

// Each step as `as` sends it: the account and user who sent it become `as`'s.
inline QStringList SentAs(const WalkStep& step, const Person& as) {
  QStringList slotList = step.request.slotList;
  for (QString& slot : slotList)
    if (slot == step.signedIn.account)
      slot = as.account;
    else if (slot == step.signedIn.user)
      slot = as.user;
  return slotList;
}

// The demo's account and every account it links to: those the client can switch to.
inline std::vector<Person> SwitchableAccounts(DemoPlatform& demo) {
  std::vector<Person> accounts{{kDemoAccount, kDemoUser}};
  const QStringList links = Ask(demo, QStringLiteral("ACCOUNT_LINKS_LIST"),
                                SlotsWith(11, {{0, kDemoAccount}, {1, kDemoUser}, {2, kDemoUser}}));
  const QStringList linked = Cells(links.value(2)), users = Cells(links.value(3));
  for (qsizetype row = 0; row < linked.size(); ++row)
    accounts.push_back({linked[row], users.value(row)});
  return accounts;
}

}  // namespace zr::test::agrees
