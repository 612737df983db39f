// The reply editor of a comment block. The echo block takes the editor's
// pending picture, mentions and media type; the picture identifiers stay on
// this block until the server stored the reply.
#include "social/feed/windows/CommentReplyEditor.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

#include "apps/neighbours/IPhotoWindows.h"
#include "core/login/Login.h"
#include "core/windows/OnClick.h"
#include "core/windows/logic/DialogProvider.h"
#include "core/windows/pickers/AccountItemImageSelect.h"
#include "core/windows/pickers/PickerWindows.h"
#include "social/feed/CommentRows.h"
#include "social/feed/CommentTags.h"
#include "social/feed/EmotionTokens.h"
#include "social/feed/windows/CommentBlockParts.h"
#include "social/feed/windows/DataRepeaterComment.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "social/feed/windows/EmotionRow.h"
#include "social/feed/windows/RelationTagBar.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "ui_CommentReplyFooter.h"

namespace zr::social::feed {
namespace {

// Used twice: kept off the memo's width to get the mirror's width, and added to the mirrored
// text's height to get the memo's.
constexpr int kFooterRoom = 11;
constexpr int kMemoMinimum = 30;
constexpr int kReplyTokenTextMax = 12;
constexpr int kReplyPickerColumns = 8;
constexpr int kReplyVoiceMedia = 2;
constexpr int kReplyVoicePanelHeight = 45;

}  // namespace

// Builds the footer hidden inside the block's layer and wires everything once; DoCommentReply only
// shows it. The block is kept by reference and has to outlive the editor.
TCommentReplyEditor::TCommentReplyEditor(TDataRepeaterComment& block, QWidget* layer,
                                         TCommentServices services)
    : block_(block),
      services_(std::move(services)),
      ui_(std::make_unique<Ui::CommentReplyFooter>()) {
  footer_ = new QFrame(layer);
  ui_->setupUi(footer_);
  footer_->hide();
  // Follows the layer's width at this moment, so the layer should have its final width before the
  // editor is made.
  footer_->resize(layer->width() - 2, footer_->height());
  // Each entry is connected as it is added, so the order here is free, unlike in TCommentOptions,
  // which goes by position.
  menu_ = new QMenu(footer_);
  menu_->setObjectName(QStringLiteral("PopupMenuCommentOptions"));
  connect(menu_->addAction(QStringLiteral("Add photo to comment")), &QAction::triggered, this,
          &TCommentReplyEditor::UploadCommentImage);
  connect(menu_->addAction(QStringLiteral("Add Relation to comment")), &QAction::triggered, this,
          &TCommentReplyEditor::OptionAddRelation);
  connect(menu_->addAction(QStringLiteral("Add Emotions")), &QAction::triggered, this,
          &TCommentReplyEditor::OptionAddEmotions);
  connect(menu_->addAction(QStringLiteral("Add Wave")), &QAction::triggered, this,
          &TCommentReplyEditor::AddCommentWave);
  Ui::CommentReplyFooter& u = *ui_;
  // A reply's tags are always written after a blank.
  const auto insert = [](const QString& memo, const QString& name) {
    // For the name Ann an empty memo becomes <Ann>, and a memo of Hi becomes Hi <Ann>.
    const QString tag = u'<' + name + u'>';
    return memo.isEmpty() ? tag : memo + u' ' + tag;
  };
  tagBar_ = new TRelationTagBar(
      {u.PanelTagRelation, u.EditTagRelation, u.ButtonTagRelationAdd, u.EditSocialComment},
      [this] { return Relations(); },
      [this]() -> QWidget* {
        const TDataRepeaterSocialActitity* item = block_.ActivityItem();
        return item && item->Layer() ? item->Layer()->parentWidget() : nullptr;
      },
      insert, this);
  connect(u.EditSocialComment, &QPlainTextEdit::textChanged, this,
          &TCommentReplyEditor::EditSocialCommentChangeTracking);
  // The filter sees a key before the memo does, which lets Enter send the reply instead of
  // breaking the line.
  u.EditSocialComment->installEventFilter(this);
  using core::windows::OnClick;
  OnClick(u.CommentImage, [this] { OptionPopup(); });
  OnClick(u.ImageTapWave, [this] { AddCommentWave(); });
  OnClick(u.ImageTagRelationAdd, [this] { OptionAddRelationInsert(); });
  OnClick(u.ImageTagRelationCancel, [this] { OptionAddRelationCancel(); });
  // Mouse events pass through the hint to what lies beneath it, so a click on the hint text still
  // lands in the memo.
  u.TextSocialCommentHint->setAttribute(Qt::WA_TransparentForMouseEvents);
}

TCommentReplyEditor::~TCommentReplyEditor() = default;

QFrame* TCommentReplyEditor::PanelSocialFooter() const {
  return footer_;
}

// Asks whether the footer itself was hidden, so it counts as opened even while a parent is not on
// screen.
bool TCommentReplyEditor::Opened() const {
  return !footer_->isHidden();
}

// An unset service gives an empty list, so the tag bar and AddCommentTypes need no check of their
// own.
TRelations TCommentReplyEditor::Relations() const {
  return services_.Relations ? services_.Relations() : TRelations{};
}

TCommentViewer TCommentReplyEditor::Viewer() const {
  return services_.Viewer ? services_.Viewer() : TCommentViewer{};
}

// Opening again only moves the focus; the viewer's picture and the replies are asked for when the
// footer goes from hidden to shown.
void TCommentReplyEditor::DoCommentReply() {
  Ui::CommentReplyFooter& u = *ui_;
  if (Opened()) {
    u.EditSocialComment->setFocus();
    return;
  }
  footer_->show();
  if (services_.Pictures) {
    const core::TSessionIdentity id = core::Login().Identity.Get();
    core::home::TPictureAsk ask;
    ask.ItemID = id.UserID;
    ask.ItemType = 2;
    ask.ThumbNumber = 1;
    ask.ImageID = id.UserProfileImageID;
    ask.DisplayLoading = true;
    ask.Placeholder = -1;
    services_.Pictures(u.ImageConnectedUser, ask);
  }
  // The widths come first, because TextTypeResize measures how high the text gets at the mirror's
  // width.
  u.PanelTextTypeLayer->resize(u.EditSocialComment->width() - kFooterRoom,
                               u.PanelTextTypeLayer->height());
  u.TextType->resize(u.PanelTextTypeLayer->width(), u.TextType->height());
  u.EditSocialComment->setFocus();
  TextTypeResize();
  block_.LoadComments();
}

// Runs on every change of the memo, including those made by code, so setPlainText and clear also
// update the hint, the mirror and the height.
void TCommentReplyEditor::EditSocialCommentChangeTracking() {
  Ui::CommentReplyFooter& u = *ui_;
  const QString text = u.EditSocialComment->toPlainText();
  u.TextSocialCommentHint->setVisible(text.isEmpty());
  u.TextType->setText(text);
  TextTypeResize();
}

// The footer measures the mirrored text + 11, the memo following it.
void TCommentReplyEditor::TextTypeResize() {
  Ui::CommentReplyFooter& u = *ui_;
  QLabel* mirror = u.TextType;
  // A text 45 high gives a memo of 45 + 11 = 56 and a footer of 60. An empty one gives 11, is
  // lifted to the minimum of 30, and the footer gets 34; texts up to 19 high stay at that minimum.
  const int text = mirror->text().isEmpty() ? 0 : mirror->heightForWidth(mirror->width());
  const int memo = std::max(kMemoMinimum, text + kFooterRoom);
  u.EditSocialComment->resize(u.EditSocialComment->width(), memo);
  const int height = memo + 4;
  // Most keys do not change the height, and leaving here saves the block a new fit for each of
  // them. When it does change, Refit makes the block grow or shrink with the footer.
  if (footer_->height() == height) return;
  footer_->resize(footer_->width(), height);
  Refit(block_);
}

void TCommentReplyEditor::EditSocialCommentEnter() {
  TCommentBlockValues& v = block_.Values();
  // A typed reply starts with no media type and no stored mentions. The picture's numbers are left
  // alone, as a waiting picture is what lets an empty text through below.
  v.MediaType = 0;
  v.TagsUsersIds.clear();
  // Blanks and line breaks alone are no reply, unless a picture waits.
  if (ui_->EditSocialComment->toPlainText().trimmed().isEmpty() && v.CommentImageNEng == 0) {
    ui_->EditSocialComment->clear();
    return;
  }
  AddCommentTypes();
}

// Turns the editor's content into a new block below this one and posts it from there. Enter, a
// described picture and a voice note all end here, with their pending values already placed on
// this block.
void TCommentReplyEditor::AddCommentTypes() {
  const TCommentViewer viewer = Viewer();
  const TOwnComment own = OwnComment(ui_->EditSocialComment->toPlainText(), Relations());
  const int i = block_.AddCommentDIV(own.Comment, false);
  // A negative index means no block was added; the text and the pending values stay for another
  // try.
  if (i < 0) return;
  TCommentBlockValues& mine = block_.Values();
  ICommentBlock& reply = *block_.DataRepeaterCommentSub[std::size_t(i)];
  TCommentBlockValues& v = reply.Values();
  SetPartText(reply, TCommentPart::TextCommentUserLogin, viewer.AccountName);
  if (auto* picture = PartOf<QLabel>(reply, TCommentPart::ImageCommentUser))
    picture->setPixmap(ui_->ImageConnectedUser->pixmap());
  v.NEngActivity = mine.NEngActivity;
  v.CommentImageNEng = mine.CommentImageNEng;
  v.CommentImageID = mine.CommentImageID;
  // Joins the users tagged with the picture to those found in the typed text, so neither source is
  // lost.
  v.TagsUsersIds = AppendTaggedUsers(mine.TagsUsersIds, own.TaggedUsers);
  v.MediaType = mine.MediaType;
  v.DisplayIndexActivity = mine.DisplayIndex;
  v.UserAccountID = viewer.AccountID;
  // Handed over to the echo by now, so they are emptied here; otherwise the next reply would carry
  // them too.
  mine.TagsUsersIds.clear();
  mine.MediaType = 0;
  // The viewer's own patterns are used, but the C locale keeps the names of days and months in
  // English whatever the system's language.
  const QLocale c = QLocale::c();
  SetPartText(reply, TCommentPart::TextDateTime,
              c.toString(viewer.Now.date(), viewer.Format.ShortDateFormat) + u' ' +
                  c.toString(viewer.Now.time(), viewer.Format.LongTimeFormat) +
                  QStringLiteral("  ") + ConnectionMediaName(1));
  // The text was read into own at the start, so the memo can be emptied before the post.
  ui_->EditSocialComment->clear();
  ui_->TextType->setText(QString());
  TextTypeResize();
  // Comes after all values were copied, because the echo posts what it holds itself.
  reply.PostComment();
  // The index of the new block plus one is the count: an echo at index 2 makes three replies.
  block_.NBCommentsSub = i + 1;
  Refit(block_);
}

void TCommentReplyEditor::OptionPopup() {
  menu_->popup(ui_->CommentImage->mapToGlobal(QPoint(0, 0)));
}

// Nothing on the block or in the memo changes until the picture was saved, so cancelling or a
// failed save keeps the reply being written.
void TCommentReplyEditor::UploadCommentImage() {
  const auto dialogs = core::windows::DialogProvider();
  const auto photos = apps::neighbours::PhotoWindows();
  if (!dialogs || !photos) return;
  const QString file =
      dialogs->OpenFileNameFiltered(QStringLiteral("Import pictures from computer"),
                                    QStringLiteral("Zandorel Images (*.jpg *.png *.bmp *.gif)"));
  if (file.isEmpty()) return;
  const TCommentViewer viewer = Viewer();
  core::TZRImageHeader header;
  header.FilesList->append(file);
  header.ItemID = viewer.AccountID;
  header.ItemType = 1;
  header.AlbumID = viewer.ActivitiesAlbumID;
  // A block without an item leaves the group at the header's default.
  if (const TDataRepeaterSocialActitity* item = block_.ActivityItem())
    header.GroupID = item->Record.GroupID;
  header.GalleryDescription = ui_->EditSocialComment->toPlainText();
  header.SetAsComment = true;
  if (!photos->SavePhotos(header)) return;
  TCommentBlockValues& v = block_.Values();
  v.CommentImageID = header.ImageID;
  v.CommentImageNEng = header.ImageNEng;
  v.TagsUsersIds = header.ManualTagUsersIDs;
  // Put back before AddCommentTypes, which reads the reply from the memo; the description may have
  // been edited while the picture was saved.
  ui_->EditSocialComment->setPlainText(header.GalleryDescription);
  // Without a description the picture waits for the next reply.
  if (!header.GalleryDescription.isEmpty()) AddCommentTypes();
}

void TCommentReplyEditor::OptionAddRelation() {
  tagBar_->Open(footer_->width());
}

void TCommentReplyEditor::ClearingEditChangeTrackingAddRelation() {
  tagBar_->EditChanged();
}

void TCommentReplyEditor::OptionAddRelationInsert() {
  tagBar_->Insert();
}

void TCommentReplyEditor::OptionAddRelationCancel() {
  tagBar_->Cancel();
}

// The picker is made at the first opening and only moved and shown afterwards. Without a board it
// does not open, even if it was built before.
void TCommentReplyEditor::OptionAddEmotions() {
  const page::IEmotionBoard* board = page::PageNeighbours().Emotions.get();
  if (!board) return;
  if (!emotions_) {
    // A child of the footer's parent, not of the footer, whose small height would cut it off.
    emotions_ = new QFrame(footer_->parentWidget());
    emotions_->setObjectName(QStringLiteral("PanelAddEmotion"));
    emotions_->setFrameShape(QFrame::Box);
    emotions_->setAutoFillBackground(true);
    QStringList tokens;
    for (int number = 1; !board->StyleName(number).isEmpty(); ++number)
      tokens.append(kEmotionMarker.toString() + QString::number(number));
    // Rounds up, so 20 tokens take 27 / 8 = 3 rows.
    const int rows = int((tokens.size() + kReplyPickerColumns - 1) / kReplyPickerColumns);
    auto* row = new QWidget(emotions_);
    row->setGeometry(4, 4, kReplyPickerColumns * kEmotionPictureSize, rows * kEmotionPictureSize);
    emotionPictures_ = FillEmotionRow(row, tokens, board);
    for (QLabel* picture : emotionPictures_)
      core::windows::OnClick(picture, [this, picture] { EmotionOnClick(picture->toolTip()); });
    emotions_->resize(row->width() + 8, row->height() + 8);
  }
  const QPoint at = ui_->CommentImage->mapTo(emotions_->parentWidget(), QPoint(0, 0));
  // Sits above and to the left of the comment picture but does not leave the parent at the top or
  // left: for a picture at 300, 90 and a picker of 200 by 120 the corner is 100, 0 instead of 100,
  // -30.
  emotions_->move(std::max(0, at.x() - emotions_->width()),
                  std::max(0, at.y() - emotions_->height()));
  emotions_->show();
  emotions_->raise();
}

void TCommentReplyEditor::EmotionOnClick(const QString& styleName) {
  const qsizetype at = styleName.indexOf(kEmotionMarker);
  // A name without the marker is ignored and leaves the picker open.
  if (at < 0) return;
  QPlainTextEdit* memo = ui_->EditSocialComment;
  const QString text = memo->toPlainText();
  // An empty memo takes the whole name; otherwise a blank and at most 12 characters from the
  // marker on are added.
  memo->setPlainText(text.isEmpty() ? styleName
                                    : text + u' ' + styleName.mid(at, kReplyTokenTextMax));
  memo->setFocus();
  if (emotions_) emotions_->hide();
}

// Prepares the voice note on this block, lets AddCommentTypes make and post the reply, then
// attaches the upload to the new block. It skips EditSocialCommentEnter, which would set the media
// type back to 0.
void TCommentReplyEditor::AddCommentWave() {
  const auto& relations = page::PageNeighbours().Relations;
  if (!relations) return;
  const TCommentViewer viewer = Viewer();
  auto header = std::make_unique<core::TZRImageHeader>();
  header->ItemID = viewer.AccountID;
  header->ItemType = 1;
  header->AlbumID = viewer.ActivitiesAlbumID;
  header->GalleryDescription = QStringLiteral("Wave");
  header->SetAsComment = true;
  header->SetAsMessenger = true;
  header->MediaAutoSave = header->MediaShowSave = header->MediaAutoPlay = true;
  header->MediaFileName = relations->GetRecordedAudio();
  // The header is still local here, so giving up on an empty recording leaves the block and the
  // memo unchanged.
  if (header->MediaFileName.isEmpty()) return;
  TCommentBlockValues& v = block_.Values();
  // The block owns the header from here on and the local pointer is empty, which is why the upload
  // below reads it from v.
  v.ZRImageHeader = std::move(header);
  v.MediaType = kReplyVoiceMedia;
  // Keeps a picture still waiting for a description out of the voice reply.
  v.CommentImageNEng = 0;
  // Replaces whatever was typed, since AddCommentTypes takes the reply's text from the memo.
  ui_->EditSocialComment->setPlainText(QStringLiteral("Wave"));
  // AddCommentTypes returns nothing, so the number of replies tells whether it added one: 3 before
  // and 3 after means there is no block to attach to, 4 means the last one is new.
  const std::size_t before = block_.DataRepeaterCommentSub.size();
  AddCommentTypes();
  if (block_.DataRepeaterCommentSub.size() == before) return;
  ICommentBlock& reply = *block_.DataRepeaterCommentSub.back();
  if (auto* panel = PartOf(reply, TCommentPart::PanelImageCommentUploaded)) {
    // The panel gets its height and is shown before Refit, so that the new block's height takes it
    // into account.
    panel->resize(panel->width(), kReplyVoicePanelHeight);
    panel->show();
  }
  Refit(reply);
  // Only attaches the upload; sending is a separate step, StartMediaUpload, which needs the link
  // to the stored comment.
  reply.AttachMediaUpload(*v.ZRImageHeader);
}

bool TCommentReplyEditor::eventFilter(QObject* watched, QEvent* event) {
  Ui::CommentReplyFooter& u = *ui_;
  if (watched == u.EditSocialComment && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return and the keypad's Enter both send, and held modifiers are not looked at, so Shift with
    // Enter sends as well. Returning true keeps the key from the memo, which would otherwise add a
    // line break.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      EditSocialCommentEnter();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zr::social::feed
