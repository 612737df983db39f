// The "Zandorel Card" dialog: a card serial number read from the card
// reader or typed.
#pragma once

#include <QDialog>
#include <memory>

#include "core/records/ClientRecords.h"

namespace Ui {
class TGetMifareCardSN;
}

namespace zr::wallet {

class TGetMifareCardSN final : public QDialog {
  Q_OBJECT

 public:
  explicit TGetMifareCardSN(QWidget* parent = nullptr);
  ~TGetMifareCardSN() override;

  // Modal. ResultBoolean tells whether "Insert" closed it; ResultString is
  // then the edit's text, else `SN` as given.
  core::records::TAllResultType GetMifareID(const QString& SN);
  // What GetMifareID does before and after the modal part.
  void Prepare(const QString& SN);
  core::records::TAllResultType Result() const;

  Ui::TGetMifareCardSN& Form() { return *ui_; }
  // The read button.
  void ReadCard();

 private:
  std::unique_ptr<Ui::TGetMifareCardSN> ui_;
  QString given_;
  bool resultat_ = false;
};

}  // namespace zr::wallet
