// The inquiry editor offscreen against the simulator: opening a new line,
// the validations, the round trip of a stored line, the code request, the
// lists and the script editor exchange.
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "apps/inquiry/ScriptTexts.h"
#include "apps/inquiry/windows/TagRow.h"
#include "apps/inquiry/windows/UssdForm.h"
#include "apps/neighbours/CrmList.h"
#include "apps/record/AccessPointSlots.h"
#include "core/request/LoggedRequest.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/apps/FakeScriptEditor.h"
#include "tests/support/core/PinnedRegional.h"
#include "ui_UssdForm.h"

namespace zr::apps::inquiry {
namespace {

using test::WaitUntil;

// Runs the real form offscreen against the simulated server. SetUp publishes the session's lists
// and area code before it builds the form, and gives it openers that write a text to opened
// instead of showing another window. A test usually calls OpenOn, works on the widgets or calls
// the form's actions, then looks at the requests sent, the dialogs shown or the form's model.
// Replies set with SetReply must be in place before OpenOn, because the load is sent from there.
class UssdFormTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    AppsSimTest::SetUp();
    // IDs and names are paired by position: application 902 is "Customer survey" and CRM file 78
    // is "Leads". The tests below count on these pairs.
    core::Login().ReferenceLists.Publish(
        {{core::TRefList::APFoldersIDs, {"901", "902"}},
         {core::TRefList::APFoldersNames, {"Shop payments", "Customer survey"}},
         {core::TRefList::CRMFilesIDs, {"77", "78"}},
         {core::TRefList::CRMFilesNames, {"Clients", "Leads"}},
         {core::TRefList::CurrenciesAll, {"EUR", "XAF"}}});
    core::Login().Locations.Edit(
        [](core::TSessionLocations& l) { l.ZRClientResidentLocationInfos.AREACODE = "+237"; });
    form = std::make_unique<TUssdForm>(TUssdFormOpeners{
        [this](qint64 id, int type) {
          opened << QStringLiteral("billing %1 %2").arg(id).arg(type);
        },
        [this] { opened << "codes"; },
        [this](qint64 account, qint64 id, int type) {
          opened << QStringLiteral("activate %1 %2 %3").arg(account).arg(id).arg(type);
        }});
    // A fixed time, so that nothing the form takes from its clock depends on the day the tests
    // run.
    form->SetClock([] { return QDateTime(QDate(2026, 12, 13), QTime(11, 30)); });
  }
  void TearDown() override {
    // The form goes first, while the session and the simulator it works with are still there.
    form.reset();
    core::Login().ReferenceLists.ClearAll();
    AppsSimTest::TearDown();
  }
  void OpenOn(qint64 id, qint64 app = 0) {
    // Counted before Prepare, so that the wait needs a new load request and is not satisfied by
    // one from an earlier OpenOn in the same test. Busy is checked as well, because a request can
    // be recorded before its reply has been handled.
    const size_t before = RequestsOf(kLoadCommand).size();
    form->Prepare(id, app);
    form->show();
    ASSERT_TRUE(
        WaitUntil([&] { return RequestsOf(kLoadCommand).size() > before && !form->Busy(); }));
  }
  QStringList SaveAndWait() {
    // For saves that reach the server, accepted or refused. A save stopped by the form's own
    // checks sends no request and would make this wait run out, so tests of those checks call
    // ActionSave themselves.
    const size_t before = RequestsOf(kSaveFinalCommand).size();
    form->ActionSave();
    EXPECT_TRUE(WaitUntil([&] { return RequestsOf(kSaveFinalCommand).size() > before; }));
    EXPECT_TRUE(WaitUntil([&] { return !form->Busy(); }));
    return RequestsOf(kSaveFinalCommand).back().slotList;
  }
  Ui::TUssdForm& ui() { return form->Form(); }

  QStringList opened;
  std::unique_ptr<TUssdForm> form;
};

TEST_F(UssdFormTest, ANewInquiryIsCheckedBeforeAnythingIsSent) {
  OpenOn(0, 902);
  EXPECT_EQ(RequestsOf(kLoadCommand)[0].slotList, (QStringList{"0", "1001", "1", "", ""}));
  // The application id given to OpenOn, 902, chooses the entry on a new line.
  EXPECT_EQ(ui().ComboBoxApplication->currentText(), "Customer survey");
  EXPECT_EQ(ui().EditContact->text(), "+237");
  EXPECT_EQ(ui().ComboBoxCurrency->currentText(), "");
  // Each case gets past the check that stopped the one before it: first the name is missing, then
  // the type, and type 2 also needs a CRM file.
  const struct {
    QString name;
    int type;
    QString message, title;
  } cases[] = {
      {"", 1, "Invalid Inquiry name...", "Alert"},
      {"Survey", 0, "Select valid type mode...", "Alert"},
      {"Survey", 2, "No crm file selected...", "Information"},
  };
  for (const auto& c : cases) {
    // Calls are cleared per case, so the single message counted below belongs to this save.
    Dialogs().Clear();
    ui().EditName->setText(c.name);
    ui().ComboBoxType->setCurrentIndex(c.type);
    form->ActionSave();
    ASSERT_EQ(Dialogs().CallsOf("ShowMessage").size(), 1u);
    EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[0].Texts, (QStringList{c.message, c.title}));
  }
  EXPECT_TRUE(RequestsOf(kSaveFinalCommand).empty());
  form->Activate();
  EXPECT_TRUE(opened.isEmpty());  // "Save settings first."
  // Unlike Activate, the billing list opens on a line that is not saved yet, and passes 0 as its
  // id.
  form->OpenBillingList();
  EXPECT_EQ(opened, QStringList{"billing 0 1"});
}

// Takes the place of the CRM window: it notes which file was asked for and reports that it was not
// opened.
struct RecordingCrmList : neighbours::ICrmList {
  QList<qint64> opened;
  bool Open(qint64 FileID) override {
    opened << FileID;
    return false;
  }
};

TEST_F(UssdFormTest, OpenOfTheTableShowsThatCrmFilesRecords) {
  auto crm = std::make_shared<RecordingCrmList>();
  neighbours::SetCrmList(crm);
  OpenOn(0, 901);
  form->OpenCrmTable();  // no file chosen yet
  ui().ComboBoxTableName->setCurrentIndex(1);
  form->OpenCrmTable();
  // The CRM list is set outside the fixture, which does not reset it, so it is emptied here for
  // the tests that follow. The local pointer keeps the recorder alive for the check.
  neighbours::SetCrmList({});
  // A single id also shows that the first call, made with no file chosen, opened nothing. Index 1
  // is the second published file, 78.
  EXPECT_EQ(crm->opened, QList<qint64>{78});
}

TEST_F(UssdFormTest, AStoredInquirySavesBackWhatItLoaded) {
  OpenOn(5101);
  // The same record read from the server directly, as the measure for what the form sends back.
  const QStringList reply = LoadDemo(5101, TServiceType::Inquiry).Slots();
  EXPECT_EQ(ui().EditName->text(), "Customer care");
  EXPECT_EQ(ui().EditScriptFileID->text(), "F5101");
  EXPECT_EQ(ui().EditShareKey->text(), "SK-5101");
  // The body is the one field changed here, and its backticks must reach the server as typed.
  ui().MemoCode->setText(ui().MemoCode->text() + "`tick`");
  const QStringList saved = SaveAndWait();
  ASSERT_EQ(saved.size(), 132);
  // Each pair links the slot a value is saved in to the slot it was loaded from, since the two
  // layouts number their slots differently. The start date and the body are skipped because they
  // are expected to differ: the date loses its leading zeros and the body was edited. Both are
  // checked after the loop.
  for (const TReadBack& pair : InquiryReadBack()) {
    if (pair.SaveSlot == TAccessPointSlots::StartDate || pair.SaveSlot == TAccessPointSlots::Body)
      continue;
    EXPECT_EQ(saved[pair.SaveSlot], reply[pair.ReplySlot]) << "save slot " << pair.SaveSlot;
  }
  EXPECT_EQ(reply[TAccessPointReplySlots::StartDate], "05/03/2024");
  EXPECT_EQ(saved[TAccessPointSlots::StartDate], "5/3/2024");
  EXPECT_EQ(saved[TAccessPointSlots::Body], reply[TAccessPointReplySlots::Body] + "`tick`");
  EXPECT_EQ(saved[0], "5101");
  // An accepted save closes the window, which may happen a little after the form stops being busy,
  // hence the wait.
  ASSERT_TRUE(WaitUntil([&] { return !form->isVisible(); }));
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage").back().Texts,
            (QStringList{"Inquiry saved.", "Server response"}));
  EXPECT_TRUE(form->Validated());
}

// The platform's forms whatever the machine's locale: an untouched save sends
// the dates and times it loaded.
TEST_F(UssdFormTest, AnUntouchedSaveSendsTheLoadedDatesInEveryLocale) {
  using S = TAccessPointSlots;
  // Loaded as "05/03/2024", "31/12/2030", "08:00:00", "20:00:00".
  const std::pair<int, QString> sent[] = {{S::StartDate, "5/3/2024"},
                                          {S::StopDate, "31/12/2030"},
                                          {S::StartTime, "08:00:00"},
                                          {S::StopTime, "20:00:00"}};
  for (const QLocale& locale : test::RoundTripLocales()) {
    SCOPED_TRACE(locale.name().toStdString());
    // Set before OpenOn, so that reading the dates on load and writing them on save both happen
    // under this locale. A form that used the locale's own format would send other texts than the
    // ones above.
    const test::TPinnedRegional pinned(locale);
    OpenOn(5101);
    const QStringList saved = SaveAndWait();
    ASSERT_EQ(saved.size(), 132);
    for (const auto& [slot, text] : sent) EXPECT_EQ(saved[slot], text) << "slot " << slot;
    test::ExpectNoLocaleDateTexts(saved);
  }
}

// The window is reused for the copy a duplicate makes: it shows the copy, and
// when the copy cannot be loaded, nothing of the line shown before.
TEST_F(UssdFormTest, AReusedEditorShowsNothingOfTheLastLine) {
  OpenOn(5101);
  // A value typed but not saved and a changed tab give the reused window something it could
  // wrongly carry over.
  ui().EditPromptRedirect->setText("*809#");
  ui().TabControlMain->setCurrentWidget(ui().TabCrm);
  form->hide();
  // The copy the list's duplicate makes.
  core::TServerObject server{core::SessionRequestContext()};
  const core::RequestResult copied =
      core::SendLogged(server, QStringLiteral("test"), "ACCOUNT_USSD_ACCESS_POINTS_DUPLICATE_LINE",
                       QStringList{"5101", "1001", "", "", ""});
  ASSERT_TRUE(copied);
  // Slot 1 of the answer is the id of the copy, and the copy's script file ID is F followed by
  // that id.
  const QString copy = copied->Text(1);
  OpenOn(copy.toLongLong());
  EXPECT_EQ(ui().EditName->text(), "Customer care (copy)");
  EXPECT_EQ(ui().EditScriptFileID->text(), "F" + copy);
  // The copy has no share key of its own, so SK-5101 showing here would be left from the line
  // loaded before.
  EXPECT_EQ(ui().EditShareKey->text(), "");
  EXPECT_TRUE(ui().BSave->isEnabled());
  form->hide();
  // The refusal brings no field values to overwrite the old ones, so the form has to empty its
  // fields itself.
  Sim().SetReply(kLoadCommand, {"NO", "Not found"});
  OpenOn(5107);
  for (QLineEdit* edit :
       {ui().EditName, ui().EditScriptFileID, ui().EditShareKey, ui().EditPromptRedirect})
    EXPECT_EQ(edit->text(), "") << edit->objectName().toStdString();
  EXPECT_FALSE(ui().BSave->isEnabled());
}

TEST_F(UssdFormTest, ARefusedSaveKeepsTheWindowOpen) {
  Sim().SetReply(kSaveFinalCommand, {"NO", "Name taken"});
  OpenOn(5101);
  SaveAndWait();
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage").back().Texts,
            (QStringList{"Name taken", "Server response"}));
  // A refusal leaves the entries on screen to be corrected and Validated false; an accepted save
  // closes the window and makes it true.
  EXPECT_TRUE(form->isVisible());
  EXPECT_FALSE(form->Validated());
}

TEST_F(UssdFormTest, AStoredInquiryThatDidNotLoadCannotBeSaved) {
  Sim().SetReply(kLoadCommand, {"NO", "Not found"});
  OpenOn(5101, 901);
  // Name and type are filled in properly, so the failed load is what stops the save. ActionSave is
  // called directly because a disabled button alone would not stop other ways to reach it.
  ui().EditName->setText("Overwrite");
  ui().ComboBoxType->setCurrentIndex(1);
  EXPECT_FALSE(ui().BSave->isEnabled());
  form->ActionSave();
  // Gives a queued request the chance to go out, so that the check below does not pass just
  // because it ran too early.
  QCoreApplication::processEvents();
  EXPECT_TRUE(RequestsOf(kSaveFinalCommand).empty());
}

// An empty form with no word would look like a line without settings.
TEST_F(UssdFormTest, ALoadWithoutTheRecordSaysWhy) {
  // The reason is looked for in three shapes of reply: the text after "NO", a lone text in the
  // first slot, and an empty reply, for which the form has a text of its own.
  const struct {
    QStringList Reply;
    QString Shown;
  } cases[] = {
      {{"NO", "Not found"}, "Not found"},
      {{"Access denied"}, "Access denied"},
      {{},
       "The platform sent no record for this access point: nothing was loaded, and it cannot "
       "be saved from this window."},
  };
  for (const auto& c : cases) {
    Sim().SetReply(kLoadCommand, c.Reply);
    const size_t before = Dialogs().CallsOf("ShowMessage").size();
    OpenOn(5103);
    // The alert can come after the form stops being busy, so the test waits for one more message
    // than it counted before opening.
    ASSERT_TRUE(WaitUntil([&] { return Dialogs().CallsOf("ShowMessage").size() > before; }));
    EXPECT_EQ(Dialogs().CallsOf("ShowMessage").back().Texts, (QStringList{c.Shown, "Alert"}));
    EXPECT_EQ(ui().EditName->text(), "");
    form->hide();
  }
}

// A new line has no record to bring: whatever the load says, the empty form
// stays ready to fill and save, with no alert.
TEST_F(UssdFormTest, ANewInquiryOpensQuietlyWhateverItsLoadSays) {
  // The same three replies that raise an alert and block the save of a stored line in the test
  // above.
  const QStringList replies[] = {{}, {"NO", "Not found"}, {"Access denied"}};
  for (const QStringList& reply : replies) {
    SCOPED_TRACE(reply.join('|').toStdString());
    Sim().SetReply(kLoadCommand, reply);
    Dialogs().Clear();
    OpenOn(0, 902);
    EXPECT_TRUE(Dialogs().CallsOf("ShowMessage").empty());
    EXPECT_TRUE(ui().BSave->isEnabled());
    EXPECT_EQ(ui().ComboBoxApplication->currentText(), "Customer survey");
    ui().EditName->setText("Survey");
    ui().ComboBoxType->setCurrentIndex(1);
    // The name arriving at the server proves that the failed load did not block the save.
    EXPECT_EQ(SaveAndWait()[TAccessPointSlots::Name], "Survey");
    form->hide();
  }
}

// Demo Shop has two free inquiry codes, *807# and *808#: each request
// reserves one, the third finds none.
TEST_F(UssdFormTest, AFreeCodeIsChosenAndSavedThenARefusalOpensTheCodes) {
  OpenOn(5101);
  form->RequestCode();
  ASSERT_TRUE(WaitUntil([&] { return !Dialogs().CallsOf("ShowMessage").empty(); }));
  EXPECT_EQ(RequestsOf(kCodeRequestCommand)[0].slotList,
            (QStringList{"5101", "1001", "1", "", ""}));
  // The chooser gets the code with a text behind it, and the save sends that whole entry, not the
  // bare *807#.
  EXPECT_EQ(ui().ComboBoxAccessCode->currentText(), "*807#-> Free Code");
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[0].Texts,
            (QStringList{"Your free Code is : *807#", "Alert"}));
  EXPECT_EQ(SaveAndWait()[TAccessPointSlots::AccessCode], "*807#-> Free Code");

  OpenOn(5101);
  // The messages of the first round must go, or the wait below would end at once on one of them.
  Dialogs().Clear();
  form->RequestCode();
  ASSERT_TRUE(WaitUntil([&] { return !Dialogs().CallsOf("ShowMessage").empty(); }));
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[0].Texts,
            (QStringList{"Your free Code is : *808#", "Alert"}));
  Dialogs().Clear();
  form->RequestCode();
  // This round waits for the codes window, not for a message. The refusal must have been shown by
  // then, since it is read right after.
  ASSERT_TRUE(WaitUntil([&] { return opened.contains("codes"); }));
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage")[0].Texts,
            (QStringList{"No free code left. Buy one in My Access Codes.", "Alert"}));
}

TEST_F(UssdFormTest, PhoneTagsAndAdministratorsFollowTheirRules) {
  OpenOn(5101);
  EXPECT_EQ(form->Model().Admins.Visible(), QStringList{"+237699001122"});
  // The bare area code adds no tag and a number that is already one is not added twice. The box
  // ends up holding the area code again, ready for the next number.
  ui().EditContact->setText("+237");
  form->AddContact();
  ui().EditContact->setText("+237699001122");  // already a visible tag
  form->AddContact();
  EXPECT_EQ(form->Model().Phones.Visible(), QStringList{"+237699001122"});
  EXPECT_EQ(ui().EditContact->text(), "+237");

  QTemporaryDir dir;
  QFile csv(dir.filePath("phones.csv"));
  ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
  csv.write("+2371\r\n+2371\r\n+2372\r\n");
  csv.close();
  // The answer of the file dialog has to be queued before the import, which asks for it at once.
  Dialogs().QueueOpenFileName(csv.fileName());
  form->ImportContacts();
  EXPECT_EQ(form->Model().Phones.Visible(), (QStringList{"+237699001122", "+2371", "+2372"}));
  EXPECT_EQ(Dialogs().CallsOf("OpenFileNameFiltered")[0].Texts,
            (QStringList{"Import pictures from computer", "CSV (*.csv)"}));
  // Only the first MiB of a file is read.
  QFile big(dir.filePath("big.csv"));
  ASSERT_TRUE(big.open(QIODevice::WriteOnly));
  // "+2373" and its line break take 6 bytes, so that line ends exactly at the limit and +2379
  // starts beyond it. The line breaks in front are empty lines and add no tags.
  big.write(QByteArray(kMaxImportBytes - 6, '\n') + "+2373\n+2379\n");
  big.close();
  Dialogs().QueueOpenFileName(big.fileName());
  form->ImportContacts();
  EXPECT_TRUE(form->Model().Phones.Visible().contains("+2373"));
  EXPECT_FALSE(form->Model().Phones.Visible().contains("+2379"));

  // A successful load that carries a name and nothing else, so tags still shown afterwards would
  // be those of 5101 or of the imports.
  Sim().SetReply(kLoadCommand, [] {
    QStringList other(122, QString());
    other[0] = "OK";
    other[TAccessPointReplySlots::Name] = "Other";
    return other;
  }());
  OpenOn(5102);
  EXPECT_TRUE(form->Model().Admins.Visible().isEmpty());
  EXPECT_TRUE(form->Model().Phones.Visible().isEmpty());
}

TEST_F(UssdFormTest, BillingNumbersRefuseAnotherRowsNumber) {
  OpenOn(5101);
  EXPECT_EQ(form->Model().DoNotBill.Numbers(), (QStringList{"+237699000002", "+237699000003"}));
  ui().ListWidgetDoNotBill->setCurrentRow(1);
  form->EditBillingNumber(1);
  EXPECT_EQ(ui().EditDoNotBill->text(), "+237699000003");
  ui().EditDoNotBill->setText("+237699000002");
  form->AddBillingNumber(1);
  EXPECT_EQ(Dialogs().CallsOf("ShowPlainMessage")[0].Texts, QStringList{"Item in list already."});
  // Row 1 is still being edited after the refusal: this number replaces +237699000003 instead of
  // becoming a third row.
  ui().EditDoNotBill->setText("+237699000009");
  form->AddBillingNumber(1);
  EXPECT_EQ(form->Model().DoNotBill.Numbers(), (QStringList{"+237699000002", "+237699000009"}));
  EXPECT_EQ(ui().EditDoNotBill->text(), "+237");
}

TEST_F(UssdFormTest, ScriptsGoThroughTheEditor) {
  test::FakeScriptEditor editor;
  OpenOn(5101);
  ui().EditName->setText("Promo");
  ui().ComboBoxFileType->setCurrentIndex(1);  // "html"
  ui().MemoCode->setText("<p>Hi</p>");
  // Sets how the next editor session ends: whether it is validated, and with which text. A session
  // that is not validated must leave the memo alone, even though it hands back a changed text.
  editor.Queue(false, "<p>changed</p>");
  form->EditScript();
  EXPECT_EQ(editor.header, "Promo (F5101)");
  EXPECT_EQ(editor.styler, runtime::editor::TEditorStyler::Html);
  EXPECT_EQ(editor.shownText, "<p>Hi</p>");
  EXPECT_EQ(ui().MemoCode->text(), "<p>Hi</p>");
  editor.Queue(true, "<p>Bye</p>");
  form->EditScript();
  EXPECT_EQ(ui().MemoCode->text(), "<p>Bye</p>");

  // Emptied first, so that the Html styler of the earlier sessions is not taken for one passed in
  // this session.
  editor.styler.reset();
  ui().ComboBoxFileType->setCurrentIndex(6);  // "perl" keeps the editor's styler
  form->EditScript();
  EXPECT_FALSE(editor.styler.has_value());
}

TEST_F(UssdFormTest, CrmExpressionsTravelThroughTheEditor) {
  test::FakeScriptEditor editor;
  QStringList reply(122, QString());
  reply[0] = "OK";
  reply[TAccessPointReplySlots::CrmFieldNames] = "Name,Phone";
  // The comma separates the entries of the two fields, which is why a comma inside an expression
  // is stored as {$}.
  reply[TAccessPointReplySlots::CrmExpressions] = "a{$}b[$]c,Phone";
  Sim().SetReply(kLoadCommand, reply);
  OpenOn(5101);
  ui().ListWidgetExpressions->setCurrentRow(0);
  // The cases run on the same entry in turn: the first is cancelled and keeps the loaded text, the
  // second replaces it, and the third stores an empty text as one space.
  const struct {
    bool validated;
    QString edited, entry;
  } cases[] = {{false, "ignored", "a{$}b[$]c"}, {true, "x,y", "x{$}y"}, {true, "", " "}};
  for (const auto& c : cases) {
    editor.Queue(c.validated, c.edited);
    form->EditExpression();
    EXPECT_EQ(form->Model().Crm.Expressions[0], c.entry) << c.edited.toStdString();
  }
  EXPECT_EQ(editor.shows, 3);
  // The two lists show the same fields, so choosing a row in one must move the other to it.
  ui().ListWidgetExpressions->setCurrentRow(1);
  EXPECT_EQ(ui().ListWidgetCrmFields->currentRow(), 1);
}

TEST_F(UssdFormTest, ExpressionEditorTextUsesCommasAndLineBreaks) {
  test::FakeScriptEditor editor;
  QStringList reply(122, QString());
  reply[0] = "OK";
  reply[TAccessPointReplySlots::CrmFieldNames] = "Name";
  reply[TAccessPointReplySlots::CrmExpressions] = "a{$}b[$]c";
  Sim().SetReply(kLoadCommand, reply);
  OpenOn(5101);
  ui().ListWidgetExpressions->setCurrentRow(0);
  // No answer is queued, as this test looks at the text handed to the editor and not at what comes
  // back.
  form->EditExpression();
  EXPECT_EQ(editor.shownText, "a,b\r\nc");
}

TEST_F(UssdFormTest, DownloadWritesUnderTheChosenNameWithTheTypesExtension) {
  OpenOn(5101);
  QTemporaryDir dir;
  ui().EditName->setText("../Promo");
  ui().ComboBoxFileType->setCurrentIndex(1);
  ui().MemoCode->setText(QString::fromUtf8("<p>caf\xC3\xA9</p>"));
  Dialogs().QueueSaveFileName(dir.filePath("out"));
  form->Download();
  // The name proposed in the dialog is the inquiry's name without the leading dots and the slash.
  EXPECT_EQ(Dialogs().CallsOf("SaveFileNameFiltered")[0].Texts[1], "Promo");
  // The dialog answered "out" without an extension; the html type adds its own.
  QFile written(dir.filePath("out.html"));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  // The é is written as the two UTF-8 bytes C3 A9, with no byte order mark before the text.
  EXPECT_EQ(written.readAll(), QByteArray("<p>caf\xC3\xA9</p>"));
  ui().ComboBoxFileType->setCurrentIndex(4);  // "php" is not downloaded
  Dialogs().QueueSaveFileName(dir.filePath("php"));
  form->Download();
  EXPECT_FALSE(QFile::exists(dir.filePath("php")));
}

}  // namespace
}  // namespace zr::apps::inquiry
