// One run of a mobile-money payment web page: fill the form, submit, read the result box,
// post the result to the platform.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "script/interpreter/JsonText.h"
#include "script/runtime/layer/WebBrowserDriver.h"

namespace zr::runtime {

struct TPaymentResult {
  QString Status;  // "FAILED" or "SUCCESSFULL"
  QString Message;
};

// Pure: the result boxes of a page's body text; none while neither is there.
std::optional<TPaymentResult> ReadPaymentResult(const QString& body);
// The text as a JSON string literal, quotes included (also a valid JavaScript literal).
using interp::JsonQuoted;
// Pure: the JSON body posted to the platform (values JSON-escaped).
QByteArray PaymentResultBody(const QString& PayToken, const TPaymentResult& result);

struct TOMAPIWebRequest {
  QString WebURL, PayToken, ZRPaymentID, PhoneNumber, Amount;
  QString PayCode;  // secret: never logged
  int Index = 0;
};

class TOMAPIWeb final : public QObject {
  Q_OBJECT
 public:
  // post: sends the body to the platform off the main thread; note: a line for the memo.
  TOMAPIWeb(TOMAPIWebRequest request, std::function<void(const QByteArray&)> post,
            std::function<void(const QString&)> note, int maxReloads, QObject* parent = nullptr);

  std::atomic<int> Status{1};  // 1 waiting, 2 running, 3 finished
  const TOMAPIWebRequest& Request() const { return request_; }

  // Takes the browser and navigates; false without a browser (the run then finishes).
  bool Start(std::unique_ptr<IWebBrowserDriver> browser);
  void WebBrowserComplete(bool topDocument);
  void SummitTimer();

  QTimer TimerSummit;

 private:
  void Submit();

  TOMAPIWebRequest request_;
  std::function<void(const QByteArray&)> post_;
  std::function<void(const QString&)> note_;
  int maxReloads_;
  int retries_ = 0;  // the browser's tag
  std::unique_ptr<IWebBrowserDriver> browser_;
};

}  // namespace zr::runtime
