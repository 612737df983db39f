// WebEngine implementation of the payment pages' browser driver.
#include "script/runtime/layer/windows/WebEngineBrowser.h"

#include <QPointer>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>

#include "script/runtime/layer/PaymentPage.h"

namespace zr::runtime {
namespace {

class TWebEngineBrowser final : public IWebBrowserDriver {
 public:
  TWebEngineBrowser(QWidget* host, const QString& name) : view_(new QWebEngineView(host)) {
    view_->setObjectName(name);
    host->layout()->addWidget(view_);
    // Only the main frame reports loadFinished: it is the top document.
    QObject::connect(view_, &QWebEngineView::loadFinished, view_, [this](bool) {
      if (PageLoaded) PageLoaded(true);
    });
  }
  ~TWebEngineBrowser() override { delete view_.data(); }

  void Navigate(const QString& url) override {
    if (view_) view_->load(QUrl(url));
  }
  void ElementById(const QString& id, std::function<void(bool)> done) override {
    Run(QStringLiteral("document.getElementById(%1) !== null").arg(JsonQuoted(id)),
        [done](const QVariant& value) { done(value.toBool()); });
  }
  void SetText(const QString& id, const QString& text) override {
    Run(QStringLiteral("(function(e,t){if(e){e.innerText=t;if('value' in e)e.value=t;}})"
                       "(document.getElementById(%1),%2)")
            .arg(JsonQuoted(id), JsonQuoted(text)),
        {});
  }
  void RemoveAttribute(const QString& id, const QString& attribute) override {
    Run(QStringLiteral("(function(e){if(e)e.removeAttribute(%2);})(document.getElementById(%1))")
            .arg(JsonQuoted(id), JsonQuoted(attribute)),
        {});
  }
  void Click(const QString& id) override {
    Run(QStringLiteral("(function(e){if(e)e.click();})(document.getElementById(%1))")
            .arg(JsonQuoted(id)),
        {});
  }
  void BodyText(std::function<void(const QString&)> done) override {
    Run(QStringLiteral("document.body ? document.body.innerHTML : ''"),
        [done](const QVariant& value) { done(value.toString()); });
  }

 private:
  void Run(const QString& script, const std::function<void(const QVariant&)>& done) {
    if (!view_) return;
    if (done)
      view_->page()->runJavaScript(script, done);
    else
      view_->page()->runJavaScript(script);
  }

  QPointer<QWebEngineView> view_;
};

QWidget* BrowserWindow() {
  static QPointer<QWidget> window;
  if (!window) {
    window = new QWidget;
    window->setObjectName(QStringLiteral("MultipurposeLayerBrowsers"));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    new QVBoxLayout(window);
  }
  return window;
}

}  // namespace

WebBrowserFactory MakeWebEngineBrowserFactory() {
  return [](const QString& name) -> std::unique_ptr<IWebBrowserDriver> {
    QWidget* host = BrowserWindow();
    auto browser = std::make_unique<TWebEngineBrowser>(host, name);
    host->show();
    return browser;
  };
}

}  // namespace zr::runtime
