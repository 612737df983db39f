// Rules that answer for what a request asks: patterns, replies keyed by a
// slot and list replies whose rows the request chooses, their mapped cells
// written from the data file's records.
#include <gtest/gtest.h>

#include "tools/platform-sim/CommandRules.h"

namespace zr::sim {
namespace {

std::vector<CommandRule> Rules(const char* json) {
  QString error;
  auto table = ParseCommandTable(QByteArray("{\"commands\": {\"C\": ") + json + "}}", &error);
  EXPECT_TRUE(table) << qPrintable(error);
  return table ? table->value("C") : std::vector<CommandRule>{};
}

void ExpectRefused(const QByteArray& json, const char* reason) {
  QString error;
  EXPECT_FALSE(ParseCommandTable(json, &error)) << json.toStdString();
  EXPECT_TRUE(error.startsWith(QString::fromUtf8(reason)))
      << json.toStdString() << " gave " << error.toStdString();
}

TEST(CommandRuleForms, PatternsAndKeyedRepliesChooseByTheRequest) {
  const auto rules = Rules(R"([
      {"pattern": {"1": "11|12"}, "reply": ["pattern"]},
      {"name": "pages", "by": {"slot": 0, "replies": {"1104": ["Fatou"], "1201": ["Esi"]}}},
      {"reply": ["rest"]}])");
  const struct {
    QStringList slotList;
    const char* reply;
    const char* rule;
  } cases[] = {
      {{"0", "12"}, "pattern", "C[0]"}, {{"0", "112"}, "rest", "C[2]"},
      {{"1104"}, "Fatou", "pages"},     {{"1201", "9"}, "Esi", "pages"},
      {{"1106"}, "rest", "C[2]"},       {{}, "rest", "C[2]"},
  };
  for (const auto& c : cases) {
    const auto found = FindRule("C", rules, c.slotList);
    ASSERT_TRUE(found) << c.slotList.join(',').toStdString();
    EXPECT_EQ(found->reply, QStringList{c.reply}) << c.slotList.join(',').toStdString();
    EXPECT_EQ(found->rule, c.rule) << c.slotList.join(',').toStdString();
  }
  EXPECT_EQ(FindRule("C", rules, {"1104"})->keys, QVector<int>{0});
}

// Five rows "a".."e" in the columns 2 and 3; slot 1 of the reply gets the pages.
constexpr auto kList = R"(, "reply": ["5", "", "a`b`c`d`e`", "1`2`3`4`5`", "kept"]}])";

TEST(CommandRuleForms, ListRepliesAnswerTheRowsAsked) {
  const struct {
    const char* rows;
    QStringList slotList;
    QStringList reply;
  } cases[] = {
      // The page and offset windows, past the end and before the start.
      {R"("page": 0, "size": 2, "pages": 1)", {"2"}, {"2", "3", "c`d`", "3`4`", "kept"}},
      {R"("page": 0, "size": 2, "pages": 1)", {"3"}, {"1", "3", "e`", "5`", "kept"}},
      {R"("page": 0, "size": 2, "pages": 1)", {"9"}, {"0", "3", "", "", "kept"}},
      {R"("page": 0, "size": 2, "pages": 1)", {""}, {"2", "3", "a`b`", "1`2`", "kept"}},
      {R"("offset": 0, "size": 3)", {"3"}, {"2", "", "d`e`", "4`5`", "kept"}},
      {R"("offset": 0, "size": 3)", {"-4"}, {"3", "", "a`b`c`", "1`2`3`", "kept"}},
      // The start row first, the rows before it after the rest; an unknown one changes nothing.
      {R"("id": 2, "start": 0)", {"c"}, {"5", "", "c`d`e`a`b`", "3`4`5`1`2`", "kept"}},
      {R"("id": 2, "start": 0)", {"z"}, {"5", "", "a`b`c`d`e`", "1`2`3`4`5`", "kept"}},
      // Rows already shown left out; when every one was, none.
      {R"("id": 3, "skip": 0)", {"1,3"}, {"3", "", "b`d`e`", "2`4`5`", "kept"}},
      {R"("id": 3, "skip": 0)", {"1,2,3,4,5"}, {"0", "", "", "", "kept"}},
      // The asker's own row left out.
      {R"("id": 3, "asker": 0)", {"4"}, {"4", "", "a`b`c`e`", "1`2`3`5`", "kept"}},
  };
  for (const auto& c : cases) {
    const QByteArray json = QByteArray(R"([{"rows": {"columns": [2, 3], )") + c.rows + "}" + kList;
    const auto found = FindRule("C", Rules(json.constData()), c.slotList);
    ASSERT_TRUE(found) << c.rows;
    EXPECT_EQ(found->reply, c.reply) << c.rows << " with " << c.slotList.join(',').toStdString();
  }
}

// A value asked narrows the rows to those holding it, while its switch slot
// (when named) holds 1; empty asks for every row.
TEST(CommandRuleForms, ListRepliesKeepToTheValueAsked) {
  constexpr auto kSame = R"([{"rows": {"columns": [2, 3]}, "filter": {"same": [
      {"slot": 0, "column": 3}, {"slot": 1, "column": 2, "when": 2}]})";
  const struct {
    QStringList slotList;
    QStringList reply;
  } cases[] = {
      {{"", ""}, {"5", "", "a`b`c`d`e`", "1`2`3`4`5`", "kept"}},
      {{"3", ""}, {"1", "", "c`", "3`", "kept"}},
      {{"9", ""}, {"0", "", "", "", "kept"}},
      {{"", "b", "0"}, {"5", "", "a`b`c`d`e`", "1`2`3`4`5`", "kept"}},
      {{"", "b", "1"}, {"1", "", "b`", "2`", "kept"}},
  };
  for (const auto& c : cases) {
    const QByteArray json = QByteArray(kSame) + kList;
    const auto found = FindRule("C", Rules(json.constData()), c.slotList);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->reply, c.reply) << c.slotList.join(',').toStdString();
    EXPECT_EQ(found->keys, (QVector<int>{0, 1, 2}));
  }
}

// A row running from one day to another is kept when its run meets the
// period asked, as a day or a date identifier ((year - 1) * 366 + day of the year).
TEST(CommandRuleForms, ListRowsRunningOverDaysKeepToThePeriodAsked) {
  constexpr auto kRuns = R"([{"rows": {"columns": [2, 4]},
      "filter": {"dates": [{"from": 0, "to": 1, "column": 3, "until": 4}]},
      "reply": ["3", "", "a`b`c`", "1/12/2026`10/12/2026`20/12/2026`",
                "31/12/2026`15/1/2027`20/1/2027`"]}])";
  const struct {
    QStringList slotList;
    const char* kept;
  } cases[] = {
      {{"16/12/2026", "16/12/2026"}, "a`b`"},
      {{"741500", "741500"}, "a`b`"},  // 16/12/2026
      {{"1/1/2027", "31/1/2027"}, "b`c`"},
      {{"1/12/2026", "5/12/2026"}, "a`"},
      {{"1/2/2027", ""}, ""},
      {{"", ""}, "a`b`c`"},
  };
  for (const auto& c : cases) {
    const auto found = FindRule("C", Rules(kRuns), c.slotList);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->reply.value(2).toStdString(), c.kept) << c.slotList.join(',').toStdString();
  }
}

// Two products told once; a list, a keyed reply about the product asked and a
// rule that keeps its own text where the records would write another.
TEST(CommandRuleForms, MappedCellsAreWrittenFromTheRecords) {
  QString error;
  const auto table = ParseCommandTable(R"({
      "commands": {
        "LIST": [{"reply": ["2", "601`602`", "``", "x`y`"]},
                 {"match": {"0": "1"}, "own": {"2": "an old name, on purpose"},
                  "reply": ["1", "601`", "Old oil`", "z`"]}],
        "ONE": [{"by": {"slot": 0, "replies": {"602": ["", "kept"], "603": ["Unknown", ""]}}}]},
      "columns": {"LIST": [{"kind": "product", "id": 1, "name": 2}],
                  "ONE": [{"kind": "product", "asked": 0, "name": 0}]},
      "records": {"product": {"601": {"name": "Palm oil"}, "602": {"name": "Plantains"}}}})",
                                       &error);
  ASSERT_TRUE(table) << qPrintable(error);
  EXPECT_EQ(table->value("LIST")[0].reply,
            (QStringList{"2", "601`602`", "Palm oil`Plantains`", "x`y`"}));
  EXPECT_EQ(table->value("LIST")[1].reply, (QStringList{"1", "601`", "Old oil`", "z`"}));
  EXPECT_EQ(table->value("ONE")[0].keyed.value("602"), (QStringList{"Plantains", "kept"}));
  EXPECT_EQ(table->value("ONE")[0].keyed.value("603"), (QStringList{"Unknown", ""}));
}

TEST(CommandRuleForms, MalformedRecordsAndMapsAreRefusedWithAReason) {
  const struct {
    const char* sections;
    const char* error;
  } cases[] = {
      {R"("columns": {"C": [{"id": 1, "name": 2}]})", "columns.C: an entry needs \"kind\""},
      {R"("columns": {"C": [{"kind": "product", "id": 1, "asked": 0}]})",
       "columns.C: an entry needs \"kind\" and one of"},
      {R"("columns": {"C": [{"kind": "product", "id": 1, "name": "2"}]})",
       "columns.C: field \"name\" is not a slot"},
      {R"("columns": {"C": [{"kind": "product", "id": 1, "if": {"0": "("}}]})",
       "columns.C: bad \"if\" entry \"0\""},
      {R"("records": {"product": {"601": "Palm oil"}})", "records.product.601 is not an object"},
      {R"("records": {"product": {"601": {"name": 5}}})", "records.product.601.name is not a text"},
  };
  for (const auto& c : cases)
    ExpectRefused(QByteArray("{\"commands\": {}, ") + c.sections + "}", c.error);
}

TEST(CommandRuleForms, MalformedFormsAreRefusedWithAReason) {
  const struct {
    const char* rule;
    const char* error;
  } cases[] = {
      {R"({"pattern": {"0": "("}, "reply": []})", "commands.C[0]: bad pattern \"(\""},
      {R"({"pattern": {"x": "1"}, "reply": []})", "commands.C[0]: bad pattern entry \"x\""},
      {R"({"by": {"replies": {}}})", "commands.C[0]: \"by.slot\" is not a slot"},
      {R"({"by": {"slot": 0, "replies": {"1": [2]}}})",
       "commands.C[0]: a reply slot is not a text"},
      {R"({"rows": {"columns": [3, 2]}, "reply": []})", "commands.C[0]: \"rows.columns\" is not"},
      {R"({"rows": {"columns": [2, 3], "size": "5"}, "reply": []})",
       "commands.C[0]: \"rows.size\" is not a slot"},
      {R"({"rows": {"columns": [2, 3]}, "filter": {"same": [{"column": 3}]}, "reply": []})",
       "commands.C[0]: a \"filter.same\" needs a slot and a column"},
  };
  for (const auto& c : cases)
    ExpectRefused(QByteArray("{\"commands\": {\"C\": [") + c.rule + "]}}", c.error);
}

}  // namespace
}  // namespace zr::sim
