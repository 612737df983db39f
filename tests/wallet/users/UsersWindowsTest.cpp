// The privileges window, the users list with its new-user dialog and the
// user editor offscreen against the simulator, as the root user and as
// another user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "core/login/Login.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/apps/RecordingPhotoWindows.h"
#include "tests/support/platform/devices/FakeFingerprintScanner.h"
#include "tools/platform-sim/model/DemoModel.h"
#include "tools/platform-sim/model/ModelCommands.h"
#include "ui_AccountPrivAndAlerts.h"
#include "ui_AccountUsersList.h"
#include "ui_AccountsUsersForm.h"
#include "ui_FicheGetEmpruntesDigitales.h"
#include "ui_NewAccountUser.h"
#include "wallet/account/ScannerWorker.h"
#include "wallet/account/windows/FicheGetEmpruntesDigitales.h"
#include "wallet/users/UserRequests.h"
#include "wallet/users/windows/AccountPrivAndAlerts.h"
#include "wallet/users/windows/AccountUsersList.h"
#include "wallet/users/windows/AccountsUsersForm.h"
#include "wallet/users/windows/NewAccountUser.h"

namespace zr::wallet {
namespace {

using zr::test::WaitUntil;

// Runs `step` in the next modal window of class T once it shows.
template <class T>
void WhenModal(std::function<void(T&)> step) {
  // The timer is a child of the application, so it outlives this call. It has to be started before
  // the dialog is opened: the call that opens a modal blocks its caller, but its nested event loop
  // still delivers timer ticks.
  auto* timer = new QTimer(QCoreApplication::instance());
  timer->setInterval(20);
  QObject::connect(timer, &QTimer::timeout, [timer, step] {
    auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
    // A modal of another class, or one not shown yet, is left alone and looked at again 20 ms
    // later.
    if (!window || !window->isVisible()) return;
    // Stopped before `step`, because a step may wait and pump events itself, and a further tick
    // would then run it a second time.
    timer->stop();
    // Deferred, since deleting the timer at once would destroy the lambda that is still running.
    timer->deleteLater();
    step(*window);
  });
  timer->start();
}

// The demo model's reply to `command` for a request whose slot 0 is `first`.
QStringList DemoReply(const char* command, const QString& first) {
  const auto model = sim::OpenDemoModel(ZR_SIM_DEMO_DATA, {});
  EXPECT_TRUE(model);
  const auto known = sim::AllModelCommands().constFind(QLatin1String(command));
  // EXPECT_TRUE records a failure but goes on, so this check is what keeps a missing model or an
  // unknown command from being dereferenced below.
  if (!model || known == sim::AllModelCommands().cend()) return {};
  return known->answer(*model, {first, {}, {}, {}}).reply;
}

// Every test starts as the root user of an account of type 1, and a test that needs another role
// calls SetRoot again before it builds its window. The small helpers read back what the recorded
// dialogs and the simulator saw last.
class UsersWindowsTest : public zr::test::AppsSimTest {
 protected:
  void SetUp() override {
    zr::test::AppsSimTest::SetUp();
    SetRoot(1, 1);
  }
  void TearDown() override {
    // Scanner jobs run on their own worker, so they must finish before the scanner is taken away
    // and the base fixture is torn down.
    ScannerWorker().waitForDone();
    devices::SetFingerprintScanner(nullptr);
    zr::test::AppsSimTest::TearDown();
  }
  static void SetRoot(int root, int type) {
    core::Login().Identity.Edit([=](core::TSessionIdentity& s) {
      s.RootUser = root;
      s.AccountType = type;
    });
  }
  QStringList LastMessage() {
    const auto calls = Dialogs().CallsOf("ShowMessage");
    // The message comes first and the title second. With no message yet the list is empty, so a
    // comparison fails cleanly instead of reading past the end.
    return calls.empty() ? QStringList() : calls.back().Texts;
  }
  QStringList LastSent(const char* command) {
    const auto sent = RequestsOf(command);
    // The slots of the newest request for `command`, or an empty list when none was sent.
    return sent.empty() ? QStringList() : sent.back().slotList;
  }
  // A flags reply: every flag "0" but those given.
  static QStringList FlagsReply(std::map<int, QString> values) {
    // 53 entries, so the slots given must lie in 0 to 52.
    QStringList r(53, "0");
    for (const auto& [slot, text] : values) r[slot] = text;
    return r;
  }
  void OpenUser(TAccountsUsersForm& w, const QString& id) {
    w.StartLoad(id);
    w.show();
    // A fatal assertion in a helper ends only the helper: after a timeout the calling test still
    // runs on and reports its own failures too.
    ASSERT_TRUE(WaitUntil([&] { return !w.Busy(); }));
  }
};

TEST_F(UsersWindowsTest, PrivilegesShowAfterTheirReplyAndSaveEveryFlag) {
  // Only an exact "1" may tick a box. Slots 20 to 22 hold near misses, "true", " 1" and "01", and
  // the three boxes checked below must stay clear, while 18 and 27 hold the real value.
  Sim().SetReply(kPrivAlertInfosCommand,
                 FlagsReply({{18, "1"}, {20, "true"}, {21, " 1"}, {22, "01"}, {27, "1"}}));
  TAccountPrivAndAlerts w;
  w.LoadAccountPrivAlertsInfos(1001);
  // Checked before any event is processed: the load alone must not show the window, only its reply
  // may.
  EXPECT_FALSE(w.isVisible());
  ASSERT_TRUE(WaitUntil([&] { return w.isVisible(); }));
  EXPECT_EQ(LastSent(kPrivAlertInfosCommand), (QStringList{"1001", "", "", ""}));
  auto& ui = w.Form();
  EXPECT_TRUE(ui.CheckBoxDisabled->isChecked());
  for (QCheckBox* box : {ui.CheckBoxCanBuy, ui.CheckBoxCanCreateProduct, ui.CheckBoxCanPayBill})
    EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
  EXPECT_TRUE(ui.CheckBoxCanTransfer->isChecked());

  // The click must change nothing, which slot 18 of the saved request, still "1", confirms.
  ui.CheckBoxDisabled->click();  // read-only
  // The reply had "0" in every slot not named, so the "1" expected in slot 42 of the save comes
  // from this click.
  ui.CheckBoxSMSStocks->click();
  QTest::mouseClick(ui.BSave, Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return !w.isVisible(); }));
  const QStringList s = LastSent(kPrivAndAlertsUpdateCommand);
  // Fatal, because the lines below index into the list and a short one must not be read.
  ASSERT_EQ(s.size(), 60);
  EXPECT_EQ(s.mid(0, 2), (QStringList{"1001", "Demo Shop"}));
  EXPECT_EQ(s[18], "1");
  EXPECT_EQ(s[19], "0");
  // The reply's "true" goes back as "0": the save sends the state of the box, not the text that
  // was received.
  EXPECT_EQ(s[20], "0");
  EXPECT_EQ(s[27], "1");
  EXPECT_EQ(s[42], "1");
  // A slot that carries no flag is sent empty rather than as "0".
  EXPECT_EQ(s[31], "");
  EXPECT_EQ(LastMessage(), (QStringList{"Privileges and alerts saved.", "Informations"}));
}

TEST_F(UsersWindowsTest, PrivilegesStayHiddenOnAShortReplyAndOpenOnARefusal) {
  QStringList shortReply = FlagsReply({});
  // 52 entries instead of 53, one too few to be accepted as a flags reply.
  shortReply.removeLast();
  Sim().SetReply(kPrivAlertInfosCommand, shortReply);
  TAccountPrivAndAlerts w;
  w.LoadAccountPrivAlertsInfos(1001);
  // Waits for the end of the load, not for the window, since here the window must never appear.
  ASSERT_TRUE(WaitUntil([&] { return !w.Loading(); }));
  EXPECT_FALSE(w.isVisible());

  Sim().SetReply(kPrivAlertInfosCommand, FlagsReply({}));
  Sim().SetReply(kPrivAndAlertsUpdateCommand, {"NO", "Not allowed."});
  // The same window is loaded again, which shows that a rejected reply leaves it usable.
  w.LoadAccountPrivAlertsInfos(1001);
  ASSERT_TRUE(WaitUntil([&] { return w.isVisible(); }));
  w.Form().CheckBoxCanSocial->click();
  w.ActionUpdate();
  // A refused save keeps the window open, so the end of the save is the thing to wait for. The
  // ticked box must survive it, so that the user can try again without redoing the change.
  ASSERT_TRUE(WaitUntil([&] { return !w.Saving(); }));
  EXPECT_TRUE(w.isVisible());
  EXPECT_TRUE(w.Form().CheckBoxCanSocial->isChecked());
  EXPECT_EQ(LastMessage(), (QStringList{"Not allowed.", "Informations"}));
}

TEST_F(UsersWindowsTest, TheUsersListLoadsCreatesAndDeletes) {
  TAccountUsersList list([](const QString&) { return false; });
  list.ActionLoad();
  ASSERT_TRUE(WaitUntil([&] { return list.isVisible(); }));
  auto& ui = list.Form();
  // Slot 0 is the account and slot 1 the index of the type filter, which is why choosing entry 1
  // below turns the "0" into "1".
  EXPECT_EQ(LastSent(kUsersListCommand), (QStringList{"1001", "0", "", ""}));
  ASSERT_EQ(ui.StringGridList->rowCount(), 2);
  EXPECT_EQ(ui.StringGridList->item(1, 0)->text(), "awa");

  ui.RadioGroupType->setCurrentIndex(1);
  EXPECT_EQ(RequestsOf(kUsersListCommand).size(), 1u);  // the filter waits for a load
  QTest::mouseClick(ui.BActualise, Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return !list.Loading(); }));
  EXPECT_EQ(LastSent(kUsersListCommand)[1], "1");

  // Prepared before BCreate is clicked, because that click blocks until the dialog is closed and
  // nothing after it could fill in the fields.
  WhenModal<TNewAccountUser>([](TNewAccountUser& d) {
    d.Form().EditLogin->setText("kofi");
    d.Form().EditPassword->setText("pw");
    QTest::mouseClick(d.Form().BChange, Qt::LeftButton);
  });
  // Counted before the dialog opens, so that the check below proves exactly one reload after a
  // creation.
  const auto loads = RequestsOf(kUsersListCommand).size();
  QTest::mouseClick(ui.BCreate, Qt::LeftButton);  // returns when the dialog closed
  EXPECT_EQ(LastSent(kNewUserCommand), (QStringList{"kofi", "pw", "1001", "", ""}));
  EXPECT_EQ(LastMessage(), (QStringList{"Created", "Server response"}));
  // The id is the one the platform gave the new user.
  const QString created = QString::number(list.NewUser().UserID());
  // 2001 and 2002 are the demo users, so a newly given identifier must lie above them.
  EXPECT_GT(list.NewUser().UserID(), 2002);
  // The password must not stay in the dialog once the user is created.
  EXPECT_TRUE(list.NewUser().Form().EditPassword->text().isEmpty());
  ASSERT_TRUE(WaitUntil([&] { return !list.Loading(); }));
  EXPECT_EQ(RequestsOf(kUsersListCommand).size(), loads + 1);

  // The list is answered with a single row, kofi, whose last slot carries the identifier just
  // given. The delete request below must send that same identifier and login.
  Sim().SetReply(kUsersListCommand, {"1", "kofi`", "``", "``", "``", created + "`"});
  list.ActionLoad();
  ASSERT_TRUE(WaitUntil([&] { return ui.StringGridList->rowCount() == 1; }));
  ui.StringGridList->selectRow(0);
  // The answer is queued first, because the confirmation is asked while the click is being
  // handled.
  Dialogs().QueueSelectAction(true);
  QTest::mouseClick(ui.BDelete, Qt::LeftButton);
  ASSERT_TRUE(WaitUntil([&] { return !list.Deleting(); }));
  EXPECT_EQ(Dialogs().CallsOf("SelectAction").back().Texts.value(0),
            "Do you confirm the delete of [kofi]");
  EXPECT_EQ(LastSent(kDeleteUserCommand), (QStringList{created, "kofi", "Demo Shop", "1001", ""}));
  EXPECT_EQ(LastMessage(), (QStringList{"User deleted.", "Server response"}));
}

TEST_F(UsersWindowsTest, APersonalAccountKeepsItsOneUserAndEmptyFieldsSendNothing) {
  // Account type 0 is the personal account, whose only user is the root user.
  SetRoot(1, 0);
  TAccountUsersList list([](const QString&) { return false; });
  // Refused at once, with no dialog opened. One that did open would block here, as nothing is set
  // up to close it.
  list.ActionNew();
  EXPECT_EQ(LastMessage(),
            (QStringList{"Personal account can only support one user.", "Information"}));
  list.ActionDelete();
  EXPECT_EQ(LastMessage()[0],
            "Personal account can only support one user. This root user cannot be deleted");

  TNewAccountUser dialog;
  dialog.Form().EditLogin->setText("kofi");
  // The login is filled but the password is empty, which is enough to stop the creation with an
  // immediate message.
  dialog.ActionDoCreate();
  EXPECT_EQ(LastMessage(), (QStringList{"Field value missing...", "Alert"}));
  Sim().SetReply(kNewUserCommand, {"OK", "Created", ""});  // no identifier: a failed exchange
  dialog.Form().EditPassword->setText("pw");
  dialog.show();
  dialog.ActionDoCreate();
  // The dialog stays open after this exchange, so the wait is on Busy. The last message is still
  // the earlier one, meaning that the reply's "Created" was not shown as a success.
  ASSERT_TRUE(WaitUntil([&] { return !dialog.Busy(); }));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(LastMessage()[0], "Field value missing...");
}

TEST_F(UsersWindowsTest, TheEditorShowsAUserAndSavesTheWholeRecord) {
  TAccountsUsersForm w;
  OpenUser(w, "2002");
  auto& ui = w.Form();
  EXPECT_EQ(LastSent(kUserInfosCommand), (QStringList{"2002", "", "", ""}));
  EXPECT_EQ(ui.EditLogin->text(), "awa");
  EXPECT_EQ(ui.ComboBoxNationalIDDocs->currentText(), "Driver ID Card");
  // A document type the user does not have leaves its box with no selection instead of the first
  // entry.
  EXPECT_EQ(ui.ComboBoxInternationalDoc->currentIndex(), -1);
  EXPECT_TRUE(ui.GroupBoxPersonal->isEnabled());
  EXPECT_FALSE(ui.ImageCertified->isVisible());
  EXPECT_EQ(ui.EditPassword->text().size(), 15);
  // Queued before the click that asks for it. The picker must be offered the current expiry,
  // 31/12/2027, and the chosen date is sent in slot 31 exactly as returned, without zero padding.
  Dialogs().QueueGetDdate("1/2/2030");
  QTest::mouseClick(ui.BAccessExpiry, Qt::LeftButton);
  EXPECT_EQ(Dialogs().CallsOf("GetDdate").back().Texts,
            (QStringList{"31/12/2027", "", "", "Select user access expiry date"}));

  QTest::mouseClick(ui.BSave, Qt::LeftButton);
  // An accepted save closes the window, and Validated then tells the caller that the record was
  // stored.
  ASSERT_TRUE(WaitUntil([&] { return !w.isVisible(); }));
  EXPECT_TRUE(w.Validated());
  const QStringList s = LastSent(kUserUpdateCommand);
  // The whole record is sent, not just the changed date, so fields nobody touched must come back
  // with their loaded values.
  ASSERT_EQ(s.size(), 65);
  EXPECT_EQ(s[0], "2002");
  EXPECT_EQ(s[1], "04A1B2");
  // One template in hexadecimal: 384 bytes of A1 give 768 characters.
  EXPECT_EQ(s[2], QString("A1").repeated(384));
  EXPECT_EQ(s[15], "");
  EXPECT_EQ(s[31], "1/2/2030");
  EXPECT_EQ(s[48], "1001");
  EXPECT_EQ(s[53], "2");
  EXPECT_EQ(s[54], "1");
  EXPECT_EQ(s[55], "1");
  EXPECT_EQ(s[56], "1001");
  EXPECT_EQ(s[57], "237");
  for (int i : {44, 49, 58, 59, 60, 61, 62, 63, 64}) EXPECT_EQ(s[i], "") << i;
  // Closing forgets the card and the confirmed templates.
  EXPECT_TRUE(w.BioIDs().MifareCard.isEmpty());
}

TEST_F(UsersWindowsTest, CertifiedAndRootUsersAreLocked) {
  TAccountsUsersForm w;
  // User 2001 is both certified and root: certification locks the personal fields and shows the
  // badges, and a root user cannot be disabled.
  OpenUser(w, "2001");
  auto& ui = w.Form();
  EXPECT_FALSE(ui.GroupBoxPersonal->isEnabled());
  for (QWidget* badge : {ui.ImageCertified, ui.ImageCertified1, ui.ImageCertified2})
    EXPECT_TRUE(badge->isVisible());
  EXPECT_TRUE(ui.CheckBoxRootUser->isChecked());
  EXPECT_FALSE(ui.CheckBoxDisabled->isEnabled());

  QStringList reply = DemoReply(kUserInfosCommand, "2001");
  // The same demo reply with only slot 48 emptied: the personal fields must stay locked without
  // it.
  reply[48] = "";
  Sim().SetReply(kUserInfosCommand, reply);
  OpenUser(w, "2001");
  EXPECT_FALSE(ui.GroupBoxPersonal->isEnabled());
}

TEST_F(UsersWindowsTest, AUserAskedForDuringALoadIsLoadedAfterIt) {
  TAccountsUsersForm w;
  w.StartLoad("2001");
  w.StartLoad("2002");  // the first load still runs
  // The second request is neither dropped nor mixed into the first: it is kept until the running
  // load ends. Both conditions are needed, as the user must be the later one and its load must be
  // complete.
  ASSERT_TRUE(WaitUntil([&] { return w.LoadedUser() == "2002" && !w.Busy(); }));
  EXPECT_EQ(w.Form().EditLogin->text(), "awa");
}

TEST_F(UsersWindowsTest, NothingIsSavedBeforeTheShownUsersLoadAnswered) {
  TAccountsUsersForm w;
  OpenUser(w, "2002");
  // A reply of a single "0" holds no record, so user 2999 is asked for but never shown.
  Sim().SetReply(kUserInfosCommand, {"0"});
  OpenUser(w, "2999");
  EXPECT_EQ(w.Form().EditLogin->text(), "awa");  // the controls keep the earlier user
  // The controls still hold awa's data while 2999 is the user asked for, so a save now could write
  // one user's record over another's.
  w.ActionSave();
  // Absence can only be checked once nothing is pending: the pool is drained and the queued events
  // are delivered, so a request sent by mistake would be recorded by now.
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();
  EXPECT_TRUE(RequestsOf(kUserUpdateCommand).empty());
}

TEST_F(UsersWindowsTest, AChangedFingerprintIsSavedAfterConfirmingEvenWithoutSave) {
  // Not the root user, so the window offers no Save and the rights are locked. Only the
  // fingerprint confirmation can send the record.
  SetRoot(0, 1);
  auto scanner = std::make_shared<devices::FakeFingerprintScanner>();
  devices::SetFingerprintScanner(scanner);
  // The scan result is queued ahead. Its template is filled with the byte 5C, which makes it easy
  // to tell from the stored one, filled with A1.
  scanner->Queue({0, 0, 80, devices::FakeFingerprintScanner::Template(0x5C)});
  TAccountsUsersForm w;
  OpenUser(w, "2002");
  auto& ui = w.Form();
  EXPECT_FALSE(ui.BSave->isVisible());
  EXPECT_FALSE(ui.CheckBoxCanBuy->isEnabled());
  // setChecked works even on a disabled box, so this flips the right as no click could. Slot 20 of
  // the request must still hold the value that was loaded.
  ui.CheckBoxCanBuy->setChecked(!ui.CheckBoxCanBuy->isChecked());  // no raising one's rights

  WhenModal<TFicheGetEmpruntesDigitales>([](TFicheGetEmpruntesDigitales& d) {
    // The scanner has to be open before a scan is started, and the scan has to finish before the
    // dialog is confirmed.
    ASSERT_TRUE(WaitUntil([&] { return d.ScannerOpen(); }));
    d.Scan(2);
    ASSERT_TRUE(WaitUntil([&] { return !d.Busy(); }));
    QTest::mouseClick(d.Form().BValider, Qt::LeftButton);
  });
  // Agrees to the question that follows the dialog, and that answer is what triggers the update.
  Dialogs().QueueSelectAction(true);
  w.ActionFingerPrints();
  EXPECT_EQ(Dialogs().CallsOf("SelectAction").back().Texts,
            (QStringList{"Voulez-vous mettre à jour ce changement", "Confirmation"}));
  ASSERT_TRUE(WaitUntil([&] { return !RequestsOf(kUserUpdateCommand).empty(); }));
  const QStringList s = LastSent(kUserUpdateCommand);
  // The stored template in slot 2 is untouched, and the new scan lands in slot 4 only.
  EXPECT_EQ(s[2], QString("A1").repeated(384));
  EXPECT_EQ(s[4], QString("5C").repeated(384));
  EXPECT_EQ(s[20], DemoReply(kUserInfosCommand, "2002").value(20));
  EXPECT_FALSE(ui.ImageBio->text().isEmpty());
}

TEST_F(UsersWindowsTest, AChosenPhotoIsUploadedOnlyAfterASavedRecordAndAKeptResize) {
  auto photos = std::make_shared<apps::neighbours::TRecordingPhotoWindows>();
  // The recorder replaces the real photo windows for the whole process, so it is removed again at
  // the end of the test.
  apps::neighbours::SetPhotoWindows(photos);
  core::Login().Identity.Edit([](core::TSessionIdentity& s) { s.ProfilesAlbumIDUsers = 71; });
  TAccountsUsersForm w;
  OpenUser(w, "2002");
  // Choosing a file only remembers it. Nothing is uploaded until the record has been saved.
  Dialogs().QueueOpenFileName("/tmp/face.png");
  w.ActionChoosePhoto();

  Sim().SetReply(kUserUpdateCommand, {"NO", "Refused."});
  w.ActionSave();
  // After a refusal the window stays open, so the wait is on Busy. The upload must not have
  // started for a record that was not stored.
  ASSERT_TRUE(WaitUntil([&] { return !w.Busy(); }));
  EXPECT_EQ(LastMessage(), (QStringList{"Refused.", "Alert"}));
  EXPECT_TRUE(photos->calls.isEmpty());

  Sim().SetReply(kUserUpdateCommand, {"OK", "Saved."});
  Dialogs().QueueResizeImage("");  // the crop was cancelled
  // The record is accepted this time, but the empty path from the resize stops the upload. The
  // window stays open and is not validated, so the user can save again.
  w.ActionSave();
  ASSERT_TRUE(WaitUntil([&] { return !w.Busy(); }));
  EXPECT_TRUE(w.isVisible());
  EXPECT_FALSE(w.Validated());
  EXPECT_TRUE(photos->calls.isEmpty());

  Dialogs().QueueResizeImage("/tmp/face-cut.png");
  w.ActionSave();
  ASSERT_TRUE(WaitUntil([&] { return !w.isVisible(); }));
  EXPECT_TRUE(w.Validated());
  // One upload in all three attempts. It carries the resized file rather than the chosen one, the
  // user 2002 and the album 71 set above.
  EXPECT_EQ(photos->calls, QStringList{"SavePhotos /tmp/face-cut.png 2002 2 71 0 0"});
  apps::neighbours::SetPhotoWindows(nullptr);
}

}  // namespace
}  // namespace zr::wallet
