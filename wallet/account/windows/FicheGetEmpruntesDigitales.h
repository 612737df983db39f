// The "Finger Prints manager": up to five fingers enrolled with the scanner,
// each refused when it matches a finger already held, and the single capture
// of the sign-in window. Scanner work runs on the scanner worker behind the
// wait window; this window stays responsive meanwhile.
#pragma once

#include <QDialog>
#include <memory>

#include "core/records/ClientRecords.h"
#include "wallet/account/FingerprintSession.h"

namespace Ui {
class TFicheGetEmpruntesDigitales;
}

namespace zr::core::windows {
class TEcranPatienterTraitement;
}

namespace zr::wallet {

class TFicheGetEmpruntesDigitales final : public QDialog {
  Q_OBJECT

 public:
  explicit TFicheGetEmpruntesDigitales(QWidget* parent = nullptr);
  ~TFicheGetEmpruntesDigitales() override;

  // Modal; the record as the user left it (`Scanned` says whether confirmed).
  core::records::TBioIDs GetFingerPrints(const core::records::TBioIDs& BioIDs);
  // GetFingerPrints before its modal part: the held fingers shown, the log
  // emptied and the scanner opening.
  void Prepare(const core::records::TBioIDs& BioIDs);
  const core::records::TBioIDs& BioIDs() const { return bio_; }
  // One finger without showing the window: ResultString the template,
  // ResultInteger -1 when the scanner did not open, -2 when no image came.
  core::records::TAllResultTypeExtended GetFingerPrint();

  // "Scan" n and "Clear" n, fingers 0 to 4.
  void Scan(int finger);
  void ClearFinger(int finger);
  void Valider();
  // True while the scanner opens or a finger is being captured.
  bool Busy() const { return opening_ || scanning_; }
  bool ScannerOpen() const { return opened_; }
  core::windows::TEcranPatienterTraitement& WaitWindow() { return *wait_; }
  Ui::TFicheGetEmpruntesDigitales& Form() { return *ui_; }

 protected:
  void done(int result) override;

 private:
  void ConnectParameters();
  void ApplyInit(const TScannerInit& init);
  void ApplyScan(int finger, const TScanOutcome& outcome);
  void ShowFinger(int finger, bool held);
  void Log(const QStringList& lines);
  void SetScannerControls(bool enabled);

  std::unique_ptr<Ui::TFicheGetEmpruntesDigitales> ui_;
  core::windows::TEcranPatienterTraitement* wait_;  // owned by this window
  core::records::TBioIDs bio_;
  TFingerTemplates valid_;
  bool opening_ = false;
  bool opened_ = false;
  bool scanning_ = false;
  int showing_ = 0;  // a reply of an earlier showing is dropped
};

}  // namespace zr::wallet
