// The composer's inputs and the publish values they leave.
#include "social/page/windows/PostComposer.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <algorithm>
#include <climits>

#include "apps/neighbours/IPhotoWindows.h"
#include "core/home/windows/FlowLayout.h"
#include "core/home/windows/Swallowed.h"
#include "core/login/Login.h"
#include "core/windows/CalloutRectangle.h"
#include "core/windows/CardStrip.h"
#include "core/windows/StripWheel.h"
#include "core/windows/logic/DialogProvider.h"
#include "core/windows/pickers/AccountItemImageSelect.h"
#include "core/windows/pickers/PickerWindows.h"
#include "social/page/ComposerRules.h"
#include "social/page/neighbours/PageNeighbours.h"
#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/PageClicks.h"
#include "ui_AccountSocialForm.h"
#include "ui_PostComposer.h"

namespace zr::social::page {

using core::home::Swallowed;

namespace {

// Turns what the user types and picks at the top of the page into the publish values the feed
// reads. The constructor builds the controls inside the page's form and wires them, after which
// text, tags, emotions, voice, uploads, group and visibility each have their own handler. Handlers
// that change what is shown end in FitHeight, which sizes the memo and its frame. Publish checks
// the post, fills values_ and only then calls the feed; the answer comes back through the codes
// set in RegisterCodes, and a success empties the composer for the next post.
constexpr int kRelationsItem = 0;
constexpr int kAlbumItem = 1;
constexpr int kGroupItem = 4;
constexpr int kAccountItemType = 1;
constexpr int kVoiceMedia = 2;
constexpr int kEmotions = 48;
constexpr int kMemoHeight = 80;
constexpr int kNoPerson = -1;
const char* const kTitle = "Import pictures from computer";

// Code is stored as the visibility label's Tag, Name is the object name by which SetVisibility
// finds the menu action again, and Text is shown in both menu and label. Name must therefore stay
// unique, and both strings must stay within Latin-1.
struct TVisibility {
  int Code;
  const char* Name;
  const char* Text;
};
constexpr TVisibility kVisibilities[] = {{0, "MenuItemPublic", "Public"},
                                         {1, "MenuItemRelations", "Only Relations"},
                                         {2, "MenuItemMeAlone", "Only me"},
                                         {3, "MenuItemTaggedOnly", "Only tagged"}};

// Both the Photo and Video cases return inside the switch; File breaks out and takes the last
// return, which also keeps the function returning a value for any other enum value.
QString Filter(TUploadKind kind) {
  switch (kind) {
    case TUploadKind::Photo:
      return QStringLiteral("Zandorel Images(*.jpg, *.png,*.bmp,*.gif)|*.jpg;*.png;*.bmp;*.gif");
    case TUploadKind::Video:
      return QStringLiteral(
          "Zandorel Videos(*.mov, *.wmv, *.avi,*.mp4,*.flv,*.3gp)|*.mov;*.wmv; "
          "*.avi;*.mp4;*.3gp");
    case TUploadKind::File:
      break;
  }
  return QStringLiteral(
      "Zandorel Files(*.pdf, *.xls, *.xlsx,*.csv,*.txt,*.doc,*.docx)|*.pdf;*.xls; "
      "*.xlsx;*.csv;*.txt;*.doc;*.docx");
}

// The dialog's "Caption|*.a;*.b" as Qt's "Caption (*.a *.b)".
QString QtFilter(const QString& filter) {
  // Without exactly one bar the text is handed back unchanged. Patterns are trimmed because some
  // of the lists above have a space after a semicolon: "*.pdf; *.xls" splits into "*.pdf" and "
  // *.xls", and becomes "*.pdf *.xls".
  const QStringList parts = filter.split(u'|');
  if (parts.size() != 2) return filter;
  QStringList patterns = parts[1].split(u';', Qt::SkipEmptyParts);
  for (QString& pattern : patterns) pattern = pattern.trimmed();
  return parts[0] + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

// An edit that never had the property reads as kNoPerson. A plain toInt() would give 0 there,
// which could not be told from a real index 0.
int TagOf(const QWidget* edit) {
  return edit->property(core::windows::kPickedIndexProperty).isValid()
             ? edit->property(core::windows::kPickedIndexProperty).toInt()
             : kNoPerson;
}

void SetTag(QWidget* edit, int tag) {
  edit->setProperty(core::windows::kPickedIndexProperty, tag);
}

}  // namespace

// The order matters: BuildControls runs setupUi, which creates the widgets that ConnectControls
// wires and FitHeight measures.
TPostComposer::TPostComposer(TAccountSocialForm& form)
    : QObject(&form), form_(form), ui_(std::make_unique<Ui::PostComposer>()) {
  BuildControls();
  BuildVisibilityMenu();
  ConnectControls();
  FitHeight();
}

// Defined here because the header only forward-declares Ui::PostComposer, and the unique_ptr needs
// the complete type to delete it.
TPostComposer::~TPostComposer() = default;

void TPostComposer::BuildControls() {
  Ui::AccountSocialForm& main = form_.Form();
  auto* holder = new QWidget(main.PanelActivityExpression);
  ui_->setupUi(holder);
  holder->layout()->setContentsMargins(0, 0, 0, 0);
  // Index 1 puts the holder after the first item of the page's own layout. The cast is unchecked,
  // so that panel must keep a box layout in the form.
  static_cast<QBoxLayout*>(main.PanelActivityExpression->layout())->insertWidget(1, holder);
  // Inserting the inputs row here moves it out of the holder into the page's bottom panel, which
  // is why FitHeight asks that panel for the row's height.
  static_cast<QBoxLayout*>(main.PanelPostPublishBottom->layout())
      ->insertWidget(0, ui_->PanelPostPublishBottomInputs);
  auto* tagsBox = new QWidget(ui_->ScrollBoxPublishTags);
  tagsRow_ = new QHBoxLayout(tagsBox);
  tagsRow_->setContentsMargins(0, 0, 0, 0);
  // The stretch stays the last item and pushes the tag edits to the left; AddTag relies on it when
  // it inserts at count() - 1.
  tagsRow_->addStretch(1);
  ui_->ScrollBoxPublishTags->setWidget(tagsBox);
  core::windows::RouteStripWheel(ui_->ScrollBoxPublishTags);
  auto* uploads = new QWidget(ui_->ScrollBoxUploadingPending);
  new QVBoxLayout(uploads);
  ui_->ScrollBoxUploadingPending->setWidget(uploads);
  // 0 is the code of "Public" in kVisibilities, so a post is public until SetVisibility changes
  // it.
  ui_->TextCurrentVisibility->setProperty("Tag", 0);
  // 0 stands for no group, the same value RemoveGroup writes back.
  ui_->TextCurrentPublishGroup->setProperty("Tag", 0);
  // The picker's pick runs this: a new tag edit follows a choice.
  tagAdd_ = new QAction(QStringLiteral("ActionPosPublishTagAdd"), this);
  connect(tagAdd_, &QAction::triggered, this, [this] { Swallowed([this] { AddTag(); }); });
  form_.SetReleaseStep(TReleaseStep::ComposerGroupRemoved, [this] { RemoveGroup(); });
}

// The form owns the menu and the menu owns its actions. Each action captures its code by value, so
// the connection does not depend on the loop variable.
void TPostComposer::BuildVisibilityMenu() {
  visibilities_ = new QMenu(&form_);
  visibilities_->setObjectName(QStringLiteral("PopupMenuVisibilities"));
  for (const TVisibility& v : kVisibilities) {
    QAction* item = visibilities_->addAction(QString::fromLatin1(v.Text));
    item->setObjectName(QString::fromLatin1(v.Name));
    connect(item, &QAction::triggered, this,
            [this, code = v.Code] { Swallowed([this, code] { SetVisibility(code); }); });
  }
}

// Passing this as the context ends these connections with the composer. That matters for the
// page's own widgets and for qApp, which are not the composer's children.
void TPostComposer::ConnectControls() {
  Ui::AccountSocialForm& main = form_.Form();
  connect(main.MemoPostPublish, &QPlainTextEdit::textChanged, this,
          [this] { Swallowed([this] { MemoPostPublishChange(); }); });
  // The returned lambda holds its own copy of the handler, so it stays valid after this function
  // has returned.
  const auto guarded = [](auto handler) { return [handler] { Swallowed(handler); }; };
  connect(main.BPostPublish, &QPushButton::clicked, this, guarded([this] { Publish(); }));
  connect(ui_->BAddPublishTags, &QPushButton::clicked, this, guarded([this] { AddTag(); }));
  connect(ui_->BPudPublishTagsClear, &QPushButton::clicked, this, guarded([this] { ClearTags(); }));
  OnPageClick(ui_->TextAddPostPublishRelations, [this] { RelationsToggle(); });
  OnPageClick(ui_->ImagePublishEmotion, [this] { ShowEmotions(); });
  connect(ui_->BCloseEmotions, &QPushButton::clicked, this, guarded([this] {
            ui_->PanelEmotions->setVisible(!ui_->PanelEmotions->isVisible());
            FitHeight();
          }));
  // The emotions close when the keyboard leaves them: a picture chosen (the
  // memo takes it), Tab past the last picture, a click elsewhere on the page.
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget* old, QWidget* now) { Swallowed([&] { KeyboardMoved(old, now); }); });
  OnPageClick(ui_->ImageAddWave, [this] { AddWave(); });
  OnPageClick(ui_->TextPostPublishAddPhotos, [this] { ToggleUploadOptions(); });
  connect(ui_->BCancelPublish, &QPushButton::clicked, this,
          guarded([this] { ui_->PanelPublishOptions->hide(); }));
  connect(ui_->BPoDirect, &QPushButton::clicked, this,
          guarded([this] { Upload(TUploadAlbum::Direct); }));
  connect(ui_->BPOSelectAlbum, &QPushButton::clicked, this,
          guarded([this] { Upload(TUploadAlbum::Select); }));
  connect(ui_->BCreateAlbum, &QPushButton::clicked, this,
          guarded([this] { Upload(TUploadAlbum::Create); }));
  connect(ui_->BcloseUploadingPending, &QPushButton::clicked, this,
          guarded([this] { CloseUploadingPending(); }));
  OnPageClick(ui_->TextCurrentPublishGroup, [this] { SelectGroup(); });
  OnPageClick(ui_->ImagePublishGroupRemove, [this] { RemoveGroup(); });
  OnPageClickBeside(ui_->ImageCurrentVisivility, ui_->TextCurrentVisibility,
                    [this] { ShowVisibilityMenu(); });
  // The row of what goes with a post is one stop the arrows walk, as a toolbar is.
  core::windows::MakeCardStrip(ui_->PanelPostPublishBottomInputs);
  OnPageClick(ui_->ImageUrlPublishPreviewLeft, [this] { MoveLinkPicture(-1); });
  OnPageClick(ui_->ImageUrlPublishPreviewRight, [this] { MoveLinkPicture(1); });
  // The preview's "x" closes the preview only.
  connect(ui_->CornerButton1, &QPushButton::clicked, this, guarded([this] {
            HideLinkPreview();
            FitHeight();
          }));
}

// Runs on every change of the memo, whether typed or set by code. TagString remembers the address
// last asked for: typing more words after an address finds the same one and sends no second
// request, while a different address replaces the preview and asks again.
void TPostComposer::MemoPostPublishChange() {
  const QString text = form_.Form().MemoPostPublish->toPlainText();
  const QString address = FindWebAddress(text);
  QLabel* link = ui_->TextUrlPublishPreviewHeaderLink;
  if (!address.isEmpty() && address != link->property("TagString").toString()) {
    ui_->PanelUrlPublish->show();
    link->setText(address);
    link->setProperty("TagString", address);
    ui_->ImageUrlPublishPreview->clear();
    // The answer arrives later in LinkInfosLoaded. Without a feed the preview still opens, showing
    // just the address.
    if (const auto& feed = PageNeighbours().Feed) feed->PostPublishLinkInfos(address);
  } else if (address.isEmpty() && ui_->PanelUrlPublish->isVisible()) {
    ui_->PanelUrlPublish->hide();
    link->clear();
    link->setProperty("TagString", QString());
  }
  // The label is a copy of the text that FitHeight measures, so it has to be set before the call
  // below.
  ui_->TextExpressionResise->setText(text);
  FitHeight();
}

// The memo grows with its text, and the frame with the memo: a long post
// fills the frame rather than leaving it empty below an 80-high memo. The
// memo never scrolls, so its text takes its whole width, and it keeps a
// line of room under the text for the line being typed.
void TPostComposer::FitHeight() {
  Ui::AccountSocialForm& main = form_.Form();
  QPlainTextEdit* memo = main.MemoPostPublish;
  // Frame and document margin count on both sides: a frame of 1 and a margin of 4 give 2 * (1 + 4)
  // = 10. The same sum serves for the width here and for the height further down.
  const int chrome = 2 * (memo->frameWidth() + int(memo->document()->documentMargin()));
  const int textWidth = memo->width() - chrome;
  const QMargins url = ui_->PanelUrlPublish->contentsMargins();
  // An empty copy counts as 0 outright instead of whatever height the label would report for no
  // text.
  const int textHeight = ui_->TextExpressionResise->text().isEmpty()
                             ? 0
                             : ui_->TextExpressionResise->heightForWidth(textWidth);
  // Measured in the memo's own font: the hidden copy may be lettered otherwise.
  const QFontMetrics letters = memo->fontMetrics();
  const int memoText =
      letters.boundingRect(QRect(0, 0, textWidth, INT_MAX), Qt::TextWordWrap, memo->toPlainText())
          .height();
  // With chrome 10 and lines of 16, three lines give 48 + 10 + 16 = 74 and the memo stays at 80;
  // four lines give 64 + 10 + 16 = 90 and it grows to 90.
  memo->setFixedHeight(std::max(kMemoHeight, memoText + chrome + letters.lineSpacing()));
  // The panels are tested with isHidden() because isVisible() is also false while the page itself
  // is not on screen, and an open panel would then be left out of the height.
  const int height =
      ComposerHeight({textHeight, main.PanelPostPublishBottom->sizeHint().height(),
                      !ui_->PanelPublishTags->isHidden(), !ui_->PanelUploadingPending->isHidden(),
                      !ui_->PanelUrlPublish->isHidden(),
                      ui_->PanelUrlPublish->sizeHint().height() + url.top() + url.bottom()});
  main.PanelActivityExpression->setProperty("FittedHeight", height);
  main.PanelActivityExpression->setMinimumHeight(height);
}

// A closed panel is hidden, so setVisible receives true and opens it; an open one receives false.
// Opening also calls AddTag, so there is an edit to type in. Closing keeps the picked tags in
// their edits, but Publish leaves them out while the panel is hidden.
void TPostComposer::RelationsToggle() {
  ui_->PanelPublishTags->setVisible(ui_->PanelPublishTags->isHidden());
  if (!ui_->PanelPublishTags->isHidden()) AddTag();
  FitHeight();
}

// Edits hidden by TagTyped or ClearTags are passed over and not used again.
QLineEdit* TPostComposer::EmptyVisibleTag() const {
  for (QLineEdit* edit : tags_)
    if (!edit->isHidden() && TagOf(edit) == kNoPerson) return edit;
  return nullptr;
}

// An empty edit already on show gets the keyboard instead of a new one being made. Otherwise a new
// edit is copied from the prototype's size and font, added to the row and focused. This runs from
// the button, from opening the panel and from tagAdd_.
void TPostComposer::AddTag() {
  if (QLineEdit* empty = EmptyVisibleTag()) {
    empty->setFocus();
    return;
  }
  const QLineEdit* proto = ui_->EditPostPubTagProto;
  auto* edit = new QLineEdit(tagsRow_->parentWidget());
  // tags_ only grows, so its size gives each edit a name of its own: the first ends in 0, the
  // second in 1.
  edit->setObjectName(QStringLiteral("EditPostPublishTag%1").arg(tags_.size()));
  edit->setFixedSize(proto->maximumSize().width(), proto->maximumSize().height());
  edit->setFont(proto->font());
  edit->setPlaceholderText(QStringLiteral("Select"));
  SetTag(edit, kNoPerson);
  // textEdited fires for the user's typing but not for setText, so text put in by code does not
  // come back into TagTyped.
  connect(edit, &QLineEdit::textEdited, this,
          [this, edit](const QString& text) { Swallowed([&] { TagTyped(edit, text); }); });
  // The last item is the stretch: with two edits the count is 3, and the new edit goes in at 2,
  // just before it.
  tagsRow_->insertWidget(tagsRow_->count() - 1, edit);
  tags_.push_back(edit);
  edit->show();
  edit->setFocus();
  QScrollBar* bar = ui_->ScrollBoxPublishTags->horizontalScrollBar();
  bar->setValue(bar->maximum());
}

void TPostComposer::TagTyped(QLineEdit* edit, const QString& text) {
  // Emptying an edit is how a single tag is removed: it is hidden and loses its person, so it no
  // longer counts in the exclusion or when publishing.
  if (text.isEmpty()) {
    SetTag(edit, kNoPerson);
    edit->hide();
    return;
  }
  edit->setEnabled(true);
  edit->setFocusPolicy(Qt::StrongFocus);
  // Changed text no longer stands for the person picked before. Resetting the tag before the list
  // below is built also keeps that person from being excluded from this edit's own picker.
  if (TagOf(edit) != kNoPerson) SetTag(edit, kNoPerson);
  std::vector<TTagEdit> chosen;
  for (const QLineEdit* other : tags_) chosen.push_back({!other->isHidden(), TagOf(other)});
  const QString exclusion = ChosenTagIndexes(chosen);
  QWidget* display = form_.Form().PanelActivity;
  // The point just under the edit, in the coordinates of PanelActivity. mapTo needs that panel to
  // be an ancestor of the edit.
  const QPoint at = edit->mapTo(display, QPoint(0, edit->height()));
  // Splitting an empty string would give a list with one empty entry, so having nobody to exclude
  // is passed as an empty list.
  core::windows::TPickerWindows::Current()->AccountItemImageSelect().GetItemID(
      kRelationsItem, edit, at, display, false,
      exclusion.isEmpty() ? QStringList() : exclusion.split(u','), form_.Form().MemoPostPublish,
      tagAdd_);
}

// The edits are hidden rather than deleted, so pointers in tags_ stay valid. The closing
// RelationsToggle flips the panel: called while the panel is open it closes it, but called while
// it is closed it would open it and add an edit, so callers must check first.
void TPostComposer::ClearTags() {
  for (QLineEdit* edit : tags_) {
    edit->hide();
    SetTag(edit, kNoPerson);
  }
  values_.PostPublishTags.clear();
  ui_->ScrollBoxPublishTags->horizontalScrollBar()->setValue(0);
  RelationsToggle();
}

void TPostComposer::ShowEmotions() {
  ui_->PanelEmotions->show();
  // The pictures are made at the first opening and kept, so later openings only show the panel
  // again.
  if (!emotionsBuilt_) {
    emotionsBuilt_ = true;
    const auto& board = PageNeighbours().Emotions;
    // The pictures wrap at the column's width; a fixed grid would widen the composer.
    auto* flow = new core::home::TFlowLayout(nullptr, 2);
    // Numbers run from 1 to 48 and serve as the board's key, the end of the object name and the
    // value handed to EmotionClicked. ImageEmo1 is looked up by that name further down.
    for (int number = 1; board && number <= kEmotions; ++number) {
      auto* picture = new QLabel(ui_->TabItemEmotions);
      picture->setObjectName(QStringLiteral("ImageEmo%1").arg(number));
      picture->setPixmap(board->Emotion(number));
      picture->setToolTip(board->StyleName(number));
      OnPageClick(picture, [this, number] { EmotionClicked(number); });
      flow->addWidget(picture);
    }
    static_cast<QBoxLayout*>(ui_->TabItemEmotions->layout())->addLayout(flow);
  }
  // The panel is shared with the voice note, so the tab has to be chosen on each opening; AddWave
  // may have left the other one in front.
  ui_->TabControlPublishOption->setCurrentWidget(ui_->TabItemEmotions);
  ui_->PanelEmotions->raise();
  // The first picture shows where the keyboard went; the keeper, too small
  // to show it, holds it only when there is no picture.
  auto* first = ui_->TabItemEmotions->findChild<QLabel*>(QStringLiteral("ImageEmo1"));
  if (first)
    first->setFocus();
  else
    ui_->EditPostPublishEmotionFocus->setFocus();
  FitHeight();
}

// Another window taking the keyboard leaves them open, as does the hint
// callout, whose exit field takes it while it shows.
void TPostComposer::KeyboardMoved(QWidget* old, QWidget* now) {
  // Closing needs a move from inside the panel to outside it. A step from picture to picture has
  // both ends inside and returns. Qt passes a null widget when the keyboard enters or leaves the
  // application, and that returns too.
  QWidget* panel = ui_->PanelEmotions;
  if (!old || !now || panel->isHidden() || !panel->isAncestorOf(old) || panel->isAncestorOf(now))
    return;
  // Focus may land on a child of the callout, so the whole chain of parents is searched, not just
  // the widget itself.
  for (QWidget* at = now; at; at = at->parentWidget())
    if (qobject_cast<core::windows::TCalloutRectangle*>(at)) return;
  panel->hide();
  FitHeight();
}

void TPostComposer::EmotionClicked(int number) {
  const auto& board = PageNeighbours().Emotions;
  if (!board) return;
  QPlainTextEdit* memo = form_.Form().MemoPostPublish;
  // Setting the text raises textChanged, so MemoPostPublishChange refits the height without a call
  // here.
  memo->setPlainText(InsertEmotion(memo->toPlainText(), board->StyleName(number)));
  memo->setFocus();
}

// Fills the header kept as a member, then hands it to a media upload shown in the wave tab. Since
// the header is reused from one call to the next, fields such as the description and the flags are
// written again each time.
void TPostComposer::AddWave() {
  const core::TSessionIdentity id = core::Login().Identity.Get();
  ZRImageHeader.ItemID = id.AccountID;
  ZRImageHeader.ItemType = kAccountItemType;
  ZRImageHeader.AlbumID = id.ActivitiesAlbumID;
  ZRImageHeader.ImageID = 0;
  ZRImageHeader.GroupID = form_.INGroupID;
  ZRImageHeader.GalleryDescription.clear();
  ZRImageHeader.SetAsProfile = false;
  ZRImageHeader.CreateAlbum = false;
  ZRImageHeader.SocialPublish = true;
  ZRImageHeader.MediaAutoSave = false;
  ZRImageHeader.MediaShowSave = false;
  ZRImageHeader.MediaAutoPlay = true;
  const auto& relations = PageNeighbours().Relations;
  const QString recorded = relations ? relations->GetRecordedAudio() : QString();
  // Nothing recorded, or no relations neighbour, ends the call before the panel opens or an
  // earlier upload is replaced.
  if (recorded.isEmpty()) return;
  ZRImageHeader.MediaFileName = recorded;
  const auto& rows = PageNeighbours().Rows;
  if (!rows) return;
  ui_->PanelEmotions->show();
  ui_->TabControlPublishOption->setCurrentWidget(ui_->TabItemWave);
  // The new upload replaces and destroys the one before it. While upload_ is set, Publish treats
  // the post as a voice post and waits for it to finish.
  upload_ = rows->MediaUpload(ZRImageHeader, ui_->TabItemWave);
  if (upload_) upload_->SavePhotoTempStart();
  FitHeight();
}

void TPostComposer::ToggleUploadOptions() {
  // Each press starts again from photos, whichever kind was chosen last time.
  ui_->RadioButtonPhotoUpload->setChecked(true);
  ui_->PanelPublishOptions->setVisible(ui_->PanelPublishOptions->isHidden());
}

void TPostComposer::Upload(TUploadAlbum album) {
  ui_->PanelPublishOptions->hide();
  // Photo is the fallback when neither the video nor the file button is checked.
  const TUploadKind kind = ui_->RadioButtonVideoUpload->isChecked()  ? TUploadKind::Video
                           : ui_->RadioButtonFileUpload->isChecked() ? TUploadKind::File
                                                                     : TUploadKind::Photo;
  // Albums hold photos and videos only.
  if (kind == TUploadKind::File && album != TUploadAlbum::Direct) return;
  const auto dialogs = core::windows::DialogProvider();
  const QStringList files =
      dialogs->OpenFileNames(QString::fromLatin1(kTitle), QtFilter(Filter(kind)));
  // A cancelled file dialog gives an empty list, and nothing is uploaded.
  if (files.isEmpty()) return;
  const core::TSessionIdentity id = core::Login().Identity.Get();
  core::TZRImageHeader header;
  *header.FilesList = files;
  header.ItemID = id.AccountID;
  header.ItemType = kAccountItemType;
  header.ImageID = 0;
  header.GroupID = form_.INGroupID;
  header.SocialPublish = true;
  header.NonBlockingParent = ui_->ScrollBoxUploadingPending;
  // The enum's order is the value passed on: Photo 0, Video 1, File 2. Reordering TUploadKind
  // would change what is uploaded. These are not the MediaType values of the publish values, where
  // 2 is a voice note.
  header.MediaType = int(kind);
  switch (album) {
    case TUploadAlbum::Direct:
      header.AlbumID = id.ActivitiesAlbumID;
      break;
    case TUploadAlbum::Select: {
      const QStringList picked = dialogs->GetItemID(kAlbumItem, QString(), nullptr, nullptr);
      // The id is the second entry, so a picked list of "Trip" and "57" gives AlbumID 57. With
      // fewer entries the call ends and the files chosen above are dropped.
      if (picked.size() < 2) return;
      header.AlbumID = picked[1].toLongLong();
      break;
    }
    case TUploadAlbum::Create:
      header.AlbumID = 0;
      header.CreateAlbum = true;
      break;
  }
  const auto photos = apps::neighbours::PhotoWindows();
  // The feed is reloaded only when the photo windows exist and SavePhotos returns true.
  if (!photos || !photos->SavePhotos(header)) return;
  if (const auto& feed = PageNeighbours().Feed) feed->LoadActivitiesListNew();
}

void TPostComposer::CloseUploadingPending() {
  ui_->PanelUploadingPending->hide();
  FitHeight();
}

void TPostComposer::SelectGroup() {
  const QStringList picked =
      core::windows::DialogProvider()->GetItemID(kGroupItem, QString(), nullptr, nullptr);
  // Without a name and an id the group chosen before stays. Otherwise the label takes the name and
  // its Tag the id, and the two must change together.
  if (picked.size() < 2) return;
  ui_->TextCurrentPublishGroup->setText(picked[0]);
  ui_->TextCurrentPublishGroup->setProperty("Tag", picked[1].toLongLong());
  ui_->ImagePublishGroupRemove->show();
}

void TPostComposer::RemoveGroup() {
  ui_->TextCurrentPublishGroup->setText(QStringLiteral("Select group"));
  ui_->TextCurrentPublishGroup->setProperty("Tag", 0);
  ui_->ImagePublishGroupRemove->hide();
}

void TPostComposer::ShowVisibilityMenu() {
  QLabel* text = ui_->TextCurrentVisibility;
  // popup() returns at once; the choice arrives later through the action's triggered signal, which
  // calls SetVisibility.
  visibilities_->popup(text->mapToGlobal(QPoint(0, text->height())));
}

// A code that is not in kVisibilities changes nothing, so label and Tag keep agreeing with each
// other.
void TPostComposer::SetVisibility(int code) {
  for (const TVisibility& v : kVisibilities) {
    if (v.Code != code) continue;
    QAction* item = visibilities_->findChild<QAction*>(QString::fromLatin1(v.Name));
    if (item) ui_->ImageCurrentVisivility->setPixmap(item->icon().pixmap(16, 16));
    ui_->TextCurrentVisibility->setText(QString::fromLatin1(v.Text));
    ui_->TextCurrentVisibility->setProperty("Tag", code);
  }
}

void TPostComposer::MoveLinkPicture(int step) {
  QListWidget* list = ui_->ListBoxPostBulishUrlImages;
  if (list->count() == 0) return;
  const int next = list->currentRow() + step;
  // The ends do not wrap: with three pictures and row 2 current, a step of +1 gives 3 and returns,
  // as does -1 from row 0. The image is requested only after the row has moved.
  if (next < 0 || next >= list->count()) return;
  list->setCurrentRow(next);
  if (const auto& feed = PageNeighbours().Feed) feed->PostPublishLinkLoadImage();
}

void TPostComposer::Publish() {
  const QString text = form_.Form().MemoPostPublish->toPlainText();
  if (IsBlankPost(text)) return;
  // Decided by upload_ alone, so a voice post stays one until PostPublished releases the upload.
  // The test below may use upload_ without a null check because the voice value implies it is set.
  values_.MediaType = upload_ ? kVoiceMedia : 0;
  if (values_.MediaType == kVoiceMedia && !upload_->Uploaded()) {
    core::windows::DialogProvider()->ShowMessage(QStringLiteral("Wave upload not completed."),
                                                 QStringLiteral("Alerte"), 24, 0, -1);
    return;
  }
  std::vector<TTagEdit> edits;
  for (const QLineEdit* edit : tags_) edits.push_back({!edit->isHidden(), TagOf(edit)});
  std::vector<qint64> relations;
  for (const core::TZRUserHeader& header : core::Login().ReferenceLists.Relations().ZRRelations)
    relations.push_back(header.UserID);
  values_.PostPublishText = text;
  values_.PostPublishItemTypeSub = 0;
  // Tags picked earlier are still in the edits when their panel is closed, so the hidden panel has
  // to be tested here to leave them out.
  values_.PostPublishTags =
      ui_->PanelPublishTags->isHidden() ? QString() : PostPublishTags(edits, relations);
  // Comes last because the feed reads the values filled above.
  if (const auto& feed = PageNeighbours().Feed) feed->PostPublish();
}

// Writes over the same values as Publish without touching the memo. MediaType goes back to 0 so
// that PostPublished does not complete a voice upload for this text.
void TPostComposer::PublishOnlineText(const QString& text) {
  values_.PostPublishText = text;
  values_.PostPublishItemTypeSub = 6;
  values_.PostPublishTags.clear();
  values_.MediaType = 0;
  if (const auto& feed = PageNeighbours().Feed) feed->PostPublish();
}

void TPostComposer::StopIndicator(QWidget* indicator) {
  form_.Busy(indicator).EndAll();
  indicator->setEnabled(false);
  indicator->hide();
}

// With TagString empty, MemoPostPublishChange takes the same address as new at the next change of
// the text. The height is left to the caller, which must run FitHeight afterwards.
void TPostComposer::HideLinkPreview() {
  for (QLabel* text : {ui_->TextUrlPublishPreviewHeader, ui_->TextUrlPublishPreviewHeaderLink}) {
    text->clear();
    text->setProperty("TagString", QString());
  }
  ui_->ImageUrlPublishPreview->clear();
  ui_->PanelUrlPublish->hide();
}

// Not published: only the indicator stops, so nothing typed is lost.
void TPostComposer::PostPublished(const TPageMessage& m) {
  StopIndicator(form_.Form().AniIndicatorPosting);
  if (const auto& feed = PageNeighbours().Feed) feed->LoadActivitiesListNew();
  // The indicator stops and the feed reloads for every result; only 1 goes on to empty the
  // composer.
  if (m.VarInt2 != 1) return;
  QPlainTextEdit* memo = form_.Form().MemoPostPublish;
  memo->setPlainText(QStringLiteral(" "));
  memo->clear();
  // ClearTags ends by flipping the panel, so it may run only while the panel is open.
  if (!ui_->PanelPublishTags->isHidden()) ClearTags();
  if (!ui_->PanelUrlPublish->isHidden()) HideLinkPreview();
  // Completed before upload_ is released below, so the upload still exists during the call. Once
  // it is released, the next Publish starts as a text post.
  if (values_.MediaType == kVoiceMedia)
    if (const auto& feed = PageNeighbours().Feed) feed->CompleteMediaUpload();
  upload_.reset();
  ui_->PanelEmotions->hide();
  FitHeight();
}

void TPostComposer::LinkInfosLoaded(const TPageMessage& m) {
  if (m.VarInt2 != kResultSuccess) return;
  StopIndicator(ui_->AniIndicatorlUrlPublish);
  QListWidget* list = ui_->ListBoxPostBulishUrlImages;
  // Pictures of an earlier link go first. PostPublishUrlImages must already be filled when this
  // code arrives; if it is empty, no image is requested.
  list->clear();
  list->addItems(PostPublishUrlImages);
  list->setCurrentRow(0);
  if (list->count() >= 1)
    if (const auto& feed = PageNeighbours().Feed) feed->PostPublishLinkLoadImage();
}

// The handlers capture this, so the composer must live as long as the dispatcher can still call
// them.
void TPostComposer::RegisterCodes() {
  TSocialDispatcher& d = form_.Dispatcher();
  d.OnCode(kCodePostPublished, [this](const TPageMessage& m) { PostPublished(m); });
  d.OnCode(kCodeLinkInfos, [this](const TPageMessage& m) { LinkInfosLoaded(m); });
  d.OnCode(kCodeLinkImage, [this](const TPageMessage& m) {
    if (m.VarInt2 == kResultSuccess) StopIndicator(ui_->AniIndicatorlUrlPublishImage);
  });
  // Failures are looked up by the failed code as text, hence the number turned into a string. This
  // handler stops the indicator and leaves the typed post in place.
  d.OnFailure(QString::number(kCodePostPublished),
              [this](const TPageMessage&) { StopIndicator(form_.Form().AniIndicatorPosting); });
}

}  // namespace zr::social::page
