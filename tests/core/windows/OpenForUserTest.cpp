// Opening an address for the user: nothing is said when a program opened it,
// an alert names the address and what was missing when none did.
#include <gtest/gtest.h>

#include "core/windows/logic/OpenForUser.h"
#include "platform/shell/Shell.h"
#include "tests/support/core/windows/ScriptedDialogProvider.h"

namespace zr::core::windows {
namespace {

// Opens addresses once through an opener passed in and once through the process's shell, and
// checks what the user is told. Each test puts a scripted dialog provider in place for its scope,
// so alerts are recorded and can be compared with the addresses tried. The shell here refuses
// every request and notes each address in a list owned by the test, which must be set before the
// first OpenUrl.
struct TRefusingShell final : shell::IShell {
  QList<QUrl>* tried = nullptr;
  bool OpenUrl(const QUrl& Url) override {
    tried->append(Url);
    return false;
  }
  bool StartProgram(const QString&, const QStringList&, const QString&) override { return false; }
};

TEST(OpenForUser, SaysWhatCouldNotBeOpenedAndWhy) {
  const struct {
    QUrl Url;
    QString Missing;
    bool Opens;
    QString Shown;
  } cases[] = {
      {QUrl("http://shop.example/deals"), "no web browser", true, ""},
      {QUrl("http://shop.example/deals"), "no web browser", false,
       "http://shop.example/deals could not be opened: no web browser could be started on this "
       "machine."},
      {QUrl::fromLocalFile("/tmp/Zandorel Setup"), "no file manager", false,
       "/tmp/Zandorel Setup could not be opened: no file manager could be started on this "
       "machine."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Url.toString().toStdString());
    // Each case gets its own provider and list, so a message from one case cannot be counted in
    // the next.
    const auto dialogs = std::make_shared<TScriptedDialogProvider>();
    const TScopedDialogProvider scoped(dialogs);
    QList<QUrl> tried;
    const bool opened = OpenForUser(c.Url, c.Missing, [&](const QUrl& url) {
      tried << url;
      return c.Opens;
    });
    EXPECT_EQ(opened, c.Opens);
    EXPECT_EQ(tried, QList<QUrl>{c.Url});
    const auto shown = dialogs->CallsOf("ShowMessage");
    if (c.Shown.isEmpty()) {
      EXPECT_TRUE(shown.empty());
      continue;
    }
    ASSERT_EQ(shown.size(), 1u);
    // The recorded texts are the message, then the caption. A local file is named by its plain
    // path, without the file scheme.
    EXPECT_EQ(shown[0].Texts, (QStringList{c.Shown, "Alert"}));
  }
}

// With no opener given, the process's shell is asked.
TEST(OpenForUser, AWebAddressGoesThroughTheShell) {
  QList<QUrl> tried;
  auto shell = std::make_unique<TRefusingShell>();
  // The list is attached first because the next line gives the shell away.
  shell->tried = &tried;
  shell::SetShell(std::move(shell));
  const auto dialogs = std::make_shared<TScriptedDialogProvider>();
  const TScopedDialogProvider scoped(dialogs);
  EXPECT_FALSE(OpenWebAddress(QUrl("http://zandorel.example/")));
  // The installed shell points at this test's local list, so it is taken out before that list goes
  // out of scope.
  shell::SetShell(nullptr);
  EXPECT_EQ(tried, QList<QUrl>{QUrl("http://zandorel.example/")});
  ASSERT_EQ(dialogs->CallsOf("ShowMessage").size(), 1u);
  EXPECT_TRUE(dialogs->CallsOf("ShowMessage")[0].Texts.value(0).contains("no web browser"));
}

}  // namespace
}  // namespace zr::core::windows
