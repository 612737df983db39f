// The enrolment window and the card dialog offscreen, scanner and card
// reader faked: what opening shows, each scan's message, and what the
// windows hand back.
#include <gtest/gtest.h>

#include <QTest>

#include "core/login/Login.h"
#include "core/windows/EcranPatienterTraitement.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/platform/devices/FakeCardReader.h"
#include "tests/support/platform/devices/FakeFingerprintScanner.h"
#include "ui_FicheGetEmpruntesDigitales.h"
#include "ui_GetMifareCardSN.h"
#include "wallet/account/ScannerWorker.h"
#include "wallet/account/windows/FicheGetEmpruntesDigitales.h"
#include "wallet/account/windows/GetMifareCardSN.h"

namespace zr::wallet {
namespace {

using devices::FakeFingerprintScanner;
using zr::test::WaitUntil;

// Runs the enrolment window and the card dialog over fake devices. The session starts with a valid
// reader and a serial number, so a test can see when the window clears them.
class FingerprintWindowsTest : public zr::test::AppsSimTest {
 protected:
  void SetUp() override {
    zr::test::AppsSimTest::SetUp();
    devices::SetFingerprintScanner(scanner);
    devices::SetCardReader(reader);
    core::Login().Devices.Edit([](core::TSessionDevices& d) {
      d.BioReaderValid = true;
      d.BioReaderSN = "R-1";
    });
  }
  void TearDown() override {
    // The order matters. Worker jobs finish first, then their queued answers are delivered, and
    // only then are the fake devices removed. Otherwise a running job could meet a device layer
    // without its scanner.
    ScannerWorker().waitForDone();
    QCoreApplication::processEvents();
    devices::SetFingerprintScanner(nullptr);
    devices::SetCardReader(nullptr);
    zr::test::AppsSimTest::TearDown();
  }
  // Opens the window on `bio` and waits for the scanner's answer.
  void Open(TFicheGetEmpruntesDigitales& w, const core::records::TBioIDs& bio = {}) {
    // Showing the window starts the scanner's opening in the background, and Busy stays true until
    // it has answered. A failed ASSERT in this helper ends only the helper, not the calling test.
    w.Prepare(bio);
    w.show();
    ASSERT_TRUE(WaitUntil([&] { return !w.Busy(); }));
  }
  // Fingers are counted from 0. The scan's answer, including its message, is in place once Busy is
  // false again.
  void ScanAndWait(TFicheGetEmpruntesDigitales& w, int finger) {
    w.Scan(finger);
    ASSERT_TRUE(WaitUntil([&] { return !w.Busy(); }));
  }
  // Text and caption of the latest message, or an empty list when none was shown, so a test can
  // compare without checking first.
  QStringList LastMessage() {
    const auto calls = Dialogs().CallsOf("ShowMessage");
    return calls.empty() ? QStringList() : calls.back().Texts;
  }
  void Finger(quint8 first, int quality = 80) {
    scanner->Queue({0, 0, quality, FakeFingerprintScanner::Template(first)});
  }

  std::shared_ptr<FakeFingerprintScanner> scanner = std::make_shared<FakeFingerprintScanner>();
  std::shared_ptr<devices::FakeCardReader> reader = std::make_shared<devices::FakeCardReader>();
};

TEST_F(FingerprintWindowsTest, WithoutAScannerNothingCanBeScanned) {
  scanner->InitCode = 1;
  TFicheGetEmpruntesDigitales w;
  Open(w);
  auto& ui = w.Form();
  EXPECT_EQ(ui.MemoMSG->toPlainText(), "Scanner Init Error");
  EXPECT_FALSE(ui.BScanner1->isEnabled() || ui.BScanner5->isEnabled());
  EXPECT_FALSE(ui.GroupBoxParameters->isEnabled());
  EXPECT_TRUE(core::Login().Devices.Get().BioReaderValid);  // the layer answered nothing

  // The same window is opened again. This time the scanner layer starts but reports no device, and
  // that answer, unlike the failed init before it, clears the reader from the session.
  scanner->InitCode = 0;
  scanner->HasScanner = false;
  w.close();
  Open(w);
  EXPECT_FALSE(ui.BScanner1->isEnabled());
  EXPECT_FALSE(core::Login().Devices.Get().BioReaderValid);
  EXPECT_TRUE(core::Login().Devices.Get().BioReaderSN.isEmpty());
}

TEST_F(FingerprintWindowsTest, EachScanIsCheckedForQualityAndUniqueness) {
  TFicheGetEmpruntesDigitales w;
  Open(w);
  auto& ui = w.Form();
  ASSERT_TRUE(ui.BScanner1->isEnabled());
  EXPECT_TRUE(ui.CheckBoxFastMode->isChecked());
  EXPECT_EQ(ui.SelectScannerType->currentIndex(), 1);

  Finger(0x11, 39);
  ScanAndWait(w, 0);
  EXPECT_EQ(LastMessage(), (QStringList{"Check enrollement.!", "Alerte"}));
  // The same refusal has its own wording for each of these fingers: finger 0 gets the English text
  // and finger 1 the French one.
  Finger(0x11, 39);
  ScanAndWait(w, 1);
  EXPECT_EQ(LastMessage(), (QStringList{"Vérifier l'enrollement.!", "Alerte"}));
  EXPECT_FALSE(w.WaitWindow().isVisible());

  Finger(0x11, 40);
  ScanAndWait(w, 0);
  // The held text is kept to compare with the rescan at the end of the test.
  const QString held = w.BioIDs().FingerPrint[0];
  EXPECT_EQ(held.size(), 768);
  EXPECT_EQ(held, held.toUpper());
  EXPECT_FALSE(ui.ImageEmprunte1->text().isEmpty());

  // Counted before the two repeats, so the later check shows that each repeat raises exactly one
  // message.
  const auto messages = Dialogs().CallsOf("ShowMessage").size();
  Finger(0x11);
  ScanAndWait(w, 2);
  EXPECT_EQ(LastMessage(), (QStringList{"This finger has been scanned already!", "Alerte"}));
  Finger(0x11);
  ScanAndWait(w, 4);
  EXPECT_EQ(LastMessage(), (QStringList{"This finger has already been scanned.!", "Alert"}));
  EXPECT_EQ(Dialogs().CallsOf("ShowMessage").size(), messages + 2);
  EXPECT_TRUE(w.BioIDs().FingerPrint[2].isEmpty() && w.BioIDs().FingerPrint[4].isEmpty());

  // Cleared, the same finger goes in again.
  QTest::mouseClick(ui.BEffacer1, Qt::LeftButton);
  EXPECT_TRUE(w.BioIDs().FingerPrint[0].isEmpty());
  // The slot is empty again, so there is no held template left for this finger to match.
  Finger(0x11);
  ScanAndWait(w, 0);
  EXPECT_EQ(w.BioIDs().FingerPrint[0], held);
}

TEST_F(FingerprintWindowsTest, ValiderConfirmsTheSwitchDoesNotAndClosingUninits) {
  core::records::TBioIDs given;
  // Index 1 belongs to the second finger, shown in ImageEmprunte2. The window displays prints it
  // was given as well as those it scanned.
  given.FingerPrint[1] = QString(768, 'B');
  TFicheGetEmpruntesDigitales w;
  Open(w, given);
  EXPECT_FALSE(w.Form().ImageEmprunte2->text().isEmpty());
  QTest::mouseClick(w.Form().BValider, Qt::LeftButton);
  EXPECT_FALSE(w.isVisible());
  EXPECT_TRUE(w.BioIDs().Scanned);
  // The prints come in through FingerPrint, and after confirming they are read from FingerPrints.
  EXPECT_EQ(w.BioIDs().FingerPrints[1], given.FingerPrint[1]);
  // The window hides at once, while the scanner is closed on the worker, so the count has to be
  // waited for.
  ASSERT_TRUE(WaitUntil([&] { return scanner->Uninits() == 1; }));

  // The ids handed back in have Scanned set from the confirmation. Closing by the switch must
  // still end with it false, or a cancelled window would pass for a confirmed one.
  Open(w, w.BioIDs());
  w.Form().SwitchClose->setChecked(false);
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(w.BioIDs().Scanned);
  ASSERT_TRUE(WaitUntil([&] { return w.Form().MemoMSG->toPlainText().endsWith("Uninit OK"); }));
}

TEST_F(FingerprintWindowsTest, AFingerCapturedAfterClosingIsNotKept) {
  TFicheGetEmpruntesDigitales w;
  Open(w);
  // The finger has good quality and no rival, so nothing but the closing can keep it out.
  Finger(0x11);
  w.Scan(0);
  w.close();  // before the capture's answer comes back
  // Waiting for both the capture and the uninit makes sure the late answer has arrived before the
  // slot is checked.
  ASSERT_TRUE(WaitUntil([&] { return !w.Busy() && scanner->Uninits() == 1; }));
  EXPECT_TRUE(w.BioIDs().FingerPrint[0].isEmpty());
  EXPECT_FALSE(w.WaitWindow().isVisible());
}

TEST_F(FingerprintWindowsTest, TheParametersGoToTheScanner) {
  TFicheGetEmpruntesDigitales w;
  Open(w);
  auto& ui = w.Form();
  ui.SelectTimeOut->setCurrentIndex(2);
  // Qt sends `activated` only for a user's choice and not for setCurrentIndex, so the test emits
  // it by hand.
  emit ui.SelectTimeOut->activated(2);
  ui.CheckBoxUseSif->click();
  ScannerWorker().waitForDone();
  const auto calls = scanner->SetCalls();
  // The first pair comes from opening the scanner. The other two follow in the order of the
  // clicks: time-out index 2 is sent as 3000 and the checked box as 1.
  EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{203, 7}, {201, 3000}, {311, 1}}));
}

TEST_F(FingerprintWindowsTest, TheSingleCaptureReturnsATemplateOrWhyNot) {
  TFicheGetEmpruntesDigitales w;
  Finger(0x42);
  // The call returns only when the capture is over, and it leaves neither the window nor the wait
  // window visible.
  core::records::TAllResultTypeExtended capture = w.GetFingerPrint();
  EXPECT_TRUE(capture.ResultBoolean);
  // 384 bytes of 0x42 make "42" repeated 384 times, 768 characters.
  EXPECT_EQ(capture.ResultString, QString("42").repeated(384));
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(w.WaitWindow().isVisible());

  capture = w.GetFingerPrint();  // no finger came
  EXPECT_FALSE(capture.ResultBoolean);
  // The result code tells the failures apart: -2 when the scanner opened but gave no finger, -1
  // when it could not be opened.
  EXPECT_EQ(capture.ResultInteger, -2);

  scanner->InitCode = 1;
  capture = w.GetFingerPrint();
  EXPECT_EQ(capture.ResultInteger, -1);
  EXPECT_EQ(LastMessage(), (QStringList{"Could not initialise fingerprint reader!", "Alerte"}));
}

TEST_F(FingerprintWindowsTest, TheCardDialogReadsOrKeepsTheSerial) {
  TGetMifareCardSN dialog;
  auto& ui = dialog.Form();
  dialog.Prepare("04A1B2");
  dialog.show();
  EXPECT_EQ(ui.EditMifareSN->text(), "04A1B2");
  QTest::mouseClick(ui.BRead, Qt::LeftButton);  // no reader
  // `value(1)` is the caption, and it gives an empty string instead of failing when no message was
  // shown.
  EXPECT_EQ(LastMessage().value(1), "Alert");
  EXPECT_EQ(ui.EditMifareSN->text(), "04A1B2");
  QTest::mouseClick(ui.BClose, Qt::LeftButton);
  // Closing without inserting still returns the serial the dialog was prepared with. Only
  // ResultBoolean tells the caller that nothing was chosen.
  EXPECT_FALSE(dialog.Result().ResultBoolean);
  EXPECT_EQ(QString(dialog.Result().ResultString), "04A1B2");

  reader->ReaderPresent = true;
  reader->CardSerial = "0A0B0C0D";
  // Preparing the same dialog again with the old serial shows that the new one comes from the
  // card: BRead fetches it and BInsert accepts it.
  dialog.Prepare("04A1B2");
  dialog.show();
  QTest::mouseClick(ui.BRead, Qt::LeftButton);
  QTest::mouseClick(ui.BInsert, Qt::LeftButton);
  EXPECT_TRUE(dialog.Result().ResultBoolean);
  EXPECT_EQ(QString(dialog.Result().ResultString), "0A0B0C0D");
}

}  // namespace
}  // namespace zr::wallet
