// State properties are the label's dynamic properties, so windows and the
// service read the same values.
#include "core/images/windows/LabelPicture.h"

#include <QImageReader>
#include <QWidget>

#include "core/images/ThumbGeometry.h"
#include "core/images/windows/PictureWrap.h"
#include "core/images/windows/PlaceholderPictures.h"

namespace zr::core::windows {
namespace {

// Drawn on first use (pictures need the running application); a program
// may set its own.
std::array<QPixmap, 3>& Placeholders() {
  // SetPlaceholders comes through here too, so the drawn set is made once even when a program
  // replaces it.
  static std::array<QPixmap, 3> pictures = DrawnPlaceholders();
  return pictures;
}

constexpr int kIndicatorSmall = 18;
constexpr int kIndicatorLarge = 50;

}  // namespace

// The label is also the parent object, so this adapter is destroyed along with the label it wraps.
TLabelPicture::TLabelPicture(QLabel* label) : QObject(label), label_(label) {}

void TLabelPicture::SetPlaceholders(const std::array<QPixmap, 3>& pictures) {
  Placeholders() = pictures;
}

QObject* TLabelPicture::Form() {
  return label_->window();
}

QString TLabelPicture::FormName() const {
  // window() returns the label itself when it has no parent, so the result is not null.
  return label_->window()->objectName();
}

QString TLabelPicture::Name() const {
  return label_->objectName();
}

bool TLabelPicture::LoadPicture(const QString& file) {
  QImageReader reader(file);
  const QImage image = reader.read();
  // An unreadable file leaves the picture already shown in place.
  if (image.isNull()) return false;
  label_->setPixmap(QPixmap::fromImage(image));
  return true;
}

void TLabelPicture::ClearPicture() {
  label_->clear();
}

void TLabelPicture::ShowPlaceholder(int which) {
  if (which < 0 || which >= int(Placeholders().size())) return;
  label_->setPixmap(Placeholders()[size_t(which)]);
}

TPictureModes TLabelPicture::Modes() const {
  // Both modes travel as plain integers, and RestoreModes casts them back to the same types.
  return {int(label_->alignment()), int(PictureWrap(label_))};
}

void TLabelPicture::RestoreModes(const TPictureModes& modes) {
  label_->setAlignment(Qt::Alignment(modes.Align));
  SetPictureWrap(label_, TPictureWrap(modes.WrapMode));
}

void TLabelPicture::SetFit() {
  SetPictureWrap(label_, TPictureWrap::Fit);
}

void TLabelPicture::FillParent() {
  QWidget* parent = label_->parentWidget();
  if (!parent) return;
  // Both rectangles are in the parent's coordinates, so the label covers the area inside the
  // parent's margins.
  label_->setGeometry(parent->contentsRect());
  label_->setAlignment(Qt::AlignCenter);
}

bool TLabelPicture::ResizeThumb() {
  QWidget* parent = label_->parentWidget();
  const QPixmap picture = label_->pixmap();
  if (!parent || picture.isNull() || TagString() != QLatin1String(kThumbPreviewTag)) return false;
  // Sized from the picture now on the label, so it must be loaded first.
  const auto size =
      ResizeThumbSize(picture.width(), picture.height(), parent->width(), parent->height());
  if (!size) return false;
  label_->resize(size->first, size->second);
  label_->update();
  return true;
}

void TLabelPicture::SetPictureMenu(bool attached) {
  // With the menu attached, Qt builds it from the label's own actions; only the policy changes
  // here.
  label_->setContextMenuPolicy(attached ? Qt::ActionsContextMenu : Qt::DefaultContextMenu);
}

void TLabelPicture::DeleteControl() {
  // Deferred to the event loop, so a handler still running on the label can finish first.
  label_->deleteLater();
}

void TLabelPicture::ShowIndicator(bool large) {
  QWidget* parent = label_->parentWidget();
  if (!parent) return;
  if (!indicator_) {
    // A child of the label's parent, not of the label, so the label's geometry and the move below
    // share one coordinate system. It is made once and reused.
    indicator_ = new QLabel(parent);
    indicator_->setObjectName(QStringLiteral("ImageLoading"));
    indicator_->setText(QStringLiteral("\u25CC"));
    indicator_->setAlignment(Qt::AlignCenter);
    // Only a mark: clicks go to the picture under it.
    indicator_->setAttribute(Qt::WA_TransparentForMouseEvents);
  }
  const int side = large ? kIndicatorLarge : kIndicatorSmall;
  indicator_->resize(side, side);
  const QPoint centre = label_->geometry().center();
  // The large mark is centred, 25 pixels back from the centre. The small one goes back 11 where
  // half its side is 9, so it sits 2 pixels up and left.
  indicator_->move(large ? centre - QPoint(side / 2, side / 2) : centre - QPoint(11, 11));
  // isVisible is also false while an enclosing window is hidden, and the mark then stays hidden
  // too.
  indicator_->setVisible(label_->isVisible());
  // Siblings created later would otherwise cover the mark.
  indicator_->raise();
}

void TLabelPicture::HideIndicator() {
  if (indicator_) indicator_->hide();
}

double TLabelPicture::TagFloat() const {
  // An unset property reads as 0, which equals none of the shared kTag values.
  return label_->property("TagFloat").toDouble();
}

void TLabelPicture::SetTagFloat(double value) {
  label_->setProperty("TagFloat", value);
}

QString TLabelPicture::TagString() const {
  // Unset, this reads as an empty string, so ResizeThumb declines.
  return label_->property("TagString").toString();
}

void TLabelPicture::SetTagString(const QString& value) {
  label_->setProperty("TagString", value);
}

QString TLabelPicture::StyleName() const {
  return label_->property("StyleName").toString();
}

void TLabelPicture::SetStyleName(const QString& value) {
  label_->setProperty("StyleName", value);
}

}  // namespace zr::core::windows
