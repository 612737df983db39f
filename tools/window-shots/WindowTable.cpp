// The table of windows. The tabs sit in a bare host window until their
// editors land; they load the demo access points through the real request.
#include "tools/window-shots/WindowTable.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "apps/common/RequestTask.h"
#include "apps/menu/windows/InquiryMenuTab.h"
#include "apps/record/AccessPointRequests.h"
#include "apps/terminal/windows/PhoneUSSD.h"
#include "core/login/Login.h"
#include "ui_PhoneUSSD.h"
#include "votes/items/windows/VoteItemsTab.h"

namespace zr::shots {
namespace {

constexpr qint64 kDemoInquiry = 5101;
constexpr qint64 kDemoVote = 5301;

// A host window around one tab, the tab filled from the access point's load.
template <class Tab>
std::unique_ptr<QWidget> HostedTab(const QString& title, qint64 id, apps::TServiceType type,
                                   std::function<void()> loaded) {
  auto host = std::make_unique<QWidget>();
  host->setWindowTitle(title);
  host->resize(1240, 560);
  auto* tab = new Tab(host.get());
  (new QVBoxLayout(host.get()))->addWidget(tab);
  const qint64 account = core::Login().Identity.Get().AccountID;
  apps::StartRequestTask(
      tab,
      [id, account, type](core::TServerObject& server) {
        return apps::RequestLoad(server, apps::LoadSlots(id, account, type));
      },
      [](Tab& window, core::RequestResult result) {
        if (result && result->Text(0) == QStringLiteral("OK")) window.Fill(*result);
      },
      [loaded](Tab&) { loaded(); });
  return host;
}

// The terminal simulator, shown, then driven as a user would; its answers
// (and a moment for the activity and pictures) count as its loads.
std::unique_ptr<QWidget> Terminal(std::function<void(apps::terminal::TPhoneUSSD&)> act,
                                  std::function<void()> loaded) {
  auto window = std::make_unique<apps::terminal::TPhoneUSSD>();
  apps::terminal::TPhoneUSSD* raw = window.get();
  QTimer::singleShot(0, raw, [raw, act = std::move(act), loaded = std::move(loaded)] {
    raw->Ads();
    act(*raw);
    auto* poll = new QTimer(raw);
    QObject::connect(poll, &QTimer::timeout, raw, [raw, poll, loaded] {
      if (raw->Busy()) return;
      poll->stop();
      QTimer::singleShot(1500, raw, loaded);
    });
    poll->start(50);
  });
  return window;
}

void Dial(apps::terminal::TPhoneUSSD& window, const QString& code, int tab) {
  window.Form().TabControlUssd->setCurrentIndex(tab);
  window.EditStartCode()->setText(code);
  window.Form().BStart->click();
}

}  // namespace

const std::vector<TShotWindow>& ShotWindows() {
  static const std::vector<TShotWindow> windows{
      {QStringLiteral("inquiry-menu"),
       [](std::function<void()> loaded) {
         return HostedTab<apps::TInquiryMenuTab>(QStringLiteral("Inquiry Form - Menu"),
                                                 kDemoInquiry, apps::TServiceType::Inquiry,
                                                 std::move(loaded));
       }},
      {QStringLiteral("vote-items"),
       [](std::function<void()> loaded) {
         return HostedTab<votes::TVoteItemsTab>(QStringLiteral("Vote Form - Items"), kDemoVote,
                                                apps::TServiceType::Vote, std::move(loaded));
       }},
      // The USSD terminal simulator.
      {QStringLiteral("terminal-menu"),
       [](std::function<void()> loaded) {
         return Terminal([](auto& window) { Dial(window, QStringLiteral("*801#"), 0); },
                         std::move(loaded));
       }},
      {QStringLiteral("terminal-survey"),
       [](std::function<void()> loaded) {
         return Terminal([](auto& window) { Dial(window, QStringLiteral("*802#"), 1); },
                         std::move(loaded));
       }},
      {QStringLiteral("terminal-search"),
       [](std::function<void()> loaded) {
         return Terminal(
             [](auto& window) {
               window.Form().TabControlUssd->setCurrentIndex(1);
               window.Form().EditSearch->setText(QStringLiteral("shop"));
             },
             std::move(loaded));
       }},
  };
  return windows;
}

const TShotWindow* FindShotWindow(const QString& name) {
  for (const TShotWindow& window : ShotWindows())
    if (window.Name == name) return &window;
  return nullptr;
}

}  // namespace zr::shots
