// The runtime layer's web-payment queue and build number that the value built-ins use. The
// runtime layer implements this beside IPlatformAccountSource.
#pragma once

#include <QString>

namespace zr::interp {
class TRunState;
}

namespace zr::builtins {

// One mobile-money payment page to open and fill.
struct TWebPayment {
  QString WebURL, PayToken, ZRPaymentID, PhoneNumber, Amount;
  QString PayCode;  // secret: never logged
};

class ILayerValues {
 public:
  virtual ~ILayerValues() = default;
  // Appends a waiting payment (under the lock the timer's scan takes); its index.
  virtual int PlaceWebPayment(const TWebPayment& Payment) = 0;
  virtual int WebPaymentCount() const = 0;
  virtual QString AppBuildNumber() const = 0;
};

// The run's layer values; raises EZRException when its layer has none.
ILayerValues& LayerValuesOf(interp::TRunState& Compiler);

}  // namespace zr::builtins
