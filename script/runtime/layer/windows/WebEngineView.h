// The one page view the payment pages' browser needs of Qt WebEngine. The engine lives in a
// module loaded at the first payment page, so the program starts without its libraries.
#pragma once

#include <QString>
#include <QVariant>
#include <functional>

class QWidget;

namespace zr::runtime {

class IWebEngineView {
 public:
  virtual ~IWebEngineView() = default;
  virtual void Load(const QString& url) = 0;
  // done may be empty: the script's value is then dropped.
  virtual void RunJavaScript(const QString& script,
                             const std::function<void(const QVariant&)>& done) = 0;
  // Called on the main thread when the top document finished loading.
  std::function<void()> Loaded;
};

// The module's file name beside the program, and its one entry: a view named name in host's
// layout, owned by the caller (its widget belongs to host until the view is deleted).
inline constexpr char kWebEngineModule[] = "libzr_web_engine_view.so";
inline constexpr char kWebEngineViewEntry[] = "ZrCreateWebEngineView";
using WebEngineViewEntry = IWebEngineView* (*)(QWidget* host, const QString& name);

}  // namespace zr::runtime
