// The vote record without windows: a stored vote service saves back what it
// loaded, the load's fallbacks, and what keeps a save from being sent.
#include <gtest/gtest.h>

#include <functional>

#include "apps/inquiry/ScriptTexts.h"
#include "apps/record/AccessPointSlots.h"
#include "votes/editor/VoteRecord.h"

namespace zr::votes {
namespace {

// Length of the replies built here, so that slots 0 to 121 can be assigned by index.
constexpr int kReplySlots = 122;

// An identifier of 0 stands for a new vote service, and any other for a stored one. The load
// treats the two differently when it chooses the application.
TVoteContext Context(qint64 id = 5301) {
  TVoteContext ctx;
  ctx.ID = id;
  ctx.AccountID = 1001;
  ctx.AppIDs = {"902", "904"};
  // A fixed day and time make the date and time fallbacks comparable. With the real clock the
  // expected stop time of 11:30 could not be written down.
  ctx.Today = QDate(2026, 12, 13);
  ctx.Now = QTime(11, 30);
  ctx.Format = settings::FormatSettings::Invariant();
  return ctx;
}

QStringList EmptyReply() {
  QStringList reply(kReplySlots);
  reply[0] = "OK";
  return reply;
}

// Every slot the table reads holds a text its save slot sends back unchanged.
QStringList CanonicalReply() {
  QStringList r = EmptyReply();
  for (const TVoteField& field : VoteFields()) {
    // A negative number means that the field is not read from the reply. Using it as an index
    // would be out of range.
    if (field.Reply < 0) continue;
    // A text names its own slot, so two swapped text fields are noticed. The other kinds all get
    // "1", which has to be a value they accept.
    r[field.Reply] = field.Kind == TVoteKind::Text ? QStringLiteral("t%1").arg(field.Reply)
                                                   : QStringLiteral("1");
  }
  // These follow the loop so that a value in its proper form wins where the loop has already
  // filled the slot.
  r[16] = "12";
  r[92] = "$FF112233";
  r[93] = "$FF445566";
  r[109] = "$FF778899";
  r[5] = "31/12/2030";
  r[35] = "15/11/2024";
  r[43] = "08:00:00";
  r[44] = "20:30:00";
  r[6] = "+2371,+2372";
  r[33] = "+2373,+2374";
  r[34] = "+2375";
  r[52] = "41,42";
  r[53] = "Ann,Bob";
  r[61] = "A1,B2";
  r[65] = "0,1,3";
  r[108] = "1,0,1,1,1";
  r[94] = "11:1:11:7";
  r[95] = "11:1:11:20";
  // Slot 26 lists the codes to choose from and slot 27 the stored choice. The choice has to match
  // an entry, or no code is chosen and the record cannot be saved.
  r[26] = "*805#,*806#";
  r[27] = "*806#";
  r[71] = "XAF";
  // The second of the context's AppIDs, so a stored vote service gets application index 1.
  r[90] = "904";
  return r;
}

TVoteRecord Filled(const QStringList& reply, const TVoteContext& ctx = Context()) {
  TVoteRecord record;
  // The entries must be there before the fill, because the stored currency "XAF" is chosen from
  // among them.
  record.Currency.Entries = {"EUR", "XAF"};
  FillVoteRecord(record, core::Reply(reply), ctx);
  return record;
}

TEST(VoteRecordTest, AStoredVoteServiceSavesBackWhatItLoaded) {
  const QStringList reply = CanonicalReply();
  const std::optional<QStringList> s = VoteSaveSlots(Filled(reply), Context());
  // A save that lacks a code or an application gives no slots, and reading them below would then
  // be invalid.
  ASSERT_TRUE(s);
  ASSERT_EQ(s->size(), 132);
  for (const TVoteField& field : VoteFields()) {
    // A field that travels in one direction only has nothing to be compared with.
    if (field.Save < 0 || field.Reply < 0) continue;
    EXPECT_EQ((*s)[field.Save], reply[field.Reply]) << field.Control;
  }
  // Each pair is a save slot and the reply slot it must repeat, for values that travel under
  // different numbers: {24, 27} is the chosen access code and {81, 90} the application.
  const std::pair<int, int> others[] = {
      {11, 6},  {23, 5},  {24, 27}, {30, 33}, {31, 34}, {32, 35}, {38, 43},  {39, 44},  {47, 52},
      {53, 61}, {57, 65}, {63, 71}, {81, 90}, {85, 94}, {86, 95}, {99, 108}, {100, 109}};
  for (const auto& [save, replySlot] : others)
    EXPECT_EQ((*s)[save], reply[replySlot]) << "save slot " << save;
  EXPECT_EQ((*s)[0], "5301");
  EXPECT_EQ((*s)[1], "1001");
  EXPECT_EQ((*s)[15], "3");
  // A full record must still leave these slots empty; a value that slips into one of them would
  // otherwise go unnoticed.
  for (int empty : {4,  10, 13, 22, 26, 42, 43, 44, 45, 46, 49, 50,  64,  65,  66, 68,
                    69, 70, 71, 72, 76, 77, 78, 79, 80, 82, 98, 106, 110, 120, 131})
    EXPECT_EQ((*s)[empty], "") << "save slot " << empty;
}

TEST(VoteRecordTest, UnconvertibleStoredValuesTakeTheirFallbacks) {
  using Check = std::function<void(const TVoteRecord&, const QStringList&)>;
  // Each case names the slots it changes in an otherwise empty reply. Its check gets the record
  // after the load and the slots saved from it, and looks at whichever shows the rule.
  const struct {
    const char* name;
    std::vector<std::pair<int, QString>> changes;
    Check check;
  } cases[] = {
      {"votes",
       {{3, "abc"}},
       [](auto& r, auto&) { EXPECT_EQ(r.Indexes.value("ComboBoxNumberOfVotes"), 1); }},
      {"prompt and frequency",
       {{63, "x"}, {17, "y"}},
       [](auto& r, auto&) {
         EXPECT_EQ(r.Indexes.value("ComboBoxPromptType"), 0);
         EXPECT_EQ(r.Indexes.value("ComboBoxFrequency"), 0);
       }},
      {"times and dates",
       {},
       [](auto& r, auto&) {
         // The two empty times differ: the start becomes midnight, the stop the context's current
         // time.
         EXPECT_EQ(r.StartTime, QTime(0, 0));
         EXPECT_EQ(r.StopTime, QTime(11, 30));
         // An empty stop date lies 36135 days after the context's day, whereas an empty start date
         // is that day itself.
         EXPECT_EQ(r.StopDate, QDate(2026, 12, 13).addDays(36135));
         EXPECT_EQ(r.StartDate, QDate(2026, 12, 13));
       }},
      {"public unless 0", {{4, ""}}, [](auto&, auto& s) { EXPECT_EQ(s[7], "1"); }},
      {"not public", {{4, "0"}}, [](auto&, auto& s) { EXPECT_EQ(s[7], "0"); }},
      {"social option only on 1", {{70, ""}}, [](auto&, auto& s) { EXPECT_EQ(s[62], "0"); }},
      {"display options", {{108, "1,0"}}, [](auto&, auto& s) { EXPECT_EQ(s[99], "1,0,1,1,1"); }},
      {"policy keeps the gateway",
       {{45, "x"}, {99, "2"}},
       [](auto& r, auto&) {
         // The unreadable "x" in slot 45 leaves the index at its preset 3. The gateway stays at 4
         // as well, although slot 99 holds a readable "2".
         EXPECT_EQ(r.Indexes.value("ComboBoxDuplicate"), 3);
         EXPECT_EQ(r.Indexes.value("ComboBoxGateway"), 4);
       }},
      {"gateway alone",
       {{45, "1"}, {99, "x"}},
       [](auto& r, auto&) {
         // The other way round, slot 45 is applied by itself: the duplicate index becomes 1 while
         // the unreadable gateway keeps its preset 4.
         EXPECT_EQ(r.Indexes.value("ComboBoxDuplicate"), 1);
         EXPECT_EQ(r.Indexes.value("ComboBoxGateway"), 4);
       }},
      {"icons and colours kept",
       {{110, "x"}, {92, "zz"}},
       [](auto& r, auto&) {
         EXPECT_EQ(r.Indexes.value("ComboBoxMenuIconsType"), 2);
         EXPECT_EQ(r.Colours[0], 7);
       }},
  };
  for (const auto& c : cases) {
    QStringList reply = EmptyReply();
    // The minimum for a save is one code in the list and the same code stored as the choice.
    // Without it the case would end before its check.
    reply[26] = "*805#";
    reply[27] = "*805#";
    for (const auto& [slot, text] : c.changes) reply[slot] = text;
    TVoteRecord record;
    // The presets differ from ordinary fallbacks such as 0 and 1, so a kept value can be told from
    // a default one.
    record.Indexes = {
        {"ComboBoxDuplicate", 3}, {"ComboBoxGateway", 4}, {"ComboBoxMenuIconsType", 2}};
    record.Colours[0] = 7;
    record.Application = 1;
    // A new vote service: the application stays the one chosen.
    FillVoteRecord(record, core::Reply(reply), Context(0));
    const std::optional<QStringList> s = VoteSaveSlots(record, Context(0));
    ASSERT_TRUE(s) << c.name;
    SCOPED_TRACE(c.name);
    c.check(record, *s);
  }
}

TEST(VoteRecordTest, ASaveNeedsACodeAndAnApplication) {
  TVoteRecord record = Filled(CanonicalReply());
  EXPECT_TRUE(VoteSaveSlots(record, Context()));
  // Each copy loses just one of the two requirements, so a refused save can have no other cause.
  TVoteRecord noCode = record;
  noCode.AccessCode.Chosen = -1;
  EXPECT_FALSE(VoteSaveSlots(noCode, Context()));
  TVoteRecord noApp = record;
  noApp.Application = -1;
  EXPECT_FALSE(VoteSaveSlots(noApp, Context()));
  // A stored code no entry begins with chooses none; so does an empty one.
  for (const QString& stored : {QString("*999#"), QString()}) {
    QStringList reply = CanonicalReply();
    // The list holds "*805#" and "*806#", and neither begins with "*999#". An empty text would be
    // the beginning of any entry, so it needs its own rule to choose none.
    reply[27] = stored;
    EXPECT_EQ(Filled(reply).AccessCode.Chosen, -1) << qPrintable(stored);
  }
}

TEST(VoteRecordTest, ANewVoteServiceKeepsTheApplicationItWasOpenedWith) {
  TVoteRecord record;
  // The reply stores application "904", which has index 1. Starting from 0 shows whether the load
  // overwrites the choice.
  record.Application = 0;
  FillVoteRecord(record, core::Reply(CanonicalReply()), Context(0));
  EXPECT_EQ(record.Application, 0);
  EXPECT_EQ(Filled(CanonicalReply(), Context(5301)).Application, 1);
}

TEST(VoteRecordTest, RateNameCurrencyMarginsAndScriptsBeforeASave) {
  TVoteRecord record = Filled(CanonicalReply());
  // False means that the rate was left alone; true means that it was replaced with "0".
  EXPECT_FALSE(NormaliseRate(record));
  // Letters, an empty text and a number beyond the 32-bit range are treated alike.
  for (const QString& rate : {QString("abc"), QString(""), QString("99999999999")}) {
    record.Texts["EditRate"] = rate;
    EXPECT_TRUE(NormaliseRate(record)) << qPrintable(rate);
    EXPECT_EQ(record.Texts["EditRate"], "0");
  }
  // A missing currency or margin does not stop the save. It only empties its slot: 63 for the
  // currency, 85 for the top margins.
  record.Currency.Chosen = -1;
  record.MenuMargins.Top.clear();
  // The result may be read without a test because the code and the application are still chosen.
  const QStringList s = *VoteSaveSlots(record, Context());
  EXPECT_EQ(s[63], "");
  EXPECT_EQ(s[85], "");
  // No result means that there is nothing to complain about; a failed check returns the message to
  // show.
  EXPECT_FALSE(ValidateVote(record));
  record.Texts["EditName"].clear();
  ASSERT_TRUE(ValidateVote(record));
  EXPECT_EQ(ValidateVote(record)->Message, "Invalid Vote name...");
  EXPECT_FALSE(ScriptsHoldBackquote(record));
  record.Texts["MemoAfterVote"] = "a`b";
  EXPECT_TRUE(ScriptsHoldBackquote(record));
}

TEST(VoteRecordTest, ReloadingKeepsOneTagPerPhoneAndOneShareList) {
  TVoteRecord record = Filled(CanonicalReply());
  // The second fill goes into the same record, so lists that were appended to and not replaced
  // would now hold each phone, share and code twice.
  FillVoteRecord(record, core::Reply(CanonicalReply()), Context());
  // The parentheses are needed: the preprocessor does not see braces as grouping and would split
  // the macro's arguments at the comma in the list.
  EXPECT_EQ(record.Phones.Visible(), (QStringList{"+2371", "+2372"}));
  EXPECT_EQ(record.Shares.Names, (QStringList{"Ann", "Bob"}));
  EXPECT_EQ(record.Codes.Codes(), (QStringList{"A1", "B2"}));
}

TEST(VoteRecordTest, ImportedFilesGiveTextLinesWithinTheLimit) {
  // Empty lines are dropped, and a carriage return inside a line is removed without ending it, so
  // "+23\r72" becomes "+2372".
  EXPECT_EQ(ImportedLines("+2371\r\n\r\n+23\r72\n\n+2373"),
            (QStringList{"+2371", "+2372", "+2373"}));
  // The first line uses up the limit exactly. The line break and "last" lie beyond it and are cut
  // off, leaving one line of full length.
  QByteArray big(apps::inquiry::kMaxImportBytes, 'x');
  big += "\nlast";
  const QStringList lines = ImportedLines(big);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0].size(), apps::inquiry::kMaxImportBytes);
}

}  // namespace
}  // namespace zr::votes
