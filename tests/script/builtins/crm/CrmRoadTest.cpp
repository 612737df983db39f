// The CRM family off the database: each built-in's path, body and accepted encoding on the
// simulator's listener, the reply unchanged, and a refused connection.
#include <gtest/gtest.h>

#include "tests/script/builtins/mysql/StatementFixture.h"
#include "tools/platform-sim/BusinessListener.h"

namespace zr::builtins::test {
namespace {

// Checks what the CRM built-ins send when they work through the service and not through a
// database. SetUp gives the listener one canned reply for each path, starts it and makes its
// address the session's server. A test then calls a built-in by name, compares the answer with the
// canned reply and looks at the request the listener recorded.
const QString kQueries = QStringLiteral("/ZR/BUSINESS/COMPILER/QUERIES/");

class CrmRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    sim::BusinessTable table;
    for (const char* word :
         {"CRM_INSERT", "CRM_UPDATE", "CRM_UPDATE2", "CRM_DELETE", "CRMPWDCHECK"})
      table.insert(kQueries + QString::fromLatin1(word),
                   {200, QStringLiteral("reply of ") + QString::fromLatin1(word), {}, {}});
    listener = std::make_unique<sim::BusinessListener>(table);
    ASSERT_TRUE(listener->Start());
    f.service.session.ServerAdress = listener->HostPort();
  }

  // Declared before f, so it is destroyed after it: the listener is still there while the script's
  // fixture is taken down.
  std::unique_ptr<sim::BusinessListener> listener;
  StatementFixture f{57};
};

TEST_F(CrmRoad, EachBuiltinPostsItsRequestText) {
  // The body joins the arguments with "&", ending with the separator or limit. A separator left
  // out is sent as a comma; given as empty, CRM_INSERT sends it empty but CRM_UPDATE sends a
  // comma. A limit that is no number, "x", is sent as empty.
  const struct {
    const char* name;
    QStringList args;
    const char* word;
    const char* body;
    bool deflate;
  } cases[] = {
      {"CRM_INSERT",
       {"7", "Name,PhoneNumber", "Bob,699"},
       "CRM_INSERT",
       "7&Name,Phone_Number&Bob,699&,",
       true},
      {"CRM_INSERT", {"7", "Name", "Bob", ""}, "CRM_INSERT", "7&Name&Bob&", true},
      {"CRM_UPDATE",
       {"7", "c1", "PhoneNumber", "1|2", "|"},
       "CRM_UPDATE",
       "7&c1&Phone_Number&1|2&|",
       true},
      {"CRM_UPDATE", {"7", "c1", "Name", "x", ""}, "CRM_UPDATE", "7&c1&Name&x&,", true},
      {"CRM_UPDATE2", {"7", "Name='Z'", "1=1", "2"}, "CRM_UPDATE2", "7&Name='Z'&1=1&2", false},
      {"CRM_DELETE", {"7", "Name='Z'", "x"}, "CRM_DELETE", "7&Name='Z'&", true},
      {"CRM_DELETE", {"7", "Name='Z'", "3"}, "CRM_DELETE", "7&Name='Z'&3", true},
      // Outside production the check goes to the service even with the database enabled.
      {"CRM_ISVALIDLINEPASSWORD", {"7", "c1", "pw2"}, "CRMPWDCHECK", "7&c1&pw2&", true},
  };
  f.run.compiler->ZRPlatform = QStringLiteral("PF_STAND_ALONE");
  f.run.compiler->DatabaseEnabled = false;
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name + (u' ' + k.args.join(u'|')).toStdString());
    const TAllResultTypeExtended r = f.CallTexts(k.name, k.args);
    EXPECT_EQ(r.ResultString, QStringLiteral("reply of ") + QString::fromLatin1(k.word));
    // The listener keeps the requests of earlier cases, so the last one belongs to this call.
    const sim::BusinessRecord sent = listener->Requests().back();
    // What follows the question mark is cut off; this test is about the path.
    EXPECT_EQ(sent.target.section(u'?', 0, 0), kQueries + QString::fromLatin1(k.word));
    EXPECT_EQ(sent.body, QString::fromUtf8(k.body));
    EXPECT_EQ(sent.acceptEncoding.contains(QStringLiteral("deflate")), k.deflate);
  }
}

TEST_F(CrmRoad, CommandWordsAreRefusedBeforeAnythingIsSent) {
  EXPECT_FALSE(f.CallTexts("CRM_DELETE", {"7", "x=1 OR 1 in (select 1)"}).ResultBoolean1);
  // The limit is searched for command words too, not just the assignments and conditions.
  EXPECT_FALSE(f.CallTexts("CRM_UPDATE2", {"7", "a=1", "b=2", "1; DROP x"}).ResultBoolean1);
  EXPECT_TRUE(listener->Requests().empty());
  // CRM_INSERT has no such guard: the value is data.
  EXPECT_EQ(f.CallTexts("CRM_INSERT", {"7", "Name", "select me"}).ResultString,
            "reply of CRM_INSERT");
}

TEST_F(CrmRoad, ARefusedConnectionAnswersItsMessage) {
  // The address is replaced after SetUp, so the running listener is bypassed and nothing is
  // expected to answer on port 1.
  f.service.session.ServerAdress = QStringLiteral("127.0.0.1:1");
  const TAllResultTypeExtended r = f.CallTexts("CRM_DELETE", {"7", "a=1"});
  EXPECT_FALSE(r.Errors.isEmpty());
  // The script gets "0," followed by the connection error, and ResultBoolean1 is true even though
  // no reply came.
  EXPECT_EQ(r.ResultString, QStringLiteral("0,") + r.Errors);
  EXPECT_TRUE(r.ResultBoolean1);
}

}  // namespace
}  // namespace zr::builtins::test
