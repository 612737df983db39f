// The table of windows. The tabs sit in a bare host window until their
// editors land; they load the demo access points through the real request.
#include "tools/window-shots/WindowTable.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "apps/activation/windows/ServicePayment.h"
#include "apps/billing/windows/ZRServicesBilling.h"
#include "apps/billing/windows/ZRServicesBillingList.h"
#include "apps/cashcollect/windows/CashCollectForm.h"
#include "apps/codes/windows/UssdListCodes.h"
#include "apps/common/windows/PagedGrid.h"
#include "apps/folders/windows/AccountAppletFiles.h"
#include "apps/folders/windows/AccountFilesMultiUpload.h"
#include "apps/folders/windows/AppActivation.h"
#include "apps/folders/windows/AppVersion.h"
#include "apps/folders/windows/UssdFolderForm.h"
#include "apps/folders/windows/UssdFolders.h"
#include "apps/menu/windows/InquiryMenuTab.h"
#include "apps/record/AccessPointRequests.h"
#include "apps/terminal/windows/PhoneUSSD.h"
#include "core/home/windows/HomePictures.h"
#include "core/images/InternetPhoto.h"
#include "core/images/windows/LabelPicture.h"
#include "core/login/Login.h"
#include "core/login/SessionRequestTask.h"
#include "ui_PhoneUSSD.h"
#include "votes/items/windows/VoteItemsTab.h"

namespace zr::shots {
namespace {

// Holds the full table of windows that can be shot and the helpers that open them. An entry is a
// name and a function that creates a window and reports through `loaded` when its content is
// there. HostedTab() reports from the end of a request, WhenReady() polls a condition on a shown
// window, and Terminal() drives the simulator and then waits for it to fall idle. ShotWindows()
// joins the entries made here with those of the other tables once, and FindShotWindow() looks a
// name up in the result.
constexpr qint64 kDemoInquiry = 5101;
constexpr qint64 kDemoVote = 5301;

// A host window around one tab, the tab filled from the access point's load.
template <class Tab>
std::unique_ptr<QWidget> HostedTab(const QString& title, qint64 id, apps::TServiceType type,
                                   std::function<void()> loaded) {
  auto host = std::make_unique<QWidget>();
  host->setWindowTitle(title);
  host->resize(1240, 560);
  // The host is the parent of both the tab and its layout, so deleting the host deletes them; the
  // raw pointers need no owner of their own.
  auto* tab = new Tab(host.get());
  (new QVBoxLayout(host.get()))->addWidget(tab);
  // Read here and captured by value, so the request function works on plain copies and does not go
  // back to the session's identity.
  const qint64 account = core::Login().Identity.Get().AccountID;
  // Three callables share the work: the first makes the request, the second fills the tab from the
  // answer, and the third reports the end. The last one does not look at the result.
  core::StartRequestTask(
      tab,
      [id, account, type](core::TServerObject& server) {
        return apps::RequestLoad(server, apps::LoadSlots(id, account, type));
      },
      [](Tab& window, core::RequestResult result) {
        // The tab is filled only if there is a result and its first text is OK. Otherwise it stays
        // as built, while the report below does not depend on this test.
        if (result && result->Text(0) == QStringLiteral("OK")) window.Fill(*result);
      },
      [loaded](Tab&) { loaded(); });
  return host;
}

// Service windows: `loaded` once `ready` holds (checked every 20 ms, the
// window already shown by the caller).
template <class Window>
std::unique_ptr<QWidget> WhenReady(std::unique_ptr<Window> window,
                                   std::function<bool(Window&)> ready,
                                   std::function<void()> loaded) {
  // The timer is a child of the window, so closing and deleting the window also ends the polling.
  auto* timer = new QTimer(window.get());
  timer->setInterval(20);
  // The lambda keeps a raw pointer because ownership goes back to the caller. Moving the
  // unique_ptr does not move the window, so the pointer stays valid, and the window as context
  // drops the connection when it is deleted.
  QObject::connect(timer, &QTimer::timeout, window.get(),
                   [timer, w = window.get(), ready = std::move(ready), loaded = std::move(loaded)] {
                     // Visibility is tested first, so `ready` is not even called on a hidden
                     // window. Some windows load on showing and could look idle before that.
                     if (!w->isVisible() || !ready(*w)) return;
                     // Stopped before the report, so that `loaded` is not called a second time if
                     // it runs an event loop or takes longer than one interval.
                     timer->stop();
                     loaded();
                   });
  timer->start();
  return window;
}

// Gives false for a missing box just as for an empty one, so a misspelt object name shows up as a
// window that never becomes ready.
bool HasEntries(QWidget& window, const char* comboName) {
  const auto* box = window.findChild<QComboBox*>(QString::fromLatin1(comboName));
  return box && box->count() > 0;
}

// Each call makes a new vector by value, which lets ShotWindows() move the entries out of it.
std::vector<TShotWindow> ServiceWindows() {
  using std::make_unique;
  return {
      {QStringLiteral("service-activation"),
       [](std::function<void()> loaded) {
         auto w = make_unique<apps::TServicePayment>();
         w->Prepare(core::Login().Identity.Get().AccountID, kDemoInquiry, 1);
         // The window type is written out in these calls because it cannot be deduced from a
         // lambda; once it is fixed, the generic lambda converts to the std::function that
         // WhenReady() takes.
         return WhenReady<apps::TServicePayment>(
             std::move(w), [](auto& x) { return !x.Busy() && HasEntries(x, "PopupBoxCosts"); },
             std::move(loaded));
       }},
      {QStringLiteral("billing-list"),
       [](std::function<void()> loaded) {
         auto w = make_unique<apps::TZRServicesBillingList>();
         w->Prepare(kDemoInquiry, 1);
         return WhenReady<apps::TZRServicesBillingList>(
             std::move(w), [](auto& x) { return !x.Busy() && x.Grid().Model().rowCount() > 0; },
             std::move(loaded));
       }},
      {QStringLiteral("billing-plan"),
       [](std::function<void()> loaded) {
         auto w = make_unique<apps::TZRServicesBilling>();
         w->Prepare(61, kDemoInquiry, 1);
         return WhenReady<apps::TZRServicesBilling>(
             std::move(w), [](auto& x) { return !x.Busy() && HasEntries(x, "PopupBoxLink"); },
             std::move(loaded));
       }},
      {QStringLiteral("access-codes"),
       [](std::function<void()> loaded) {
         // There is no Prepare() step here; the window has to load its codes by itself, and a
         // first row is the sign that it did.
         return WhenReady<apps::TUssdListCodes>(
             make_unique<apps::TUssdListCodes>(),
             [](auto& x) { return !x.Busy() && x.Grid().Model().rowCount() > 0; },
             std::move(loaded));
       }},
      {QStringLiteral("cash-collect"),
       [](std::function<void()> loaded) {
         auto w = make_unique<apps::TCashCollectForm>();
         w->Prepare(5401, 4);
         return WhenReady<apps::TCashCollectForm>(
             std::move(w), [](auto& x) { return !x.Busy() && HasEntries(x, "PopupBoxOperator"); },
             std::move(loaded));
       }},
  };
}

// The terminal simulator, shown, then driven as a user would; its answers
// (and a moment for the activity and pictures) count as its loads.
std::unique_ptr<QWidget> Terminal(std::function<void(apps::terminal::TPhoneUSSD&)> act,
                                  std::function<void()> loaded) {
  auto window = std::make_unique<apps::terminal::TPhoneUSSD>();
  apps::terminal::TPhoneUSSD* raw = window.get();
  // A zero timer runs once control is back in the event loop. The window is returned first, so the
  // caller can show it before `act` starts pressing and typing.
  QTimer::singleShot(0, raw, [raw, act = std::move(act), loaded = std::move(loaded)] {
    raw->Ads();
    act(*raw);
    // The polling starts after `act`, so the first look at Busy() comes 50 ms after the input and
    // not before it.
    auto* poll = new QTimer(raw);
    QObject::connect(poll, &QTimer::timeout, raw, [raw, poll, loaded] {
      if (raw->Busy()) return;
      poll->stop();
      // Stopping the poll first keeps this delay from being started twice. The 1.5 seconds count
      // from the first idle check, and with the window as context nothing is called if it is
      // deleted meanwhile.
      QTimer::singleShot(1500, raw, loaded);
    });
    poll->start(50);
  });
  return window;
}

// The tab is chosen before the code field is asked for, and the code is in place before the click.
// The start goes through the button itself, so it runs what a user's click would run.
void Dial(apps::terminal::TPhoneUSSD& window, const QString& code, int tab) {
  window.Form().TabControlUssd->setCurrentIndex(tab);
  window.EditStartCode()->setText(code);
  window.Form().BStart->click();
}

// The applications' windows, on the demo application.
constexpr qint64 kDemoApp = 901;

std::unique_ptr<QWidget> AppsList(std::function<void()> loaded) {
  // The openers are left at their defaults, so this shot supplies no way to open other windows
  // from the list.
  auto window = std::make_unique<apps::TUssdFolders>(apps::TUssdFoldersOpeners{});
  window->Prepare();
  return WhenReady<apps::TUssdFolders>(
      std::move(window), [](auto& x) { return !x.Loading(); }, std::move(loaded));
}

// Takes default openers as AppsList() does, but a real picture source; the condition looks only at
// Busy().
std::unique_ptr<QWidget> AppDetails(std::function<void()> loaded) {
  auto window = std::make_unique<apps::TUssdFolderForm>(apps::TUssdFolderFormOpeners{},
                                                        core::home::ImageServicePictures());
  window->Prepare(kDemoApp);
  return WhenReady<apps::TUssdFolderForm>(
      std::move(window), [](auto& x) { return !x.Busy(); }, std::move(loaded));
}

// The activation and version dialogs.
template <class Dialog>
std::unique_ptr<QWidget> AppDialog(std::function<void()> loaded) {
  // `Dialog` needs a default constructor, a Prepare() taking the application id and a Busy(); a
  // dialog with those can join the table through this template.
  auto window = std::make_unique<Dialog>();
  window->Prepare(kDemoApp);
  return WhenReady<Dialog>(
      std::move(window), [](auto& x) { return !x.Busy(); }, std::move(loaded));
}

// Handed to the files window as a hook by AppFiles(), so its signature has to match the one
// TAppletFilesHooks expects.
void InternetPicture(QLabel* label, const QString& url) {
  new core::TInternetPhoto(core::Login(), new core::windows::TLabelPicture(label), url, label);
}

std::unique_ptr<QWidget> AppFiles(std::function<void()> loaded) {
  auto window =
      std::make_unique<apps::TAccountAppletFiles>(apps::TAppletFilesHooks{{}, &InternetPicture});
  window->Prepare(kDemoApp);
  // Waits for a row as well as the end of loading, so the demo application must have at least one
  // file.
  return WhenReady<apps::TAccountAppletFiles>(
      std::move(window), [](auto& x) { return !x.Loading() && !x.Rows().empty(); },
      std::move(loaded));
}

// Three small files in the temporary folder; the picture starts as one, as
// the upload page asks of a file named as a picture.
QStringList DemoUploads() {
  const QDir folder(QStandardPaths::writableLocation(QStandardPaths::TempLocation));
  QStringList paths;
  for (const QString& name :
       {QStringLiteral("a.pdf"), QStringLiteral("b.png"), QStringLiteral("c.txt")}) {
    // The names are fixed, for example zr-shots-b.png, and opening for writing empties an old
    // file, so repeated runs overwrite the same three. The file is closed at the end of each turn,
    // so its bytes are written out before the paths are used.
    QFile file(folder.filePath(QStringLiteral("zr-shots-") + name));
    QByteArray bytes(1024, 'x');
    // The eight bytes of the PNG signature replace the first eight filler bytes, so the size stays
    // 1024. The rest is still filler: it starts as a picture but cannot be decoded as one.
    if (name.endsWith(QLatin1String(".png"))) bytes.replace(0, 8, "\x89PNG\r\n\x1a\n");
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    // The path is listed even when the file could not be opened, so the list has three entries in
    // each case.
    paths << file.fileName();
  }
  return paths;
}

std::unique_ptr<QWidget> AppFilesUpload(std::function<void()> loaded) {
  auto window = std::make_unique<apps::TAccountFilesMultiUpload>();
  // The header carries the file list and the description, and both are set before Prepare()
  // receives it.
  core::TZRImageHeader header(core::Login());
  *header.FilesList = DemoUploads();
  header.GalleryDescription = QStringLiteral("Demo files");
  window->Prepare(header, kDemoApp);
  // The 3 is the number of files DemoUploads() lists and must change with it. Asking for the size
  // as well keeps a page without its files from passing on the counter alone.
  return WhenReady<apps::TAccountFilesMultiUpload>(
      std::move(window),
      [](auto& x) { return x.Model().Size() == 3 && x.Model().Counter().Complete(); },
      std::move(loaded));
}

}  // namespace

// The table is built on the first call and kept until the program ends, so references and pointers
// into it stay valid. Building it opens no window and sends nothing; that happens when an entry's
// function is called.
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
               // No button is clicked in this shot: the tab is chosen and setting the text, which
               // emits textChanged, is the only input.
               window.Form().TabControlUssd->setCurrentIndex(1);
               window.Form().EditSearch->setText(QStringLiteral("shop"));
             },
             std::move(loaded));
       }},
      // The applications' windows.
      {QStringLiteral("apps-list"), &AppsList},
      {QStringLiteral("app-details"), &AppDetails},
      {QStringLiteral("app-activation"), &AppDialog<apps::TAppActivation>},
      {QStringLiteral("app-version"), &AppDialog<apps::TAppVersion>},
      {QStringLiteral("app-files"), &AppFiles},
      {QStringLiteral("app-files-upload"), &AppFilesUpload},
  };
  // Joined once by a lambda called on the spot. It needs no capture, since `windows` is itself
  // static, and the order of the loops is the order of the table.
  static const std::vector<TShotWindow> all = [] {
    // Copied because `windows` is const; the entries of the other tables come in temporaries and
    // can be moved.
    std::vector<TShotWindow> joined = windows;
    for (TShotWindow& entry : ServiceWindows()) joined.push_back(std::move(entry));
    for (TShotWindow& entry : InquiryAlertsWindows()) joined.push_back(std::move(entry));
    for (TShotWindow& entry : VoteListWindows()) joined.push_back(std::move(entry));
    for (TShotWindow& entry : StatisticsWindows()) joined.push_back(std::move(entry));
    for (TShotWindow& entry : BetWindows()) joined.push_back(std::move(entry));
    for (TShotWindow& entry : SocialWindows()) joined.push_back(std::move(entry));
    for (TShotWindow& entry : SocialFeedWindows()) joined.push_back(std::move(entry));
    for (TShotWindow& entry : MarketWindows()) joined.push_back(std::move(entry));
    for (TShotWindow& entry : WalletWindows()) joined.push_back(std::move(entry));
    for (TShotWindow& entry : NotificationWindows()) joined.push_back(std::move(entry));
    for (TShotWindow& entry : RelationWindows()) joined.push_back(std::move(entry));
    for (TShotWindow& entry : GroupWindows()) joined.push_back(std::move(entry));
    for (TShotWindow& entry : PhotoWindows()) joined.push_back(std::move(entry));
    return joined;
  }();
  return all;
}

// Compares names exactly, upper and lower case included, and returns the first match, so a
// repeated name would hide the later entry. An unknown name gives null, which the caller must test
// for. The pointer needs no deleting: it points into the static table.
const TShotWindow* FindShotWindow(const QString& name) {
  for (const TShotWindow& window : ShotWindows())
    if (window.Name == name) return &window;
  return nullptr;
}

}  // namespace zr::shots
