// The panels sit in a row inside the scroll box; an identifier that is not
// a number ends the current call, the next call starts there again.
#include "social/feed/windows/DataRepeaterHorizontalImages.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "core/images/ImageHeader.h"
#include "core/windows/CardStrip.h"
#include "core/windows/StripWheel.h"
#include "core/wire/Guid.h"
#include "social/feed/windows/DataRepeaterVideoPlayer.h"
#include "ui_HorizontalImagePanel.h"

namespace zr::social::feed {
namespace {

// Upper limit of panels per BuildList call; scrolling brings the rest, which spreads the picture
// requests out.
constexpr int kPanelsPerStep = 2;
constexpr int kReleaseMs = 125;
constexpr int kVideos = 1;
constexpr int kPanelGap = 4;

}  // namespace

TVideoPlayers SessionVideoPlayers() {
  return [](const core::TZRImageHeader& header, QObject* owner) {
    return std::unique_ptr<page::IDataRepeaterVideoPlayer>(SessionVideoPlayer(header, owner));
  };
}

// Builds the empty strip; panels come with BuildList. Several parameters share a member's name, so
// in the body the bare name is the parameter and the member needs "this->".
TDataRepeaterHorizontalImages::TDataRepeaterHorizontalImages(
    QObject* LayerParent, const QString& ImageHeaderIDs, int ImageType, int ImageThumb,
    const QString& ImagesIDs, page::TDivAlign DivAlign, int ImageWidth, int MediaType,
    const QString& GroupActionReference, bool InvertedList, core::home::TPictureLoader Pictures,
    TVideoPlayers Videos)
    : ImageHeaderIDs(ImageHeaderIDs),
      ImageType(ImageType),
      ImageThumb(ImageThumb),
      ImageWidth(ImageWidth),
      ImagesIDs(ImagesIDs),
      GroupActionReference(GroupActionReference),
      MediaType(MediaType),
      parent_(LayerParent),
      pictures_(std::move(Pictures)),
      videos_(std::move(Videos)) {
  if (!ImagesIDs.isEmpty()) IDs = ImagesIDs.split(u',');
  if (InvertedList) {
    // The list and its text are turned together, so they stay in step: "5,6,7" becomes "7,6,5",
    // and the panel numbered 1 then shows 7.
    std::reverse(IDs.begin(), IDs.end());
    this->ImagesIDs = IDs.join(u',');
  }
  // -1 asks for the form's own width, read from a throwaway frame.
  if (this->ImageWidth == -1) {
    QFrame proto;
    Ui::HorizontalImagePanel form;
    form.setupUi(&proto);
    this->ImageWidth = proto.width();
  }
  auto* parentWidget = qobject_cast<QWidget*>(LayerParent);
  box_ = new QScrollArea(parentWidget);
  box_->setObjectName(QStringLiteral("HorzScrollBox"));
  box_->setProperty("styleName", QStringLiteral("ScrollBoxStyleZR1"));
  box_->setProperty("DivAlign", int(DivAlign));
  box_->setFrameShape(QFrame::NoFrame);
  box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Lets the strip grow with its layout as panels are added, which in turn widens the scroll
  // range.
  box_->setWidgetResizable(true);
  core::windows::RouteStripWheel(box_);
  core::windows::MakeCardStrip(box_, MediaType == kVideos);
  strip_ = new QWidget(box_);
  auto* row = new QHBoxLayout(strip_);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(kPanelGap);
  // The stretch stays last and keeps a few panels at the left edge instead of spread over the box.
  row->addStretch(1);
  box_->setWidget(strip_);
  connect(box_->horizontalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { HorzScrollBoxPainting(); });
  TimerReleaseImages = new QTimer(this);
  TimerReleaseImages->setInterval(kReleaseMs);
  connect(TimerReleaseImages, &QTimer::timeout, this, [this] { TimerReleaseImages->stop(); });
  if (parentWidget) parentWidget->installEventFilter(this);
  FitToParent();
  // A child added to a parent already on screen stays invisible until shown.
  box_->show();
}

TDataRepeaterHorizontalImages::~TDataRepeaterHorizontalImages() {
  // The players were made with the panels as owners, so they go before the box takes the panels
  // with it.
  Videos.clear();
  if (box_) {
    box_->hide();
    delete box_.data();
  }
}

// Adds the next panels from DisplayIndex on: five identifiers come as 2, 2 and 1 over three calls.
// An empty list or a lone "0" stands for no pictures.
void TDataRepeaterHorizontalImages::BuildList() {
  if (!box_ || ImagesIDs.isEmpty() || ImagesIDs == u"0") return;
  const int last = std::min(int(IDs.size()), DisplayIndex + kPanelsPerStep);
  while (DisplayIndex < last)
    if (!AddPanel(DisplayIndex)) return;
}

bool TDataRepeaterHorizontalImages::AddPanel(int index) {
  bool ok = false;
  const qint64 id = IDs[index].trimmed().toLongLong(&ok);
  // Checked before anything is created, so a bad identifier leaves no half-made panel and
  // DisplayIndex stays put.
  if (!ok) return false;
  auto* panel = new QFrame(strip_);
  Ui::HorizontalImagePanel form;
  form.setupUi(panel);
  panel->setFixedWidth(ImageWidth);
  auto* row = static_cast<QHBoxLayout*>(strip_->layout());
  // Inserts in front of the stretch: with two panels the layout counts 3 entries, so the new one
  // goes to position 2.
  row->insertWidget(row->count() - 1, panel);
  Panels.push_back(panel);
  if (MediaType == kVideos) {
    form.ImageHorizontalImagesProto->hide();
    core::TZRImageHeader header;
    header.ItemID = ImageHeaderIDs.toLongLong();
    header.ItemType = ImageType;
    header.ImageID = id;
    header.MediaType = kVideos;
    // A null entry is stored when there is no player source, so Videos keeps the same indexes as
    // Panels.
    Videos.push_back(videos_ ? videos_(header, panel) : nullptr);
    // Like a picture, the player's layer carries the item's identifier.
    if (QObject* layer = Videos.back() ? Videos.back()->Layer() : nullptr)
      layer->setProperty("tag", id);
    // Raised so that the player does not cover the panel's number.
    form.PanelCountProto->raise();
  } else {
    QLabel* image = form.ImageHorizontalImagesProto;
    image->setObjectName(QStringLiteral("Image") + core::wire::CreateGuid());
    image->setProperty("tag", id);
    Images.push_back(image);
    core::home::TPictureAsk ask;
    ask.ItemID = ImageHeaderIDs.toLongLong();
    ask.ItemType = ImageType;
    ask.ThumbNumber = ImageThumb;
    ask.ImageID = id;
    ask.DisplayLoading = true;
    ask.Placeholder = -1;
    if (pictures_) pictures_(image, ask);
  }
  form.TextCountProto->setText(QString::number(index + 1));
  TextsCount.push_back(form.TextCountProto);
  panel->show();
  // Advances only for a finished panel; this is also what ends BuildList's loop.
  ++DisplayIndex;
  return true;
}

void TDataRepeaterHorizontalImages::HorzScrollBoxPainting() {
  if (!box_ || IDs.isEmpty()) return;
  const int position = box_->horizontalScrollBar()->value();
  // Nothing to do unless the position really changed since the last call.
  if (position == viewportPositionXOld_) return;
  if (!TimerReleaseImages->isActive()) TimerReleaseImages->start();
  viewportPositionXOld_ = position;
  // Loads more while less than three box widths lie between the position and the strip's end. With
  // a box of 400 and a strip of 2000, position 900 leaves 1100, under 1200, and adds panels;
  // position 700 leaves 1300 and does not.
  if (strip_->width() - position < 3 * box_->width()) BuildList();
}

void TDataRepeaterHorizontalImages::HideLayer() {
  // Hides without freeing: panels, players and the scroll position remain.
  if (box_) box_->hide();
}

void TDataRepeaterHorizontalImages::RepaintLayer() {
  if (box_) box_->update();
}

void TDataRepeaterHorizontalImages::FitToParent() {
  auto* parentWidget = qobject_cast<QWidget*>(parent_.data());
  if (box_ && parentWidget) box_->setGeometry(parentWidget->rect());
}

bool TDataRepeaterHorizontalImages::eventFilter(QObject* watched, QEvent* event) {
  // Qt sends the resize event once the parent has its new size, so its rect is current here. The
  // event is passed on, and the parent still handles it.
  if (watched == parent_ && event->type() == QEvent::Resize) FitToParent();
  return QObject::eventFilter(watched, event);
}

}  // namespace zr::social::feed
