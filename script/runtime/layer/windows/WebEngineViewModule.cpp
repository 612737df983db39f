// The Qt WebEngine page view, built as a module of its own (see WebEngineView.h).
#include <QLayout>
#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWidget>

#include "script/runtime/layer/windows/WebEngineView.h"

namespace zr::runtime {
namespace {

class TWebEngineView final : public IWebEngineView {
 public:
  TWebEngineView(QWidget* host, const QString& name) : view_(new QWebEngineView(host)) {
    view_->setObjectName(name);
    host->layout()->addWidget(view_);
    // Only the main frame reports loadFinished: it is the top document.
    QObject::connect(view_, &QWebEngineView::loadFinished, view_, [this](bool) {
      if (Loaded) Loaded();
    });
  }
  ~TWebEngineView() override { delete view_.data(); }

  void Load(const QString& url) override {
    if (view_) view_->load(QUrl(url));
  }
  void RunJavaScript(const QString& script,
                     const std::function<void(const QVariant&)>& done) override {
    if (!view_) return;
    if (done)
      view_->page()->runJavaScript(script, done);
    else
      view_->page()->runJavaScript(script);
  }

 private:
  QPointer<QWebEngineView> view_;
};

}  // namespace
}  // namespace zr::runtime

extern "C" Q_DECL_EXPORT zr::runtime::IWebEngineView* ZrCreateWebEngineView(QWidget* host,
                                                                            const QString& name) {
  return new zr::runtime::TWebEngineView(host, name);
}
