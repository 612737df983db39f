// The QR sign-in window's widgets; the poll and the sign-in are TQrSignIn's.
#include "core/signin/windows/ClientMain1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QUrl>

#include "core/login/Login.h"
#include "core/request/RequestTask.h"
#include "core/signin/PlatformLinks.h"
#include "core/signin/QrPoll.h"
#include "core/signin/SetupDownload.h"
#include "core/startup/ProgramEnd.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EscapeCloses.h"
#include "core/windows/OwnedDialogs.h"
#include "core/windows/StyleNames.h"
#include "core/windows/WindowGeometry.h"
#include "core/windows/WindowPlacement.h"
#include "core/windows/logic/DialogProvider.h"
#include "core/windows/logic/OpenForUser.h"
#include "platform/log/Log.h"
#include "platform/qr/QrImage.h"
#include "ui_ClientMain1.h"

namespace zr::core::signin {
namespace {

constexpr auto kArchiveName = "Zandorel.zip";

void ApplyStyles(Ui::ClientMain1& ui, QWidget* window) {
  using windows::ApplyStyleName;
  ApplyStyleName(window, QString::fromLatin1(windows::kFormFillStyle));
  ApplyStyleName(ui.PanelHeader, QStringLiteral("ZRPanelStyle7"));
  ApplyStyleName(ui.ImageClose, QStringLiteral("CornerButtonstyleZR2"));
  ApplyStyleName(ui.ImageAbout, QStringLiteral("CornerButtonstyleZR2"));
  ApplyStyleName(ui.PanelQR, QStringLiteral("ZRPanelStyle1"));
  ApplyStyleName(ui.PanelFooter, QStringLiteral("ZRPanelStyle18"));
  ApplyStyleName(ui.PanelDownloadSupport, QStringLiteral("ZRPanelStyle0"));
  for (QPushButton* button :
       {ui.ImageWebLink, ui.ImageDevLink, ui.ImageIosLink, ui.ImageAndroidLink, ui.BLogs,
        ui.ImageDownload, ui.ImageCancelDownload})
    ApplyStyleName(button, QStringLiteral("CornerButtonstyleZR1"));
  ApplyStyleName(ui.ImageReload, QStringLiteral("CornerButtonstyleZR3"));
  // Font rules of the application style sheet win over setFont: sizes go here too.
  ui.TextTitle->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
  ui.Label9->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: bold; color: #1f4e79;"));
  ui.ImageNoQR->setStyleSheet(
      QStringLiteral("color: #c8d2de; font-size: 64px; font-weight: bold;"));
}

}  // namespace

TClientMain1::TClientMain1(TClientMain1Context context, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      ui_(std::make_unique<Ui::ClientMain1>()),
      context_(std::move(context)) {
  ui_->setupUi(this);
  // Needs setupUi first, which creates the widgets being styled.
  ApplyStyles(*ui_, this);
  // The download panel's room is kept when it is hidden: the window never
  // changes size when a download starts or fails.
  QSizePolicy panelPolicy = ui_->PanelDownloadSupport->sizePolicy();
  panelPolicy.setRetainSizeWhenHidden(true);
  ui_->PanelDownloadSupport->setSizePolicy(panelPolicy);
  windows::DragByBackground(this);
  windows::KeepOpenOnEscape(this);
  // Started by closeEvent; a single tick, one second later, ends the program.
  TimerTerminate.setSingleShot(true);
  TimerTerminate.setInterval(1000);
  if (!context_.OpenUrl)
    context_.OpenUrl = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  // This callback and the next replace whatever the caller supplied. They must be in place before
  // TQrSignIn is built below, because it is given context_.Windows there.
  context_.Windows.SignInWindowVisible = [this] { return isVisible(); };
  // A dialog opened here (About) closes first: home never opens over it.
  context_.Windows.HideSignInWindow = [this] { windows::HideWithOwnedDialogs(this); };
  signIn_ = std::make_unique<TQrSignIn>(*this, context_.Windows, context_.Options);
  // The handlers use signIn_, so it has to exist before the controls are connected. FormCreate
  // comes last, when the widgets it may reach through the view interface are ready.
  ConnectControls();
  signIn_->FormCreate();
}

TClientMain1::~TClientMain1() {
  // Done in the destructor's body, while all members still exist. They are then destroyed in
  // reverse order of declaration, so signIn_ goes before the context_ and ui_ it works with.
  signIn_->Terminate();
}

void TClientMain1::ConnectControls() {
  connect(&TimerTerminate, &QTimer::timeout, this, &TClientMain1::TimerTerminateTimer);
  connect(ui_->ImageReload, &QPushButton::clicked, this, &TClientMain1::ImageReloadClick);
  connect(ui_->ImageDownload, &QPushButton::clicked, this, &TClientMain1::ImageDownloadClick);
  connect(ui_->ImageCancelDownload, &QPushButton::clicked, this,
          &TClientMain1::ImageCancelDownloadClick);
  connect(ui_->BLogs, &QPushButton::clicked, this, &TClientMain1::BLogsClick);
  connect(ui_->ImageAbout, &QPushButton::clicked, this, &TClientMain1::BAboutClick);
  // Closing goes through closeEvent, so this button ends the program just as closing the window by
  // other means does.
  connect(ui_->ImageClose, &QPushButton::clicked, this, &QWidget::close);
  // Uses clicked, which Qt emits for the user's action and not for setChecked.
  // SetSaveSessionChecked can therefore set the box without SaveSessionTicked being called back.
  connect(ui_->CheckBoxSaveSession, &QCheckBox::clicked, this,
          [this] { signIn_->SaveSessionTicked(); });
  const std::pair<QPushButton*, TPlatformLink> links[] = {
      {ui_->ImageWebLink, TPlatformLink::WebSite},
      {ui_->ImageDevLink, TPlatformLink::DeveloperDocs},
      {ui_->ImageIosLink, TPlatformLink::IosStore},
      {ui_->ImageAndroidLink, TPlatformLink::AndroidStore}};
  for (const auto& [button, link] : links)
    connect(button, &QPushButton::clicked, this, [this, link] { OpenLink(int(link)); });
}

void TClientMain1::DisplayCode(const QString& content) {
  qr::QrOptions options;
  options.encoding = qr::QrEncodingFromIndex(ui_->cmbEncoding->currentIndex());
  bool ok = false;
  // The flag separates a typed 0 from text that is no number, since toInt returns 0 for both. "0"
  // gives a quiet zone of 0 and "2" gives 2, while an empty field or "abc" gives 4.
  const int quietZone = ui_->edtQuietZone->text().toInt(&ok);
  options.quietZone = ok ? quietZone : 4;
  QRCodeBitmap_ = qr::EncodeQrImage(content, options);
  // The placeholder, the reload panel and the code take turns in one place. Whoever shows one must
  // hide the other two, as WithdrawCode and ClearQrSession also do.
  ui_->ImageNoQR->hide();
  ui_->PanelReload->hide();
  ui_->PaintBoxQR->SetBitmap(QRCodeBitmap_);
  ui_->PaintBoxQR->show();
}

// The reload button takes the placeholder's place rather than covering it.
void TClientMain1::WithdrawCode() {
  ui_->PaintBoxQR->hide();
  ui_->ImageNoQR->hide();
  ui_->PanelReload->show();
}

bool TClientMain1::SaveSessionChecked() const {
  return ui_->CheckBoxSaveSession->isChecked();
}

void TClientMain1::SetSaveSessionChecked(bool checked) {
  ui_->CheckBoxSaveSession->setChecked(checked);
}

void TClientMain1::StartSetupDownload() {
  // Takes the same path as the button, so the user is asked to confirm here too.
  ImageDownloadClick();
}

void TClientMain1::ShowProblem(const QString& problem) {
  ui_->LabelProblem->setText(problem);
  // An empty text clears the problem and hides its label.
  ui_->LabelProblem->setVisible(!problem.isEmpty());
}

void TClientMain1::ClearQrSession() {
  signIn_->ClearQrSession();
  // Unlike WithdrawCode, this ends on the placeholder and offers no reload button.
  ui_->PaintBoxQR->hide();
  ui_->PanelReload->hide();
  ui_->ImageNoQR->show();
}

void TClientMain1::ShowSignInWindow() {
  show();
}

void TClientMain1::ShowNoConnectionMark() {
  ui_->PanelNoInternet->show();
}

void TClientMain1::HideNoConnectionMark() {
  ui_->PanelNoInternet->hide();
}

bool TClientMain1::NoConnectionMarkVisible() const {
  // Asks for the mark's own hidden flag. isVisible would also be false whenever the window itself
  // is hidden, although the mark is set.
  return !ui_->PanelNoInternet->isHidden();
}

void TClientMain1::PollAhead() {
  signIn_->PollAhead();
}

void TClientMain1::showEvent(QShowEvent* event) {
  // Runs at each show event, not just the first: the window is centred again and FormShow is
  // called again when it returns after a sign-out.
  windows::CentreOnScreen(this);
  QWidget::showEvent(event);
  signIn_->FormShow();
}

void TClientMain1::closeEvent(QCloseEvent* event) {
  // A scan answered in the second before the program ends must not sign in.
  signIn_->Terminate();
  // The window closes at once, but the program goes on until the tick calls TimerTerminateTimer.
  TimerTerminate.start();
  QWidget::closeEvent(event);
}

void TClientMain1::TimerTerminateTimer() {
  TimerTerminate.stop();
  // Terminate is called on closing, here and in the destructor, so it has to tolerate repeated
  // calls.
  signIn_->Terminate();
  if (context_.CloseMainWindow)
    context_.CloseMainWindow();
  else
    startup::EndProgram();
}

void TClientMain1::ImageReloadClick() {
  ui_->PanelReload->hide();
  // The placeholder stands in until DisplayCode or WithdrawCode hides it.
  ui_->ImageNoQR->show();
  signIn_->ImageReloadClick();
}

void TClientMain1::BLogsClick() {
  try {
    // Both a callback that was not given and one that finds no window lead to null, and the click
    // then does nothing.
    if (QWidget* window = context_.CommandServerWindow ? context_.CommandServerWindow() : nullptr)
      windows::ShowOrHide(window);
  } catch (...) {
    // The log window is a convenience; the sign-in goes on without it.
  }
}

void TClientMain1::BAboutClick() {
  if (context_.ShowAbout) {
    // Passing this window as owner is what lets HideSignInWindow close the box together with it.
    context_.ShowAbout(this);
    return;
  }
  windows::DialogProvider()->ShowMessage(
      QStringLiteral("Zandorel\nVersion : ") + QString::fromLatin1(kClientBuildVersion),
      QStringLiteral("Information"), 0, 0, -1);
}

void TClientMain1::OpenLink(int link) {
  windows::OpenWebAddress(QUrl(PlatformLinkUrl(TPlatformLink(link))), context_.OpenUrl);
}

void TClientMain1::ImageDownloadClick() {
  if (!windows::DialogProvider()->SelectAction(QStringLiteral("Download new version?"),
                                               QStringLiteral("Confirmation"), 0))
    return;
  ui_->ProgressBarDownload->setValue(0);
  ui_->LabelDownload->setText(QStringLiteral("Preparing..."));
  ui_->PanelDownloadSupport->show();
  TLogin& session = Login();
  // Both flags are set before Start. StopDownloading must be cleared because a cancelled download
  // leaves it true.
  session.Downloading = true;
  session.StopDownloading = false;
  DownloadFolder_ = DownloadFolder();
  // Assigning the new object destroys the one from an earlier attempt, and its signal connections
  // go with it.
  download_ =
      std::make_unique<TDownload>(PlatformLinkUrl(TPlatformLink::SetupArchive),
                                  QDir(DownloadFolder_).filePath(QLatin1String(kArchiveName)));
  connect(download_.get(), &TDownload::WorkBegin, this, [this](qint64 size) {
    // The bar counts in int while sizes are 64-bit. A size of 3,000,000,000 gives a maximum of
    // 2,147,483,647, and the progress below is capped at that maximum, so the bar stays full from
    // there on.
    ui_->ProgressBarDownload->setMaximum(int(std::min<qint64>(size, INT_MAX)));
  });
  connect(download_.get(), &TDownload::Work, this, [this](qint64 received) {
    ui_->ProgressBarDownload->setValue(
        int(std::min<qint64>(received, ui_->ProgressBarDownload->maximum())));
    ui_->LabelDownload->setText(QStringLiteral("Downloading..."));
  });
  connect(download_.get(), &TDownload::Downloaded, this, &TClientMain1::DownloadFinished);
  connect(download_.get(), &TDownload::Failed, this, [this](const QString& error) {
    log::Warn(QStringLiteral("core.signin"), QStringLiteral("Setup download"), error);
    // The flag and the panel are settled before the message appears, so neither waits for the user
    // to dismiss it.
    Login().Downloading = false;
    ui_->PanelDownloadSupport->hide();
    windows::DialogProvider()->ShowMessage(
        QStringLiteral("The new version could not be downloaded: %1").arg(error),
        QStringLiteral("Alert"), 0, 0, -1);
  });
  // Started only after all signals are connected, so that an early one is not lost.
  download_->Start();
}

void TClientMain1::ImageCancelDownloadClick() {
  if (!windows::DialogProvider()->SelectAction(QStringLiteral("Cancel download?"),
                                               QStringLiteral("Confirmation"), 0))
    return;
  // Only raises the session's flag and hides the panel; download_ itself is kept until the next
  // download replaces it or the window is destroyed.
  Login().StopDownloading = true;
  ui_->PanelDownloadSupport->hide();
}

void TClientMain1::DownloadFinished() {
  ui_->ProgressBarDownload->setValue(ui_->ProgressBarDownload->maximum());
  ui_->LabelDownload->setText(QStringLiteral("Done Downloading. Extraction..."));
  // Both paths are copied now, because a new download started during the pause would replace
  // download_ and could change DownloadFolder_.
  const QString archive = download_->filename();
  const QString folder = DownloadFolder_;
  // With this window as the timer's context, the call is dropped if the window is destroyed during
  // the pause.
  QTimer::singleShot(context_.ExtractionPauseMs, this, [this, archive, folder] {
    // The work function captures only the two strings and not the window, as it runs on a pool
    // thread. Widgets are touched only in the second function, which receives the window as an
    // argument.
    StartPoolTask(
        this, [archive, folder] { return ExtractSetupArchive(archive, folder); },
        [](TClientMain1& window, bool extracted) { window.ExtractionFinished(extracted); });
  });
}

void TClientMain1::ExtractionFinished(bool extracted) {
  // On failure the folder is not opened, and the panel stays visible with the error in its label.
  if (!extracted) {
    windows::DialogProvider()->ShowMessage(QStringLiteral("Error installing Zandorel!"),
                                           QStringLiteral("Alert"), 0, 0, -1);
    ui_->LabelDownload->setText(QStringLiteral("Error Installing Zandorel!"));
    return;
  }
  ui_->LabelDownload->setText(QStringLiteral("Zandorel Installed!"));
  // The user starts what was downloaded: the folder is opened, nothing is run.
  windows::OpenForUser(QUrl::fromLocalFile(DownloadFolder_), QStringLiteral("no file manager"),
                       context_.OpenUrl);
}

}  // namespace zr::core::signin
