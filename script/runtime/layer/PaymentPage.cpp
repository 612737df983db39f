// The payment page run's steps and its result texts.
#include "script/runtime/layer/PaymentPage.h"

namespace zr::runtime {
namespace {

// Runs one payment web page from navigation to the posted result. Start takes the browser, and
// each finished top document leads WebBrowserComplete to fill the fields and call Submit, or to
// load the page again when the button is absent. Submit arms a one-second timer, and SummitTimer
// reads the page text until ReadPaymentResult finds a box, which PaymentResultBody turns into the
// JSON for post_. Page loads count only while Status is 2, a value set from outside these methods,
// and an ended run leaves it at 3.
const QString kDivEnd = QStringLiteral("</div>");

// The text from `offset` characters after `marker` up to the next "</div>", quotes removed.
QString BoxText(const QString& body, const QString& marker, int offset) {
  const qsizetype at = body.indexOf(marker);
  if (at < 0) return {};
  // The offset counts from the start of the marker, not its end: "reason" with its quotes is 8
  // characters, so 9 skips one more, and "message" is 9, so 32 skips 23 more.
  const qsizetype from = at + offset;
  const qsizetype end = body.indexOf(kDivEnd, from);
  QString text = end < 0 ? body.mid(from) : body.mid(from, end - from);
  return text.remove(u'"');
}

QString JsonString(const QString& text) {
  const QString quoted = JsonQuoted(text);
  // Drops only the outer quotes and keeps the escapes, because PaymentResultBody writes its own
  // quotes around the value.
  return quoted.mid(1, quoted.size() - 2);
}

}  // namespace

std::optional<TPaymentResult> ReadPaymentResult(const QString& body) {
  // Tested first, so a page holding both markers counts as failed.
  if (body.contains(QLatin1String("failed_box")))
    return TPaymentResult{QStringLiteral("FAILED"), BoxText(body, QStringLiteral("\"reason\""), 9)};
  if (body.contains(QLatin1String("success_box")))
    return TPaymentResult{QStringLiteral("SUCCESSFULL"),
                          BoxText(body, QStringLiteral("\"message\""), 32)};
  return std::nullopt;
}

QByteArray PaymentResultBody(const QString& PayToken, const TPaymentResult& result) {
  // Status goes in unescaped because ReadPaymentResult sets it to one of two fixed words; the
  // token and message are free text.
  const QString body = QStringLiteral("{\"payToken\":\"") + JsonString(PayToken) +
                       QStringLiteral("\",\"message\":\"") + JsonString(result.Message) +
                       QStringLiteral("\",\"status\":\"") + result.Status +
                       QStringLiteral("\",\"origin\":\"Embeded\"}");
  return body.toUtf8();
}

TOMAPIWeb::TOMAPIWeb(TOMAPIWebRequest request, std::function<void(const QByteArray&)> post,
                     std::function<void(const QString&)> note, int maxReloads, QObject* parent)
    : QObject(parent),
      request_(std::move(request)),
      post_(std::move(post)),
      note_(std::move(note)),
      maxReloads_(maxReloads) {
  TimerSummit.setInterval(1000);
  // Single shot, so a slow BodyText answer cannot overlap with a second reading; each new reading
  // is armed explicitly.
  TimerSummit.setSingleShot(true);
  connect(&TimerSummit, &QTimer::timeout, this, &TOMAPIWeb::SummitTimer);
}

bool TOMAPIWeb::Start(std::unique_ptr<IWebBrowserDriver> browser) {
  browser_ = std::move(browser);
  if (!browser_) {
    if (note_) note_(QStringLiteral("Payment page %1: no browser").arg(request_.Index));
    Status = 3;
    return false;
  }
  // Set before Navigate so that a load finishing at once is still noticed.
  browser_->PageLoaded = [this](bool top) { WebBrowserComplete(top); };
  browser_->Navigate(request_.WebURL);
  return true;
}

void TOMAPIWeb::WebBrowserComplete(bool topDocument) {
  if (!topDocument || !browser_ || Status != 2) return;
  // The fields are requested before the button, so answers in that order fill them before the
  // click. An absent field is skipped and does not hold back the submit.
  browser_->ElementById(QStringLiteral("phoneNumber"), [this](bool present) {
    if (present) browser_->SetText(QStringLiteral("phoneNumber"), request_.PhoneNumber);
  });
  browser_->ElementById(QStringLiteral("paymentCode"), [this](bool present) {
    if (present) browser_->SetText(QStringLiteral("paymentCode"), request_.PayCode);
  });
  browser_->ElementById(QStringLiteral("submitbutton"), [this](bool present) {
    if (present) return Submit();
    // A page that never offers its button is not reloaded for ever.
    if (++retries_ > maxReloads_) {
      if (note_) note_(QStringLiteral("Payment page %1: no submit button").arg(request_.Index));
      Status = 3;
      return;
    }
    browser_->Navigate(request_.WebURL);
  });
}

void TOMAPIWeb::Submit() {
  // A disabled button ignores clicks, so the attribute has to go first.
  browser_->RemoveAttribute(QStringLiteral("submitbutton"), QStringLiteral("disabled"));
  browser_->Click(QStringLiteral("submitbutton"));
  retries_ = 0;
  TimerSummit.start();
}

void TOMAPIWeb::SummitTimer() {
  TimerSummit.stop();
  if (!browser_) return;
  browser_->BodyText([this](const QString& body) {
    const std::optional<TPaymentResult> result = ReadPaymentResult(body);
    if (!result) {
      TimerSummit.start();
      return;
    }
    if (post_) post_(PaymentResultBody(request_.PayToken, *result));
    if (note_) note_(QStringLiteral("Payment page %1: %2").arg(request_.Index).arg(result->Status));
    // Set last, so whoever sees 3 after a result knows that the post and the note were already
    // handed over.
    Status = 3;
  });
}

}  // namespace zr::runtime
