// The group editor offscreen against the simulator: a new group's members
// picked through the relation picker and the account search, an existing
// group's load and save, and the refusals.
#include <QLineEdit>
#include <QTest>

#include "core/login/Login.h"
#include "core/windows/pickers/AccountItemImageSelect.h"
#include "core/windows/pickers/PickerWindows.h"
#include "social/relations/windows/NewSocialGroup.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "ui_NewSocialGroup.h"

namespace zr::social::relations {
namespace {

// Tests the group editor with a signed in demo account and three known relations. Prepare(0)
// starts a new group and another number loads that group; loads and saves are asynchronous, so
// Done waits for them. Each member field holds either a picked relation, as an index into the
// relation list, or a contact with its own account and user numbers. Saving turns the fields into
// two lists of accounts and users in matching order. The scripted dialogs supply the contacts, and
// the shared picker supplies the relations.
class GroupEditorTest : public core::home::HomeWindowsTest {
 protected:
  void SetUp() override {
    HomeWindowsTest::SetUp();
    SignInDemo(0);
    // The order matters: Selection is an index into this list, so Jean is 0, Ann 1 and Kofi 2.
    core::TRelations relations;
    for (const auto& [account, user, name] :
         {std::tuple<qint64, qint64, QString>{1105, 2105, "Jean Mbarga"},
          {1101, 2101, "Ann Owusu"},
          {1102, 2102, "Kofi Mensah Trading"}}) {
      core::TZRUserHeader r;
      r.AccountID = account;
      r.UserID = user;
      r.AccountHolderName = name;
      relations.ZRRelations.push_back(r);
    }
    relations.NBRelations = int(relations.ZRRelations.size());
    // Stored before the editor is built, so the relations are there whenever it looks them up.
    core::Login().ReferenceLists.SetRelations(relations);
    editor = std::make_unique<TNewSocialGroup>();
    editor->show();
  }
  void TearDown() override {
    // Lets queued work end while the editor exists; the pickers, a fixture member, outlive it.
    Settle();
    editor.reset();
    HomeWindowsTest::TearDown();
  }
  void Done() {
    ASSERT_TRUE(WaitFor([this] { return !editor->Busy(); }));
    Settle();
  }
  // The answer is queued before the click, because the click asks the scripted dialog for an
  // account at once.
  void AddContact(qint64 account, qint64 user, const QString& name) {
    core::records::TAllResultType found;
    found.ResultBoolean = true;
    found.ResultString = name;
    found.ResultInteger = account;
    found.ResultInteger1 = user;
    Dialogs().QueueGetAccountName(found);
    editor->Form().ButtonMemberAddContact->click();
  }
  // "Add Relation", then typing into the new field and picking the first offer.
  void AddRelation(const QString& typed) {
    editor->Form().ButtonMemberAddRelation->click();
    // The button adds a field at the end or reuses a blank one, so the last field is the one to
    // type in.
    QLineEdit* edit = editor->EditInitialMember().back()->Edit();
    // Removes the field's initial text; otherwise the typed letters would be added to it and match
    // nothing.
    edit->clear();
    QTest::keyClicks(edit, typed);
    auto& picker = pickers.AccountItemImageSelect();
    ASSERT_FALSE(picker.Rows().empty());
    picker.RowClicked(0);
  }
  // Gives the name and description that a save requires, and moves the access and block settings
  // off their defaults so that a later reset shows.
  void FillNames() {
    editor->Form().EditHeader->setText("Buyers");
    editor->Form().MemoDescription->setPlainText("B2B");
    editor->Form().RadioButtonOpen->setChecked(true);
    editor->Form().CheckBoxBlockAccess->setChecked(true);
  }
  // Picker rows carry an index into the relation list rather than a name, so each is looked up
  // there.
  QStringList Offered() {
    QStringList names;
    for (const auto& row : pickers.AccountItemImageSelect().Rows())
      names << core::Login()
                   .ReferenceLists.Relations()
                   .ZRRelations[row.SelectionIndex]
                   .AccountHolderName;
    return names;
  }

  core::windows::TPickerWindows pickers;
  std::unique_ptr<TNewSocialGroup> editor;
};

TEST_F(GroupEditorTest, NewGroupSendsRelationsBeforeContactsAndCloses) {
  // Chosen before Prepare, which then sets up the new group.
  editor->PresetKind(0, true);
  editor->Prepare(0);
  EXPECT_FALSE(editor->Form().ScrollBoxInitialMembers->isHidden());
  FillNames();
  // A contact comes first and a relation second, so the order of the saved lists cannot simply be
  // the order of entry.
  AddContact(5010, 6010, "Kofi Mensah Trading");
  AddRelation("Ann");
  AddContact(5005, 6006, "Sandaga Wholesale");
  ASSERT_EQ(editor->EditInitialMember().size(), 3u);
  EXPECT_EQ(editor->EditInitialMember()[1]->Edit()->text(), "Ann Owusu");
  editor->ActionSaveGroup();
  Done();
  const auto sent = RequestsOf("ACCOUNT_GROUP_SAVE");
  ASSERT_EQ(sent.size(), 1u);
  // Ann, 1101, moves ahead of contacts 5010 and 5005, which keep their own order. The users follow
  // the same order, so the item at a given place in both lists is one member.
  EXPECT_EQ(sent[0].slotList, QStringList({"0", "1001", "2001", "Buyers", "B2B", "0",
                                           "1101,5010,5005", "2101,6010,6006", "1", "0", "", ""}));
  const auto messages = Dialogs().CallsOf("ShowMessage");
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Texts, QStringList({"Group saved", "Server Repport"}));
  EXPECT_TRUE(editor->Validated);
  EXPECT_FALSE(editor->isVisible());

  // The next new group starts without the earlier members or block.
  editor->show();
  // The same editor is prepared again, so what the first group left behind has to be cleared here,
  // Validated included.
  editor->Prepare(0);
  Settle();
  EXPECT_TRUE(editor->EditInitialMember().empty());
  EXPECT_FALSE(editor->Form().CheckBoxBlockAccess->isChecked());
  EXPECT_TRUE(editor->Form().EditHeader->text().isEmpty());
  EXPECT_TRUE(editor->Form().RadioButtonClose->isChecked());
  EXPECT_FALSE(editor->Validated);
}

TEST_F(GroupEditorTest, MemberFieldsFollowTheirTextAndPicks) {
  editor->Prepare(0);
  FillNames();
  AddRelation("Ann");
  // A blank "Select" field is reused rather than doubled.
  editor->Form().ButtonMemberAddRelation->click();
  // The first click made a blank field and this one finds it again, so only Ann's field and one
  // blank exist.
  editor->Form().ButtonMemberAddRelation->click();
  ASSERT_EQ(editor->EditInitialMember().size(), 2u);
  // A relation already chosen is not offered again.
  QLineEdit* second = editor->EditInitialMember()[1]->Edit();
  second->clear();
  // Ann Owusu also contains an "n"; she is missing from the offer only because the first field
  // holds her.
  QTest::keyClicks(second, "n");
  EXPECT_EQ(Offered(), QStringList({"Jean Mbarga", "Kofi Mensah Trading"}));
  pickers.AccountItemImageSelect().RowClicked(1);
  // Row 1 of the offer is Kofi, who is at 2 in the full relation list; the field keeps the list's
  // index, not the row's.
  EXPECT_EQ(editor->EditInitialMember()[1]->Selection, 2);
  // A contact retyped becomes a relation field; an emptied field drops out.
  AddContact(5010, 6010, "Kofi");
  TGroupMemberField* contact = editor->EditInitialMember()[2];
  // One deleted letter is enough: the text no longer stands for the picked contact, so its numbers
  // are cleared and it has no relation yet.
  QTest::keyClick(contact->Edit(), Qt::Key_Backspace);
  EXPECT_FALSE(contact->Contact);
  EXPECT_EQ(contact->Selection, -1);
  EXPECT_EQ(contact->ContactAccountID, 0);
  QLineEdit* first = editor->EditInitialMember()[0]->Edit();
  first->setFocus();
  first->selectAll();
  QTest::keyClick(first, Qt::Key_Backspace);
  // The emptied field is hidden but stays in the list, so indexes still count it.
  EXPECT_TRUE(editor->EditInitialMember()[0]->isHidden());
  editor->ActionSaveGroup();
  Done();
  const QStringList s = RequestsOf("ACCOUNT_GROUP_SAVE").at(0).slotList;
  // Ann's field is emptied and the third has no pick, so only Kofi's account and user are sent.
  EXPECT_EQ(s[6], "1102");
  EXPECT_EQ(s[7], "2102");
}

TEST_F(GroupEditorTest, EmptyNameOrDescriptionIsRefusedWithoutSending) {
  editor->Prepare(0);
  editor->Form().MemoDescription->setPlainText("B2B");
  // The name is missing in this first try; in the second the name is there and the description is
  // not. Each gives its own message.
  editor->ActionSaveGroup();
  editor->Form().EditHeader->setText("Buyers");
  editor->Form().MemoDescription->clear();
  editor->ActionSaveGroup();
  Settle();
  EXPECT_TRUE(RequestsOf("ACCOUNT_GROUP_SAVE").empty());
  const auto messages = Dialogs().CallsOf("ShowMessage");
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].Texts, QStringList({"Field value missing...", "Alert"}));
  EXPECT_EQ(messages[0].Numbers.at(0), 24);
}

TEST_F(GroupEditorTest, ExistingGroupLoadsAndSavesWithoutMembers) {
  // Slot 17 tells whether the load succeeded; the name, the description and the access kind are in
  // slots 0, 1 and 2.
  QStringList reply(18);
  reply[0] = "Team";
  reply[1] = "Desc";
  reply[2] = "2";
  reply[3] = "1";
  reply[4] = "1";
  reply[17] = "OK";
  Sim().SetReply("ACCOUNT_GROUP_LOAD", reply);
  editor->Prepare(81);
  Done();
  EXPECT_EQ(RequestsOf("ACCOUNT_GROUP_LOAD").at(0).slotList, QStringList({"81", "", "", ""}));
  EXPECT_EQ(editor->Form().EditHeader->text(), "Team");
  EXPECT_EQ(editor->Form().MemoDescription->toPlainText(), "Desc");
  EXPECT_TRUE(editor->Form().RadioButtonSecret->isChecked());
  EXPECT_TRUE(editor->Form().CheckBoxBlockAccess->isChecked());
  EXPECT_EQ(editor->Form().PopupBoxGroupType->currentText(), "Messenger (Chat)");
  // Initial members belong to a new group only, so their box and label are hidden for an existing
  // one.
  EXPECT_TRUE(editor->Form().ScrollBoxInitialMembers->isHidden());
  EXPECT_TRUE(editor->Form().LabelMembers->isHidden());
  editor->ActionSaveGroup();
  Done();
  const QStringList s = RequestsOf("ACCOUNT_GROUP_SAVE").at(0).slotList;
  EXPECT_EQ(s[0], "81");
  // The access kind goes back with the number it was loaded with: 2 is secret, as 0 was open for
  // the new group.
  EXPECT_EQ(s[5], "2");
  // An existing group sends both member lists empty.
  EXPECT_EQ(s[6], "");
  EXPECT_EQ(s[7], "");
  EXPECT_EQ(s[9], "1");
}

TEST_F(GroupEditorTest, RefusedLoadAndSaveLeaveTheFields) {
  QStringList reply(18);
  reply[0] = "Team";
  // The name is in the reply all the same, so an empty field afterwards shows that the answer is
  // checked before the fields are filled.
  reply[17] = "NO";
  Sim().SetReply("ACCOUNT_GROUP_LOAD", reply);
  editor->Prepare(82);
  Done();
  EXPECT_TRUE(editor->Form().EditHeader->text().isEmpty());
  EXPECT_TRUE(editor->Form().RadioButtonClose->isChecked());
  Sim().SetReply("ACCOUNT_GROUP_SAVE", {"NO", "Name taken"});
  FillNames();
  editor->ActionSaveGroup();
  Done();
  // The editor opens no message for the refusal, even though the reply carries a text.
  EXPECT_TRUE(Dialogs().CallsOf("ShowMessage").empty());
  EXPECT_FALSE(editor->Validated);
  // The editor stays open with what was typed, so the user can change it and save again.
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(editor->Form().EditHeader->text(), "Buyers");
}

}  // namespace
}  // namespace zr::social::relations
