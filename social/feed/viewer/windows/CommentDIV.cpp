// Texts are plain text; the height follows the text so the column stacks
// its blocks tightly.
#include "social/feed/viewer/windows/CommentDIV.h"

#include <QLayout>
#include <QResizeEvent>

#include "core/windows/OnClick.h"
#include "social/feed/CommentRows.h"
#include "social/feed/EmotionTokens.h"
#include "social/feed/windows/EmotionRow.h"
#include "ui_CommentDIV.h"

namespace zr::social::feed::viewer {
namespace {

constexpr int kTextMargin = 35;
constexpr int kEmotionGap = 5;
constexpr int kDefaultTextWidth = 300;

}  // namespace

TCommentDIV::TCommentDIV(QWidget* parent)
    : QFrame(parent), ui_(std::make_unique<Ui::TCommentDIV>()) {
  ui_->setupUi(this);
  // The casts give the braced list one element type; picture and name then raise the same signal.
  for (QWidget* person :
       {static_cast<QWidget*>(ui_->UserImage), static_cast<QWidget*>(ui_->LabelUserName)})
    core::windows::OnClick(person, [this] { emit userClicked(); });
  core::windows::OnClick(ui_->LabelComment, [this] { CommentClick(); });
  ui_->LabelComment->setText(QString());
  ui_->FlowLayoutEmotion->setMinimumHeight(0);
}

// Defined here because unique_ptr needs the complete Ui::TCommentDIV to delete it, and the header
// only declares it.
TCommentDIV::~TCommentDIV() = default;

void TCommentDIV::AddComment(const QString& text) {
  // Comment keeps the whole text without tokens while the label gets the shortened form, so a
  // later click can show the rest. The tokens come out first because the emotion row's visibility
  // enters the height computed last.
  Comment = EmotionsLoad(text);
  ui_->LabelComment->setText(CommentShown(Comment));
  TextTypeResize();
}

QString TCommentDIV::EmotionsLoad(const QString& InputStr) {
  const TEmotionTokens split = SplitEmotionTokens(InputStr);
  // Pictures of an earlier text are deleted before the row is refilled, and the list is cleared
  // because its pointers are then dangling.
  for (QLabel* picture : emoImages_) delete picture;
  emoImages_.clear();
  ui_->FlowLayoutEmotion->hide();
  ui_->FlowLayoutEmotion->setFixedHeight(0);
  if (!split.Tokens.isEmpty()) {
    ui_->FlowLayoutEmotion->setFixedHeight(kEmotionPictureSize);
    emoImages_ = FillEmotionRow(ui_->FlowLayoutEmotion, split.Tokens, board_);
    ui_->FlowLayoutEmotion->show();
  }
  return split.Text;
}

int TCommentDIV::TextHeight() const {
  // A label not yet laid out can be only a few pixels wide, which would wrap the text into a very
  // tall block; at 10 pixels or less, 300 is used instead.
  const int width =
      ui_->LabelComment->width() > 10 ? ui_->LabelComment->width() : kDefaultTextWidth;
  // At least one line's height, also for an empty text.
  return std::max(ui_->LabelComment->heightForWidth(width),
                  ui_->LabelComment->fontMetrics().height());
}

void TCommentDIV::TextTypeResize() {
  int height = TextHeight() + kTextMargin;
  // isHidden tells whether the row itself was hidden; isVisible would also be false while a parent
  // is not yet shown and would leave the row out. A text 40 high gives 75 without the row.
  if (!ui_->FlowLayoutEmotion->isHidden()) height += kEmotionPictureSize + kEmotionGap;
  if (tagStrip_ && !tagStrip_->isHidden()) height += tagStrip_->sizeHint().height();
  // The margin was sized for a smaller font: never less than the lines need.
  layout()->invalidate();
  setFixedHeight(std::max(height, layout()->totalHeightForWidth(width())));
}

void TCommentDIV::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // TextTypeResize sets the height and so causes another resize event; reacting to width changes
  // alone keeps the two from calling each other endlessly.
  if (event->size().width() != event->oldSize().width()) TextTypeResize();
}

void TCommentDIV::ShowAllCommentText() {
  if (ui_->LabelComment->text() != Comment) {
    ui_->LabelComment->setText(Comment);
    TextTypeResize();
  }
}

void TCommentDIV::SetEditable(bool editable) {
  editable_ = editable;
  ui_->LabelComment->setCursor(editable ? Qt::IBeamCursor : Qt::ArrowCursor);
}

void TCommentDIV::SetShownText(const QString& text) {
  // Comment is left as it was, so a placeholder shown here does not become the stored text. On a
  // block that is not editable, a click replaces it with Comment.
  ui_->LabelComment->setText(text);
  TextTypeResize();
}

void TCommentDIV::CommentClick() {
  if (editable_)
    emit editClicked();
  else
    ShowAllCommentText();
}

}  // namespace zr::social::feed::viewer
