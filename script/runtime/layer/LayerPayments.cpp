// The layer's payment page runs: queued by the payment built-in, started one per tick.
#include "platform/http/HttpPost.h"
#include "platform/settings/Settings.h"
#include "platform/threads/PoolTask.h"
#include "script/runtime/layer/MultipurposeLayer.h"

namespace zr::runtime {
namespace {

// Queues payment page runs and starts the waiting ones from a timer, at most one per tick. A run's
// index is its position in OMAPIWebs; nothing here removes runs, so an index stays valid, and so
// does a pointer to a run while the vector grows. The list is guarded by paymentsMutex_.
inline constexpr auto kDevScriptPath = "/zr/apps/ZRDEVSCRIPT?scriptID=121610";

}  // namespace

int TMultipurposeLayer::OMAPIWebPlacePayment(TOMAPIWebRequest request) {
  QMutexLocker lock(&paymentsMutex_);
  request.Index = int(OMAPIWebs.size());
  const QString base = env_.ScriptEndpointBase;
  auto post = [base](const QByteArray& body) {
    if (base.isEmpty()) return;
    threads::StartInGlobalPool([url = (base + QLatin1String(kDevScriptPath)).toUtf8(), body] {
      http::HttpPostRequest post;
      post.Url = url;
      post.Body = body;
      post.ContentType = "text/xml; charset=utf-8";
      http::HttpPost(post);  // the platform's answer is not used
    });
  };
  auto note = [this](const QString& line) {
    QMetaObject::invokeMethod(
        this, [this, line] { Memo1.setPlainText(Memo1.plainText() + line + u'\n'); },
        Qt::QueuedConnection);
  };
  OMAPIWebs.push_back(std::make_unique<TOMAPIWeb>(std::move(request), post, note,
                                                  env_.PaymentPageMaxReloads, nullptr));
  // The run is created on the caller's thread, which need not be the layer's. Qt lets an object be
  // moved only from the thread it belongs to, so this has to happen here.
  OMAPIWebs.back()->moveToThread(thread());
  return int(OMAPIWebs.size()) - 1;
}

int TMultipurposeLayer::PlaceWebPayment(const builtins::TWebPayment& Payment) {
  return OMAPIWebPlacePayment({Payment.WebURL, Payment.PayToken, Payment.ZRPaymentID,
                               Payment.PhoneNumber, Payment.Amount, Payment.PayCode, 0});
}

int TMultipurposeLayer::NBOMAPIWeb() const {
  QMutexLocker lock(&paymentsMutex_);
  return int(OMAPIWebs.size());
}

int TMultipurposeLayer::OMAPIWebStatus(int index) const {
  QMutexLocker lock(&paymentsMutex_);
  if (index < 0 || std::size_t(index) >= OMAPIWebs.size()) return 0;
  return OMAPIWebs[std::size_t(index)]->Status;
}

void TMultipurposeLayer::TimerTaskTimer() {
  TimerTask.stop();
  TOMAPIWeb* next = nullptr;
  bool running = false;
  {
    QMutexLocker lock(&paymentsMutex_);
    for (const auto& run : OMAPIWebs) {
      if (run->Status == 2) running = true;
      if (!next && run->Status == 1) next = run.get();
    }
    // Set to 2 under the lock and before Start, so the next tick does not pick the same run. With
    // statuses 2, 1, 1 the second run is picked and the third waits for a later tick; a run in
    // progress does not hold back the next.
    if (next) next->Status = 2;
  }
  if (next) {
    const QString name = QStringLiteral("MyWebBrowser_%1").arg(next->Request().Index);
    next->Start(BrowserFactory ? BrowserFactory(name) : nullptr);
  }
  if (!running && !next) Memo1.Clear();
  TimerTask.start();
}

}  // namespace zr::runtime
