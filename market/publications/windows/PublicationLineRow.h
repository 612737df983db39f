// One product line of the publication editor: its quantity, price, order
// and daily renewal saved on their own, its selection for a removal.
#pragma once

#include <QFrame>
#include <memory>

#include "market/publications/PublicationLineRequests.h"

class QLabel;

namespace Ui {
class TPublicationLineRow;
}

namespace zr::market::publications {

class TDataRepeaterProd final : public QFrame {
  Q_OBJECT

 public:
  TDataRepeaterProd(const TPublicationLine& line, QWidget* parent = nullptr);
  ~TDataRepeaterProd() override;

  qint64 PubID() const { return pubID_; }
  qint64 ProdID() const { return prodID_; }
  qint64 PubProdID() const { return pubProdID_; }
  qint64 ProdProfileImageID() const { return profileImageID_; }
  int Quantity() const { return quantity_; }
  double Cost() const { return cost_; }
  QLabel* ProdImage() const;
  Ui::TPublicationLineRow& Form() { return *ui_; }

  bool Selected() const;
  void SetSelected(bool on);
  // The boxes as typed.
  TLineSave ReadSave() const;
  void SetSaving(bool on);

 signals:
  void openRequested();
  void saveRequested();
  void selectClicked();

 private:
  std::unique_ptr<Ui::TPublicationLineRow> ui_;
  qint64 pubID_ = 0, prodID_ = 0, pubProdID_ = 0, profileImageID_ = 0;
  int quantity_ = 0;
  double cost_ = 0;
};

}  // namespace zr::market::publications
