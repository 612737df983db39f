// The comment options and the action button of an activity item.
#include "social/feed/windows/CommentOptions.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "apps/neighbours/IPhotoWindows.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/neighbours/Neighbours.h"
#include "core/windows/KeyboardLoss.h"
#include "core/windows/OnClick.h"
#include "core/windows/logic/DialogProvider.h"
#include "core/windows/pickers/AccountItemImageSelect.h"
#include "core/windows/pickers/PickerWindows.h"
#include "social/feed/EmotionTokens.h"
#include "social/feed/ItemActionRequests.h"
#include "social/feed/windows/DataRepeaterSocialActitity.h"
#include "social/feed/windows/EmotionRow.h"
#include "social/feed/windows/ItemCodes.h"
#include "social/feed/windows/RelationTagBar.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "ui_ActivityItem.h"

namespace zr::social::feed {
namespace {

// The most characters taken from a style name, counted from its marker, when it is added to text
// already typed.
constexpr int kTokenTextMax = 12;
constexpr int kPickerColumns = 8;
// Added to y, so despite its name it puts the picker 50 pixels lower than directly above the
// comment picture.
constexpr int kPickerRaise = 50;

}  // namespace

// Keeps references to the item and the thread, so both have to outlive this object. The item's
// controls and popup menu must exist already, since they are wired here.
TCommentOptions::TCommentOptions(TDataRepeaterSocialActitity& item, TCommentThread& thread,
                                 TCommentServices services)
    : item_(item), thread_(thread), services_(std::move(services)) {
  Ui::ActivityItem& u = item_.Controls();
  tagBar_ = new TRelationTagBar(
      {u.PanelTagRelation, u.EditTagRelation, u.ButtonTagRelationAdd, u.EditSocialComment},
      services_.Relations,
      [this]() -> QWidget* { return item_.Layer() ? item_.Layer()->parentWidget() : nullptr; },
      [this](const QString& memo, const QString& name) {
        // Relations are asked for again at each insertion, so a list loaded later is used; an
        // unset service counts as an empty list.
        return InsertRelationTag(memo, name,
                                 services_.Relations ? services_.Relations() : TRelations{});
      },
      this);
  connect(u.BGeneralPurpose, &QPushButton::clicked, this, &TCommentOptions::GeneralPurposeClick);
  BindClicks(u);
  // The edit belongs to the item's controls and can lose the focus after these options are gone;
  // the QPointer is null by then and the call is skipped.
  core::windows::OnFocusLoss(u.EditEmotionExitFocus, [self = QPointer(this)] {
    if (self) self->EditEmotionExitFocusOnExit();
  });
  ConnectMenu();
}

TCommentOptions::~TCommentOptions() = default;

// Entries are matched by position alone: picture, relation, emotions, voice. Reordering the item's
// menu means reordering this too, and a menu of fewer than four entries is not connected at all.
void TCommentOptions::ConnectMenu() {
  const QList<QAction*> entries = item_.PopupMenuCommentOptions()->actions();
  if (entries.size() < 4) return;
  connect(entries[0], &QAction::triggered, this, &TCommentOptions::UploadCommentImage);
  connect(entries[1], &QAction::triggered, this, &TCommentOptions::OptionAddRelation);
  connect(entries[2], &QAction::triggered, this, &TCommentOptions::OptionAddEmotions);
  connect(entries[3], &QAction::triggered, this, &TCommentOptions::AddCommentWave);
}

void TCommentOptions::BindClicks(Ui::ActivityItem& u) {
  using core::windows::OnClick;
  OnClick(u.CommentImage, [this] { OptionPopup(); });
  OnClick(u.ImageTagRelationAdd, [this] { OptionAddRelationInsert(); });
  OnClick(u.ImageTagRelationCancel, [this] { OptionAddRelationCancel(); });
  OnClick(u.ImageTapWave, [this] { AddCommentWave(); });
  // The casts bring two different control types to one pointer type, which the braced list needs.
  for (QWidget* loads :
       {static_cast<QWidget*>(u.TextShowMoreCommen), static_cast<QWidget*>(u.PanelSocialHeader)})
    OnClick(loads, [this] { thread_.LoadComments(); });
  OnClick(u.TextDoInstantComments, [this] { thread_.DoInstantComments(); });
}

void TCommentOptions::OptionPopup() {
  QLabel* image = item_.Controls().CommentImage;
  // Opens with its corner on the picture's top left and returns at once; the choice arrives later
  // through the connected actions.
  item_.PopupMenuCommentOptions()->popup(image->mapToGlobal(QPoint(0, 0)));
}

QAction* TCommentOptions::ActionAutoInsert() const {
  return tagBar_->AutoInsert();
}

void TCommentOptions::OptionAddRelation() {
  tagBar_->Open(item_.Controls().PanelSocialFooter->width());
}

void TCommentOptions::ClearingEditChangeTrackingAddRelation() {
  tagBar_->EditChanged();
}

void TCommentOptions::OptionAddRelationInsert() {
  tagBar_->Insert();
}

void TCommentOptions::OptionAddRelationCancel() {
  tagBar_->Cancel();
}

// Builds the grid on demand and leaves at once when it already has pictures. Without a board
// nothing is marked as done, so a later opening tries again.
void TCommentOptions::BuildEmotionPicker() {
  const page::IEmotionBoard* board = page::PageNeighbours().Emotions.get();
  if (!board || !emotionPictures_.empty()) return;
  QFrame* panel = item_.Controls().PanelAddEmotion;
  QStringList tokens;
  // Styles are numbered from 1 and the first empty name ends the list, so a gap hides what
  // follows: names for 1, 2, 3 and 5 give three tokens.
  for (int number = 1; !board->StyleName(number).isEmpty(); ++number)
    tokens.append(QStringLiteral("-<:") + QString::number(number));
  // Rounds up to whole rows: 16 tokens give 23 / 8 = 2 rows, 17 give 24 / 8 = 3.
  const int rows = int((tokens.size() + kPickerColumns - 1) / kPickerColumns);
  auto* row = new QWidget(panel);
  row->setGeometry(4, 4, kPickerColumns * kEmotionPictureSize, rows * kEmotionPictureSize);
  emotionPictures_ = FillEmotionRow(row, tokens, board);
  // The full grid height is set again after the filling, because the panel below takes its size
  // from the row.
  row->resize(row->width(), rows * kEmotionPictureSize);
  for (QLabel* picture : emotionPictures_)
    core::windows::OnClick(picture, [this, picture] { EmotionOnClick(picture); });
  // The 8 is the row's offset of 4, repeated on the far side.
  panel->resize(row->width() + 8, row->height() + 8);
  // It lies over the comments.
  panel->setAutoFillBackground(true);
  panel->setFrameShape(QFrame::Box);
}

// The place is worked out at every opening, since the comment picture moves as the item grows.
void TCommentOptions::OptionAddEmotions() {
  Ui::ActivityItem& u = item_.Controls();
  BuildEmotionPicker();
  QFrame* panel = u.PanelAddEmotion;
  QWidget* origin = panel->parentWidget();
  if (!origin) return;
  // The mapping needs the panel's parent to be an ancestor of the comment picture as well.
  const QPoint p = u.CommentImage->mapTo(origin, QPoint(0, 0));
  // With the picture at 400, 300 and a panel of 200 by 120 the corner lands at 200, 230.
  panel->move(p.x() - panel->width(), p.y() - panel->height() + kPickerRaise);
  panel->show();
  panel->raise();
  // The focus is parked in this edit so that losing it, by a click elsewhere for instance, closes
  // the picker.
  u.EditEmotionExitFocus->setFocus();
}

// The style name travels as a property of the clicked picture. A null sender or a missing property
// gives an empty name, in which no marker is found, and the input stays untouched.
void TCommentOptions::EmotionOnClick(QObject* sender) {
  const QString style = sender ? sender->property("StyleName").toString() : QString();
  const qsizetype at = style.indexOf(kEmotionMarker);
  if (at < 0) return;
  QPlainTextEdit* input = item_.Controls().EditSocialComment;
  const QString text = input->toPlainText();
  // An empty input takes the whole style name. Otherwise a blank and at most 12 characters from
  // the marker on are added: with the marker at position 5, characters 5 to 16.
  input->setPlainText(text.isEmpty() ? style : text + u' ' + style.mid(at, kTokenTextMax));
  input->setFocus();
  // The picker also closes when the focus could not move (a hidden window).
  EditEmotionExitFocusOnExit();
}

// Hides the panel but keeps its pictures, so the next opening need not build them. Calling it
// twice does no harm, which matters as a pick can close the picker through the focus and then
// directly.
void TCommentOptions::EditEmotionExitFocusOnExit() {
  item_.Controls().PanelAddEmotion->hide();
}

// The record and the input change only after SavePhotos succeeded; a missing service, a cancelled
// choice or a failed save leaves both as they were.
void TCommentOptions::UploadCommentImage() {
  const auto dialogs = core::windows::DialogProvider();
  const auto photos = apps::neighbours::PhotoWindows();
  if (!dialogs || !photos) return;
  const QString file =
      dialogs->OpenFileNameFiltered(QStringLiteral("Import pictures from computer"),
                                    QStringLiteral("Zandorel Images (*.jpg *.png *.bmp *.gif)"));
  if (file.isEmpty()) return;
  const TCommentViewer viewer = services_.Viewer ? services_.Viewer() : TCommentViewer{};
  TActivityRecord& r = item_.Record;
  core::TZRImageHeader header;
  // The header works in both directions: it goes in with the file, the album and the typed text,
  // and is read afterwards for the picture's numbers, the tagged users and the description.
  header.FilesList->append(file);
  header.ItemID = viewer.AccountID;
  header.ItemType = 1;
  header.AlbumID = viewer.ActivitiesAlbumID;
  header.GroupID = r.GroupID;
  header.GalleryDescription = item_.Controls().EditSocialComment->toPlainText();
  header.SetAsComment = true;
  if (!photos->SavePhotos(header)) return;
  r.CommentImageID = header.ImageID;
  r.CommentImageNEng = header.ImageNEng;
  r.TagsUsersIds = header.ManualTagUsersIDs;
  item_.Controls().EditSocialComment->setPlainText(header.GalleryDescription);
  // Without a description the picture waits for the next comment.
  if (!header.GalleryDescription.isEmpty()) thread_.AddCommentTypes();
}

// Reached from the popup's last entry and from the wave picture alike. Without registered
// relations there is no recorder to ask and nothing happens.
void TCommentOptions::AddCommentWave() {
  const auto& relations = page::PageNeighbours().Relations;
  if (!relations) return;
  thread_.AddCommentWave(relations->GetRecordedAudio());
}

// The tests are separate ifs, not alternatives, so one click can do two things: an item of type 5
// that belongs to a group subscribes and then, if the button is still there, joins the group as
// well.
void TCommentOptions::GeneralPurposeClick() {
  TActivityRecord& r = item_.Record;
  QPushButton* button = item_.Controls().BGeneralPurpose;
  const TCommentViewer viewer = services_.Viewer ? services_.Viewer() : TCommentViewer{};
  if (r.ActivityType == 5 || (r.ActivityType == 4 && r.ActivityTypeSub == 2)) {
    button->setText(QStringLiteral("Subscribing..."));
    SubscribeFromItem(item_, services_.LoadSocialRecords);
  }
  if (r.ActivityType >= 41 && r.ActivityType <= 43) {
    button->setText(QStringLiteral("Accepting..."));
    item_.Controls().AniIndicatorLoadComment->show();
    AcceptPhotoSuggestion();
  }
  // Type 4 splits by its subtype: 2 was taken by the subscription above, 3 and 4 only open the
  // list of members and leave the button's text alone.
  if (r.ActivityType == 4 && (r.ActivityTypeSub == 3 || r.ActivityTypeSub == 4))
    if (const auto& windows = core::neighbours::Neighbours().Relations)
      windows->LoadMembers(viewer.AccountID, viewer.UserIDRoot, 0, r.UsersIDs);
  // Looked at after the branches above, so one that hid the button also prevents the join.
  // isHidden tells whether the button itself was hidden, not whether its window is on screen.
  if (r.GroupID != 0 && !button->isHidden()) {
    button->setText(QStringLiteral("Joining group..."));
    GroupMemberJoin();
  }
}

void TCommentOptions::AcceptPhotoSuggestion() {
  // Copied out before the request is started, so the request reads nothing from the item while it
  // runs.
  const qint64 NEng = item_.Record.NEng;
  core::StartRequestTask(
      this,
      [NEng](core::TServerObject& server) { return feed::AcceptPhotoSuggestion(server, NEng); },
      // Offline too: the page hears of it, with no status.
      [](TCommentOptions& self, TAcceptPhotoResult result) { self.AcceptDone(result); });
}

// The indicator shown by the click is hidden first and for every outcome, then the result is
// applied to the item.
void TCommentOptions::AcceptDone(const TAcceptPhotoResult& result) {
  item_.Controls().AniIndicatorLoadComment->hide();
  AcceptedPhoto(item_, result);
}

void TCommentOptions::GroupMemberJoin() {
  const TCommentViewer viewer = services_.Viewer ? services_.Viewer() : TCommentViewer{};
  const qint64 group = item_.Record.GroupID;
  core::StartRequestTask(
      this,
      [group, viewer](core::TServerObject& server) {
        // The namespace is needed, here as in AcceptPhotoSuggestion: without it the name would
        // find this class's own method instead of the request.
        return feed::GroupMemberJoin(server, group, viewer.UserIDRoot, viewer.AccountID);
      },
      [](TCommentOptions& self, TGroupJoinResult result) { self.JoinDone(result); });
}

void TCommentOptions::JoinDone(const TGroupJoinResult& result) {
  // An answer that did not complete stops here, so the item is changed only by a finished join.
  if (!result.Completed) return;
  JoinedGroup(item_, result);
}

}  // namespace zr::social::feed
