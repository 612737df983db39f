// Fingerprint enrolment window.
#include "wallet/account/windows/FicheGetEmpruntesDigitales.h"

#include <QEventLoop>

#include "core/login/Login.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EcranPatienterTraitement.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_FicheGetEmpruntesDigitales.h"
#include "wallet/account/FingerprintTemplates.h"
#include "wallet/account/ScannerWorker.h"
#include "wallet/common/MoneyMessages.h"

namespace zr::wallet {
namespace {

using core::records::TBioIDs;

// Enrols up to five fingers and also offers a single capture without showing the window. Prepare
// loads the held templates and queues the opening of the scanner, ApplyInit enables the controls
// when it succeeds, and each Scan goes to the worker and comes back through ApplyScan. Scanner
// calls are queued on the one worker, so they run in the order they were asked for, while widgets
// and members are touched only on the main thread. showing_ ties a reply to the showing that asked
// for it, and done() queues the closing of the scanner.
const char* const kPrompts[kFingers] = {
    "Place thee 1st first finger on scanner...", "Place the 2nd finger on scanner...",
    "Place the 3rd finger on scanner...", "Place the 4th finger on scanner...",
    "Place 5th finger on scanner..."};

QString Title(int finger) {
  return finger == 4 ? QStringLiteral("Alert") : QStringLiteral("Alerte");
}

// Fingers count from 0, so the second and fourth (1 and 3) get the French text and 0, 2 and 4 the
// English one.
QString NotEnrolled(int finger) {
  return finger % 2 == 1 ? QStringLiteral("Vérifier l'enrollement.!")
                         : QStringLiteral("Check enrollement.!");
}

QString AlreadyScanned(int finger) {
  return finger == 4 ? QStringLiteral("This finger has already been scanned.!")
                     : QStringLiteral("This finger has been scanned already!");
}

}  // namespace

TFicheGetEmpruntesDigitales::TFicheGetEmpruntesDigitales(QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TFicheGetEmpruntesDigitales>()),
      wait_(new core::windows::TEcranPatienterTraitement(this)) {
  ui_->setupUi(this);
  core::windows::PrepareDialogWindow(this);
  setWindowTitle(QStringLiteral("Finger Prints manager"));
  const QPushButton* scans[kFingers] = {ui_->BScanner1, ui_->BScanner2, ui_->BScanner3,
                                        ui_->BScanner4, ui_->BScanner5};
  const QPushButton* clears[kFingers] = {ui_->BEffacer1, ui_->BEffacer2, ui_->BiEffacer3,
                                         ui_->BEffacer4, ui_->BEffacer5};
  for (int n = 0; n < kFingers; ++n) {
    // n is captured by value, so each button keeps its own finger number after the loop.
    connect(scans[n], &QPushButton::clicked, this, [this, n] { Scan(n); });
    connect(clears[n], &QPushButton::clicked, this, [this, n] { ClearFinger(n); });
  }
  connect(ui_->BValider, &QPushButton::clicked, this, &TFicheGetEmpruntesDigitales::Valider);
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::reject);
  // Only switching off closes the window; the switch being set on again by Prepare passes through
  // here without effect.
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (on) return;
    bio_.Scanned = false;
    reject();
  });
  ConnectParameters();
  SetScannerControls(false);
}

TFicheGetEmpruntesDigitales::~TFicheGetEmpruntesDigitales() = default;

void TFicheGetEmpruntesDigitales::ConnectParameters() {
  auto numeric = [this](QComboBox* box, TScannerParameter p, int scale) {
    // activated comes only from the user's choice, not from setCurrentIndex, so the settings that
    // ApplyInit displays are not sent back to the scanner. The value is read here because the
    // worker must not touch widgets.
    connect(box, &QComboBox::activated, this, [box, p, scale] {
      const int value = box->currentText().toInt() * scale;
      ScannerWorker().start([p, value] { SetScannerParameter(p, value); });
    });
  };
  numeric(ui_->SelectSensitivity, TScannerParameter::Sensitivity, 1);
  // A choice of 10 reaches the scanner as 10000; text that is no number would give 0.
  numeric(ui_->SelectTimeOut, TScannerParameter::TimeOut, 1000);  // seconds shown
  numeric(ui_->SelectBrithness, TScannerParameter::Brightness, 1);
  auto flag = [this](QCheckBox* box, TScannerParameter p) {
    // clicked, unlike toggled, stays silent when ApplyInit calls setChecked.
    connect(box, &QCheckBox::clicked, this, [p](bool on) {
      ScannerWorker().start([p, on] { SetScannerParameter(p, on ? 1 : 0); });
    });
  };
  flag(ui_->CheckBoxFastMode, TScannerParameter::FastMode);
  flag(ui_->CheckBoxUseSif, TScannerParameter::UseSif);
  flag(ui_->CheckBoxDetectFake, TScannerParameter::DetectFake);
  connect(ui_->SelectTemplate, &QComboBox::activated, this,
          [](int index) { ScannerWorker().start([index] { SetTemplateType(index); }); });
}

void TFicheGetEmpruntesDigitales::SetScannerControls(bool enabled) {
  ui_->GroupBoxParameters->setEnabled(enabled);
  for (QPushButton* scan :
       {ui_->BScanner1, ui_->BScanner2, ui_->BScanner3, ui_->BScanner4, ui_->BScanner5})
    scan->setEnabled(enabled);
}

void TFicheGetEmpruntesDigitales::ShowFinger(int finger, bool held) {
  QLabel* images[kFingers] = {ui_->ImageEmprunte1, ui_->ImageEmprunte2, ui_->ImageEmprunte3,
                              ui_->ImageEmprunte4, ui_->ImageEmprunte5};
  images[finger]->setText(held ? ui_->ImagePrototype->text() : QString());
}

void TFicheGetEmpruntesDigitales::Log(const QStringList& lines) {
  for (const QString& line : lines) ui_->MemoMSG->appendPlainText(line);
}

void TFicheGetEmpruntesDigitales::Prepare(const TBioIDs& BioIDs) {
  bio_ = BioIDs;
  for (int n = 0; n < kFingers; ++n) {
    // An entry that IsTemplate refuses counts as not held: its slot in valid_ is empty and its
    // image unmarked, while bio_ keeps it as given.
    valid_[n] = IsTemplate(bio_.FingerPrint[n]) ? bio_.FingerPrint[n] : QString();
    ShowFinger(n, !valid_[n].isEmpty());
  }
  ui_->MemoMSG->clear();
  ui_->SwitchClose->setChecked(true);
  SetScannerControls(false);
  opening_ = true;
  // With showing_ at 0 this showing becomes 1 and done() makes it 2, so an opening reply that
  // still carries 1 is then ignored.
  const int showing = ++showing_;
  RunOnScanner(this, InitScanner,
               [showing](TFicheGetEmpruntesDigitales& w, const TScannerInit& init) {
                 if (showing == w.showing_) w.ApplyInit(init);
               });
}

void TFicheGetEmpruntesDigitales::ApplyInit(const TScannerInit& init) {
  // Cleared before the early return below; otherwise Busy() would stay true after a failed
  // opening.
  opening_ = false;
  Log(init.Log);
  // The session's device record is corrected too, so it no longer lists a reader that was not
  // found.
  if (init.NoScanner)
    core::Login().Devices.Edit([](core::TSessionDevices& d) {
      d.BioReaderValid = false;
      d.BioReaderSN.clear();
    });
  opened_ = init.Ok;
  // After a failure the scan buttons and parameters stay disabled, as Prepare left them.
  if (!init.Ok) return;
  const TScannerSettings& s = init.Settings;
  ui_->SelectTemplate->setCurrentIndex(s.TemplateIndex);
  ui_->SelectScannerType->setCurrentIndex(s.ScannerTypeIndex);
  ui_->CheckBoxFastMode->setChecked(s.FastMode);
  ui_->CheckBoxDetectFake->setChecked(s.DetectFake);
  ui_->CheckBoxUseSif->setChecked(s.UseSif);
  SetScannerControls(true);
}

TBioIDs TFicheGetEmpruntesDigitales::GetFingerPrints(const TBioIDs& BioIDs) {
  Prepare(BioIDs);
  exec();
  return bio_;
}

void TFicheGetEmpruntesDigitales::Scan(int finger) {
  // Scan is public, so the state and the range are checked here and not left to the disabled
  // buttons.
  if (Busy() || !opened_ || finger < 0 || finger >= kFingers) return;
  scanning_ = true;
  SetScannerControls(false);
  wait_->Start(QString::fromUtf8(kPrompts[finger]));
  RunOnScanner(
      this, [finger, held = valid_] { return ScanFinger(finger, held); },
      [finger, showing = showing_](TFicheGetEmpruntesDigitales& w, const TScanOutcome& outcome) {
        // Cleared even for an outdated reply: done() leaves scanning_ alone, so skipping this
        // would keep Busy() true and block later scans.
        w.scanning_ = false;
        // A finger placed after the window closed belongs to no enrolment.
        if (showing == w.showing_) w.ApplyScan(finger, outcome);
      });
}

void TFicheGetEmpruntesDigitales::ApplyScan(int finger, const TScanOutcome& outcome) {
  // The wait window goes first, so it does not stand over the messages below.
  wait_->Finish();
  Log(outcome.Log);
  // Done before the switch because each case returns; a failed capture must allow another try too.
  if (opened_) SetScannerControls(true);
  switch (outcome.Result) {
    case TScanResult::CaptureFailed:
      return;
    case TScanResult::NotEnrolled:
      Tell(NotEnrolled(finger), Title(finger));
      return;
    case TScanResult::AlreadyScanned:
      Tell(AlreadyScanned(finger), Title(finger));
      return;
    case TScanResult::Stored:
      // Both copies change together: valid_ is what later scans are compared with, bio_ is what
      // the caller receives.
      valid_[finger] = outcome.Template;
      bio_.FingerPrint[finger] = outcome.Template;
      ShowFinger(finger, true);
      return;
  }
}

void TFicheGetEmpruntesDigitales::ClearFinger(int finger) {
  if (finger < 0 || finger >= kFingers) return;
  valid_[finger].clear();
  bio_.FingerPrint[finger].clear();
  ShowFinger(finger, false);
}

void TFicheGetEmpruntesDigitales::Valider() {
  // FingerPrint follows every scan and clear, while FingerPrints is written only on confirmation.
  bio_.FingerPrints = valid_;
  bio_.Scanned = true;
  accept();
}

void TFicheGetEmpruntesDigitales::done(int result) {
  wait_->Finish();
  // An opening still under way ends before the closing on the one worker.
  ++showing_;
  // opening_ must be reset here, since the reply that would have done it in ApplyInit is now
  // dropped.
  opened_ = opening_ = false;
  SetScannerControls(false);
  // This reply has no showing test, so its line reaches the log even after the window has closed.
  RunOnScanner(this, UninitScanner,
               [](TFicheGetEmpruntesDigitales& w, const QString& line) { w.Log({line}); });
  QDialog::done(result);
}

// Looks synchronous to the caller: a local event loop keeps the main thread serving events while
// the worker captures.
core::records::TAllResultTypeExtended TFicheGetEmpruntesDigitales::GetFingerPrint() {
  core::records::TAllResultTypeExtended result;
  wait_->Start(QStringLiteral("Place finger on reader..."));
  QEventLoop loop;
  TSingleCapture capture;
  // The callback holds references to two locals. It runs on the main thread, inside loop.exec(),
  // while this frame still exists.
  RunOnScanner(this, CaptureOneFinger,
               [&capture, &loop](TFicheGetEmpruntesDigitales&, TSingleCapture done) {
                 capture = std::move(done);
                 loop.quit();
               });
  loop.exec();
  wait_->Finish();
  Log(capture.Log);
  if (!capture.Opened) {
    Tell(QStringLiteral("Could not initialise fingerprint reader!"), QStringLiteral("Alerte"));
    result.ResultInteger = -1;
    return result;
  }
  // Unlike a scanner that did not open, a missing image is reported only through the result, with
  // no message.
  if (!capture.Captured) {
    result.ResultInteger = -2;
    return result;
  }
  result.ResultString = capture.Template;
  // An image that yields no template leaves the flag false, without either of the negative codes.
  result.ResultBoolean = !capture.Template.isEmpty();
  return result;
}

}  // namespace zr::wallet
