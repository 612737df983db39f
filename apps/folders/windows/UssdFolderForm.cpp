// The application details editor: opening, loads and filling.
#include "apps/folders/windows/UssdFolderForm.h"

#include <QTableWidgetItem>

#include "apps/common/PagerReader.h"
#include "apps/common/windows/FormSnapshot.h"
#include "apps/common/windows/PagerBinding.h"
#include "apps/folders/windows/WindowMessages.h"
#include "apps/neighbours/IPhotoWindows.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/DialogChrome.h"
#include "core/windows/EnterButton.h"
#include "core/windows/StripWheel.h"
#include "ui_UssdFolderForm.h"

namespace zr::apps {
namespace {

// Drives a reusable editor window: Prepare restores the designed state and starts two independent
// loads, one for the details and one for a page of activations, whose replies go to FillDetails
// and FillActivations. The details load and the save share busy_, while activation loads are
// counted separately because they may overlap. appID_ ties it together: requests copy it when they
// start, and closing the window sets it to 0. The activation and version windows open through
// callbacks, and a true result runs both loads again.
core::TSessionIdentity Identity() {
  return core::Login().Identity.Get();
}

const QString kVideoPlaceholder = QStringLiteral("Video");

}  // namespace

TUssdFolderForm::TUssdFolderForm(TUssdFolderFormOpeners openers,
                                 core::home::TPictureLoader pictures, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::TUssdFolderForm>()),
      openers_(std::move(openers)),
      pictures_(std::move(pictures)) {
  ui_->setupUi(this);
  core::windows::SetEnterButton(this, ui_->BSave);
  core::windows::RouteStripWheel(ui_->GalleryStrip);
  core::windows::PrepareDialogWindow(this);
  busy_ = core::windows::TBusyState(ui_->AniIndicator);
  setFixedSize(675, 743);
  ui_->TabControl->setCurrentIndex(0);
  // The activations pager as designed: 7 pages, step 1.
  ui_->ListBoxBlocks->SetNBPage(7);
  ui_->ListBoxBlocks->SetPas(1);
  // Taken after the pager is set up and before any data arrives, because Prepare returns the
  // window to exactly this state.
  design_ = std::make_unique<TFormSnapshot>(this);
  ConnectButtons();
}

TUssdFolderForm::~TUssdFolderForm() = default;

void TUssdFolderForm::ConnectButtons() {
  connect(ui_->BSave, &QPushButton::clicked, this, &TUssdFolderForm::Save);
  connect(ui_->BRelaod, &QPushButton::clicked, this, &TUssdFolderForm::LoadDetails);
  connect(ui_->BPhotos, &QPushButton::clicked, this, &TUssdFolderForm::ShowPhotos);
  connect(ui_->BNewActivation, &QPushButton::clicked, this, &TUssdFolderForm::OpenActivation);
  connect(ui_->BNewVersion, &QPushButton::clicked, this, &TUssdFolderForm::OpenVersion);
  connect(ui_->BReloadActivations, &QPushButton::clicked, this,
          [this] { LoadActivationsBlock(kFirstLoadBlock); });
  // The pager's text changes at the click, before the page has arrived; the reply sets the pager
  // again.
  connect(ui_->ListBoxBlocks, &core::windows::TFormButtons::clicked, this, [this] {
    activationsBlock_ = ui_->ListBoxBlocks->PageIndex();
    ui_->ListBoxBlocks->SetDisplayText(
        PagerText(activationsBlock_, ui_->ListBoxBlocks->NBPages(), true));
    LoadActivationsBlock(activationsBlock_);
  });
  connect(ui_->BList, &QPushButton::clicked, this, [this] {
    if (openers_.AppletFiles) openers_.AppletFiles(appID_);
  });
  // Builds the click handler for a single-file choice from the method that takes the file. A
  // cancelled dialog gives an empty name, and the earlier choice stays.
  const auto pick = [](void (TUssdFolderForm::*choose)(const QString&), TUssdFolderForm* form) {
    return [form, choose] {
      const QString file = core::windows::DialogProvider()->OpenFileName();
      if (!file.isEmpty()) (form->*choose)(file);
    };
  };
  connect(ui_->BIcon, &QToolButton::clicked, this, pick(&TUssdFolderForm::ChooseIcon, this));
  connect(ui_->BBackground, &QToolButton::clicked, this,
          pick(&TUssdFolderForm::ChooseBackground, this));
  connect(ui_->BVideo, &QToolButton::clicked, this, [this] {
    const QStringList files = core::windows::DialogProvider()->OpenFileNames(
        QStringLiteral("Import pictures from computer"),
        QStringLiteral("Videos (*.mov *.wmv *.avi *.mp4 *.3gp)"));
    if (!files.isEmpty()) ChooseVideos(files);
  });
  connect(ui_->BX, &QToolButton::clicked, this, &QDialog::reject);
  connect(ui_->SwitchClose, &QCheckBox::toggled, this, [this](bool on) {
    if (!on) reject();
  });
}

bool TUssdFolderForm::Open(qint64 AppID) {
  Prepare(AppID);
  exec();
  return validated_;
}

void TUssdFolderForm::Prepare(qint64 AppID) {
  // Set before the loads below, which copy it into their requests.
  appID_ = AppID;
  // The window is reused: nothing of the last application shows in the next.
  design_->Restore();
  ui_->AniIndicator->hide();
  ClearPictures();
  LoadDetails();
  // Block 0 only before the first fill; -1 after it.
  LoadActivations();
  // The show step.
  ui_->GridActivations->setRowCount(0);
  ui_->SwitchClose->blockSignals(true);
  ui_->SwitchClose->setChecked(true);
  ui_->SwitchClose->blockSignals(false);
  // Filled here as well, since LoadDetails returns before its own fill when the window is still
  // busy.
  FillCategories();
}

// Accepting and rejecting both pass through here, so each closing forgets the chosen files and the
// next application cannot upload them. With appID_ at 0, a details reply for the closed
// application no longer matches and is dropped.
void TUssdFolderForm::done(int result) {
  appID_ = 0;
  iconFile_.clear();
  backgroundFile_.clear();
  videoFiles_.clear();
  ui_->ImageIcon->clear();
  ui_->ImageBackground->clear();
  QDialog::done(result);
}

void TUssdFolderForm::SetActivationsBusy(bool busy) {
  // A count and not a flag: with two loads running, the first to end takes it from 2 to 1 and the
  // indicator stays until the second brings it to 0.
  activationLoads_ += busy ? 1 : -1;
  ui_->AniIndicatorActivations->setVisible(activationLoads_ > 0);
}

void TUssdFolderForm::ClearPictures() {
  ui_->ImageIcon->clear();
  ui_->ImageBackground->clear();
  ui_->ImageVideo->clear();
}

void TUssdFolderForm::FillCategories() {
  const auto& lists = core::Login().ReferenceLists;
  ui_->PopupBoxCategory->clear();
  ui_->PopupBoxCategory->addItems(lists.Get(core::TRefList::AppsCategoriesIDsName));
  // Names and IDs are parallel lists: the index chosen in the box is the index into categoryIDs_,
  // so both are always refilled together.
  categoryIDs_ = lists.Get(core::TRefList::AppsCategoriesIDs);
  // Adding items to an empty combo box selects the first one; -1 takes that back, so no category
  // looks chosen.
  ui_->PopupBoxCategory->setCurrentIndex(-1);
}

void TUssdFolderForm::LoadDetails() {
  if (!busy_.TryBegin()) return;
  // The IDs have to be in place before the reply, because FillDetails looks the category up in
  // them.
  FillCategories();
  // FillGallery only appends, so without this a reload would show the pictures twice.
  ClearGallery();
  core::StartRequestTask(
      this,
      [app = appID_, account = Identity().AccountID](core::TServerObject& server) {
        return LoadAppDetails(server, app, account);
      },
      [app = appID_](TUssdFolderForm& window, const std::optional<TAppDetails>& details) {
        // The window may have moved to another application while the request ran; details of the
        // earlier one are dropped.
        if (details && app == window.appID_) window.FillDetails(*details);
      },
      [](TUssdFolderForm& window) { window.busy_.EndAll(); });
}

void TUssdFolderForm::AskPicture(QLabel* label, qint64 imageID, int thumb, bool fit) {
  // Without a picture loader the labels simply stay as they are.
  if (!pictures_) return;
  core::home::TPictureAsk ask;
  ask.ItemID = Identity().AccountID;
  ask.ItemType = 1;
  ask.ThumbNumber = thumb;
  ask.ImageID = imageID;
  ask.DisplayLoading = true;
  ask.FitInParent = fit;
  pictures_(label, ask);
}

void TUssdFolderForm::FillDetails(const TAppDetails& details) {
  if (!details.Found) return;
  ui_->EditName->setText(details.Name);
  ui_->MemoDescription->setPlainText(details.Description);
  ui_->CheckBoxDisabled->setChecked(details.Disabled);
  ui_->CheckBoxPublished->setChecked(details.Published);
  // An unknown category gives index -1, no selection, and Save then refuses until one is picked.
  ui_->PopupBoxCategory->setCurrentIndex(int(categoryIDs_.indexOf(details.CategoryID)));
  ui_->EditTerminalLink->setText(details.TerminalLink);
  ui_->EditVersion->setText(details.Version);
  ui_->EditExpiry->setText(details.Expiry);
  ui_->MemoVersionNotes->setPlainText(details.VersionNotes);
  ui_->EditAppID->setText(details.UniqueID);
  ui_->CheckBoxInner->setChecked(details.InnerTranslation);
  ui_->CheckBoxOuter->setChecked(details.OuterTranslation);
  const std::pair<QComboBox*, std::optional<int>> choosers[] = {
      {ui_->PopupBoxDisplayType, details.DisplayType},
      {ui_->PopupBoxDensity, details.Density},
      {ui_->PopupBoxPositions, details.Positions},
      {ui_->PopupBoxLaunchMode, details.LaunchMode}};
  // An absent or out-of-range index leaves the box alone: with three entries, -1 to 2 are taken
  // and 3 is ignored.
  for (const auto& [box, index] : choosers)
    if (index && *index >= -1 && *index < box->count()) box->setCurrentIndex(*index);
  if (details.HasVideo) ui_->ImageVideo->setText(kVideoPlaceholder);
  AskPicture(ui_->ImageIcon, details.IconID, 2, false);
  AskPicture(ui_->ImageBackground, details.BackgroundID, 2, false);
  FillGallery(details.GalleryIDs);
}

void TUssdFolderForm::ClearGallery() {
  // Each label is a child of its frame, so deleting the frame frees both and takes the frame out
  // of the strip; deleting the label alone would leave an empty box.
  for (QLabel* picture : gallery_) delete picture->parentWidget();
  gallery_.clear();
}

void TUssdFolderForm::FillGallery(const std::vector<qint64>& ids) {
  // The cast is unchecked: GalleryContent must keep a box layout in the form.
  auto* strip = static_cast<QBoxLayout*>(ui_->GalleryContent->layout());
  for (const qint64 id : ids) {
    auto* frame = new QFrame(ui_->GalleryContent);
    frame->setFrameShape(QFrame::Box);
    frame->setFixedSize(110, 110);
    auto* picture = new QLabel(frame);
    picture->setObjectName(QStringLiteral("GalleryImage") + core::Login().CreateGuid());
    // 3 + 104 + 3 fills the frame's 110 pixels, with an equal margin on every side.
    picture->setGeometry(3, 3, 104, 104);
    picture->setScaledContents(true);
    // Inserts before the strip's last item, which stays at the end: with one item the index is 0,
    // then 1, so the pictures keep the order of their IDs.
    strip->insertWidget(strip->count() - 1, frame);
    gallery_.push_back(picture);
    AskPicture(picture, id, 4, true);
  }
}

void TUssdFolderForm::LoadActivations() {
  LoadActivationsBlock(activationsBlock_);
}

void TUssdFolderForm::LoadActivationsBlock(int block) {
  // An application not saved yet has no activations to ask for.
  if (appID_ == 0) return;
  // Each +1 here is paired with the -1 in the task's closing step.
  SetActivationsBusy(true);
  core::StartRequestTask(
      this,
      [app = appID_, account = Identity().AccountID, block](core::TServerObject& server) {
        return LoadAppActivations(server, app, account, block);
      },
      [block](TUssdFolderForm& window, const std::optional<TActivationsPage>& page) {
        if (page) window.FillActivations(block, *page);
      },
      [](TUssdFolderForm& window) { window.SetActivationsBusy(false); });
}

void TUssdFolderForm::FillActivations(int block, const TActivationsPage& page) {
  QTableWidget* grid = ui_->GridActivations;
  grid->setRowCount(0);
  for (const TActivationRow& row : page.List) {
    // The row count before the insertion is the new row's index.
    const int r = grid->rowCount();
    grid->insertRow(r);
    const QStringList cells{row.PaymentDate, row.Amount, row.Expiry, row.Disabled};
    // The table takes ownership of its items.
    for (int c = 0; c < cells.size(); ++c) grid->setItem(r, c, new QTableWidgetItem(cells[c]));
  }
  ShowPagerAfterReply(ui_->ListBoxBlocks, block, page.Pages);
  // A later LoadActivations asks for the first-load block again, whichever page is shown now.
  activationsBlock_ = kFirstLoadBlock;
}

void TUssdFolderForm::ShowPhotos() {
  if (appID_ == 0) {
    ShowBoxMessage(QStringLiteral("Save Application first."), QStringLiteral("Alert"));
    return;
  }
  if (const auto photos = neighbours::PhotoWindows()) {
    const core::TSessionIdentity id = Identity();
    photos->ShowGallery(id.AccountID, 4, id.ProfilesAlbumID, appID_);
  }
}

void TUssdFolderForm::OpenActivation() {
  // The opener is tested first because calling an empty std::function throws. A false result means
  // nothing was bought, so nothing is reloaded.
  if (openers_.Activation && openers_.Activation(appID_)) {
    LoadDetails();
    LoadActivations();
  }
}

void TUssdFolderForm::OpenVersion() {
  if (openers_.Version && openers_.Version(appID_)) {
    LoadDetails();
    LoadActivations();
  }
}

}  // namespace zr::apps
