// Payment page runs with a scripted browser, their result texts, and the post the simulator
// records.
#include <gtest/gtest.h>

#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <thread>

#include "script/runtime/layer/MultipurposeLayer.h"
#include "tests/support/WaitUntil.h"
#include "tools/platform-sim/DevScriptRoute.h"
#include "tools/platform-sim/PlatformSim.h"

namespace zr::runtime {
namespace {

// A page with the form until the button is clicked, then `resultBody`.
struct FakePage {
  bool hasButton = true;
  QString resultBody;
  // Counts the first load and every reload.
  int navigations = 0;
  bool clicked = false;
  // One "id.attribute" entry for each removal, in call order.
  QStringList removed;
  QHash<QString, QString> texts;
};

// Answers the layer's calls from a FakePage that the test owns. The page has to outlive the
// driver, and the test reads from it what was typed, removed and clicked. Element and body
// questions are answered inside the call; only the load signal comes later, from the event loop.
class FakeBrowser final : public IWebBrowserDriver {
 public:
  explicit FakeBrowser(FakePage* page) : page_(page) {}
  void Navigate(const QString&) override {
    ++page_->navigations;
    // The zero timer lets Navigate return before PageLoaded runs, as with a real browser, so the
    // caller has finished its own step when the signal comes.
    QTimer::singleShot(0, [this] {
      if (PageLoaded) PageLoaded(false);  // a frame first: ignored
      if (PageLoaded) PageLoaded(true);
    });
  }
  void ElementById(const QString& id, std::function<void(bool)> done) override {
    // Any other element is reported as present; `hasButton` decides only for the submit button.
    done(id != "submitbutton" || page_->hasButton);
  }
  void SetText(const QString& id, const QString& text) override { page_->texts[id] = text; }
  void RemoveAttribute(const QString& id, const QString& attribute) override {
    page_->removed << id + "." + attribute;
  }
  void Click(const QString&) override { page_->clicked = true; }
  void BodyText(std::function<void(const QString&)> done) override {
    // No result box can be found before the click, so a run cannot finish without having submitted
    // the form.
    done(page_->clicked ? page_->resultBody : QString("<form>...</form>"));
  }

 private:
  FakePage* page_;
};

TEST(PaymentResult, BoxesGiveStatusAndMessage) {
  // A page without either box gives no result at all, which differs from a failed one.
  EXPECT_FALSE(ReadPaymentResult("<div>waiting</div>"));
  const auto failed =
      ReadPaymentResult(R"(<div class="failed_box">"reason":"Not enough money"</div>)");
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->Status, "FAILED");
  EXPECT_EQ(failed->Message, "Not enough money");
  // The failed box carries its text under "reason", the success box under "message" with 23
  // characters before the value. They are x here and spaces in the page test, so their content
  // does not matter.
  const auto paid = ReadPaymentResult(QString(R"(<div class="success_box">"message")") +
                                      QString(23, u'x') + R"("Paid"</div>)");
  ASSERT_TRUE(paid);
  EXPECT_EQ(paid->Status, "SUCCESSFULL");
  EXPECT_EQ(paid->Message, "Paid");
  // The quote, the backslash and the line break must each come out escaped. The body is compared
  // as text, so the order of the keys counts too.
  EXPECT_EQ(PaymentResultBody("T\"1", {"FAILED", "a\\b\n"}),
            R"({"payToken":"T\"1","message":"a\\b\n","status":"FAILED","origin":"Embeded"})");
}

class PaymentPages : public ::testing::Test {
 protected:
  void SetUp() override {
    // The simulator has to run before the environment is filled, because its host and port go into
    // the endpoint address.
    ASSERT_TRUE(sim.Start());
    TLayerEnvironment env;
    env.ScriptEndpointBase = "http://" + sim.HostPort();
    env.PaymentPageMaxReloads = 3;
    layer = std::make_unique<TMultipurposeLayer>(env);
    // Each browser the layer asks for is recorded by name and tied to the one shared `page`.
    layer->BrowserFactory = [this](const QString& name) {
      names << name;
      return std::make_unique<FakeBrowser>(&page);
    };
  }
  int Place() {
    TOMAPIWebRequest request;
    request.WebURL = "https://pay.example/page";
    request.PayToken = "T1";
    request.PhoneNumber = "237600000000";
    request.PayCode = "4321";
    return layer->OMAPIWebPlacePayment(request);
  }
  QStringList Posted() {
    QStringList bodies;
    // Keeps only script posts that the simulator accepted without an error, in the order received.
    for (const sim::RecordedRequest& request : sim.Requests())
      if (request.command == sim::kDevScriptCommand && request.error.isEmpty())
        bodies << request.rawBody;
    return bodies;
  }

  // Declared before `layer`, so it is destroyed after it and the endpoint outlives its user.
  sim::PlatformSim sim{sim::SimConfig{}};
  std::unique_ptr<TMultipurposeLayer> layer;
  FakePage page;
  QStringList names;
};

TEST_F(PaymentPages, ASuccessfulPageIsFilledSubmittedAndReported) {
  page.resultBody =
      QString(R"(<div class="success_box">"message")") + QString(23, u' ') + R"("Paid"</div>)";
  const int index = Place();
  // Placing only queues the payment, with status 1. The tick called by hand on the next line
  // starts it, and 3 means the run is over.
  EXPECT_EQ(layer->OMAPIWebStatus(index), 1);
  layer->TimerTaskTimer();
  EXPECT_EQ(names, QStringList{"MyWebBrowser_0"});
  ASSERT_TRUE(test::WaitUntil([&] { return layer->OMAPIWebStatus(index) == 3; }));
  EXPECT_EQ(page.texts.value("phoneNumber"), "237600000000");
  EXPECT_EQ(page.texts.value("paymentCode"), "4321");
  // The button's disabled attribute has to be taken off for the click to work on a real page.
  EXPECT_EQ(page.removed, QStringList{"submitbutton.disabled"});
  // Waited for separately, since the status may reach 3 before the post has arrived at the
  // simulator.
  ASSERT_TRUE(test::WaitUntil([&] { return !Posted().isEmpty(); }));
  EXPECT_EQ(Posted(),
            QStringList{
                R"({"payToken":"T1","message":"Paid","status":"SUCCESSFULL","origin":"Embeded"})"});
  layer->TimerTask.stop();
}

TEST_F(PaymentPages, AFailedBoxReportsItsReason) {
  page.resultBody = R"(<div class="failed_box">"reason":"Wrong code"</div>)";
  const int index = Place();
  layer->TimerTaskTimer();
  ASSERT_TRUE(test::WaitUntil([&] { return !Posted().isEmpty(); }));
  EXPECT_EQ(
      Posted(),
      QStringList{
          R"({"payToken":"T1","message":"Wrong code","status":"FAILED","origin":"Embeded"})"});
  // Status 3 says only that the run ended, not that it was paid: a failed payment reaches it as
  // well.
  EXPECT_EQ(layer->OMAPIWebStatus(index), 3);
  layer->TimerTask.stop();
}

TEST_F(PaymentPages, APageWithoutButtonIsReloadedOnlyUpToTheLimit) {
  page.hasButton = false;
  const int index = Place();
  layer->TimerTaskTimer();
  ASSERT_TRUE(test::WaitUntil([&] { return layer->OMAPIWebStatus(index) == 3; }));
  EXPECT_EQ(page.navigations, 4);  // the first load and three reloads
  EXPECT_FALSE(page.clicked);
  // Without a submitted form there is no outcome to report, so nothing is posted and the reason
  // goes to the memo.
  EXPECT_TRUE(Posted().isEmpty());
  ASSERT_TRUE(
      test::WaitUntil([&] { return layer->Memo1.plainText().contains("no submit button"); }));
  // The payment code is a secret of the payer and must not appear in the log text.
  EXPECT_FALSE(layer->Memo1.plainText().contains("4321"));
  layer->TimerTaskTimer();  // nothing runs: the memo is emptied
  EXPECT_EQ(layer->Memo1.plainText(), "");
  layer->TimerTask.stop();
}

// Scripts place payments on their own threads while the timer scans: every entry is kept once,
// at its own index, and started once.
TEST_F(PaymentPages, PaymentsPlacedDuringScansAreEachStartedOnce) {
  // Guards `names`, which the factory fills and the checks at the end read.
  QMutex namesLock;
  layer->BrowserFactory = [&](const QString& name) -> std::unique_ptr<IWebBrowserDriver> {
    QMutexLocker lock(&namesLock);
    names << name;
    return nullptr;  // no browser: the run finishes at once
  };
  builtins::ILayerValues& values = *layer;
  constexpr int kThreads = 8, kEach = 25;
  // Counts the threads still placing, so that the main thread keeps scanning for as long as
  // entries are being added.
  std::atomic<int> placing{kThreads};
  std::vector<std::thread> scripts;
  for (int t = 0; t < kThreads; ++t)
    scripts.emplace_back([&values, &placing, t] {
      for (int i = 0; i < kEach; ++i)
        values.PlaceWebPayment(
            {"https://pay.example/" + QString::number(t), "T", "1", "6", "5", "4321"});
      --placing;
    });
  while (placing > 0) layer->TimerTaskTimer();
  for (std::thread& script : scripts) script.join();
  // One tick for each of the 8 x 25 = 200 payments is enough even if a scan starts just one of
  // them.
  for (int tick = 0; tick < kThreads * kEach; ++tick) layer->TimerTaskTimer();
  layer->TimerTask.stop();
  ASSERT_EQ(values.WebPaymentCount(), kThreads * kEach);
  QMutexLocker lock(&namesLock);
  EXPECT_EQ(names.size(), kThreads * kEach);
  // 200 names, all different: no payment was started twice and none was skipped.
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), kThreads * kEach);
  for (int index = 0; index < kThreads * kEach; ++index)
    EXPECT_EQ(layer->OMAPIWebStatus(index), 3) << index;
}

}  // namespace
}  // namespace zr::runtime
