// The terminal's graphic screen with the real feed's item: the answer to its
// input releases the activity row inside the terminal's own modal loop, where
// the item's deferred delete runs after its container is gone.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "apps/terminal/windows/PhoneUSSD.h"
#include "apps/terminal/windows/UssdRows.h"
#include "tests/social/feed/windows/ActivityFeedFixture.h"
#include "tools/platform-sim/UssdRoutes.h"

namespace zr::social::feed {
namespace {

using apps::terminal::TDataRepeaterUssd;
using apps::terminal::TPhoneUSSD;

TDataRepeaterSocialActitity* FilledActivity(const TPhoneUSSD& terminal) {
  for (const auto& row : terminal.DataRepeaterUssdList()) {
    auto* held =
        row ? dynamic_cast<TActivityFeedItem*>(row->DataRepeaterSocialActitity()) : nullptr;
    if (held && held->Item().Plan()) return &held->Item();
  }
  return nullptr;
}

QLineEdit* Input(const TPhoneUSSD& terminal, const QString& name) {
  for (const auto& row : terminal.DataRepeaterUssdList())
    if (row && row->TextEdit && row->TextEdit->placeholderText() == name) return row->TextEdit;
  return nullptr;
}

bool ShowsText(const TPhoneUSSD& terminal, const QString& text) {
  for (const auto& row : terminal.DataRepeaterUssdList())
    if (row && row->Layer())
      for (const QLabel* label : row->Layer()->findChildren<QLabel*>())
        if (label->text() == text) return true;
  return false;
}

TEST_F(ActivityFeedTest, TheTerminalsAnswerReleasesItsActivityRowInsideItsModalLoop) {
  QFile demo(QStringLiteral(ZR_SIM_DEMO_DATA));
  ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
  sim::AddUssdRoutes(Sim(), *sim::ParseUssdSection(demo.readAll()));
  apps::terminal::TTerminalOptions options;
  options.Feed = feed;
  TPhoneUSSD terminal(options);
  terminal.USSDInit = QStringLiteral("*802#");

  // Every step runs inside the terminal's exec(), as the user's clicks do.
  QPointer<TDataRepeaterSocialActitity> item;
  QPointer<QFrame> frame;
  bool typed = false;
  QTimer steps;
  QObject::connect(&steps, &QTimer::timeout, &terminal, [&] {
    if (terminal.Busy()) return;
    if (!typed) {
      TDataRepeaterSocialActitity* shown = FilledActivity(terminal);
      QLineEdit* name = Input(terminal, QStringLiteral("Your name"));
      if (!shown || !name) return;
      item = shown;
      frame = shown->Layer();
      QTest::keyClicks(name, QStringLiteral("1"));
      QTest::keyClick(name, Qt::Key_Return);
      typed = true;
      return;
    }
    if (ShowsText(terminal, QStringLiteral("Thank you for your answers!")) && !item)
      terminal.accept();
  });
  steps.start(10);
  // Only a bound on a failure: the steps end the loop as soon as they can.
  QTimer::singleShot(60000, &terminal, &QDialog::reject);
  ASSERT_EQ(terminal.exec(), QDialog::Accepted) << "typed: " << typed;

  EXPECT_TRUE(frame.isNull());
  EXPECT_EQ(FilledActivity(terminal), nullptr);
  const auto sent = RequestsOf(QStringLiteral("PROXYFINAL"));
  ASSERT_FALSE(sent.empty());
  EXPECT_TRUE(sent.back().slotList.contains(QStringLiteral("ussdString=1*Yes")));
}

}  // namespace
}  // namespace zr::social::feed
