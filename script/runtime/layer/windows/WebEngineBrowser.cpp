// WebEngine implementation of the payment pages' browser driver, over the view module.
#include "script/runtime/layer/windows/WebEngineBrowser.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/process/ProgramModule.h"
#include "script/runtime/layer/PaymentPage.h"
#include "script/runtime/layer/windows/WebEngineView.h"

// Qt's own door to the context every OpenGL context shares with, the one the engine wants.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
QT_END_NAMESPACE

namespace zr::runtime {
namespace {

class TWebEngineBrowser final : public IWebBrowserDriver {
 public:
  explicit TWebEngineBrowser(std::unique_ptr<IWebEngineView> view) : view_(std::move(view)) {
    view_->Loaded = [this] {
      if (PageLoaded) PageLoaded(true);
    };
  }

  void Navigate(const QString& url) override { view_->Load(url); }
  void ElementById(const QString& id, std::function<void(bool)> done) override {
    view_->RunJavaScript(QStringLiteral("document.getElementById(%1) !== null").arg(JsonQuoted(id)),
                         [done](const QVariant& value) { done(value.toBool()); });
  }
  void SetText(const QString& id, const QString& text) override {
    view_->RunJavaScript(
        QStringLiteral("(function(e,t){if(e){e.innerText=t;if('value' in e)e.value=t;}})"
                       "(document.getElementById(%1),%2)")
            .arg(JsonQuoted(id), JsonQuoted(text)),
        {});
  }
  void RemoveAttribute(const QString& id, const QString& attribute) override {
    view_->RunJavaScript(
        QStringLiteral("(function(e){if(e)e.removeAttribute(%2);})(document.getElementById(%1))")
            .arg(JsonQuoted(id), JsonQuoted(attribute)),
        {});
  }
  void Click(const QString& id) override {
    view_->RunJavaScript(
        QStringLiteral("(function(e){if(e)e.click();})(document.getElementById(%1))")
            .arg(JsonQuoted(id)),
        {});
  }
  void BodyText(std::function<void(const QString&)> done) override {
    view_->RunJavaScript(QStringLiteral("document.body ? document.body.innerHTML : ''"),
                         [done](const QVariant& value) { done(value.toString()); });
  }

 private:
  std::unique_ptr<IWebEngineView> view_;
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

QOpenGLContext* sharedContext = nullptr;

void ReleaseSharedContext() {
  if (qt_gl_global_share_context() == sharedContext) qt_gl_set_global_share_context(nullptr);
  delete sharedContext;
  sharedContext = nullptr;
}

// The shared context the engine composes with, made here rather than by the application
// object at start (which loads the OpenGL driver for every start). Set before the engine's
// libraries load: they look for it as they load.
void ShareOpenGLContexts() {
  if (qt_gl_global_share_context()) return;
  sharedContext = new QOpenGLContext;
  sharedContext->setFormat(QSurfaceFormat::defaultFormat());
  sharedContext->create();
  qt_gl_set_global_share_context(sharedContext);
  qAddPostRoutine(&ReleaseSharedContext);
}

// The engine's libraries load with the first payment page, not with the program; null when
// the module is missing or unusable.
WebEngineViewEntry ViewEntry() {
  static const WebEngineViewEntry entry = [] {
    ShareOpenGLContexts();
    QString error;
    auto* found = reinterpret_cast<WebEngineViewEntry>(
        process::ProgramModuleEntry(kWebEngineModule, kWebEngineViewEntry, &error));
    if (!found) qWarning("payment pages have no browser: %s", qPrintable(error));
    return found;
  }();
  return entry;
}

}  // namespace

WebBrowserFactory MakeWebEngineBrowserFactory() {
  return [](const QString& name) -> std::unique_ptr<IWebBrowserDriver> {
    const WebEngineViewEntry entry = ViewEntry();
    if (!entry) return nullptr;
    QWidget* host = BrowserWindow();
    auto browser =
        std::make_unique<TWebEngineBrowser>(std::unique_ptr<IWebEngineView>(entry(host, name)));
    host->show();
    return browser;
  };
}

}  // namespace zr::runtime
