// Request and reply framing: exact bytes, round trips and refusals.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "core/protocol/WireFraming.h"
#include "platform/crypto/RequestCipher.h"

namespace zr::core::wire {
namespace {

// Encryption keys for requests are this text followed by the command name, so one command's body
// does not open under another's name.
const QString kConstant = QStringLiteral("12345678901234567");

// Every slot is followed by a separator, an empty slot by its separator alone, and one more
// separator stands before the command. The filter only removes the backquote: x`y becomes xy with
// it and stays x`y without it.
TEST(WireFraming, RequestPlaintextEscapesFiltersAndEndsWithCommand) {
  const QStringList slotList{"a\r\nb", "", "x`y"};
  EXPECT_EQ(RequestPlaintext(slotList, "USER_LOGIN", true),
            "a**ZREOL13****ZREOL10**b**1ZREOLZR1****1ZREOLZR1**xy**1ZREOLZR1****1ZREOLZR1**"
            "USER_LOGIN");
  EXPECT_EQ(RequestPlaintext(slotList, "USER_LOGIN", false),
            "a**ZREOL13****ZREOL10**b**1ZREOLZR1****1ZREOLZR1**x`y**1ZREOLZR1****1ZREOLZR1**"
            "USER_LOGIN");
}

TEST(WireFraming, FramedRequestIsCommandBlankAesAndParsesBack) {
  const QStringList slotList{"a\r\nb", "", "x`y"};
  const QString framed = FrameRequest(slotList, "USER_LOGIN", true, true, kConstant);
  const QString plain = RequestPlaintext(slotList, "USER_LOGIN", true);
  ASSERT_TRUE(framed.startsWith("USER_LOGIN "));
  // The body starts at 11, after the ten letters of USER_LOGIN and the blank.
  EXPECT_EQ(crypto::DecryptBase64(framed.mid(11), kConstant + "USER_LOGIN"), plain);

  const auto parsed = ParseRequest(framed, kConstant);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->command, "USER_LOGIN");
  // Parsing restores the line breaks, but the filtered backquote is lost for good.
  EXPECT_EQ(parsed->slotList, (QStringList{"a\r\nb", "", "xy"}));
}

TEST(WireFraming, FrameRequestWithoutCommandOrEncryption) {
  // With no command there is no key to build, so the slots go out plain even though encryption was
  // asked for, without the closing separator and name.
  EXPECT_EQ(FrameRequest({"a", "b"}, "", true, true, kConstant), "a**1ZREOLZR1**b**1ZREOLZR1**");
  // The unencrypted form has the name in front only; it is not repeated after the slots.
  EXPECT_EQ(FrameRequest({"a"}, "PING", true, false, kConstant), "PING a**1ZREOLZR1**");
}

TEST(WireFraming, ParseRequestRefusesForeignBodies) {
  const QString framed = FrameRequest({"1"}, "ACCOUNT_BALANCE", true, true, kConstant);
  EXPECT_FALSE(ParseRequest(framed, "99999999999999999"));  // other deployment constant
  // A command with no blank and no body is refused, and so is a leading blank, which leaves the
  // command name empty.
  EXPECT_FALSE(ParseRequest("ACCOUNT_BALANCE", kConstant));
  EXPECT_FALSE(ParseRequest(" " + framed, kConstant));
  // Sound AES under the right key, but the plaintext names another command.
  const QString other =
      crypto::EncryptBase64("1**1ZREOLZR1****1ZREOLZR1**OTHER", kConstant + "ACCOUNT_BALANCE");
  EXPECT_FALSE(ParseRequest("ACCOUNT_BALANCE " + other, kConstant));
}

TEST(WireFraming, ReplyWithMatchingKeyYieldsTerminatedSlots) {
  // The word before the blank is the key in clear, and the same word opens the encrypted text as a
  // check. OpenReply strips it but leaves the escapes; SplitSlots undoes those and drops "tail",
  // which no separator ends.
  const QString inner = "K OK**1ZREOLZR1**a**ZREOL10**b**1ZREOLZR1**tail";
  const OpenedReply opened = OpenReply("K " + crypto::EncryptBase64(inner, "K"));
  ASSERT_EQ(opened.status, ReplyStatus::Ok);
  EXPECT_EQ(opened.text, "OK**1ZREOLZR1**a**ZREOL10**b**1ZREOLZR1**tail");
  EXPECT_EQ(SplitSlots(opened.text), (QStringList{"OK", "a\nb"}));
}

TEST(WireFraming, ReplyWithOtherFirstWordIsInvalidVersion) {
  // The text decrypts properly under K, but its first word is J, so the content is replaced by a
  // fixed message. That message has no separator and therefore splits into no slots.
  const QString inner = "J OK**1ZREOLZR1**";
  const OpenedReply opened = OpenReply("K " + crypto::EncryptBase64(inner, "K"));
  EXPECT_EQ(opened.status, ReplyStatus::InvalidVersion);
  EXPECT_EQ(opened.text, "Invalid version. Update please.");
  EXPECT_TRUE(SplitSlots(opened.text).isEmpty());
}

TEST(WireFraming, UndecryptableRepliesAreFailuresNotText) {
  // The list covers an empty reply, a key without body, a body that is not base64, the wrong key
  // and a server's error page. The last check opens the same ciphertext under its own key, so the
  // "Other" case fails through the key alone.
  const QString good = crypto::EncryptBase64("Key7 OK**1ZREOLZR1**", "Key7");
  for (const QString& reply : {QString(), QString("Key7"), QString("Key7 not-base64!"),
                               QString("Other " + good), QString("<html>500</html>")}) {
    EXPECT_EQ(OpenReply(reply).status, ReplyStatus::DecryptFailed) << qPrintable(reply);
  }
  EXPECT_EQ(OpenReply("Key7 " + good).status, ReplyStatus::Ok);
}

TEST(WireFraming, FrameReplyRoundTripsThroughOpenReply) {
  // Replies are framed without the filter, since backquotes end the values of a column and must
  // survive.
  const QStringList slotList{"OK", "line1\r\nline2", "", "col1`col2`"};
  const OpenedReply opened = OpenReply(FrameReply(slotList, "Q2xpZW50S2V5"));
  ASSERT_EQ(opened.status, ReplyStatus::Ok);
  EXPECT_EQ(SplitSlots(opened.text), slotList);
  // The third argument puts a different first word inside the encrypted text.
  EXPECT_EQ(OpenReply(FrameReply(slotList, "Q2xpZW50S2V5", "Other")).status,
            ReplyStatus::InvalidVersion);
  // A reply with no slots is still Ok, which sets it apart from a failed one.
  const OpenedReply none = OpenReply(FrameReply({}, "Q2xpZW50S2V5"));
  ASSERT_EQ(none.status, ReplyStatus::Ok);
  EXPECT_TRUE(SplitSlots(none.text).isEmpty());
}

TEST(WireFraming, UnescapeRestoresBreaksAndDropsRecordSeparators) {
  EXPECT_EQ(EscapeSlot("a\r\nb`c", false), "a**ZREOL13****ZREOL10**b`c");
  EXPECT_EQ(UnescapeSlot("a**ZREOL13****ZREOL10**b**1ZREOLZR1**c"), "a\r\nbc");
  // An empty slot counts once its separator is there; the unterminated y does not.
  EXPECT_EQ(SplitSlots("x**1ZREOLZR1****1ZREOLZR1**y"), (QStringList{"x", ""}));
}

TEST(WireFraming, SlotsThatWouldNotArriveAsThemselvesAreRefused) {
  // Each of these changes in transit. The third, for example, joined to its own separator reads
  // a**1ZREOLZR1***1ZREOLZR1**, so the split comes too early and yields just "a".
  const struct {
    QString slot;
    bool filter;
  } refused[] = {
      {"name**1ZREOLZR1**1", false},  // would arrive as two slots
      {"\n1ZREOLZR1**", false},       // the escape fuses into a separator
      {"a**1ZREOLZR1*", false},       // fuses with the separator that follows
      {"**ZREOL10**", false},         // would arrive as a line break
      {"**1ZREOLZR1*`*", true},       // the filter joins a separator
  };
  for (const auto& c : refused) {
    EXPECT_FALSE(SlotTravelsIntact(c.slot, c.filter)) << qPrintable(c.slot);
    // One bad slot is enough to refuse the whole list, even behind a sound one.
    EXPECT_FALSE(RefusedSlotsError({"ok", c.slot}, c.filter).isEmpty()) << qPrintable(c.slot);
  }
  // Near misses that must pass: "x*" becomes x***1ZREOLZR1**, where the separator is first found
  // after the star, so "x*" comes back whole.
  for (const QString slot : {"", "a\r\nb", "**", "1ZREOLZR1", "x*", "*1ZREOLZR1", "`"})
    EXPECT_TRUE(SlotTravelsIntact(slot, false)) << qPrintable(slot);
  EXPECT_TRUE(RefusedSlotsError({"a", "", "b\n"}, true).isEmpty());
}

TEST(WireFraming, AcceptedSlotsSplitBackToThemselves) {
  // Building slots from fragments of separators and escapes makes accidental joins frequent, which
  // plain random letters would hardly ever do.
  const QStringList pieces{"*", "**", "1ZREOLZR1", "ZREOL10", "ZREOL13", "\n", "\r", "`", "a", ""};
  // The fixed seed repeats the same slots on each run, so a failure can be reproduced.
  QRandomGenerator random(2);
  int accepted = 0;
  for (int round = 0; round < 20000; ++round) {
    QStringList slotList;
    // Draws zero to three slots of zero to five pieces each, so empty lists and empty slots occur
    // too.
    for (int n = int(random.bounded(4)); n > 0; --n) {
      QString slot;
      for (int k = int(random.bounded(6)); k > 0; --k)
        slot += pieces[random.bounded(pieces.size())];
      slotList << slot;
    }
    const bool filter = random.bounded(2) == 1;
    if (!RefusedSlotsError(slotList, filter).isEmpty()) continue;
    ++accepted;
    QStringList expected = slotList;
    // Dropping backquotes is the one change an accepted slot may undergo.
    if (filter) expected.replaceInStrings("`", "");
    ASSERT_EQ(SplitSlots(JoinSlots(slotList, filter)), expected) << qPrintable(slotList.join(u'|'));
  }
  // Guards against a check that refuses nearly everything, which would let the loop pass without
  // testing much.
  EXPECT_GT(accepted, 5000);
}

}  // namespace
}  // namespace zr::core::wire
