// The market window's timer intervals; tests set their own.
#pragma once

namespace zr::market {

struct TMarketTimers {
  int HoverMs = 1000;  // resting on a product row or a gallery icon
  int AdsFirstLoadMs = 2000;
  int AdsReloadMs = 50000;
  int AdsRotateMs = 10000;
};

}  // namespace zr::market
