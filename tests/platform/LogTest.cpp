// Secrets reach a log sink only as their length.
#include <gtest/gtest.h>

#include "platform/log/Log.h"

using namespace zr::log;

// The list also holds an empty secret, which must be ignored, since an empty text matches at every
// position. Both occurrences of the real one are replaced, each by a mark with its length, 6.
TEST(Log, SinkReceivesRedactedSecrets) {
  std::vector<LogEntry> seen;
  SetSink([&](const LogEntry& e) { seen.push_back(e); });
  Write("platform.test", "Key", RedactSecrets("key=s3cr3t; again s3cr3t", {"s3cr3t", ""}));
  // The sink refers to the local `seen`, so it is removed before that list goes out of scope.
  SetSink({});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].text.contains("s3cr3t"));
  EXPECT_EQ(seen[0].text, "key=<redacted 6 chars>; again <redacted 6 chars>");
  EXPECT_EQ(seen[0].importance, 1);
}

// Several secrets in one line: each is marked once, never inside another's mark.
TEST(Log, SecretsTogetherLeaveWholeMarks) {
  // The first case has a secret that is also a word of the mark itself, so replacing one secret
  // after the other would find it again in marks already written. In the second one secret begins
  // another: the longer must win where both match, or "abcdef" would leave "def" readable.
  const struct {
    QString in;
    std::initializer_list<QString> secrets;
    QString out;
  } cases[] = {
      {"code 1234 session redacted",
       {"1234", "redacted"},
       "code <redacted 4 chars> session <redacted 8 chars>"},
      {"abcdef and abc", {"abc", "abcdef"}, "<redacted 6 chars> and <redacted 3 chars>"},
      {"no secret here", {"", "zzz"}, "no secret here"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RedactSecrets(c.in, c.secrets), c.out) << c.in.toStdString();
}

TEST(Log, PersonalFieldsAreRedactedForEveryCaller) {
  // Only the values of certain fields are replaced, in JSON as well as in name=value text, where
  // "&" ends the value; "AccountID" stays readable. An escaped quote does not end a JSON value and
  // is counted as written: x\"y has 4 characters.
  const struct {
    QString in, out;
  } cases[] = {
      {R"({"UserEmail":"a@b.cd","AccountID":"7"})",
       R"({"UserEmail":"<redacted 6 chars>","AccountID":"7"})"},
      {R"("UserLoginUUID" : "9f-1", "QRNEng":"x\"y")",
       R"("UserLoginUUID" : "<redacted 4 chars>", "QRNEng":"<redacted 4 chars>")"},
      {"ConnectionID=77&SMSAlertNumberUser=+237600",
       "ConnectionID=<redacted 2 chars>&SMSAlertNumberUser=<redacted 7 chars>"},
      {"nothing personal here", "nothing personal here"},
      // A caller's own mark is kept whole, not redacted again.
      {"Self.QRCode = <redacted 24 chars>", "Self.QRCode = <redacted 24 chars>"},
  };
  for (const auto& c : cases) EXPECT_EQ(RedactFields(c.in), c.out) << qPrintable(c.in);

  // The caller redacts nothing here, so the value must already be replaced inside Write before the
  // sink sees the entry.
  std::vector<LogEntry> seen;
  SetSink([&](const LogEntry& e) { seen.push_back(e); });
  Write("core.signin", "reply", R"({"QRCode":"ABC123"})");
  SetSink({});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].text.contains("ABC123"));
}

TEST(Log, HistoryKeepsTheLatestEntriesWhateverTheSink) {
  // The history is shared by the whole process, so entries written by other tests are dropped
  // first.
  ClearHistory();
  SetSink([](const LogEntry&) {});
  // Five entries more than fit: titles "0" to "4" fall out, which leaves "5" as the oldest and
  // kHistorySize + 4 as the latest.
  for (size_t i = 0; i < kHistorySize + 5; ++i) Write("t", QString::number(i), {});
  SetSink({});
  const auto history = History();
  ASSERT_EQ(history.size(), kHistorySize);
  EXPECT_EQ(history.front().title, "5");
  EXPECT_EQ(history.back().title, QString::number(kHistorySize + 4));
}
