// The inquiry model: filling from a load reply, the fallbacks, the
// validation and the save slots read back against the reply.
#include <gtest/gtest.h>

#include "apps/inquiry/InquiryControls.h"
#include "apps/inquiry/InquiryForm.h"
#include "apps/record/AccessPointSlots.h"

namespace zr::apps::inquiry {
namespace {

using S = TAccessPointSlots;
using R = TAccessPointReplySlots;

// A stored inquiry with a value in every slot the editor reads back.
QStringList StoredReply() {
  // Slots 0 to 121. Those missing from the table below, such as 10, stay empty.
  QStringList r(122, QString());
  const std::pair<int, const char*> values[] = {
      {0, "OK"},
      {1, "Promo"},
      {2, "Desc"},
      {3, "2"},
      {4, "1"},
      {5, "31/12/2030"},
      {6, "+2371,+2372"},
      {7, "Name,Phone"},
      {8, "Client,Tel"},
      {9, "1"},
      {11, "body"},
      {12, "City"},
      {14, "1"},
      {15, "1"},
      {22, "+2379"},
      {26, "*801#,*802#"},
      {27, "*802#"},
      {28, "1"},
      {29, "77"},
      {30, "1"},
      {31, "1"},
      {32, "5"},
      {33, "+2374"},
      {34, "+2375,+2376"},
      {35, "05/03/2024"},
      {43, "08:00:00"},
      {44, "20:30:00"},
      {46, "1"},
      {47, "1"},
      {52, "1002,1003"},
      {53, "Ann,Bob"},
      {57, "Code?"},
      {58, "No code"},
      {60, "1"},
      {61, "C1,C2"},
      {63, "2"},
      {64, "https://x"},
      {65, "0,1,6"},
      {67, "40"},
      {68, "1"},
      {70, "0"},
      {71, "XAF"},
      {72, "1"},
      {73, "1"},
      {74, "F12"},
      {75, "1"},
      {76, "Denied"},
      {77, "1"},
      {78, "Up(N),a{$}b"},
      {79, "1"},
      {80, "12"},
      {81, "78"},
      {82, "K"},
      {83, "x:=1;"},
      {84, "1"},
      {85, "12"},
      {86, "31"},
      {87, "Name"},
      {88, "3"},
      {89, "1"},
      {90, "902"},
      {91, "3"},
      {92, "$FF2E7D32"},
      {93, "$FF000000"},
      {94, "11:1:11:7"},
      {95, "5:5:5:5"},
      {97, "1"},
      {99, "4"},
      {107, "1"},
      {108, "1,0,1,1,1"},
      {109, "$FFFFFFFF"},
      {110, "2"},
      {113, "1"},
      {115, "2"},
      {116, "1"},
      {117, "1"},
      {118, "1"},
      {119, "KEY"},
      {120, "3"},
      {121, "10"},
  };
  for (const auto& [slot, text] : values) r[slot] = QString::fromUtf8(text);
  return r;
}

TInquiryContext Context(qint64 id) {
  TInquiryContext ctx;
  ctx.ID = id;
  ctx.AccountID = 1001;
  // The form keeps positions, not IDs: table 1 is file 78, and application 0 is 901.
  ctx.CrmFileIDs = {"77", "78"};
  ctx.AppIDs = {"901", "902"};
  ctx.Inquiries.Load({"11", "12"}, {"Help", "Hours"});
  ctx.Inquiries.InsertNone();
  ctx.Votes.Load({"31"}, {"Best"});
  ctx.Votes.InsertNone();
  // A set date, time and format make the fallbacks, which are counted from today and now, the same
  // on each run.
  ctx.Today = QDate(2026, 12, 13);
  ctx.Now = QTime(11, 30, 0);
  ctx.Format = settings::FormatSettings::Invariant();
  return ctx;
}

TInquiryForm Filled(const QStringList& reply, const TInquiryContext& ctx) {
  TInquiryForm form;
  // The context carries no currencies, so they are put in the form before it is filled; the
  // reply's XAF can then be found among them.
  form.Currency.Entries = {"EUR - Euro", "XAF - Franc CFA"};
  FillInquiryForm(form, core::Reply(reply), ctx);
  return form;
}

TEST(InquiryFormTest, ASaveAfterALoadSendsTheStoredValuesBack) {
  const QStringList reply = StoredReply();
  const TInquiryContext ctx = Context(5101);
  const std::optional<QStringList> saved = InquirySaveSlots(Filled(reply, ctx), ctx);
  ASSERT_TRUE(saved);
  // Asserted, because the slots are indexed directly below.
  ASSERT_EQ(saved->size(), 132);
  // The menu tab writes its own slots.
  const QList<int> menuSlots{35, 36, 37, 43, 44, 45, 46, 48, 51, 58, 102, 103};
  // Each pair names the slot a value is saved in and the reply slot it came from, so a new pair is
  // covered here without further code. The slots skipped are those for which the stored text is
  // not what a save sends.
  for (const TReadBack& pair : InquiryReadBack()) {
    if (menuSlots.contains(pair.SaveSlot) || pair.SaveSlot == S::StartDate) continue;
    EXPECT_EQ((*saved)[pair.SaveSlot], reply[pair.ReplySlot]) << "save slot " << pair.SaveSlot;
  }
  // The date comes back without leading zeros, 05/03/2024 as 5/3/2024, which is why the loop
  // leaves it out.
  EXPECT_EQ((*saved)[S::StartDate], "5/3/2024");
  EXPECT_EQ((*saved)[S::ID], "5101");
  EXPECT_EQ((*saved)[S::ServiceType], "1");
  EXPECT_EQ((*saved)[S::SetAsMain], "0");
}

TEST(InquiryFormTest, EveryColourEditShowsAndSavesTheColourItsPanelRead) {
  QStringList reply = StoredReply();
  // Three spellings of a colour. As 32 bits, -16777216 is FF000000; the second has lower-case
  // digits; 16777215 is FFFFFF and must be padded to eight digits, $00FFFFFF.
  reply[R::MenuColour] = "-16777216";
  reply[R::MenuBorderColour] = "$ff2e7d32";
  reply[R::MenuTextColour] = "16777215";
  const TInquiryContext ctx = Context(5101);
  const TInquiryForm form = Filled(reply, ctx);
  // The edit already shows the normalised text after filling, so what the user sees is what the
  // save sends.
  EXPECT_EQ(form.Texts["EditMenuColour"], "$FF000000");
  const std::optional<QStringList> saved = InquirySaveSlots(form, ctx);
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)[S::MenuColour], "$FF000000");
  EXPECT_EQ((*saved)[S::MenuBorderColour], "$FF2E7D32");
  EXPECT_EQ((*saved)[S::MenuTextColour], "$00FFFFFF");
}

TEST(InquiryFormTest, UnconvertibleRepliesTakeTheirFallbacks) {
  QStringList reply(122, QString());
  reply[0] = "OK";
  reply[R::StopDate] = "soon";
  reply[R::StartTime] = "noon";
  reply[R::ContentType] = "x";
  const TInquiryContext ctx = Context(0);
  TInquiryForm form;
  // Set before filling, so that a value left alone can be told from one reset to a default.
  form.Indexes["ComboBoxFileType"] = 3;
  form.Application = 1;
  FillInquiryForm(form, core::Reply(reply), ctx);
  // Each date and time has its own fallback: an unreadable stop date goes 36135 days ahead and an
  // empty start date becomes today, while the unreadable start time becomes midnight and the empty
  // stop time the present time.
  EXPECT_EQ(form.StopDate, ctx.Today.addDays(36135));
  EXPECT_EQ(form.StartDate, ctx.Today);
  EXPECT_EQ(form.StartTime, QTime(0, 0));
  EXPECT_EQ(form.StopTime, ctx.Now);
  EXPECT_EQ(form.Indexes["ComboBoxType"], 1);      // "Static Text"
  EXPECT_EQ(form.Indexes["ComboBoxFileType"], 3);  // unchanged
  EXPECT_EQ(form.Indexes["ComboBoxGateway"], 0);
  EXPECT_EQ(form.Application, 1);  // a new line keeps its preselected application
  // An empty reply turns on the public and social option flags but leaves the grant of access off.
  EXPECT_TRUE(form.Flags["CheckBoxPublic"]);
  EXPECT_TRUE(form.Flags["CheckBoxDisableSocialOption"]);
  EXPECT_FALSE(form.Flags["CheckBoxGrantAllAccess"]);
  EXPECT_EQ(form.AccessCode.Chosen, -1);
}

TEST(InquiryFormTest, FlagsReadExactlyOneButPublicAndSocialOption) {
  const struct {
    QString text;
    bool grant, open;
  } cases[] = {{"1", true, true},
               {"0", false, false},
               {"", false, true},
               {"true", false, true},
               {" 1", false, true}};
  for (const auto& c : cases) {
    QStringList reply(122, QString());
    reply[0] = "OK";
    reply[R::GrantAllAccess] = c.text;
    reply[R::Public] = c.text;
    const TInquiryForm form = Filled(reply, Context(7));
    EXPECT_EQ(form.Flags["CheckBoxGrantAllAccess"], c.grant) << c.text.toStdString();
    EXPECT_EQ(form.Flags["CheckBoxPublic"], c.open) << c.text.toStdString();
  }
}

TEST(InquiryFormTest, ValidationStopsTheSave) {
  TInquiryForm form;
  const struct {
    QString name;
    int type, table;
    QString message, title;
  } cases[] = {
      {"", 1, -1, "Invalid Inquiry name...", "Alert"},
      {"A", 0, -1, "Select valid type mode...", "Alert"},
      {"A", 2, -1, "No crm file selected...", "Information"},
      {"A", 2, 0, "", ""},
      {"A", 1, -1, "", ""},
  };
  // One form serves all the cases, so each sets all three fields and nothing remains from the one
  // before. The name is tested first, then the type, and a file is required for type 2 but not for
  // type 1.
  for (const auto& c : cases) {
    form.Texts["EditName"] = c.name;
    form.Indexes["ComboBoxType"] = c.type;
    form.TableName = c.table;
    const std::optional<TValidation> refused = ValidateInquiry(form);
    // No result means the form is accepted, which the table writes as two empty strings.
    EXPECT_EQ(refused ? refused->Message : QString(), c.message);
    EXPECT_EQ(refused ? refused->Title : QString(), c.title);
  }
}

TEST(InquiryFormTest, SaveSlotsOfChoices) {
  const TInquiryContext ctx = Context(0);
  TInquiryForm form;
  // A form without a chosen application gives no slots at all, so a caller must test the result
  // before reading it.
  EXPECT_FALSE(InquirySaveSlots(form, ctx));  // no application: nothing to send
  form.Application = 0;
  form.Indexes["ComboBoxType"] = 1;
  form.TableName = 1;
  // Choices outside their lists are sent as "0": here -1, for nothing chosen, and 9, which lies
  // beyond the entries of the context.
  form.Restriction = -1;
  form.ImportPassword = 9;
  form.AccessCode = {{"*777-> Free Code"}, 0};
  std::optional<QStringList> s = InquirySaveSlots(form, ctx);
  ASSERT_TRUE(s);
  EXPECT_EQ((*s)[S::CrmFileID], "0");  // only "CRM Data" sends its file
  EXPECT_EQ((*s)[S::RestrictionCrmFile], "0");
  EXPECT_EQ((*s)[S::PasswordInquiry], "0");
  EXPECT_EQ((*s)[S::AccessCode], "*777-> Free Code");
  // This form was given no currency entries, so the slot stays empty.
  EXPECT_EQ((*s)[S::DefaultCurrency], "");
  EXPECT_EQ((*s)[S::ApplicationID], "901");
  EXPECT_EQ((*s)[S::ID], "0");
  form.Indexes["ComboBoxType"] = 2;
  s = InquirySaveSlots(form, ctx);
  // Table 1 was chosen all along, but its ID is sent only now that the type is 2: the second file,
  // 78.
  EXPECT_EQ((*s)[S::CrmFileID], "78");
}

}  // namespace
}  // namespace zr::apps::inquiry
