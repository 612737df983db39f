// The demo data answers each request for what it asks: the person, page,
// publication, start picture or page of a list named in the request.
#include <gtest/gtest.h>

#include "tests/tools/SimTestSupport.h"
#include "tools/platform-sim/CommandRules.h"
#include "tools/platform-sim/PlatformSim.h"

namespace zr::sim {
namespace {

QStringList Slots(std::initializer_list<std::pair<int, QString>> set, int count = 22) {
  return test::SlotsWith(count, set);
}

TEST(DemoAnswers, EachRequestGetsTheOneItNames) {
  const auto table = LoadCommandTable(ZR_SIM_DEMO_DATA);
  ASSERT_TRUE(table);
  const struct {
    const char* what;
    const char* command;
    QStringList slotList;
    int slot;            // the reply slot told
    const char* starts;  // what it starts with
  } cases[] = {
      {"a person's page by user", "GET_SOCIAL_PAGE_INFOS", Slots({{0, "0"}, {1, "2104"}}, 12), 0,
       "Fatou Diop"},
      {"a page by account", "GET_SOCIAL_PAGE_INFOS", Slots({{0, "1201"}, {1, "0"}}, 12), 21,
       "2201"},
      {"the own page", "GET_SOCIAL_PAGE_INFOS", Slots({{0, "1001"}, {1, "2001"}}, 12), 0,
       "Demo Shop"},
  };
  const auto model = OpenDemoModel(QStringLiteral(ZR_SIM_DEMO_DATA), {});
  ASSERT_TRUE(model);
  for (const auto& c : cases) {
    const auto found = AnswerRequest(*table, c.command, c.slotList, model.get());
    ASSERT_TRUE(found) << c.what;
    EXPECT_TRUE(found->reply.value(c.slot).startsWith(QString::fromUtf8(c.starts)))
        << c.what << ": " << found->reply.value(c.slot).left(80).toStdString();
  }
}

// Someone the demo never shows gets no other one's page.
TEST(DemoAnswers, AnUnknownPersonIsNotAnsweredWithTheOwnPage) {
  const auto table = LoadCommandTable(ZR_SIM_DEMO_DATA);
  ASSERT_TRUE(table);
  const auto model = OpenDemoModel(QStringLiteral(ZR_SIM_DEMO_DATA), {});
  ASSERT_TRUE(model);
  const auto found = AnswerRequest(*table, "GET_SOCIAL_PAGE_INFOS",
                                   Slots({{0, "0"}, {1, "2999"}}, 12), model.get());
  ASSERT_TRUE(found);
  EXPECT_EQ(found->reply.join(QString()), QString());
}

}  // namespace
}  // namespace zr::sim
