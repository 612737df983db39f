// The table of windows. The tabs sit in a bare host window until their
// editors land; they load the demo access points through the real request.
#include "tools/window-shots/WindowTable.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <QVBoxLayout>

#include "apps/common/RequestTask.h"
#include "apps/folders/windows/AccountAppletFiles.h"
#include "apps/folders/windows/AccountFilesMultiUpload.h"
#include "apps/folders/windows/AppActivation.h"
#include "apps/folders/windows/AppVersion.h"
#include "apps/folders/windows/UssdFolderForm.h"
#include "apps/folders/windows/UssdFolders.h"
#include "core/home/windows/HomePictures.h"
#include "core/images/InternetPhoto.h"
#include "core/images/windows/LabelPicture.h"
#include "apps/menu/windows/InquiryMenuTab.h"
#include "apps/record/AccessPointRequests.h"
#include "core/login/Login.h"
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

// The applications' windows: `loaded` once the window is idle again.
constexpr qint64 kDemoApp = 901;

template <class Window>
std::unique_ptr<QWidget> WhenIdle(std::unique_ptr<Window> window, std::function<bool()> busy,
                                  std::function<void()> loaded) {
  auto* timer = new QTimer(window.get());
  timer->setInterval(150);
  QObject::connect(timer, &QTimer::timeout, window.get(), [timer, busy, loaded] {
    if (busy()) return;
    timer->stop();
    loaded();
  });
  QTimer::singleShot(400, timer, qOverload<>(&QTimer::start));
  return window;
}

std::unique_ptr<QWidget> AppsList(std::function<void()> loaded) {
  auto window = std::make_unique<apps::TUssdFolders>(apps::TUssdFoldersOpeners{});
  apps::TUssdFolders* list = window.get();
  list->Prepare();
  return WhenIdle(std::move(window), [list] { return list->Loading(); }, std::move(loaded));
}

std::unique_ptr<QWidget> AppDetails(std::function<void()> loaded) {
  auto window = std::make_unique<apps::TUssdFolderForm>(apps::TUssdFolderFormOpeners{},
                                                        core::home::ImageServicePictures());
  apps::TUssdFolderForm* form = window.get();
  form->Prepare(kDemoApp);
  return WhenIdle(std::move(window), [form] { return form->Busy(); }, std::move(loaded));
}

std::unique_ptr<QWidget> AppActivation(std::function<void()> loaded) {
  auto window = std::make_unique<apps::TAppActivation>();
  apps::TAppActivation* dialog = window.get();
  dialog->Prepare(kDemoApp);
  return WhenIdle(std::move(window), [dialog] { return dialog->Busy(); }, std::move(loaded));
}

std::unique_ptr<QWidget> AppVersion(std::function<void()> loaded) {
  auto window = std::make_unique<apps::TAppVersion>();
  apps::TAppVersion* dialog = window.get();
  dialog->Prepare(kDemoApp);
  return WhenIdle(std::move(window), [dialog] { return dialog->Busy(); }, std::move(loaded));
}

void InternetPicture(QLabel* label, const QString& url) {
  new core::TInternetPhoto(core::Login(), new core::windows::TLabelPicture(label), url, label);
}

std::unique_ptr<QWidget> AppFiles(std::function<void()> loaded) {
  auto window = std::make_unique<apps::TAccountAppletFiles>(
      apps::TAppletFilesHooks{{}, &InternetPicture});
  apps::TAccountAppletFiles* gallery = window.get();
  gallery->Prepare(kDemoApp);
  return WhenIdle(
      std::move(window), [gallery] { return gallery->Loading() || gallery->Rows().empty(); },
      std::move(loaded));
}

// Three small files in the shots' private data folder.
QStringList DemoUploads() {
  const QDir folder(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
  QStringList paths;
  for (const QString& name : {QStringLiteral("a.pdf"), QStringLiteral("b.png"),
                              QStringLiteral("c.txt")}) {
    QFile file(folder.filePath(QStringLiteral("zr-shots-") + name));
    if (file.open(QIODevice::WriteOnly)) file.write(QByteArray(1024, 'x'));
    paths << file.fileName();
  }
  return paths;
}

std::unique_ptr<QWidget> AppFilesUpload(std::function<void()> loaded) {
  auto window = std::make_unique<apps::TAccountFilesMultiUpload>();
  apps::TAccountFilesMultiUpload* uploader = window.get();
  core::TZRImageHeader header(core::Login());
  *header.FilesList = DemoUploads();
  header.GalleryDescription = QStringLiteral("Demo files");
  uploader->Prepare(header, kDemoApp);
  return WhenIdle(
      std::move(window), [uploader] { return !uploader->Model().Counter().Complete(); },
      std::move(loaded));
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
      // The applications' windows.
      {QStringLiteral("apps-list"), &AppsList},
      {QStringLiteral("app-details"), &AppDetails},
      {QStringLiteral("app-activation"), &AppActivation},
      {QStringLiteral("app-version"), &AppVersion},
      {QStringLiteral("app-files"), &AppFiles},
      {QStringLiteral("app-files-upload"), &AppFilesUpload},
  };
  return windows;
}

const TShotWindow* FindShotWindow(const QString& name) {
  for (const TShotWindow& window : ShotWindows())
    if (window.Name == name) return &window;
  return nullptr;
}

}  // namespace zr::shots
