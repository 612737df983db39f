// Test support for the social page: the home windows signed in against the
// in-process simulator, the page behind the core's social entry, recorded
// pictures and neighbouring services, the clock at 15/3/2024 10:00:00.
#pragma once

#include <QLabel>

#include "social/page/windows/AccountSocialForm.h"
#include "social/page/windows/PageMarket.h"
#include "social/page/windows/SocialWindows.h"
#include "tests/core/home/HomeWindowsFixture.h"
#include "tests/support/social/page/RecordingPageNeighbours.h"
#include "ui_AccountSocialForm.h"

namespace zr::social::page {

// The market as the page reaches it: records the searches it is asked.
struct TRecordingPageMarket final : IPageMarket {
  QStringList searches;
  // Null unless a test supplies a widget; the recorder just hands the pointer back and does not
  // own it.
  QWidget* basket = nullptr;
  bool Visible() const override { return false; }
  void Show() override {}
  void Close() override {}
  void SearchAndShow(const QString& text) override { searches << text; }
  QWidget* BasketPanel() override { return basket; }
  QWidget* LayoutForm() override { return nullptr; }
};

class SocialPageTest : public core::home::HomeWindowsTest {
 protected:
  void SetUp() override {
    HomeWindowsTest::SetUp();
    OpenHome();
    core::Login().FormatSettings.Set(settings::FormatSettings::Invariant());
    TSocialPageContext context;
    context.Today = [] { return QDate(2024, 3, 15); };
    // These lambdas capture the fixture and read its members when called, so the page gets the
    // current objects. The fixture must outlive whatever uses the context.
    context.ConnectedUserPage = [this] { return page.get(); };
    context.Home = [this] { return home.get(); };
    context.Market = [this] { return &market; };
    context.Clock = clock;
    // No picture is loaded: each ask becomes one space-separated string, with flags as 0 or 1.
    // "5005 1 ImageAccount 2 9901 0 0 0 0 0 0" is item 5005 of type 1 for the label ImageAccount,
    // thumb 2, image 9901.
    context.Pictures = [this](QLabel* label, const core::home::TPictureAsk& ask) {
      asks << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11")
                  .arg(ask.ItemID)
                  .arg(ask.ItemType)
                  .arg(label->objectName())
                  .arg(ask.ThumbNumber)
                  .arg(ask.ImageID)
                  .arg(ask.PostToParentForm)
                  .arg(ask.DisplayLoading)
                  .arg(ask.FitInParent)
                  .arg(ask.DownLoadOnly)
                  .arg(ask.PreviewID)
                  .arg(ask.Placeholder);
    };
    social = std::make_shared<TSocialWindows>(context);
    // Starting from the current set and replacing just Social keeps the neighbours that are
    // already installed.
    core::neighbours::TNeighbourWindows windows = core::neighbours::Neighbours();
    windows.Social = social;
    scopedWindows = std::make_unique<core::neighbours::TScopedNeighbours>(windows);
    // Requests made while opening the home are dropped, so a test counts its own.
    Sim().ClearRequests();
  }
  void TearDown() override {
    // Pool tasks may still post results to the page, so they are finished and delivered before the
    // page's windows are released.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    scopedWindows.reset();
    social.reset();
    HomeWindowsTest::TearDown();
  }

  TAccountSocialForm& Form() { return social->AccountSocialForm(); }
  Ui::AccountSocialForm& Ui() { return Form().Form(); }

  // Opens a page and waits until its header and relationship are done.
  void OpenPage(qint64 AccountID) {
    core::neighbours::TSocialPageTarget target;
    target.AccountID = AccountID;
    social->LoadSocialPage(target);
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_TRUE(WaitFor([&] { return Form().AccountID == AccountID && Form().UserID != 0; }));
    // The first round can start further pool tasks; the wait ends them and the second round
    // delivers their results.
    Settle();
    QThreadPool::globalInstance()->waitForDone();
    Settle();
  }

  TRecordingPageMarket market;
  std::shared_ptr<TManualClock> clock = std::make_shared<TManualClock>();
  // Must stay declared before scopedServices, whose initialiser uses it: members are initialised
  // in declaration order.
  std::shared_ptr<TRecordingPageNeighbours> services = std::make_shared<TRecordingPageNeighbours>();
  TScopedPageNeighbours scopedServices{RecordingServices(services)};
  std::shared_ptr<TSocialWindows> social;
  std::unique_ptr<core::neighbours::TScopedNeighbours> scopedWindows;
  QStringList asks;
};

}  // namespace zr::social::page
