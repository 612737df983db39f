// The stand-in home window and the sign-out it offers.
#include "core/signin/windows/ZRNewHomeStandIn.h"

#include <QScreen>

#include "core/login/Login.h"
#include "core/signin/SignOut.h"
#include "core/windows/StyleNames.h"
#include "core/windows/logic/DialogProvider.h"
#include "ui_ZRNewHomeStandIn.h"

namespace zr::core::signin {

TZRNewHomeStandIn::TZRNewHomeStandIn(std::function<IQrSignInWindow*()> qrWindow, QWidget* parent)
    : QWidget(parent, Qt::Window),
      ui_(std::make_unique<Ui::ZRNewHomeStandIn>()),
      qrWindow_(std::move(qrWindow)) {
  // Builds the child widgets first; every ui_ pointer used below is unset before this call.
  ui_->setupUi(this);
  using windows::ApplyStyleName;
  ApplyStyleName(this, QString::fromLatin1(windows::kFormFillStyle));
  ApplyStyleName(ui_->PanelHeader, QStringLiteral("ZRPanelStyle7"));
  ApplyStyleName(ui_->CornerButton3, QStringLiteral("CornerButtonstyleZR2"));
  ui_->TextBAName->setStyleSheet(
      QStringLiteral("font-size: 20px; font-weight: bold; color: #1f4e79;"));
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &TZRNewHomeStandIn::CornerButton3Click);
}

TZRNewHomeStandIn::~TZRNewHomeStandIn() = default;

void TZRNewHomeStandIn::InitDev() {
  // Takes a copy of the identity at the time of the call, so the labels keep the old account until
  // InitDev runs again.
  const TSessionIdentity id = Login().Identity.Get();
  ui_->TextBAName->setText(id.AccountName);
  ui_->LabelSignedInAs->setText(QStringLiteral("signed in as ") + id.AccountName);
}

void TZRNewHomeStandIn::ShowHome() {
  // Centres on the area left free by task bars; without a screen the window stays where it is. On
  // a 1920x1040 area an 800x600 window moves to (959,519) - (399,299) = (560,220).
  if (const QScreen* target = screen())
    move(target->availableGeometry().center() - rect().center());
  show();
  raise();
}

bool TZRNewHomeStandIn::HomeVisible() const {
  return isVisible();
}

void TZRNewHomeStandIn::CloseHome() {
  close();
}

void TZRNewHomeStandIn::ShowNoConnectionMark() {
  ui_->RectangleConnection->show();
}

void TZRNewHomeStandIn::HideNoConnectionMark() {
  ui_->RectangleConnection->hide();
}

bool TZRNewHomeStandIn::NoConnectionMarkVisible() const {
  // Asks for the mark's own state: isVisible() would also be false while the home window itself is
  // hidden, although the mark is switched on.
  return !ui_->RectangleConnection->isHidden();
}

void TZRNewHomeStandIn::CornerButton3Click() {
  TLogin& session = Login();
  // ForceDisconnect is tested first, so a forced sign-out never opens the question. Otherwise a
  // refusal returns here with the session and both windows untouched.
  if (!session.ForceDisconnect &&
      !windows::DialogProvider()->SelectAction(
          QStringLiteral("Do you really want to disconnect from the zandorel?"),
          QStringLiteral("Confirmation"), -1))
    return;
  SignOut();
}

void TZRNewHomeStandIn::SignOut() {
  // May be null, either without a finder or when it finds no window; the sign-out then still ends
  // the session and closes the home window. The QR window's old session is cleared before it is
  // shown again, so it does not come back with the previous state.
  IQrSignInWindow* qr = qrWindow_ ? qrWindow_() : nullptr;
  SignOutDeliberately(Login());
  if (qr) qr->ClearQrSession();
  close();
  if (qr) qr->ShowSignInWindow();
}

}  // namespace zr::core::signin
