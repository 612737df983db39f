// Holds the home window's place until that window is built: shown at
// sign-in with the signed-in account, its "X" signs out.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "core/signin/SignInWindows.h"
#include "core/threads/InternetBanner.h"

namespace Ui {
class ZRNewHomeStandIn;
}

namespace zr::core::signin {

class TZRNewHomeStandIn final : public QWidget, public IHomeWindow, public INoConnectionMark {
  Q_OBJECT

 public:
  // `qrWindow` finds the QR sign-in window, which sign-out brings back.
  explicit TZRNewHomeStandIn(std::function<IQrSignInWindow*()> qrWindow = {},
                             QWidget* parent = nullptr);
  ~TZRNewHomeStandIn() override;

  void InitDev() override;
  void ShowHome() override;
  bool HomeVisible() const override;
  void CloseHome() override;

  void ShowNoConnectionMark() override;
  void HideNoConnectionMark() override;
  bool NoConnectionMarkVisible() const override;

  // "X": signs out, without asking when the platform forced it.
  void CornerButton3Click();

 private:
  void SignOut();

  std::unique_ptr<Ui::ZRNewHomeStandIn> ui_;
  std::function<IQrSignInWindow*()> qrWindow_;
};

}  // namespace zr::core::signin
