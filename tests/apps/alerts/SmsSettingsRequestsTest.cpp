// The alerts settings: the reply read by position, the request laid out
// differently, and the backquote check.
#include <gtest/gtest.h>

#include "apps/alerts/SmsSettingsRequests.h"

namespace zr::apps::alerts {
namespace {

// Checks the alerts settings without a window or a server: the field table, the reader that takes
// a reply by position, the builder that lays the values out for the save, and the backquote check.
// NumberedReply fills each slot after the status with its own number, such as r5 in slot 5. The
// tests can thus follow a value from the reply through the values read to its slot in the request.
QStringList NumberedReply(int count) {
  QStringList reply;
  reply << "OK";
  for (int i = 1; i < count; ++i) reply << QStringLiteral("r%1").arg(i);
  return reply;
}

TEST(SmsSettingsTest, TablesHoldEveryHookOnce) {
  EXPECT_EQ(SmsHooks().size(), 24u);
  QList<int> replies, requests;
  for (const TSmsField& field : SmsFields()) {
    EXPECT_FALSE(replies.contains(field.Reply)) << field.Reply;
    replies << field.Reply;
    // A negative request slot marks a field that is read but not sent; its reply slot must still
    // be unique.
    if (field.Request < 0) continue;
    EXPECT_FALSE(requests.contains(field.Request)) << field.Request;
    requests << field.Request;
  }
  EXPECT_FALSE(requests.contains(13));
  EXPECT_EQ(requests.size(), 57);  // slots 1 to 58 but 13
}

TEST(SmsSettingsTest, ALoadedReplyGoesOutInTheRequestLayout) {
  QStringList reply = NumberedReply(60);
  for (const TSmsField& field : SmsFields())
    if (field.Kind == TSmsKind::Switch) reply[field.Reply] = "1";
  reply[10] = "not read";
  const std::optional<TSmsValues> values = ReadSmsSettings(core::Reply(reply));
  ASSERT_TRUE(values);
  const QStringList sent = SmsSaveSlots(1001, *values);
  ASSERT_EQ(sent.size(), 75);
  EXPECT_EQ(sent[0], "1001");
  const struct {
    int reply, request;
  } moves[] = {{1, 1},   {3, 2},   {4, 4},   {5, 3},   {11, 9},  {12, 10}, {13, 11},
               {14, 12}, {15, 14}, {16, 15}, {17, 16}, {20, 19}, {57, 56}, {59, 58}};
  for (const auto& m : moves) EXPECT_EQ(sent[m.request], reply[m.reply]) << m.reply;
  EXPECT_EQ(sent[13], "");
  EXPECT_FALSE(sent.contains("r2"));  // the currency is never sent
  for (int slot = 59; slot < 75; ++slot) EXPECT_EQ(sent[slot], "");
}

TEST(SmsSettingsTest, SwitchesOnlyForExactlyOne) {
  // Only the exact text "1" turns a switch on; "01" and " 1" are not trimmed or read as numbers,
  // and go out as "0".
  for (const QString text : {"1", "true", "01", " 1", ""}) {
    QStringList reply = NumberedReply(60);
    reply[4] = text;
    const std::optional<TSmsValues> values = ReadSmsSettings(core::Reply(reply));
    ASSERT_TRUE(values);
    EXPECT_EQ(values->Switches.value("SwitchSaleSelfSMS"), text == "1") << text.toStdString();
    EXPECT_EQ(SmsSaveSlots(1, *values)[4], text == "1" ? "1" : "0");
  }
}

TEST(SmsSettingsTest, OnlyAWholeOkReplyLoads) {
  // The limit is exact: 59 slots are refused and 60 are read, provided that slot 0 is "OK".
  EXPECT_FALSE(ReadSmsSettings(core::Reply(NumberedReply(59))));
  QStringList refused = NumberedReply(60);
  refused[0] = "NO";
  EXPECT_FALSE(ReadSmsSettings(core::Reply(refused)));
  EXPECT_FALSE(ReadSmsSettings(core::Reply()));
  EXPECT_TRUE(ReadSmsSettings(core::Reply(NumberedReply(60))));
  EXPECT_EQ(SmsLoadSlots(1001), (QStringList{"1001", "", "", "", "", "", "", "", "", "", "", ""}));
}

TEST(SmsSettingsTest, BackquotesInSentTextsAreFound) {
  TSmsValues values;
  EXPECT_FALSE(HoldsBackquote(values));
  values.Texts["TextCostCurrency"] = "X`AF";  // never sent
  EXPECT_FALSE(HoldsBackquote(values));
  values.Texts["MemoOnMessageIN"] = "a`b";
  EXPECT_TRUE(HoldsBackquote(values));
  // Cleared so that the header alone has to trigger the check.
  values.Texts.clear();
  values.Texts["EditSMSHeader"] = "`";
  EXPECT_TRUE(HoldsBackquote(values));
}

}  // namespace
}  // namespace zr::apps::alerts
