// The rows are a table: a code, a class (or any), an action and whether the
// scan goes on. A failing action, or a component of the wrong kind, is
// swallowed and the scan ends or goes on as its row says.
#include "core/notices/SessionNotices.h"

#include <QTimer>
#include <array>
#include <atomic>
#include <optional>
#include <stdexcept>

#include "core/login/Login.h"
#include "core/windows/logic/DialogProvider.h"

namespace zr::core {
namespace {

// Acts on notices queued for the session object. ActionMessagesExecute passes ready notices to
// Handle, which runs the action of the first fitting row in kNoticeRows and returns that row's
// flag to steer the scan. Actions reach their feed item through the notice's ZRComponent, cast by
// ComponentAs, and the marks, picture and factory through the targets given at construction. An
// atomic pointer publishes the first live TSessionNotices through SessionNoticesObject.
constexpr int kListenTimerMs = 100;
constexpr int kNoticeFontSize = 24;

using Action = void (*)(TSessionNotices&, const TZRMessagesQueue&, TLogin&,
                        const TSessionNoticeTargets&);

struct TNoticeRow {
  int VarInt1;
  std::optional<int> VarInt2;  // none: any class
  Action Act;
  // Returned by Handle even when Act throws.
  bool GoesOn;
};

template <class T>
T& ComponentAs(const TZRMessagesQueue& notice) {
  // The feed interfaces do not derive from QObject, so this is a cross cast: the concrete item
  // must inherit both. A null component also casts to null and takes the throw, which Handle
  // catches.
  T* component = dynamic_cast<T*>(notice.ZRComponent.data());
  if (!component) throw std::runtime_error("the notice's component is gone or of another kind");
  return *component;
}

void Information(const QString& text) {
  windows::DialogProvider()->ShowMessage(text, QStringLiteral("Information"), kNoticeFontSize, 0,
                                         -1);
}

void OfflineLoad(TSessionNotices&, const TZRMessagesQueue& n, TLogin&,
                 const TSessionNoticeTargets&) {
  // Any other text leaves the layer alone, yet the notice still ends the scan, as its row says.
  if (n.VarStr1 == u"5") ComponentAs<IFeedRow>(n).HideLayer();
}

void MediaDownloaded(TSessionNotices&, const TZRMessagesQueue& n, TLogin&,
                     const TSessionNoticeTargets&) {
  auto& item = ComponentAs<IDataRepeaterMediaDonwload>(n);
  auto* timer = new QTimer(n.ZRComponent.data());  // ends with the item
  timer->setInterval(kListenTimerMs);
  // The lambda holds a plain reference to the item. Naming the item as context object cuts the
  // connection when it is destroyed, so no tick reaches a dead item.
  QObject::connect(timer, &QTimer::timeout, n.ZRComponent.data(),
                   [&item] { item.TimerListenTimer(); });
  item.SetTimerListen(timer);
  item.ShowListenTrackBar();
  item.SetProgressBarVisible(false);
  item.SetCancelButton(QStringLiteral("Play"), 1);
  item.RepaintLayer();
  // Auto play works as a click on the button, so it comes last: the timer, the track bar and the
  // "Play" text with tag 1 must be in place first.
  if (item.ZRImageHeader().MediaAutoPlay) item.ClickCancelButton();
}

void MediaDownloadFailed(TSessionNotices&, const TZRMessagesQueue& n, TLogin&,
                         const TSessionNoticeTargets&) {
  auto& item = ComponentAs<IDataRepeaterMediaDonwload>(n);
  item.SetCancelButton(QStringLiteral("Retry"), -1);
  item.RepaintLayer();
}

void MediaUploaded(TSessionNotices&, const TZRMessagesQueue& n, TLogin&,
                   const TSessionNoticeTargets& targets) {
  auto& upload = ComponentAs<IDataRepeaterMediaUpload>(n);
  // Hidden in every case, even when no download item follows.
  upload.HideLayer();
  if (!upload.ZRImageHeader().MediaShowSave || !targets.CreateMediaDownload) return;
  IDataRepeaterMediaDonwload* item =
      targets.CreateMediaDownload(upload.ZRImageHeader(), upload.LayerParent(), false);
  // The factory may decline with null; the upload then stays without a download item.
  if (!item) return;
  upload.SetDataRepeaterMediaDonwload(item);
  // Started after the link is set. Its result returns as a code 9 notice, handled by
  // MediaDownloaded or MediaDownloadFailed.
  item->DoDownload();
}

void UploadComplete(TSessionNotices&, const TZRMessagesQueue& n, TLogin&,
                    const TSessionNoticeTargets& targets) {
  auto& upload = ComponentAs<IDataRepeaterMediaUpload>(n);
  upload.ShowImageUploadEnd(targets.ImageOk);
  upload.RepaintLayer();
}

void SuggestionLoaded(TSessionNotices&, const TZRMessagesQueue& n, TLogin&,
                      const TSessionNoticeTargets&) {
  ComponentAs<IDataRepeaterUserSuggestion>(n).LoadAccountInfos();
}

void SubscriptionChanged(TSessionNotices&, const TZRMessagesQueue& n, TLogin&,
                         const TSessionNoticeTargets&) {
  // Only the exact text "+1" gives "Unsubscribe"; "-1" or an empty text gives "Subscribe".
  ComponentAs<IDataRepeaterUserSuggestion>(n).SetRelationText(
      n.VarStr1 == u"+1" ? QStringLiteral("Unsubscribe") : QStringLiteral("Subscribe"));
}

void LinkPreviewDone(TSessionNotices&, const TZRMessagesQueue& n, TLogin&,
                     const TSessionNoticeTargets&) {
  // A missing component is accepted here, where ComponentAs would throw.
  if (n.ZRComponent) ComponentAs<IDataRepeaterUrlPublish>(n).StopPublishImageIndicator();
}

void ImageDownloaded(TSessionNotices& notices, const TZRMessagesQueue& n, TLogin&,
                     const TSessionNoticeTargets&) {
  notices.ActionMessageImage(n.SendTo, n.VarInt1, n.VarInt2, n.VarStr1, n.VarStr2, n.ZRComponent);
}

void TranslationUpdated(TSessionNotices&, const TZRMessagesQueue&, TLogin&,
                        const TSessionNoticeTargets&) {
  Information(QLatin1String(kTranslationUpdatedText) + QStringLiteral("1") +
              QLatin1String(kTranslationWordsText));
}

void ShowText(TSessionNotices&, const TZRMessagesQueue& n, TLogin&, const TSessionNoticeTargets&) {
  Information(n.VarStr1);
}

INoConnectionMark* MarkOf(const std::function<INoConnectionMark*()>& get) {
  // An unset getter and one that returns null look the same to the callers.
  return get ? get() : nullptr;
}

void OfflineMark(TSessionNotices&, const TZRMessagesQueue&, TLogin& session,
                 const TSessionNoticeTargets& targets) {
  if (!session.InternetConnectionShowAlert) return;
  INoConnectionMark* home = MarkOf(targets.HomeMark);
  // Without a callback the application counts as inactive, and no mark is shown.
  const bool active = targets.ApplicationActive && targets.ApplicationActive();
  // The QR mark depends on this test too: while the home mark is already visible, a repeated
  // offline notice changes neither.
  if (!home || home->NoConnectionMarkVisible() || !active) return;
  home->ShowNoConnectionMark();
  if (INoConnectionMark* qr = MarkOf(targets.QRMark)) qr->ShowNoConnectionMark();
}

void OnlineMark(TSessionNotices&, const TZRMessagesQueue&, TLogin& session,
                const TSessionNoticeTargets& targets) {
  if (!session.InternetConnectionShowAlert) return;
  // Each mark is hidden on its own, whether or not the application is active.
  if (INoConnectionMark* home = MarkOf(targets.HomeMark)) home->HideNoConnectionMark();
  if (INoConnectionMark* qr = MarkOf(targets.QRMark)) qr->HideNoConnectionMark();
}

// Order matters, as the first fitting row wins: the offline row of code 3 must stand before the
// any-class row, or OnlineMark would take failures too. The size must equal the number of rows,
// since a spare element would have code 0 and a null action.
constexpr std::array<TNoticeRow, 13> kNoticeRows = {{
    {kMsgOfflineLoad, kMsgOffline, &OfflineLoad, false},
    {9, kMsgSucceeded, &MediaDownloaded, false},
    {9, kMsgNotCarriedOut, &MediaDownloadFailed, false},
    {8, kMsgSucceeded, &MediaUploaded, false},
    {7, kMsgSucceeded, &UploadComplete, false},
    {5, kMsgSucceeded, &SuggestionLoaded, false},
    {6, std::nullopt, &SubscriptionChanged, false},
    {4, std::nullopt, &LinkPreviewDone, true},
    {kMsgImageDownloaded, std::nullopt, &ImageDownloaded, false},
    {1, std::nullopt, &TranslationUpdated, true},
    {2, std::nullopt, &ShowText, true},
    {3, kMsgNotCarriedOut, &OfflineMark, true},
    {3, std::nullopt, &OnlineMark, true},
}};

}  // namespace

namespace {

std::atomic<TSessionNotices*>& Current() {
  // A function-local static is initialised on first use, so it is ready even for callers that run
  // during static initialisation.
  static std::atomic<TSessionNotices*> current{nullptr};
  return current;
}

}  // namespace

TSessionNotices* SessionNoticesObject() {
  return Current().load();
}

TSessionNotices::TSessionNotices(TLogin& session, TSessionNoticeTargets targets, QObject* parent)
    : QObject(parent), session_(session), targets_(std::move(targets)) {
  setObjectName(QStringLiteral("Login"));
  TSessionNotices* none = nullptr;
  // Registers this object only when none is registered; a second instance leaves the first in
  // place. A failed exchange writes the current pointer into `none`, hence the local variable.
  Current().compare_exchange_strong(none, this);
}

TSessionNotices::~TSessionNotices() {
  TSessionNotices* self = this;
  // Clears the pointer only if it names this object, so destroying a second instance does not
  // unregister the first.
  Current().compare_exchange_strong(self, nullptr);
}

void TSessionNotices::ActionMessagesExecute() {
  // Counts calls, including those that find nothing ready.
  ++runs_;
  session_.Messages().ConsumeReady(this, [this](const TZRMessagesQueue& n) { return Handle(n); });
}

bool TSessionNotices::Handle(const TZRMessagesQueue& notice) {
  // Code 3 with kMsgNotCarriedOut stops at OfflineMark and never reaches OnlineMark. Code 9 with a
  // class other than its two rows fits nothing and is passed over.
  for (const TNoticeRow& row : kNoticeRows) {
    if (row.VarInt1 != notice.VarInt1) continue;
    if (row.VarInt2 && *row.VarInt2 != notice.VarInt2) continue;
    // Exceptions end here, so one bad notice cannot break out of the queue's scan.
    try {
      row.Act(*this, notice, session_, targets_);
    } catch (...) {
    }
    return row.GoesOn;
  }
  return true;  // not the session object's code: passed over
}

void TSessionNotices::ActionMessageImage(QObject*, int VarInt1, int VarInt2, const QString&,
                                         const QString&, QObject*) {
  // Only the code and the index are used; another code or an unset callback does nothing.
  if (VarInt1 == kMsgImageDownloaded && targets_.ImageCompletion) targets_.ImageCompletion(VarInt2);
}

}  // namespace zr::core
