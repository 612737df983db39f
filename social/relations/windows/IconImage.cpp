// An album picture tile: only the picture takes clicks.
#include "social/relations/windows/IconImage.h"

#include "core/windows/OnClick.h"
#include "ui_GroupImageTile.h"

namespace zr::social::relations::album_images {

// Shows one album picture with its counts and reports clicks on the picture through IconZoomClick.
// That callback is tested at click time, so the owner may set it after construction or leave it
// empty. ShowCountsLoading puts placeholders in the labels until ShowCounts replaces them.
TIconImage::TIconImage(TAlbumImageRecord record, qint64 Account, qint64 Album, QWidget* parent)
    : QFrame(parent),
      AccountID(Account),
      AlbumID(Album),
      ui_(std::make_unique<Ui::GroupImageTile>()),
      record_(std::move(record)) {
  ui_->setupUi(this);
  core::windows::OnClick(ui_->Image, [this] {
    if (IconZoomClick) IconZoomClick(*this);
  });
  // Read from record_, because the record parameter was moved from above.
  ui_->Image->setToolTip(record_.Description);
}

TIconImage::~TIconImage() = default;

void TIconImage::ShowCountsLoading() {
  ui_->LabelFansCount->setText(QStringLiteral(" "));
  ui_->LabelTalkCount->setText(QStringLiteral("..."));
  ui_->TextShareCount->setText(QStringLiteral("..."));
  ui_->TextSponsorCount->setText(QStringLiteral("..."));
}

void TIconImage::ShowCounts(const core::TSocialRecords& record) {
  ui_->LabelFansCount->setText(QString::number(record.FansCount));
  ui_->LabelTalkCount->setText(QString::number(record.CommentsCount));
  ui_->TextShareCount->setText(QString::number(record.SharesCount));
  ui_->TextSponsorCount->setText(QString::number(record.SponsorsCount));
  // A fan sees the picture that leaves the fans, anyone else the one that joins.
  if (record.YouAreFan == 0 || record.YouAreFan == 1) {
    // Any value other than 0 or 1 leaves the heart and its picture name as they were.
    const bool fan = record.YouAreFan == 1;
    ui_->ImageFansCount->setText(fan ? QStringLiteral("♥") : QStringLiteral("♡"));
    ui_->ImageFansCount->setProperty(
        "FanPicture", fan ? QStringLiteral("ImageFanProtoNO") : QStringLiteral("ImageFanProtoYES"));
  }
  // Only the flag is set here; the counts go to the labels and are not copied into SocialRecords.
  SocialRecords.RefLoaded = true;
}

}  // namespace zr::social::relations::album_images
