// The version is written at each show, whatever the description says.
#include "core/home/windows/AboutZR.h"

#include <QDesktopServices>
#include <QEvent>
#include <QPointer>

#include "core/signin/QrPoll.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/OnClick.h"
#include "core/windows/StyleNames.h"
#include "core/windows/logic/OpenForUser.h"
#include "ui_AboutZR.h"

namespace zr::core::home {

// Shows the client's build version and a site link whose click goes through a replaceable opener.
// The constructor does the one-time wiring, showEvent refreshes the version, and the link's hover
// and click arrive through eventFilter and TextSiteClick. ShowAboutZR keeps one box between calls
// and moves it to whichever window asks for it.
TAboutZR::TAboutZR(std::function<bool(const QUrl&)> openUrl, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::AboutZR>()), openUrl_(std::move(openUrl)) {
  ui_->setupUi(this);
  // ShowAboutZR passes an empty function and gets this default, so openUrl_ can be called from
  // here on.
  if (!openUrl_) openUrl_ = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
  windows::ApplyStyleName(ui_->PanelHeader, QStringLiteral("ZRPanelStyle7"));
  windows::ApplyStyleName(ui_->CornerButton3, QStringLiteral("CornerButtonstyleZR2"));
  windows::ApplyStyleName(ui_->CornerButtonClose, QStringLiteral("CornerButtonstyleZR2"));
  resize(420, 400);
  windows::PrepareDialogWindow(this);
  SetSiteColour(QStringLiteral("#0000FF"));
  // Enter and Leave are sent to the label, not to the dialog, so hovering is only seen through a
  // filter.
  ui_->TextSite->installEventFilter(this);
  windows::OnClick(ui_->TextSite, [this] { TextSiteClick(); });
  connect(ui_->CornerButton3, &QPushButton::clicked, this, &QDialog::accept);
  connect(ui_->CornerButtonClose, &QPushButton::clicked, this, &QDialog::accept);
  ui_->CornerButtonClose->setDefault(true);
}

TAboutZR::~TAboutZR() = default;

void TAboutZR::showEvent(QShowEvent* event) {
  ui_->LabelVersion->setText(QStringLiteral("Version : ") +
                             QString::fromLatin1(signin::kClientBuildVersion));
  QDialog::showEvent(event);
  // Read, then closed by Enter.
  ui_->CornerButtonClose->setFocus();
}

// The label must hold a bare host name, since the scheme and the final slash are both added here.
QUrl TAboutZR::SiteUrl() const {
  return QUrl(QStringLiteral("http://") + ui_->TextSite->text() + u'/');
}

void TAboutZR::TextSiteClick() {
  windows::OpenWebAddress(SiteUrl(), openUrl_);
}

void TAboutZR::SetSiteColour(const QString& colour) {
  // setStyleSheet replaces the whole sheet, so the underline is added again with each colour.
  const QString sheet = QStringLiteral("color: %1;").arg(colour);
  ui_->TextSite->setStyleSheet(sheet + QStringLiteral(" text-decoration: underline;"));
  ui_->LabelSite->setStyleSheet(sheet);
}

bool TAboutZR::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui_->TextSite) {
    if (event->type() == QEvent::Enter) SetSiteColour(QStringLiteral("#FF0000"));
    if (event->type() == QEvent::Leave) SetSiteColour(QStringLiteral("#0000FF"));
  }
  // The hover events are only watched: they go on to the base class instead of being swallowed.
  return QDialog::eventFilter(watched, event);
}

}  // namespace zr::core::home

namespace zr::core::home {

void ShowAboutZR(QWidget* owner) {
  // QPointer turns null when an owner deletes the box with itself, and the next call then builds a
  // new one.
  static QPointer<TAboutZR> about;
  if (!about) about = new TAboutZR({}, owner);
  // Owned by the window it opens from, it stays in front of it and closes
  // before that window hides.
  if (about->parentWidget() != owner) about->setParent(owner, about->windowFlags());
  about->exec();
}

}  // namespace zr::core::home
