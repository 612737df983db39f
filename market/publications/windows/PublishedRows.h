// The published products list's rows: a publication with its market days
// and enabled switch, holding the rows of its product lines.
#pragma once

#include <QFrame>
#include <memory>

#include "core/home/windows/HomePictures.h"
#include "market/publications/PublishedRequests.h"

class QLabel;

namespace Ui {
class TPublishedPubRow;
class TPublishedProdRow;
}  // namespace Ui

namespace zr::market::published {

class TDataRepeaterProd;

class TDataRepeaterPub final : public QFrame {
  Q_OBJECT

 public:
  // From the publication's first line.
  TDataRepeaterPub(const TPublishedLine& line, QWidget* parent = nullptr);
  ~TDataRepeaterPub() override;

  qint64 PubID() const { return pubID_; }
  qint64 AccountID() const { return accountID_; }
  QString PubName() const;
  QLabel* AccountImage() const;
  Ui::TPublishedPubRow& Form() { return *ui_; }
  void AddLine(TDataRepeaterProd* row);
  // The answer of a status change: "0" enabled, "1" disabled, anything else
  // leaves the switch as the user set it.
  void ApplyStatus(const QString& state);

 signals:
  void openRequested();
  void deleteRequested();
  void statusSwitched(bool disabled);

 private:
  std::unique_ptr<Ui::TPublishedPubRow> ui_;
  qint64 pubID_ = 0;
  qint64 accountID_ = 0;
};

class TDataRepeaterProd final : public QFrame {
  Q_OBJECT

 public:
  TDataRepeaterProd(const TPublishedLine& line, const settings::FormatSettings& fs,
                    QWidget* parent = nullptr);
  ~TDataRepeaterProd() override;

  qint64 PubID() const { return pubID_; }
  qint64 ProdID() const { return prodID_; }
  qint64 PubProdID() const { return pubProdID_; }
  int Quantity() const { return quantity_; }
  QString ProdName() const;
  QLabel* ProdImage() const;
  Ui::TPublishedProdRow& Form() { return *ui_; }
  void ApplyStatus(const QString& state);

 signals:
  void openRequested();
  void removeRequested();
  void statusSwitched(bool disabled);

 private:
  std::unique_ptr<Ui::TPublishedProdRow> ui_;
  qint64 pubID_ = 0, prodID_ = 0, pubProdID_ = 0;
  int quantity_ = 0;
};

}  // namespace zr::market::published
