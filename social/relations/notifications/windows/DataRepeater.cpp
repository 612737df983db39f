// The notification row's controls.
#include "social/relations/notifications/windows/DataRepeater.h"

#include <QLayout>
#include <QResizeEvent>

#include "core/notices/IFeedRow.h"
#include "core/windows/OnClick.h"
#include "core/windows/StyleNames.h"
#include "social/feed/EmotionTokens.h"
#include "social/feed/windows/EmotionRow.h"
#include "ui_NotificationRow.h"

namespace zr::social::relations::notifications {

// Runs one row of the notification lists: it fills the form's labels, takes in emotion pictures,
// strips and a voice item, and reports clicks and the mouse entering or leaving through signals
// that carry the row. Changes to the body, date or added content end in a height calculation based
// on the layout, and layout requests and width changes lead there too. The row owns its strips and
// voice item. Releasing it only hides and marks it, so deletion is a separate step.
TDataRepeater::TDataRepeater(QWidget* ParentLayer)
    : QFrame(ParentLayer), ui_(std::make_unique<Ui::NotificationRow>()) {
  ui_->setupUi(this);
  setObjectName(QStringLiteral("Layer"));
  core::windows::ApplyStyleName(this, QStringLiteral("PanelProtoTypeStyle1"));
  core::windows::ApplyStyleName(ui_->PanelNotifTag, QStringLiteral("ZRPanelStyle22"));
  core::windows::OnClick(this, [this] { emit Clicked(this); });
  NotificationTextResize();
}

TDataRepeater::~TDataRepeater() {
  // The strips and the voice item hold pictures inside the row: they go
  // before the row's children do.
  strips_.clear();
  voice_.reset();
}

// The pictures are added to the row here, but the text is only returned; the body label changes
// once the caller hands that text to SetBody.
QString TDataRepeater::EmotionsLoad(const QString& InputStr, const page::IEmotionBoard* board) {
  const feed::TEmotionTokens split = feed::SplitEmotionTokens(InputStr);
  if (!split.Tokens.isEmpty()) {
    ui_->FlowLayoutEmotion->setMinimumHeight(feed::kEmotionPictureSize);
    // The width is fixed before the lines are counted, because the count divides by it.
    ui_->FlowLayoutEmotion->setFixedWidth(ui_->LabelBody->minimumWidth());
    const std::vector<QLabel*> added =
        feed::FillEmotionRow(ui_->FlowLayoutEmotion, split.Tokens, board);
    EmoImages.insert(EmoImages.end(), added.begin(), added.end());
    // Rounds up to whole lines over all pictures held so far, including those of earlier calls.
    // Were a picture 20 wide, 11 of them on a width of 200 would give (220 + 199) / 200 = 2 lines.
    // The lower bound of 1 keeps a zero width from dividing by zero.
    const int lines =
        (int(EmoImages.size()) * feed::kEmotionPictureSize + ui_->FlowLayoutEmotion->width() - 1) /
        std::max(1, ui_->FlowLayoutEmotion->width());
    ui_->FlowLayoutEmotion->setMinimumHeight(std::max(1, lines) * feed::kEmotionPictureSize);
    NotificationTextResize();
  }
  return split.Text;
}

void TDataRepeater::SetHeader(const QString& text, const QString& style) {
  ui_->LabelHeader->setText(text);
  core::windows::ApplyStyleName(ui_->PanelNotifTag, style);
}

void TDataRepeater::SetBody(const QString& text) {
  ui_->LabelBody->setText(text);
  NotificationTextResize();
}

void TDataRepeater::SetDateLine(const QString& text) {
  ui_->LabelDateTime->setText(text);
  NotificationTextResize();
}

void TDataRepeater::SetSeen(bool notSeen, const QString& notSeenStyle) {
  ui_->ShapeNew->setVisible(notSeen);
  core::windows::ApplyStyleName(this, notSeen ? notSeenStyle : QStringLiteral("ZRPanelStyle2"));
}

// SetSeen(false) puts on one fixed style; here the caller names it, so an opened row can look
// different from one loaded as seen.
void TDataRepeater::MarkOpened(const QString& style) {
  ui_->ShapeNew->hide();
  core::windows::ApplyStyleName(this, style);
}

QString TDataRepeater::Style() const {
  return core::windows::StyleNameOf(this);
}

void TDataRepeater::AddStrip(std::unique_ptr<page::IDataRepeaterImagesTags> strip,
                             const QString& caption) {
  if (!strip) return;
  strip->BuildTagsImages();
  strip->SetHeader(caption);
  // Adding the panel to the layout makes it a child of PanelStrips, while the strip object behind
  // it stays owned by strips_. That split is why the destructor clears the strips first.
  if (auto* panel = qobject_cast<QWidget*>(strip->PanelZRTags()))
    ui_->PanelStrips->layout()->addWidget(panel);
  strips_.push_back(std::move(strip));
  NotificationTextResize();
}

void TDataRepeater::SetVoiceItem(std::unique_ptr<core::IDataRepeaterMediaDonwload> item) {
  if (!item) return;
  ui_->FlowLayoutWave->show();
  ui_->FlowLayoutWave->setMinimumHeight(45);
  // The item is stored before its download starts, and an earlier voice item is destroyed by this
  // assignment.
  voice_ = std::move(item);
  voice_->DoDownload();
  NotificationTextResize();
}

void TDataRepeater::Release() {
  hide();
  ReadyForDestroy = true;
}

// The row's layout stacks header, body, the rows under it and the date with
// no slack of its own, so what it asks for this width is the content.
void TDataRepeater::NotificationTextResize() {
  QLayout* rows = layout();
  if (!rows) return;
  // Where wrapped text makes the height depend on the width, the layout is asked for the current
  // width; otherwise its size hint will do. kRowHeight below is the least a row may take.
  const int content = rows->hasHeightForWidth() ? rows->totalHeightForWidth(width())
                                                : rows->totalSizeHint().height();
  setFixedHeight(std::max(kRowHeight, content));
}

void TDataRepeater::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  // The recalculation changes the height and so causes a resize of its own; reacting to width
  // alone keeps that from starting another round.
  if (event->size().width() != event->oldSize().width()) NotificationTextResize();
}

// A control shown or filled after the text (the picture on the right, a strip) narrows or
// lengthens the body: the row takes the height its content now needs.
bool TDataRepeater::event(QEvent* event) {
  const bool handled = QFrame::event(event);
  // When the content still needs the same height, the fixed height does not change, so repeated
  // layout requests settle.
  if (event->type() == QEvent::LayoutRequest) NotificationTextResize();
  return handled;
}

void TDataRepeater::enterEvent(QEnterEvent* event) {
  emit Entered(this);
  QFrame::enterEvent(event);
}

void TDataRepeater::leaveEvent(QEvent* event) {
  emit Left(this);
  QFrame::leaveEvent(event);
}

}  // namespace zr::social::relations::notifications
