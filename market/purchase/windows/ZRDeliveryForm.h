// "Delivery": one sale with its product, seller and buyer; a delivery
// operator closes it with the buyer's delivery code.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>

#include "core/home/windows/HomePictures.h"
#include "core/windows/BusyState.h"
#include "market/purchase/DeliveryRequests.h"

namespace Ui {
class TZRDeliveryForm;
}

namespace zr::market {

// The product photo's click: what the publication viewer opens.
struct TDeliveryPhotoClick {
  qint64 ItemID = 0, PubID = 0, AccountID = 0, ImageID = 0;
};

struct TZRDeliveryFormHooks {
  core::home::TPictureLoader Pictures;                         // the image service
  std::function<void(const TDeliveryPhotoClick&)> OpenViewer;  // the publication viewer
};

class TZRDeliveryForm final : public QDialog {
  Q_OBJECT

 public:
  explicit TZRDeliveryForm(TZRDeliveryFormHooks hooks = {}, QWidget* parent = nullptr);
  ~TZRDeliveryForm() override;

  // Loads the sale, shows the window modally; true once a code was accepted.
  bool LoadProductInfos(qint64 SaleID);
  // The load alone (the modal entry and tests).
  void StartLoad(qint64 SaleID);

  Ui::TZRDeliveryForm& Form() { return *ui_; }
  bool Validated() const { return validated_; }
  bool Busy() const { return busy_.Busy(); }
  void ActionSubmitCode();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void PhotoClick();
  void ShowInfos(const TDeliveryInfos& infos);
  void ShowDelivered(bool delivered);

  std::unique_ptr<Ui::TZRDeliveryForm> ui_;
  TZRDeliveryFormHooks hooks_;
  core::windows::TBusyState busy_;
  qint64 saleID_ = 0;
  bool validated_ = false;
  std::optional<TDeliveryInfos> loaded_;
  quint64 generation_ = 0;
};

}  // namespace zr::market
