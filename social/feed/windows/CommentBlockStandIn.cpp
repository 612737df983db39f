// The stand-in block: its parts stacked top to bottom, its height from the
// parts shown.
#include "social/feed/windows/CommentBlockStandIn.h"

#include <QFrame>
#include <QLabel>

#include "social/feed/EmotionTokens.h"
#include "social/feed/windows/EmotionRow.h"
#include "social/page/neighbours/MessengerServices.h"
#include "ui_CommentBlockStandIn.h"

namespace zr::social::feed {
namespace {

constexpr int kGap = 2;

}  // namespace

TCommentBlockStandIn::TCommentBlockStandIn(const TCommentBlockPlace& place,
                                           std::shared_ptr<page::IEmotionBoard> board)
    : board_(std::move(board)),
      thread_(place.Thread),
      ui_(std::make_unique<Ui::CommentBlockStandIn>()) {
  values_.LayerCommentParent = place.LayerCommentParent;
  auto* parent = qobject_cast<QWidget*>(place.LayerParent);
  layer_ = new QFrame(parent);
  ui_->setupUi(layer_);
  layer_->setObjectName(QString());
  layer_->resize(parent ? parent->width() - 2 : layer_->width(), layer_->height());
  for (QWidget* w : std::initializer_list<QWidget*>{
           ui_->AniIndicatorPosting, ui_->ImageCommentResend, ui_->FlowLayoutEmotion,
           ui_->PanelImageCommentUploaded, ui_->PanelZRSponsorComment, ui_->PanelShowMoreComment})
    w->hide();
  ui_->TextDoInstantCommentsReply->setVisible(place.PermitReply);
  ui_->TextCommentReplyCount->setVisible(place.PermitReply);
  // First or last among the thread's blocks: the thread orders them by position.
  layer_->move(1, place.TopButtom ? -1 : (parent ? parent->height() + 1 : 0));
}

TCommentBlockStandIn::~TCommentBlockStandIn() {
  delete layer_.data();
}

QObject* TCommentBlockStandIn::Part(TCommentPart part) {
  using P = TCommentPart;
  Ui::CommentBlockStandIn& u = *ui_;
  switch (part) {
    case P::Layer:
      return layer_.data();
    case P::TextCommentUserLogin:
      return u.TextCommentUserLogin;
    case P::ImageCommentUser:
      return u.ImageCommentUser;
    case P::TextDateTime:
      return u.TextDateTime;
    case P::TextCommentUser:
      return u.TextCommentUser;
    case P::PanelImageCommentUploaded:
      return u.PanelImageCommentUploaded;
    case P::ImageCommentUploaded:
      return u.ImageCommentUploaded;
    case P::PanelZRSponsorComment:
      return u.PanelZRSponsorComment;
    case P::TextZRSponsorAmountComment:
      return u.TextZRSponsorAmountComment;
    case P::FlowLayoutEmotion:
      return u.FlowLayoutEmotion;
    case P::AniIndicatorPosting:
      return u.AniIndicatorPosting;
    case P::ImageCommentResend:
      return u.ImageCommentResend;
    case P::TextCommentReplyCount:
      return u.TextCommentReplyCount;
    case P::TextFansReplyCount:
      return u.TextFansReplyCount;
    case P::TextFanReplyText:
      return u.TextFanReplyText;
    case P::ImageActivityFanReply:
      return u.ImageActivityFanReply;
    case P::AniIndicatorLoadComment:
      return u.AniIndicatorLoadComment;
    case P::PanelShowMoreComment:
      return u.PanelShowMoreComment;
  }
  return nullptr;
}

void TCommentBlockStandIn::EmotionsLoad() {
  TEmotionTokens split = SplitEmotionTokens(values_.Comment);
  values_.CommentDisplay = std::move(split.Text);
  FillEmotionRow(ui_->FlowLayoutEmotion, split.Tokens, board_.get());
}

void TCommentBlockStandIn::CommentTextResize() {
  if (!layer_) return;
  Ui::CommentBlockStandIn& u = *ui_;
  const QString shown = u.TextCommentUser->text();
  if (!values_.CommentOld.isEmpty() && values_.CommentOld == shown) return;
  values_.CommentOld = shown;
  values_.HeightOld = layer_->height();
  QLabel* text = u.TextCommentUser;
  text->resize(text->width(), std::max(18, text->heightForWidth(text->width())));
  int y = text->y() + text->height() + kGap;
  for (QWidget* w : std::initializer_list<QWidget*>{
           u.PanelZRSponsorComment, u.FlowLayoutEmotion, u.PanelImageCommentUploaded,
           u.PanelCommentReplyHeader, u.PanelShowMoreComment}) {
    if (w->isHidden()) continue;
    w->move(w->x(), y);
    y += w->height() + kGap;
  }
  layer_->resize(layer_->width(), y + kGap);
  if (thread_ && values_.LayerCommentParent == nullptr)
    thread_->ResizeCommentDIV(values_.DisplayIndex);
}

void TCommentBlockStandIn::StartMediaUpload(int LinkType, qint64 LinkNEng) {
  UploadLinkType = LinkType;
  UploadLinkNEng = LinkNEng;
}

CommentBlockFactory CommentBlockStandIns(std::shared_ptr<page::IEmotionBoard> board) {
  return [board](const TCommentBlockPlace& place) -> std::unique_ptr<ICommentBlock> {
    return std::make_unique<TCommentBlockStandIn>(place, board);
  };
}

}  // namespace zr::social::feed
