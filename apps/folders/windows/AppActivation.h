// "Activation": buys a paid activation of one application for 1 to 10
// years with the user's financial code.
#pragma once

#include <QDialog>
#include <memory>

#include "apps/folders/AppActivationRequests.h"
#include "core/windows/BusyState.h"

namespace Ui {
class TAppActivation;
}

namespace zr::apps {

class TAppActivation final : public QDialog {
  Q_OBJECT

 public:
  explicit TAppActivation(QWidget* parent = nullptr);
  ~TAppActivation() override;

  // False at once for AppID 0; else Prepare, modal, Validated.
  bool Open(qint64 AppID);
  // Everything Open does before the modal show; false for AppID 0.
  bool Prepare(qint64 AppID);
  void Activate();
  bool Validated() const { return validated_; }
  bool Busy() const { return busy_.Busy(); }

 private:
  struct TPriceLoad {
    bool CurrenciesLoaded = false;
    QStringList Currencies;
    QString Currency;  // the code sent; empty when none was selected
    TActivationPrice Price;
  };
  void LoadPrice();
  void ApplyPrice(const TPriceLoad& load);

  std::unique_ptr<Ui::TAppActivation> ui_;
  core::windows::TBusyState busy_;
  qint64 appID_ = 0;
  bool validated_ = false;
};

}  // namespace zr::apps
