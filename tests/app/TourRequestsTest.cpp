// The tour's reading of the platform's log: what fell through, and what was
// answered with some other account's or item's data.
#include <gtest/gtest.h>

#include "tests/app/TourRequests.h"

namespace zr::tour {
namespace {

TEST(TourRequests, FaultsAreTheUnansweredAndTheAnsweredForSomeoneElse) {
  const struct {
    const char* line;
    const char* fault;  // the start of the fault told; empty: none
  } cases[] = {
      {R"({"command":"ZR_NEW","slots":["1"],"rule":"catch-all"})",
       "ZR_NEW fell to the catch-all [1]"},
      // The signed-in page may come from a rule that looks at no slot.
      {R"({"command":"GET_SOCIAL_PAGE_INFOS","slots":["1001","2001"],"rule":"own page"})", ""},
      {R"({"command":"GET_SOCIAL_PAGE_INFOS","slots":["0","2104"],"rule":"own page"})",
       "GET_SOCIAL_PAGE_INFOS answered by own page for someone else"},
      {R"({"command":"GET_SOCIAL_PAGE_INFOS","slots":["0","2104"],"rule":"by user","keys":[1]})",
       ""},
      // A rule keyed by the account answers a page named by account and user.
      {R"({"command":"GET_SOCIAL_PAGE_INFOS","slots":["5005","6006"],"rule":"r","keys":[0]})", ""},
      {R"({"command":"PUB_DETAILS_FULL","slots":["31"],"rule":"PUB_DETAILS_FULL[2]"})",
       "PUB_DETAILS_FULL answered by PUB_DETAILS_FULL[2] for someone else"},
      {R"({"command":"PUB_DETAILS_FULL","slots":["31"],"rule":"r","keys":[2]})",
       "PUB_DETAILS_FULL answered by r for someone else"},
      // Commands naming nobody, and the other endpoints' lines.
      {R"({"command":"ZR_COUNTRIES","slots":["31"],"rule":"ZR_COUNTRIES[0]"})", ""},
      {R"({"command":"","path":"/ZR/CheckConnection","slots":[]})", ""},
      {"not json", ""},
  };
  for (const auto& c : cases) {
    const QStringList faults = RequestFaultsOf({QByteArray(c.line)});
    if (*c.fault == '\0') {
      EXPECT_TRUE(faults.isEmpty()) << c.line << ": " << faults.join('|').toStdString();
      continue;
    }
    ASSERT_EQ(faults.size(), 1) << c.line;
    EXPECT_TRUE(faults[0].startsWith(QString::fromUtf8(c.fault))) << faults[0].toStdString();
  }
}

// What one Enter sent: the user's requests, the program's polls left out.
TEST(TourRequests, AnActionsRequestsLeaveOutThePolls) {
  const QList<QByteArray> lines = {
      R"({"command":"ACCOUNT_SEARCH","path":"/ZR/PROTOCOLFINAL","slots":["ali"]})",
      R"({"command":"GET_SOCIAL_NOTIFICATIONS","path":"/ZR/PROTOCOLFINAL","slots":[]})",
      R"({"command":"","path":"/ZR/CheckConnection","slots":[]})",
      R"({"command":"QR_POLL","path":"/zr/apps/zrscript","slots":[]})",
      R"({"command":"ACCOUNT_SEARCH","path":"/ZR/PROTOCOLFINAL","slots":["ali"]})",
      R"({"command":"ZR_CURRNCIES","path":"/ZR/PROTOCOLFINAL","slots":[]})",
      "not json",
  };
  EXPECT_EQ(ActionRequests(lines),
            (QStringList{"ACCOUNT_SEARCH", "ACCOUNT_SEARCH", "ZR_CURRNCIES"}));
}

TEST(TourRequests, AMissingLogIsAFault) {
  const QStringList faults = RequestFaults("/nonexistent/sim.log");
  ASSERT_EQ(faults.size(), 1);
  EXPECT_TRUE(faults[0].contains("/nonexistent/sim.log"));
}

}  // namespace
}  // namespace zr::tour
