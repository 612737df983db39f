// The identifiers show last first; a repeated one keeps its place empty and
// the count before that decides the badge. Identifiers stay 64-bit.
#include "social/feed/windows/DataRepeaterImagesTags.h"

#include <QFrame>
#include <QLabel>
#include <algorithm>
#include <set>

#include "core/services/TagItems.h"
#include "core/windows/OnClick.h"
#include "core/wire/Guid.h"
#include "ui_TagsRow.h"
#include "ui_TagsRowBig.h"

namespace zr::social::feed {
namespace {

// Builds a strip of small pictures from a comma-separated list of identifiers, with a caption
// before them and a count badge after them. The constructor takes one of two designed forms and
// keeps its frame hidden until BuildTagsImages fills it; PlaceImage then makes one label per
// identifier and hands it to the picture loader. SetHeader can widen the caption afterwards and
// shifts what is already placed. These steps share tagImages_ and count_, and a slot below count_
// may be empty.
constexpr int kPadding = 2;
constexpr int kGap = 2;
constexpr int kUsers = 2;

template <class Form>
void Take(QFrame*& row, QLabel*& caption, QFrame*& panel, QLabel*& badge, QLabel*& proto,
          QWidget* parent) {
  // The form object is a local, but its widgets belong to row as Qt children, so the pointers
  // copied out below stay valid after it is gone.
  row = new QFrame(parent);
  Form form;
  form.setupUi(row);
  caption = form.TextZRTagsComment;
  panel = form.PanelZRTagsMore;
  badge = form.TextZRTagsMore;
  proto = form.ImageZRTagProto;
}

}  // namespace

// MaxTags is clamped to the size of tagImages_: a request for 20 keeps 13 slots and leaves 7 of 20
// identifiers to the badge. A SizeType other than 2 counts as 1.
TDataRepeaterImagesTags::TDataRepeaterImagesTags(QObject* LayerParent, int TagsType,
                                                 qint64 TagsHeaderID, const QString& TagsIDs,
                                                 int MaxTags, page::TDivAlign DivAlign,
                                                 int SizeType, const QString& GroupActionReference,
                                                 int TagWidth, core::home::TPictureLoader Pictures)
    : parent_(LayerParent),
      tagsType_(TagsType),
      tagsHeaderID_(TagsHeaderID),
      tagsIDs_(TagsIDs),
      maxTags_(std::clamp(MaxTags, 0, kMostTags)),
      sizeType_(SizeType == 2 ? 2 : 1),
      groupActionReference_(GroupActionReference),
      tagWidth_(TagWidth),
      pictures_(std::move(Pictures)) {
  QFrame* row = nullptr;
  auto* parent = qobject_cast<QWidget*>(LayerParent);
  if (sizeType_ == 2)
    Take<Ui::TagsRowBig>(row, caption_, badgePanel_, badge_, proto_, parent);
  else
    Take<Ui::TagsRow>(row, caption_, badgePanel_, badge_, proto_, parent);
  row_ = row;
  row->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
  row->setProperty("DivAlign", int(DivAlign));
  row->hide();
  badgePanel_->hide();
  badge_->clear();
  // The caption and the badge of a users row open their list.
  if (tagsType_ == kUsers)
    for (QLabel* opener : {caption_, badge_})
      core::windows::OnClick(opener, [opener] {
        // The list is read at the click, not here, so a click gets whatever BuildTagsImages stored
        // last.
        core::services::ItemOpenUsersListClick(opener->property("tagString").toString());
      });
}

TDataRepeaterImagesTags::~TDataRepeaterImagesTags() {
  for (int i = 0; i < maxTags_; ++i) {
    QLabel* image = tagImages_[std::size_t(i)];
    if (!image) continue;
    // Without a parent the label outlives the delete of the row below; deleteLater frees it once
    // control is back in the event loop.
    image->setParent(nullptr);
    image->hide();
    image->setProperty("tagFloat", -1);
    image->deleteLater();
  }
  // row_ is null here when the parent widget was freed first and took the row with it.
  if (row_) {
    row_->hide();
    delete row_.data();
  }
}

// A caption longer than its place widens it; the pictures after it and the
// badge move along.
void TDataRepeaterImagesTags::SetHeader(const QString& text) {
  if (!caption_ || !row_) return;
  caption_->setText(text);
  // A caption 60 wide whose text needs 85 grows by 25, and the row, the placed pictures and the
  // badge follow by the same 25. A shorter text changes no geometry.
  const int grow = caption_->sizeHint().width() - caption_->width();
  if (grow <= 0) return;
  caption_->resize(caption_->width() + grow, caption_->height());
  row_->resize(row_->width() + grow, row_->height());
  for (int i = 0; i < count_ && i < kMostTags; ++i)
    if (QLabel* image = tagImages_[std::size_t(i)]) image->move(image->x() + grow, image->y());
  badgePanel_->move(badgePanel_->x() + grow, badgePanel_->y());
}

QObject* TDataRepeaterImagesTags::PanelZRTags() {
  return row_.data();
}

void TDataRepeaterImagesTags::HideLayer() {
  if (row_) row_->hide();
}

void TDataRepeaterImagesTags::RepaintLayer() {
  if (row_) row_->update();
}

QLabel* TDataRepeaterImagesTags::TagImage(int i) const {
  return i >= 0 && i < kMostTags ? tagImages_[std::size_t(i)].data() : nullptr;
}

// Works on the count_ of the previous build, so it has to run before BuildTagsImages sets the new
// one.
void TDataRepeaterImagesTags::ClearImages() {
  for (int i = 0; i < count_ && i < kMostTags; ++i)
    if (QLabel* image = tagImages_[std::size_t(i)]) {
      image->clear();
      image->hide();
    }
}

// An identifier that is no number ends the placing of the pictures.
void TDataRepeaterImagesTags::BuildTagsImages() {
  if (!row_ || tagsIDs_.isEmpty() || tagsIDs_ == QStringLiteral("0")) return;
  ClearImages();
  QStringList ids = tagsIDs_.split(u',', Qt::SkipEmptyParts);
  // With MaxTags 2, "5,8,9" turns into 9,8,5: 9 and 8 are placed and the badge reads "+1".
  std::reverse(ids.begin(), ids.end());
  row_->show();
  caption_->show();
  badge_->setProperty("tagString", tagsIDs_);
  const bool more = ids.size() > maxTags_;
  badgePanel_->setVisible(more);
  badge_->setText(more ? QStringLiteral("+%1").arg(ids.size() - maxTags_) : QStringLiteral("List"));
  count_ = more ? maxTags_ : int(ids.size());
  if (tagsType_ == kUsers) caption_->setProperty("tagString", tagsIDs_);
  std::set<qint64> placed;
  // right() is the last pixel inside the caption, so the 1 leads to the first free pixel before
  // the gap is added.
  int x = caption_->geometry().right() + 1 + kGap;
  for (int i = 0; i < count_; ++i) {
    bool ok = false;
    const qint64 id = ids[i].trimmed().toLongLong(&ok);
    if (!ok) break;
    // A repeat leaves x where it was, so the next picture closes up to the previous one.
    if (!placed.insert(id).second) continue;
    PlaceImage(i, id, x);
    x += tagImages_[std::size_t(i)]->width() + kGap;
  }
  // x already includes the gap after the last picture, so the badge stands 4 pixels beyond it.
  badgePanel_->move(x + kGap, badgePanel_->y());
}

void TDataRepeaterImagesTags::PlaceImage(int i, qint64 id, int x) {
  auto* image = new QLabel(row_);
  image->setObjectName(QStringLiteral("ImageLeft") + core::wire::CreateGuid());
  image->setGeometry(x, proto_->y(), proto_->width(), proto_->height());
  image->setCursor(proto_->cursor());
  image->setStyleSheet(proto_->styleSheet());
  image->setScaledContents(true);
  image->show();
  tagImages_[std::size_t(i)] = image;
  row_->resize(row_->width() + tagWidth_, row_->height());
  if (tagWidth_ != -1) {
    image->resize(tagWidth_, image->height());
    const QMargins padding = row_->contentsMargins();
    // The row's height follows the tag width: a width of 30 with margins of 2 gives 34.
    row_->resize(row_->width(), tagWidth_ + padding.bottom() + padding.top());
  }
  core::home::TPictureAsk ask;
  ask.ThumbNumber = 1;
  ask.DisplayLoading = sizeType_ == 2;
  ask.Placeholder = -1;
  // In a users row each identifier is an item of its own, asked for without an image number; in
  // the other rows the header is the item and the identifier picks one of its pictures.
  if (tagsType_ == kUsers) {
    image->setProperty("tag", id);
    ask.ItemID = id;
    ask.ItemType = kUsers;
    ask.ImageID = -1;
  } else {
    image->setProperty("tag", tagsType_ == 1 ? tagsHeaderID_ : id);
    image->setProperty("tagFloat", double(id));
    ask.ItemID = tagsHeaderID_;
    ask.ItemType = tagsType_;
    ask.ImageID = id;
  }
  if (pictures_) pictures_(image, ask);
}

}  // namespace zr::social::feed
