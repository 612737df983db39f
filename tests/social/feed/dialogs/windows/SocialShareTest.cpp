// The share dialog against the in-process simulator: the item's texts, the
// share and its refusal, and the privilege it needs.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "social/feed/dialogs/windows/SocialShare.h"
#include "tests/apps/AppsSimFixture.h"

namespace zr::social::dialogs {
namespace {

using zr::test::WaitUntil;

// Drives the real share dialog through its widgets and compares what the user sees with the
// requests the simulator recorded. SetUp grants the social privilege and empties the request log,
// then Share queues a script and opens the dialog modally, so the script plays the user while
// ShareLink waits. The picture test goes another way: it calls Prepare and show directly and hands
// the dialog its own picture loader.
class SocialShareTest : public test::AppsSimTest {
 protected:
  void SetUp() override {
    AppsSimTest::SetUp();
    SetSocial(1);
    // Comes last so that RequestsOf counts only what the test itself causes.
    Sim().ClearRequests();
  }
  static void SetSocial(int granted) {
    core::Login().Privileges.Edit([granted](core::TSessionPrivileges& p) {
      // The account and the user each hold this privilege, and both are set so that neither
      // decides the outcome alone.
      p.Account.CanSocial = granted;
      p.User.CanSocial = granted;
    });
  }
  // Runs `script` once the modal dialog shows, then returns its result.
  bool Share(TSocialShare& dialog, std::function<void()> script) {
    // ShareLink blocks until the dialog closes, so the script must be queued before it. The zero
    // timer fires once the dialog's own event loop runs.
    QTimer::singleShot(0, &dialog, std::move(script));
    return dialog.ShareLink({5005, 801, 9508, 1, TShareType::Photo, 0});
  }
};

TEST_F(SocialShareTest, TextsThenShareCloses) {
  TSocialShare dialog;
  const bool shared = Share(dialog, [&] {
    // The texts come with the look-up's reply, after the dialog is already open, so they are
    // waited for before being compared.
    ASSERT_TRUE(
        WaitUntil([&] { return !dialog.findChild<QLabel*>("TextItemText")->text().isEmpty(); }));
    EXPECT_EQ(dialog.findChild<QLabel*>("TextItemTextHeader")->text(),
              QStringLiteral("Album : Market stall"));
    EXPECT_EQ(dialog.findChild<QLabel*>("TextItemText")->text(), QStringLiteral("Evening sale"));
    dialog.findChild<QPlainTextEdit*>("MemoComment")->setPlainText("Great");
    auto* share = dialog.findChild<QPushButton*>("BShare");
    share->click();
    // A second click while the first runs shares nothing more.
    share->click();
  });
  EXPECT_TRUE(shared);
  const auto infos = RequestsOf("GET_SOCIAL_SHARE_ITEM_INFOS");
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].slotList, (QStringList{"5005", "801", "9508", "1", "1", "", ""}));
  const auto sent = RequestsOf("DO_SOCIAL_SHARE_ITEM");
  // Exactly one request shows that the second click was ignored.
  ASSERT_EQ(sent.size(), 1u);
  // The first six slots repeat those of the look-up. The typed comment fills slot 6, which the
  // look-up left empty.
  EXPECT_EQ(sent[0].slotList, (QStringList{"5005", "801", "9508", "1", "1", "", "Great", "1001",
                                           "2001", "0", "", ""}));
}

// A photo shows its picture, asked by its owner, kind and identifier; an
// activity shows none.
TEST_F(SocialShareTest, APhotoShowsItsPictureAnActivityNone) {
  for (const TShareType type : {TShareType::Photo, TShareType::Activity}) {
    const bool photo = type == TShareType::Photo;
    SCOPED_TRACE(photo ? "photo" : "activity");
    std::vector<std::pair<QString, core::home::TPictureAsk>> asked;
    // This loader stands in for the usual one: it notes each ask and paints a picture at once, so
    // the test needs no image from the simulator.
    TSocialShare dialog(nullptr, [&asked](QLabel* label, const core::home::TPictureAsk& ask) {
      asked.emplace_back(label->objectName(), ask);
      QPixmap picture(175, 120);
      picture.fill(Qt::darkGreen);
      label->setPixmap(picture);
    });
    dialog.Prepare({5005, 801, 9508, 2, type, 0});
    // A child widget counts as visible only when its window is shown, so the check below needs
    // this call.
    dialog.show();
    auto* image = dialog.findChild<QLabel*>("ImageItem");
    EXPECT_EQ(image->isVisible(), photo);
    if (!photo) {
      EXPECT_TRUE(asked.empty());
      continue;
    }
    ASSERT_EQ(asked.size(), 1u);
    const auto& [label, ask] = asked[0];
    EXPECT_EQ(label, QStringLiteral("ImageItem"));
    // The item's second number, 801, takes no part in the picture's ask.
    EXPECT_EQ(QList<qint64>({ask.ItemID, ask.ItemType, ask.ThumbNumber, ask.ImageID}),
              QList<qint64>({5005, 2, 2, 9508}));
    EXPECT_TRUE(ask.DisplayLoading);
    EXPECT_FALSE(ask.FitInParent);
    EXPECT_EQ(ask.Placeholder, -1);
    EXPECT_FALSE(image->pixmap().isNull());
  }
}

TEST_F(SocialShareTest, RefusalAndMissingPrivilegeKeepItOpen) {
  struct {
    int granted;
    QString reply;
    QString message;
    QString title;
    // A refusal is the platform's answer, so one request went out. Without the privilege the
    // dialog stops before sending, and the "OK" prepared in that row is never asked for.
    std::size_t sent;
  } cases[] = {{1, "NO", "Error whire sharing", "Alert", 1},
               {0, "OK", "You have no privileges for this operation...", "Information", 0}};
  for (const auto& c : cases) {
    SetSocial(c.granted);
    Sim().SetReply("DO_SOCIAL_SHARE_ITEM", {c.reply});
    // The requests and messages are counted per row, so both records are emptied before each
    // dialog.
    Sim().ClearRequests();
    Dialogs().Clear();
    TSocialShare dialog;
    const bool shared = Share(dialog, [&] {
      dialog.findChild<QPushButton*>("BShare")->click();
      ASSERT_TRUE(WaitUntil([&] { return !Dialogs().CallsOf("ShowMessage").empty(); }));
      EXPECT_TRUE(dialog.isVisible());
      // Neither case closes the dialog, so the script has to, or ShareLink would not return.
      dialog.reject();
    });
    EXPECT_FALSE(shared);
    const auto shown = Dialogs().CallsOf("ShowMessage");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].Texts.value(0), c.message);
    EXPECT_EQ(shown[0].Texts.value(1), c.title);
    EXPECT_EQ(RequestsOf("DO_SOCIAL_SHARE_ITEM").size(), c.sent);
  }
}

// No sign-in reply carries the social privilege: while it is unknown the
// share goes out and the platform decides, whatever the loaded ones say.
TEST_F(SocialShareTest, UnknownSocialPrivilegeIsLeftToThePlatform) {
  core::Login().Privileges.Edit([](core::TSessionPrivileges& p) {
    // This also wipes the social privilege granted in SetUp, which puts it back to its unknown
    // default rather than to a refusal.
    p = {};
    p.Account.CanTransfer = p.User.CanTransfer = 1;
  });
  TSocialShare dialog;
  // The script closes nothing: ShareLink returns because the successful share closes the dialog.
  const bool shared = Share(dialog, [&] { dialog.findChild<QPushButton*>("BShare")->click(); });
  EXPECT_TRUE(shared);
  EXPECT_EQ(RequestsOf("DO_SOCIAL_SHARE_ITEM").size(), 1u);
  EXPECT_TRUE(Dialogs().CallsOf("ShowMessage").empty());
}

}  // namespace
}  // namespace zr::social::dialogs
