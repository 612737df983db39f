// The QR sign-in window: the code to scan, the links, the "Logs" button and
// the setup download. Its behaviour lives in TQrSignIn.
#pragma once

#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/signin/QrSignIn.h"
#include "core/signin/SignInWindows.h"
#include "core/startup/StartupContext.h"
#include "core/threads/InternetBanner.h"

namespace Ui {
class ClientMain1;
}

namespace zr::core::signin {

class TDownload;

struct TClientMain1Context {
  TPostLoginWindows Windows;  // the window's own visibility is filled in
  TQrSignInOptions Options;
  // The command-server window, which "Logs" shows.
  std::function<QWidget*()> CommandServerWindow;
  // Closes the application's main window, which ends the program.
  std::function<void()> CloseMainWindow;
  int ExtractionPauseMs = 2000;
  // Opens a page or a folder for the user (the desktop's handler by
  // default); false when nothing could be started.
  std::function<bool(const QUrl&)> OpenUrl;
  // The modal "About" box, owned by `owner`; a plain message when none is given.
  std::function<void(QWidget* owner)> ShowAbout;
};

class TClientMain1 final : public QWidget,
                           public IQrSignInView,
                           public IQrSignInWindow,
                           public INoConnectionMark,
                           public startup::IStartupQrPoll {
  Q_OBJECT

 public:
  explicit TClientMain1(TClientMain1Context context, QWidget* parent = nullptr);
  ~TClientMain1() override;

  TQrSignIn& SignIn() { return *signIn_; }
  const QImage& QRCodeBitmap() const { return QRCodeBitmap_; }
  // One tick after the window closed, the program ends.
  QTimer TimerTerminate;

  // IQrSignInView
  void DisplayCode(const QString& content) override;
  void WithdrawCode() override;
  bool SaveSessionChecked() const override;
  void SetSaveSessionChecked(bool checked) override;
  void StartSetupDownload() override;
  void ShowProblem(const QString& problem) override;

  // IQrSignInWindow
  void ClearQrSession() override;
  void ShowSignInWindow() override;

  // INoConnectionMark
  void ShowNoConnectionMark() override;
  void HideNoConnectionMark() override;
  bool NoConnectionMarkVisible() const override;

  // IStartupQrPoll
  void PollAhead() override;

  void ImageDownloadClick();
  void ImageCancelDownloadClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectControls();
  void ImageReloadClick();
  void BLogsClick();
  void BAboutClick();
  void OpenLink(int link);
  void TimerTerminateTimer();
  void DownloadFinished();
  void ExtractionFinished(bool extracted);

  std::unique_ptr<Ui::ClientMain1> ui_;
  TClientMain1Context context_;
  std::unique_ptr<TQrSignIn> signIn_;
  std::unique_ptr<TDownload> download_;
  QImage QRCodeBitmap_;
  QString DownloadFolder_;
};

}  // namespace zr::core::signin
