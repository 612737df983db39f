// The hidden browser a payment page run drives; Qt WebEngine in windows/, a scripted fake in tests.
#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace zr::runtime {

class IWebBrowserDriver {
 public:
  virtual ~IWebBrowserDriver() = default;
  virtual void Navigate(const QString& url) = 0;
  // Called on the main thread when a document finished loading; topDocument false for frames.
  std::function<void(bool topDocument)> PageLoaded;
  // The element's presence, answered through the callback (possibly later).
  virtual void ElementById(const QString& id, std::function<void(bool present)> done) = 0;
  virtual void SetText(const QString& id, const QString& text) = 0;
  virtual void RemoveAttribute(const QString& id, const QString& attribute) = 0;
  virtual void Click(const QString& id) = 0;
  virtual void BodyText(std::function<void(const QString& text)> done) = 0;
};

// Makes the browser of one run ("MyWebBrowser_" + index); null when no browser is available.
using WebBrowserFactory = std::function<std::unique_ptr<IWebBrowserDriver>(const QString& name)>;

}  // namespace zr::runtime
