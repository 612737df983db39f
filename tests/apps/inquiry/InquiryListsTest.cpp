// The inquiry editor's list models: tags, codes, billing numbers, CRM fields.
#include <gtest/gtest.h>

#include "apps/inquiry/InquiryLists.h"

namespace zr::apps::inquiry {
namespace {

// Drives the editor's in-memory list models directly, with no window and no server, and checks
// both what a call returns and the list it leaves behind. The area code below is passed along when
// a phone number is added, so an entry that holds just that prefix counts as no number. Each test
// builds its own model, and its steps build on one another, so their order matters.
const QString kArea = "+237";

TEST(PhoneTagsTest, AddRefusesEmptyAreaCodeAndVisibleDuplicates) {
  TPhoneTags tags;
  EXPECT_FALSE(tags.Add("", kArea));
  EXPECT_FALSE(tags.Add(kArea, kArea));
  EXPECT_TRUE(tags.Add("+2371", kArea));
  EXPECT_FALSE(tags.Add("+2371", kArea));
  // A hidden tag no longer counts: the number may come back as a new tag.
  tags.Hide(0);
  EXPECT_TRUE(tags.Add("+2371", kArea));
  // Hide keeps the entry in the list: Tags() still counts the hidden +2371 beside the new one,
  // which makes 2, while Visible() shows one.
  EXPECT_EQ(tags.Tags().size(), 2u);
  EXPECT_EQ(tags.Visible(), QStringList{"+2371"});
}

TEST(PhoneTagsTest, EditingInPlaceAndErasingAndClear) {
  TPhoneTags tags;
  tags.Replace({"+2371", "+2372"});
  tags.SetText(0, "+2379");
  EXPECT_EQ(tags.Visible(), (QStringList{"+2379", "+2372"}));
  EXPECT_TRUE(tags.Add("+2371", kArea));  // the old number is free again
  // A tag set to an empty text drops out of Visible(), so +2379, +2372, +2371 becomes +2379,
  // +2371.
  tags.SetText(1, "");
  EXPECT_EQ(tags.Visible(), (QStringList{"+2379", "+2371"}));
  tags.Clear();
  EXPECT_TRUE(tags.Visible().isEmpty());
  EXPECT_TRUE(tags.Add("+2379", kArea));
}

TEST(PhoneTagsTest, ImportAddsEachNewLineOnce) {
  TPhoneTags tags;
  tags.Add("+2373", kArea);
  // Five lines give 2 additions: the second +2371 repeats the first, the empty line is skipped,
  // and +2373 was there before the import.
  EXPECT_EQ(tags.Import({"+2371", "+2371", "+2372", "", "+2373"}), 2);
  EXPECT_EQ(tags.Visible(), (QStringList{"+2373", "+2371", "+2372"}));
}

TEST(StaticCodesTest, CaseInsensitiveAndOnlyCheckedSaved) {
  TStaticCodes codes;
  EXPECT_TRUE(codes.Add("*801#A"));
  EXPECT_FALSE(codes.Add("*801#a"));
  EXPECT_FALSE(codes.Add(""));
  EXPECT_EQ(codes.Import({"*802#", "*801#A", "*803#"}), 2);
  // The import put *802# and *803# at indexes 1 and 2, checked like an added code, so this leaves
  // out *802#.
  codes.SetChecked(1, false);
  EXPECT_EQ(codes.CheckedCodes(), (QStringList{"*801#A", "*803#"}));
  codes.Clear();
  EXPECT_TRUE(codes.Add("*801#a"));
}

TEST(BillingNumbersTest, InsertUpdateAndRefusals) {
  TBillingNumbers list;
  using O = TBillingNumbers::TOutcome;
  // One Apply call in a sequence run on the same list; after is the whole list expected once that
  // call is done.
  struct Step {
    int editRow;  // -2 none
    QString entry;
    O outcome;
    QStringList after;
  };
  const Step steps[] = {
      {-2, "", O::Ignored, {}},
      {-2, kArea, O::Ignored, {}},
      {-2, "+2371", O::Added, {"+2371"}},
      {-2, "+2371", O::Exists, {"+2371"}},
      {-2, "+2372", O::Added, {"+2371", "+2372"}},
      {1, "+2371", O::Exists, {"+2371", "+2372"}},   // another row's number
      {1, "+2372", O::Updated, {"+2371", "+2372"}},  // its own number
      {0, "+2379", O::Updated, {"+2379", "+2372"}},
      {-2, "+2371", O::Added, {"+2379", "+2372", "+2371"}},  // the replaced number is free
  };
  for (const Step& step : steps) {
    // With -2 no EditRow call is made and the mode stays as the previous Apply left it. The last
    // step depends on this: it adds right after an update, so an update must put the list back to
    // inserting.
    if (step.editRow >= -1) list.EditRow(step.editRow);
    EXPECT_EQ(list.Apply(step.entry, kArea), step.outcome) << step.entry.toStdString();
    EXPECT_EQ(list.Numbers(), step.after);
  }
  list.EditRow(0);
  EXPECT_EQ(list.Apply(kArea, kArea), O::Ignored);
  // An ignored entry also ends the edit of row 0, so the Apply below inserts instead of replacing
  // a row.
  EXPECT_EQ(list.Mode(), -1);
  EXPECT_TRUE(list.Remove(0));
  EXPECT_EQ(list.Apply("+2379", kArea), O::Added);
}

TEST(CrmFieldsTest, FillMoveAndSaveKeepTheThreeListsParallel) {
  TCrmFields crm;
  // Saved fields come first, checked, and take their label and expression by position. Phone has
  // no second label to take, so its label is empty. City is available but not saved, so it goes
  // last, unchecked, with its own name as label and expression.
  crm.Fill({"Name", "Phone"}, {"Customer"}, {"Upper(Name)", "a{$}b"}, {"City"});
  EXPECT_EQ(crm.Names, (QStringList{"Name", "Phone", "City"}));
  EXPECT_EQ(crm.Checked, (QList<bool>{true, true, false}));
  EXPECT_EQ(crm.Labels, (QStringList{"Customer", "", "City"}));
  EXPECT_EQ(crm.Expressions, (QStringList{"Upper(Name)", "a{$}b", "City"}));

  // A row at either end stays where it is and its own index comes back; a real move returns the
  // new index.
  EXPECT_EQ(crm.MoveUp(0), 0);
  EXPECT_EQ(crm.MoveDown(2), 2);
  EXPECT_EQ(crm.MoveDown(0), 1);
  EXPECT_EQ(crm.Names, (QStringList{"Phone", "Name", "City"}));
  EXPECT_EQ(crm.Labels, (QStringList{"", "Customer", "City"}));
  EXPECT_EQ(crm.Expressions, (QStringList{"a{$}b", "Upper(Name)", "City"}));

  crm.Labels[1] = "Client, main";
  QStringList names, labels, expressions;
  // The comma in the label is saved as a full stop and the empty label as one space. City is left
  // out because it is unchecked.
  crm.SaveLists(names, labels, expressions);
  EXPECT_EQ(names, (QStringList{"Phone", "Name"}));
  EXPECT_EQ(labels, (QStringList{" ", "Client. main"}));
  EXPECT_EQ(expressions, (QStringList{"a{$}b", "Upper(Name)"}));
  crm.CheckAll(true);
  crm.SaveLists(names, labels, expressions);
  // The output lists are replaced, not extended: two names from the first call plus three would
  // give 5.
  EXPECT_EQ(names.size(), 3);
}

}  // namespace
}  // namespace zr::apps::inquiry
