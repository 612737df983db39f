// The payment pages' browser on the engine module loaded at its first use: a page loads, its
// elements are found, filled and clicked, and its body read back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>

#include "script/runtime/layer/windows/WebEngineBrowser.h"
#include "tests/support/WaitUntil.h"

#if defined(__SANITIZE_ADDRESS__)
// The web engine's own code frees a page part with a smaller size than it was made with as the
// page closes (every frame in the engine's library). That check cannot be suppressed by frame,
// so it is off for this binary alone; every other check stays on.
extern "C" const char* __asan_default_options() {
  return "new_delete_type_mismatch=0";
}
#endif

namespace zr::runtime {
namespace {

TEST(WebEngineBrowser, DrivesAPageThroughTheLoadedModule) {
  // The engine refuses its sandbox to root, as test machines often run.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  const WebBrowserFactory factory = MakeWebEngineBrowserFactory();
  std::unique_ptr<IWebBrowserDriver> browser = factory(QStringLiteral("MyWebBrowser_1"));
  ASSERT_NE(browser, nullptr);
  bool loaded = false;
  browser->PageLoaded = [&loaded](bool top) { loaded = loaded || top; };
  browser->Navigate(QStringLiteral(
      "data:text/html,<div id=\"phoneNumber\">-</div><div id=\"out\" hidden>x</div>"
      "<button id=\"submitbutton\" onclick=\"document.getElementById('out').innerText='sent'\">"
      "</button>"));
  ASSERT_TRUE(test::WaitUntil([&] { return loaded; }, 60000));

  std::optional<bool> present, missing;
  browser->ElementById(QStringLiteral("phoneNumber"), [&](bool found) { present = found; });
  browser->ElementById(QStringLiteral("paymentCode"), [&](bool found) { missing = found; });
  ASSERT_TRUE(test::WaitUntil([&] { return present && missing; }));
  EXPECT_TRUE(*present);
  EXPECT_FALSE(*missing);

  browser->SetText(QStringLiteral("phoneNumber"), QStringLiteral("0700 \"12\""));
  browser->RemoveAttribute(QStringLiteral("out"), QStringLiteral("hidden"));
  browser->Click(QStringLiteral("submitbutton"));
  std::optional<QString> body;
  browser->BodyText([&](const QString& text) { body = text; });
  ASSERT_TRUE(test::WaitUntil([&] { return body.has_value(); }));
  EXPECT_TRUE(body->contains(QStringLiteral(">0700 \"12\"</div>"))) << body->toStdString();
  EXPECT_TRUE(body->contains(QStringLiteral("<div id=\"out\">sent</div>"))) << body->toStdString();
}

}  // namespace
}  // namespace zr::runtime
