// The session object's notices: every row of its table, the order of a run
// and notices of other windows.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "core/login/Login.h"
#include "core/notices/SessionNotices.h"
#include "core/windows/logic/DialogProvider.h"
#include "tests/core/notices/RecordingRows.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"

namespace zr::test {
namespace {

using namespace core;

// Posts session notices to a notices object built on fake controls and compares what comes out:
// the calls the fakes write to one shared log, and the message boxes a scripted dialog provider
// keeps. The constructor wires the object's targets to two marks, a factory of fake downloads and
// an image callback, so their traces land in the same log in order. A test calls Post to queue a
// notice on the global Login, Deliver to let the event loop run it, then reads the log. Login
// outlives the fixture, so its queue is emptied both before and after a test.
class SessionNoticesTest : public ::testing::Test {
 protected:
  SessionNoticesTest() {
    // The log asks for the run number through this callback, which gives entries prefixes such as
    // "1:" or "2:". The null check covers the time when notices is not built yet or has been
    // reset.
    log.run = [this] { return notices ? notices->Runs() : 0; };
    TSessionNoticeTargets targets;
    targets.HomeMark = [this] { return &home; };
    targets.QRMark = [this] { return &qr; };
    targets.ApplicationActive = [] { return true; };
    targets.ImageOk = QImage(32, 32, QImage::Format_RGB32);
    targets.CreateMediaDownload = [this](const TZRImageHeader& header, QObject* owner, bool show) {
      auto* item = new FakeMediaDownload(log, QStringLiteral("created"));
      // Ownership goes to the owner through the Qt parent, so the raw pointer returned here needs
      // no delete of its own.
      item->setParent(owner);
      item->header.Assign(header);
      log.Add(QStringLiteral("Create(show=%1,owner=%2)").arg(show).arg(owner->objectName()));
      return item;
    };
    targets.ImageCompletion = [this](int index) { log.Add(QStringLiteral("Image=%1").arg(index)); };
    notices = std::make_unique<TSessionNotices>(Login(), std::move(targets));
    Login().Messages().Clear();
    // The offline mark only reacts while this flag is on, so it is raised for the tests and
    // lowered again in the destructor.
    Login().InternetConnectionShowAlert = true;
    feed.setObjectName(QStringLiteral("feed"));
  }
  ~SessionNoticesTest() override {
    Login().Messages().Clear();
    Login().InternetConnectionShowAlert = false;
  }

  // Without an explicit receiver the notice goes to the object under test; passing one stands for
  // a notice meant for another window.
  void Post(int code, int kind, const QString& text = {}, QObject* component = nullptr,
            QObject* to = nullptr) {
    Login().ZRPostMessage(to ? to : notices.get(), code, kind, text, {}, component);
  }
  // Every queued delivery, each one a run of the action.
  void Deliver() {
    // Repeated passes also cover events posted while an earlier pass was running; a pass with
    // nothing pending does no harm.
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  // Flattens each message box to its texts and first number, joined by bars, for example
  // "Saved.|Information|24", so that whole boxes compare as plain strings.
  QStringList Dialogs() {
    QStringList texts;
    for (const auto& call : dialogs->CallsOf(QStringLiteral("ShowMessage")))
      texts << call.Texts.join(u'|') + QStringLiteral("|%1").arg(call.Numbers.at(0));
    return texts;
  }

  // Declared ahead of the marks because their initialisers take it, and members are built in
  // declaration order.
  RecordingLog log;
  FakeMark home{log, QStringLiteral("home")};
  FakeMark qr{log, QStringLiteral("qr")};
  QObject feed;
  std::shared_ptr<windows::TScriptedDialogProvider> dialogs =
      std::make_shared<windows::TScriptedDialogProvider>();
  windows::TScopedDialogProvider scoped{dialogs};
  // Declared last and so destroyed first, while the log, the marks and the dialogs that its
  // callbacks reach through the fixture still exist.
  std::unique_ptr<TSessionNotices> notices;
};

// The first instance built stays the target. Resetting it leaves no target at all, although the
// second one is still alive: it does not move up.
TEST_F(SessionNoticesTest, TheProgramsOneInstanceIsWhereSessionNoticesGo) {
  EXPECT_EQ(SessionNoticesObject(), notices.get());
  TSessionNotices second(Login(), {});
  EXPECT_EQ(SessionNoticesObject(), notices.get());  // the first one stays the target
  notices.reset();
  EXPECT_EQ(SessionNoticesObject(), nullptr);
}

TEST_F(SessionNoticesTest, EveryRowActsOnItsComponent) {
  struct Case {
    const char* name;
    int code, kind;
    QString text;
    char component;  // d download, u upload, s suggestion, p link preview, - none
    QStringList calls;
    QStringList dialogs;
  };
  // Each row gives the notice to post, the kind of component sent with it and the full trace
  // expected. Empty lists matter too: offline load hides the layer for text "5" but does nothing
  // for "4", and code 9 sent with a suggestion in place of a download leaves no trace.
  const Case cases[] = {
      {"offline load of kind 5", kMsgOfflineLoad, kMsgOffline, "5", 'd', {"row.HideLayer"}, {}},
      {"offline load of another kind", kMsgOfflineLoad, kMsgOffline, "4", 'd', {}, {}},
      {"media downloaded",
       9,
       kMsgSucceeded,
       "",
       'd',
       {"row.Timer=100/0", "row.TrackBar", "row.Progress=0", "row.Button=Play/1",
        "row.RepaintLayer"},
       {}},
      {"media download failed",
       9,
       kMsgNotCarriedOut,
       "",
       'd',
       {"row.Button=Retry/-1", "row.RepaintLayer"},
       {}},
      {"media uploaded", 8, kMsgSucceeded, "", 'u', {"row.HideLayer"}, {}},
      {"upload complete", 7, kMsgSucceeded, "", 'u', {"row.UploadEnd=32", "row.RepaintLayer"}, {}},
      {"suggestion loaded", 5, kMsgSucceeded, "", 's', {"row.LoadAccountInfos"}, {}},
      {"subscribed", 6, 0, "+1", 's', {"row.Relation=Unsubscribe"}, {}},
      {"unsubscribed", 6, 0, "-1", 's', {"row.Relation=Subscribe"}, {}},
      {"link preview", 4, 0, "", 'p', {"row.StopIndicator"}, {}},
      {"link preview without component", 4, 0, "", '-', {}, {}},
      {"image downloaded", kMsgImageDownloaded, 17, "", '-', {"Image=17"}, {}},
      {"translation",
       1,
       0,
       "350",
       '-',
       {},
       {"Translation file updated successfully. (1 words addes|Information|24"}},
      {"text", 2, 0, "Saved.", '-', {}, {"Saved.|Information|24"}},
      {"offline mark", 3, kMsgNotCarriedOut, "", '-', {"home.Show", "qr.Show"}, {}},
      {"online again", 3, kMsgSucceeded, "", '-', {"home.Hide", "qr.Hide"}, {}},
      {"a component of another kind", 9, kMsgSucceeded, "", 's', {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.lines.clear();
    dialogs->Clear();
    // The component lives until the end of the pass, so it is still there when Deliver runs the
    // notice and when the queue is cleared.
    std::unique_ptr<QObject> row;
    switch (c.component) {
      case 'd':
        row = std::make_unique<FakeMediaDownload>(log, "row");
        break;
      case 'u':
        row = std::make_unique<FakeMediaUpload>(log, "row");
        break;
      case 's':
        row = std::make_unique<FakeSuggestion>(log, "row");
        break;
      case 'p':
        row = std::make_unique<FakeUrlPublish>(log, "row");
        break;
      // The '-' rows leave the pointer null, and the notice is posted without a component.
      default:
        break;
    }
    Post(c.code, c.kind, c.text, row.get());
    Deliver();
    // Calls gives the entries without their run prefix. The run number keeps climbing across the
    // table, so the raw lines would differ from row to row.
    EXPECT_EQ(log.Calls(), c.calls);
    EXPECT_EQ(Dialogs(), c.dialogs);
    Login().Messages().Clear();
  }
}

// Two header flags extend the plain success rows. Auto play makes a finished download click
// itself, and its timer ends up stopped. Show save makes a finished upload hide its layer, then
// create a download beside it, link the two and start the download.
TEST_F(SessionNoticesTest, AutoPlayAndUploadWithShowSave) {
  FakeMediaDownload item(log, QStringLiteral("item"));
  item.header.MediaAutoPlay = true;
  QObject column;
  column.setObjectName(QStringLiteral("column"));
  // The column owns the upload, and also the download the factory creates, since that gets the
  // same parent.
  auto* upload = new FakeMediaUpload(log, QStringLiteral("upload"));
  upload->setParent(&column);
  upload->header.MediaShowSave = true;
  upload->header.MediaFileName = QStringLiteral("voice.ogg");
  Post(9, kMsgSucceeded, {}, &item);
  Deliver();
  EXPECT_TRUE(log.lines.contains(QStringLiteral("1:item.Click")));
  ASSERT_NE(item.timer, nullptr);
  EXPECT_FALSE(item.timer->isActive());
  log.lines.clear();
  Post(8, kMsgSucceeded, {}, upload);
  Deliver();
  // The whole list is compared, so the order is fixed as well: the new download is linked to the
  // upload before it is started. The prefix is 2 because the first notice used up run 1.
  EXPECT_EQ(log.lines, (QStringList{"2:upload.HideLayer", "2:Create(show=0,owner=column)",
                                    "2:upload.Download=created", "2:created.DoDownload"}));
}

// Notices are taken newest first: the suggestion, posted second, is handled in run 1. Its row ends
// the run, so exactly one line carries "1:" and the older download waits for run 2.
TEST_F(SessionNoticesTest, AnEndingRowLeavesOlderNoticesForTheNextRun) {
  FakeMediaDownload item(log, QStringLiteral("item"));
  FakeSuggestion suggestion(log, QStringLiteral("suggestion"));
  Post(9, kMsgSucceeded, {}, &item);
  Post(5, kMsgSucceeded, {}, &suggestion);
  Deliver();
  ASSERT_FALSE(log.lines.isEmpty());
  EXPECT_EQ(log.lines.first(), "1:suggestion.LoadAccountInfos");
  EXPECT_EQ(log.lines.filter(QStringLiteral("1:")).size(), 1);
  EXPECT_TRUE(log.lines.contains(QStringLiteral("2:item.Button=Play/1")));
}

TEST_F(SessionNoticesTest, AGoingOnRowLetsOlderNoticesRunInTheSameRun) {
  FakeUrlPublish preview(log, QStringLiteral("preview"));
  Post(2, 0, QStringLiteral("Older"));
  Post(4, 0, {}, &preview);
  // A single pass here instead of Deliver. The preview is newest and comes first, but its row does
  // not end the run, so the older text still gets its box.
  QCoreApplication::processEvents();
  EXPECT_EQ(log.lines, QStringList{"1:preview.StopIndicator"});
  EXPECT_EQ(Dialogs(), QStringList{"Older|Information|24"});
}

// The home mark alone decides: when it is already visible, the QR mark gets no Show either. With
// alerts off nothing happens, even though the home mark is hidden again.
TEST_F(SessionNoticesTest, OfflineMarkAlreadyShownOrAlertsOffChangesNothing) {
  home.visible = true;
  Post(3, kMsgNotCarriedOut);
  Deliver();
  EXPECT_TRUE(log.lines.isEmpty());
  home.visible = false;
  Login().InternetConnectionShowAlert = false;
  Post(3, kMsgNotCarriedOut);
  Deliver();
  EXPECT_TRUE(log.lines.isEmpty());
}

TEST_F(SessionNoticesTest, AnotherWindowsNoticeIsUntouched) {
  QObject other;
  FakeSuggestion suggestion(log, QStringLiteral("suggestion"));
  Post(5, kMsgSucceeded, {}, &suggestion, &other);
  Deliver();
  // Runs the action by hand as well, so the notice is seen to be skipped because of its receiver
  // and not merely because no run took place. The queue started empty, which makes entry 0 this
  // notice.
  notices->ActionMessagesExecute();
  EXPECT_TRUE(log.lines.isEmpty());
  EXPECT_NE(Login().Messages().Entry(0).Status, kMsgHandled);
}

}  // namespace
}  // namespace zr::test
