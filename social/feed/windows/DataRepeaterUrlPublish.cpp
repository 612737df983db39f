// A web card fetches its picture in a pool task and tells the session object
// when it is done; a USSD card fetches nothing (the item shows the
// publisher's picture). Opening a web link goes through the one web-address
// check: another user's text never reaches a command line.
#include "social/feed/windows/DataRepeaterUrlPublish.h"

#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QPixmap>

#include "core/login/Login.h"
#include "core/neighbours/Neighbours.h"
#include "core/notices/SessionNotices.h"
#include "core/request/RequestTask.h"
#include "core/services/UrlHelpers.h"
#include "core/services/WebHelpers.h"
#include "core/windows/OnClick.h"
#include "core/windows/logic/OpenForUser.h"
#include "platform/log/Log.h"
#include "ui_UrlPublishRow.h"

namespace zr::social::feed {
namespace {

// Message code and result posted to the session notices object when a web picture's load ends. The
// same pair goes out with or without a picture, so a receiver can't tell a failed fetch by it.
constexpr int kCodeLinkPicture = 4;
constexpr int kLinkPictureDone = 100001;

}  // namespace

TDataRepeaterUrlPublish::TDataRepeaterUrlPublish(QObject* LayerParent, const QString& ItemWebLink,
                                                 const QString& ItemWebLinkImage,
                                                 const QString& ItemWebLinkTitle,
                                                 page::TDivAlign DivAlign,
                                                 const QString& ItemUssdLink)
    : ItemWebLink(ItemWebLink),
      ItemWebLinkImage(ItemWebLinkImage),
      ItemWebLinkTitle(ItemWebLinkTitle),
      ItemUssdLink(ItemUssdLink),
      ui_(std::make_unique<Ui::UrlPublishRow>()) {
  // A LayerParent that is no widget casts to null; the panel is then a window of its own and keeps
  // the form's width.
  auto* parent = qobject_cast<QWidget*>(LayerParent);
  panel_ = new QFrame(parent);
  // The controls behind ui_ are children of panel_ and die with it, so the methods below test
  // panel_ before they use ui_.
  ui_->setupUi(panel_);
  panel_->setProperty("DivAlign", int(DivAlign));
  // Must start hidden: BuildLinkInfos takes a visible indicator as the sign of a running load.
  ui_->AniIndicatorlUrlPublishImage->hide();
  // Its pictures and texts pass their clicks up: the card is one stop.
  core::windows::OnClick(panel_, [this] { ImageClick(); });
  if (parent) panel_->resize(parent->width(), panel_->height());
  panel_->show();
}

TDataRepeaterUrlPublish::~TDataRepeaterUrlPublish() {
  // If the layer went first, the QPointer is null and the delete does nothing.
  delete panel_.data();
}

QObject* TDataRepeaterUrlPublish::ImageUrlPublishPreview() {
  return panel_ ? ui_->ImageUrlPublishPreview : nullptr;
}

void TDataRepeaterUrlPublish::BuildLinkInfos() {
  if (!panel_) return;
  ui_->TextUrlPublishPreviewHeader->setText(ItemWebLinkTitle);
  ui_->TextUrlPublishPreviewHeaderLink->setText(ItemWebLink);
  // A second call during a load renews the texts but starts no second fetch.
  if (ui_->AniIndicatorlUrlPublishImage->isVisible()) return;
  ui_->AniIndicatorlUrlPublishImage->setEnabled(true);
  ui_->AniIndicatorlUrlPublishImage->show();
  PostPublishLinkInfosLoadImage();
}

void TDataRepeaterUrlPublish::PostPublishLinkInfosLoadImage() {
  const bool ussd = !ItemUssdLink.isEmpty();
  // The work step gets copies of the address and the USSD flag, so it reads nothing from the card
  // while it runs. Widgets are touched in the second step alone.
  core::StartPoolTask(
      this,
      [ussd, address = ItemWebLinkImage] {
        // QImage may be filled outside the GUI thread; QPixmap belongs to the GUI thread, so the
        // conversion waits for the done step.
        QImage picture;
        // Only a web address is fetched; anything else fails like a missing picture.
        if (!ussd && core::services::IsAbsoluteWebAddress(address))
          core::services::LoadImageFromUrl(address, &picture);
        return picture;
      },
      [ussd](TDataRepeaterUrlPublish& self, QImage picture) {
        // The layer may have freed the panel while the fetch ran.
        if (!self.panel_) return;
        if (!picture.isNull()) {
          // Fits the picture inside its support panel without distortion: a 400 x 400 picture in a
          // 200 x 100 room becomes 100 x 100.
          const QSize room = self.ui_->PanelUrlPublishImageSupport->size();
          self.ui_->ImageUrlPublishPreview->setPixmap(QPixmap::fromImage(
              picture.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        }
        if (!ussd)
          core::Login().ZRPostMessage(core::SessionNoticesObject(), kCodeLinkPicture,
                                      kLinkPictureDone, QString(), QString(), &self);
        // Reached after a failure and for a USSD card too; otherwise the indicator would stay and
        // block the next load.
        self.StopPublishImageIndicator();
      });
}

void TDataRepeaterUrlPublish::StopPublishImageIndicator() {
  if (!panel_) return;
  ui_->AniIndicatorlUrlPublishImage->setEnabled(false);
  ui_->AniIndicatorlUrlPublishImage->hide();
}

void TDataRepeaterUrlPublish::ImageClick() {
  // A USSD code wins over the web link. The item holds the bare code: "123" is dialled as "*123#".
  // Without the Apps neighbour the click does nothing.
  if (!ItemUssdLink.isEmpty()) {
    if (const auto& apps = core::neighbours::Neighbours().Apps)
      apps->ShowPhoneUSSD(QStringLiteral("*") + ItemUssdLink + QStringLiteral("#"));
    return;
  }
  // The link is checked at the click, and what gets opened is the parsed QUrl, not the item's raw
  // text.
  const std::optional<QUrl> url = core::services::WebAddressOf(ItemWebLink);
  if (!url) {
    log::Warn(QStringLiteral("social.feed"), QStringLiteral("link card"),
              QStringLiteral("not a web address, nothing opened"));
    return;
  }
  core::windows::OpenWebAddress(*url);
}

}  // namespace zr::social::feed
