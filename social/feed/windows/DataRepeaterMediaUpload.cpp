// The media upload item. The post and the save run in pool tasks that reach
// the item only while it lives; "Cancel" aborts a running post.
#include "social/feed/windows/DataRepeaterMediaUpload.h"

#include <QFileInfo>
#include <QFrame>
#include <QPushButton>
#include <QTimer>

#include "apps/folders/ImageHost.h"
#include "apps/upload/FileTransfer.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "core/windows/logic/DialogProvider.h"
#include "social/feed/MediaLinkType.h"
#include "social/feed/MediaSaveRequests.h"
#include "social/feed/windows/DataRepeaterMediaDonwload.h"
#include "ui_MediaUploadRow.h"

namespace zr::social::feed {
namespace {
// Takes a recorded file through post, save and display. SavePhotoTempStart waits, then Post sends
// the file; PostEnded and ShowArrived lead on either straight to DoComplete or to a "Save" button
// whose click runs Complete. DoComplete saves the record in a request task, and Saved acts on the
// reply, putting a download item in the row's place when the header asks for it. The flags
// uploading_, uploaded_, cancelled_ and saving_ carry the state between these steps, and
// cancelled_ is never set back. SetLink has to come before the save, because DoComplete copies the
// link.
constexpr auto kMediaUploadPath = "/zandorel/Pictures/ZRuploadPhoto.php";
constexpr int kHttpLine = 2;
}  // namespace

// Filled inside the request task and handed to Saved. Moved can be true only with an Ok reply,
// since the file is moved under the identifier that reply brings.
struct TDataRepeaterMediaUpload::TSaveOutcome {
  std::optional<TMediaSaved> Reply;  // none: the exchange failed or was unreadable
  bool Moved = false;
};

TDataRepeaterMediaUpload::TDataRepeaterMediaUpload(const core::TZRImageHeader& header,
                                                   QObject* LayerOwner, TMediaUploadOptions options)
    : options_(std::move(options)), ui_(std::make_unique<Ui::MediaUploadRow>()) {
  ++core::Login().NBMediaUploads;
  header_.Assign(header);
  auto* parent = qobject_cast<QWidget*>(LayerOwner);
  layer_ = new QFrame(parent);
  ui_->setupUi(layer_);
  layer_->setObjectName(QString());
  if (parent) layer_->resize(parent->width(), layer_->height());
  ui_->ImageUploadEnd->hide();
  ui_->BSaveUploadMedia->hide();
  layer_->show();
  connect(ui_->BSaveUploadMedia, &QPushButton::clicked, this, &TDataRepeaterMediaUpload::Complete);
  connect(ui_->BCancelUploadMedia, &QPushButton::clicked, this,
          &TDataRepeaterMediaUpload::CancelClick);
}

TDataRepeaterMediaUpload::~TDataRepeaterMediaUpload() {
  // The transfer shares ownership of this flag, so it can still read it after the item is gone.
  if (abort_) abort_->store(true);
  download_.reset();
  delete layer_.data();
}

void TDataRepeaterMediaUpload::HideLayer() {
  if (layer_) layer_->hide();
}

void TDataRepeaterMediaUpload::RepaintLayer() {
  if (layer_) layer_->update();
}

QObject* TDataRepeaterMediaUpload::LayerParent() {
  return layer_ ? layer_->parent() : nullptr;
}

bool TDataRepeaterMediaUpload::LayerVisible() const {
  return layer_ && !layer_->isHidden();
}

void TDataRepeaterMediaUpload::ShowImageUploadEnd(const QImage& picture) {
  if (!picture.isNull()) ui_->ImageUploadEnd->setPixmap(QPixmap::fromImage(picture));
  ui_->ImageUploadEnd->show();
}

void TDataRepeaterMediaUpload::SetDataRepeaterMediaDonwload(
    core::IDataRepeaterMediaDonwload* item) {
  // The item becomes the owner and frees the download item it held before.
  download_.reset(item);
}

void TDataRepeaterMediaUpload::SetLink(int linkType, qint64 linkNEng) {
  LinkType = linkType;
  LinkNEng = linkNEng;
}

void TDataRepeaterMediaUpload::SavePhotoTempStart() {
  ui_->ProgressBarUploadMedia->setMinimum(0);
  ui_->ProgressBarUploadMedia->setValue(0);
  // With another upload line or no file name, only the bar is reset and no post is started.
  if (core::Login().ImageUploadLine != kHttpLine || header_.MediaFileName.isEmpty()) return;
  uploading_ = true;
  uploaded_ = false;
  // The timer is bound to this item, so an item freed during the wait is never posted.
  QTimer::singleShot(options_.WaitMs, this, &TDataRepeaterMediaUpload::Post);
}

void TDataRepeaterMediaUpload::Post() {
  // A cancel during the wait finds no abort flag on a first post, so it is noticed here instead.
  if (cancelled_) {
    uploading_ = false;
    return;
  }
  // A missing file gives size 0. The clamp then sets the maximum to 1, as a bar from 0 to 0 would
  // show a busy state; the upper limit is there because the bar takes an int.
  const qint64 size = QFileInfo(header_.MediaFileName).size();
  // The bar counts bytes, as the transfer reports them.
  ui_->ProgressBarUploadMedia->setMaximum(int(std::clamp<qint64>(size, 1, INT_MAX)));
  abort_ = std::make_shared<std::atomic<bool>>(false);
  apps::TFileTransfer transfer;
  transfer.Url = options_.UploadUrl;
  transfer.FilePath = header_.MediaFileName;
  transfer.Abort = abort_;
  apps::StartFileTransfer(
      this, transfer,
      [this, size](int percent) {
        // 45 percent of 2000 bytes sets the bar to 900. The product is 64-bit: 30,000,000 bytes
        // times 100 would not fit an int before the division.
        ui_->ProgressBarUploadMedia->setValue(int(size * percent / 100));
      },
      [this](bool arrived) { PostEnded(arrived); });
}

void TDataRepeaterMediaUpload::PostEnded(bool arrived) {
  uploading_ = false;
  // A post that arrived although the user cancelled does not count as uploaded, so nothing is
  // saved for it.
  uploaded_ = arrived && !cancelled_;
  if (!uploaded_) return;
  ui_->ProgressBarUploadMedia->setValue(ui_->ProgressBarUploadMedia->maximum());
  QTimer::singleShot(options_.WaitMs, this, &TDataRepeaterMediaUpload::ShowArrived);
}

void TDataRepeaterMediaUpload::ShowArrived() {
  ShowImageUploadEnd(QImage());
  RepaintLayer();
  // The user may cancel during the wait after the post, when there is no transfer left to abort,
  // so the save is stopped here.
  if (cancelled_) return;
  if (header_.MediaAutoSave) {
    DoComplete();
  } else if (header_.MediaShowSave) {
    ui_->BSaveUploadMedia->show();
  }
}

void TDataRepeaterMediaUpload::Complete() {
  const QString notPosted = MediaNotPostedText(LinkType);
  // A link type that has a message for this case needs a link number before the save. The
  // automatic save calls DoComplete directly and does not pass this check.
  if (!notPosted.isEmpty() && LinkNEng == 0) {
    core::windows::DialogProvider()->ShowMessage(notPosted, QStringLiteral("Alert"), 24, 0, -1);
    return;
  }
  DoComplete();
}

void TDataRepeaterMediaUpload::DoComplete() {
  if (saving_) return;
  saving_ = true;
  ui_->BSaveUploadMedia->hide();
  // The arguments are gathered here, and the task gets copies of them, of the file name, the cache
  // folder and the item number, so its work does not read the item's fields.
  const TMediaSaveArgs args =
      MediaSaveArgs(header_, core::Login().Identity.Get(),
                    core::Login().ReferenceLists.Relations().ZRRelations, LinkNEng, LinkType);
  core::StartRequestTask(
      this,
      [args, file = header_.MediaFileName, cache = options_.MediaCache,
       item = header_.ItemID](core::TServerObject& server) {
        TSaveOutcome outcome;
        outcome.Reply = SaveMedia(server, args);
        if (outcome.Reply && outcome.Reply->Ok)
          outcome.Moved = !MoveToMediaCache(file, cache, item, outcome.Reply->MediaID).isEmpty();
        return outcome;
      },
      [](TDataRepeaterMediaUpload& self, const TSaveOutcome& outcome) { self.Saved(outcome); },
      [](TDataRepeaterMediaUpload& self) { self.saving_ = false; });
}

// A refused save keeps the item with "Save" for another try.
void TDataRepeaterMediaUpload::Saved(const TSaveOutcome& outcome) {
  if (!outcome.Reply) return;
  if (!outcome.Reply->Ok) {
    ui_->BSaveUploadMedia->show();
    return;
  }
  // Set before the download item is made, because that item looks for its file by ItemID and
  // ImageID.
  header_.ImageID = outcome.Reply->MediaID;
  HideLayer();
  if (!header_.MediaShowSave || !layer_) return;
  // The new row goes under the parent of layer_, not under layer_ itself, which has just been
  // hidden and would hide it too.
  auto download = std::make_unique<TDataRepeaterMediaDonwload>(header_, layer_->parent(), false,
                                                               options_.MediaCache);
  download->DoDownload();
  download_ = std::move(download);
}

void TDataRepeaterMediaUpload::CancelClick() {
  HideLayer();
  cancelled_ = true;
  if (abort_) abort_->store(true);
}

std::unique_ptr<TDataRepeaterMediaUpload> SessionMediaUpload(const core::TZRImageHeader& header,
                                                             QObject* LayerOwner) {
  TMediaUploadOptions options;
  options.UploadUrl = apps::ImageHostBaseUrl() + QLatin1String(kMediaUploadPath);
  options.MediaCache = core::Login().LocalAppDataPath(true);
  return std::make_unique<TDataRepeaterMediaUpload>(header, LayerOwner, options);
}

}  // namespace zr::social::feed
