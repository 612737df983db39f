// The photo description and online-text dialog against the simulator.
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "core/login/Login.h"
#include "social/relations/windows/PhotoDescriptionWindows.h"
#include "social/relations/windows/ZRPhotoDescriptorUpdate.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "tests/support/apps/RecordingPhotoWindows.h"
#include "ui_ZRPhotoDescriptorUpdate.h"

namespace zr::social::relations {
namespace {

// Drives the dialog through its form and checks both the result it holds and the requests the
// simulator recorded. Most tests show it non-modally, press the validate button through Validate
// and look at the outcome. The last test instead goes through TPhotoDescriptionWindows, whose call
// returns only once the dialog is finished, so the presses are queued beforehand.
class PhotoDescriptionTest : public core::home::HomeWindowsTest {
 protected:
  void SetUp() override {
    HomeWindowsTest::SetUp();
    SignInDemo();
    // Drops the sign-in traffic, so a test can demand that the dialog sent nothing at all.
    Sim().ClearRequests();
  }
  void TearDown() override {
    Settle();
    dialog.reset();
    // The login state outlives the test, so a test that went offline must not leave the next one
    // offline.
    core::Login().InternetConnection = true;
    HomeWindowsTest::TearDown();
  }
  TZRImageDescription Old() {
    TZRImageDescription d;
    d.AlbumID = 71;
    d.ImageID = 9101;
    d.Description = QStringLiteral("Old");
    return d;
  }
  // Shown without its own event loop, so the test drives it.
  void ShowDescription() {
    dialog = std::make_unique<TZRPhotoDescriptorUpdate>();
    dialog->PrepareDescription(Old());
    dialog->show();
  }
  // Works for presses that send and presses that don't: offline the indicator is already hidden
  // and the wait ends at once. isHidden looks at the indicator's own flag, so a closed dialog
  // alone does not satisfy it. A failed ASSERT here leaves only this helper, not the calling test.
  void Validate() {
    dialog->Form().BValidatre->click();
    ASSERT_TRUE(WaitFor([this] { return dialog->Form().AniIndicatorSaving->isHidden(); }));
    QThreadPool::globalInstance()->waitForDone();
    Settle();
  }

  std::unique_ptr<TZRPhotoDescriptorUpdate> dialog;
};

TEST_F(PhotoDescriptionTest, SavedDescriptionClosesTheDialog) {
  ShowDescription();
  EXPECT_EQ(dialog->Form().TextZrText->text(), "Photo Description");
  EXPECT_EQ(dialog->Form().MemoDescription->toPlainText(), "Old");
  dialog->Form().MemoDescription->setPlainText(QStringLiteral("New"));
  // A second press while the first save runs sends nothing more.
  dialog->Form().BValidatre->click();
  Validate();
  const auto sent = RequestsOf("ZR_UPDATE_PHOTO_DESCRIPTION");
  ASSERT_EQ(sent.size(), 1u);
  // Album, image and new text come first, taken from Old() and the memo.
  EXPECT_EQ(sent[0].slotList, (QStringList{"71", "9101", "New", "0", ""}));
  EXPECT_TRUE(dialog->ZRImageDescription.Saved);
  EXPECT_EQ(dialog->ZRImageDescription.Description, "New");
  EXPECT_FALSE(dialog->isVisible());
}

TEST_F(PhotoDescriptionTest, RefusedOrOfflineKeepsTheDialogOpen) {
  Sim().SetReply(QStringLiteral("ZR_UPDATE_PHOTO_DESCRIPTION"), {"NO"});
  ShowDescription();
  dialog->Form().MemoDescription->setPlainText(QStringLiteral("New"));
  Validate();
  EXPECT_FALSE(dialog->ZRImageDescription.Saved);
  EXPECT_TRUE(dialog->isVisible());
  core::Login().InternetConnection = false;
  Validate();
  // The single request is the refused one from the first press.
  EXPECT_EQ(RequestsOf("ZR_UPDATE_PHOTO_DESCRIPTION").size(), 1u) << "offline sends nothing";
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->Form().MemoDescription->toPlainText(), "New");
}

// In this mode the outcome is read from Resultat, and the connection state alone decides it.
TEST_F(PhotoDescriptionTest, OnlineTextIsCheckedOnlineAndNothingIsSent) {
  dialog = std::make_unique<TZRPhotoDescriptorUpdate>();
  dialog->PrepareOnlineMessage(QStringLiteral("Busy"));
  dialog->show();
  EXPECT_EQ(dialog->Form().TextZrText->text(), "Update Online Status");
  dialog->Form().MemoDescription->setPlainText(QStringLiteral("At the market"));
  core::Login().InternetConnection = false;
  Validate();
  EXPECT_FALSE(dialog->Resultat);
  EXPECT_TRUE(dialog->isVisible());
  core::Login().InternetConnection = true;
  Validate();
  EXPECT_TRUE(dialog->Resultat);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(Sim().Requests().empty());
}

TEST_F(PhotoDescriptionTest, TheApplicationsEntryOpensTheDialogAndReturnsTheSavedText) {
  auto next = std::make_shared<apps::neighbours::TRecordingPhotoWindows>();
  TPhotoDescriptionWindows windows(next);
  // Queued before the blocking call, so it fires inside the dialog's own event loop; without it
  // the call below would never return.
  QTimer::singleShot(0, [] {
    TZRPhotoDescriptorUpdate& shown = ZRPhotoDescriptorUpdate();
    shown.Form().MemoDescription->setPlainText(QStringLiteral("New"));
    shown.Form().BValidatre->click();
  });
  const TZRImageDescription saved = windows.UpdatePhotDescription(Old());
  EXPECT_TRUE(saved.Saved);
  EXPECT_EQ(saved.Description, "New");
  // Cancel leaves the old text.
  QTimer::singleShot(0, [] { ZRPhotoDescriptorUpdate().Form().BCancel->click(); });
  const TZRImageDescription left = windows.UpdatePhotDescription(Old());
  EXPECT_FALSE(left.Saved);
  EXPECT_EQ(left.Description, "Old");
}

}  // namespace
}  // namespace zr::social::relations
