// Test support for the applications' windows: the simulator with its demo
// data and upload page, the image host on it, recorded photo and wallet
// windows, scripted dialogs.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "apps/neighbours/IPhotoWindows.h"
#include "core/neighbours/Neighbours.h"
#include "tests/apps/AppsSimFixture.h"
#include "tests/support/TempDataDir.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/apps/RecordingPhotoWindows.h"
#include "tests/support/core/neighbours/RecordingNeighbours.h"
#include "tools/platform-sim/UploadsRoute.h"

namespace zr::apps {

class AppsFoldersTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    identityBefore_ = core::Login().Identity.Get();
    core::Login().Initialise();  // caches and pictures in this test's own data folder
    AppsSimTest::SetUp();
    uploads = sim::RegisterUploads(Sim(), ZR_SIM_DEMO_DATA);
    ASSERT_TRUE(uploads);
    core::Login().SetActiveHostImages(Sim().HostPort());
    core::Login().Identity.Edit([](core::TSessionIdentity& id) {
      id.DefaultCurrency = QStringLiteral("XAF");
      id.ProfilesAlbumID = 55;
    });
    neighbours::SetPhotoWindows(photos);
  }
  void TearDown() override {
    neighbours::SetPhotoWindows({});
    AppsSimTest::TearDown();
    // The session outlives the test: a later test must not inherit this currency.
    core::Login().Identity.Set(identityBefore_);
  }

  std::vector<sim::RecordedRequest> WaitRequests(const QString& command, size_t count) {
    test::WaitUntil([&] { return RequestsOf(command).size() >= count; });
    return RequestsOf(command);
  }
  static void Settle() {
    QThreadPool::globalInstance()->waitForDone();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  template <class T = QWidget>
  static T* Child(const QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
  }
  QStringList Messages() {
    QStringList texts;
    for (const auto& call : Dialogs().CallsOf("ShowMessage")) texts << call.Texts.join(" | ");
    return texts;
  }

  core::TSessionIdentity identityBefore_;
  test::TempDataDir dataDir;
  std::shared_ptr<sim::UploadsSettings> uploads;
  std::shared_ptr<neighbours::TRecordingPhotoWindows> photos =
      std::make_shared<neighbours::TRecordingPhotoWindows>();
  std::shared_ptr<core::neighbours::TRecordingNeighbours> recorder =
      std::make_shared<core::neighbours::TRecordingNeighbours>();
  core::neighbours::TScopedNeighbours scoped{
      core::neighbours::TRecordingNeighbours::Install(recorder)};
};

}  // namespace zr::apps
