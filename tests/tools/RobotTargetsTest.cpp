// The robot acts where a user can: only in the open modal window, only by
// Escape in a file chooser; and the same seed picks the same actions.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "tools/robot/RobotTargets.h"

namespace {

using zr::robot::PickAction;
using zr::robot::TAction;

// A window with a button, a field and a list, as most of the program's are.
void Fill(QWidget& window, const QString& name) {
  auto* layout = new QVBoxLayout(&window);
  auto* button = new QPushButton(name + QStringLiteral(" button"), &window);
  button->setObjectName(name + QStringLiteral("Button"));
  layout->addWidget(button);
  layout->addWidget(new QLineEdit(&window));
  auto* list = new QListWidget(&window);
  list->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
  layout->addWidget(list);
  window.resize(300, 240);
}

QStringList Picks(std::uint32_t seed, int count) {
  std::mt19937 random(seed);
  QStringList picks;
  for (int at = 0; at < count; ++at) {
    const TAction action = PickAction(random);
    picks << action.Window + " | " + action.Control + " | " + action.What;
  }
  return picks;
}

TEST(RobotTargets, AnOpenModalWindowTakesEveryAction) {
  QWidget behind;
  Fill(behind, QStringLiteral("Behind"));
  behind.show();
  QDialog dialog(&behind);
  Fill(dialog, QStringLiteral("Dialog"));
  dialog.setModal(true);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  for (const QString& pick : Picks(3, 200)) {
    EXPECT_TRUE(pick.startsWith(QStringLiteral("QDialog"))) << pick.toStdString();
    EXPECT_FALSE(pick.contains(QStringLiteral("BehindButton"))) << pick.toStdString();
  }
}

TEST(RobotTargets, AFileChooserIsOnlyClosed) {
  QWidget behind;
  Fill(behind, QStringLiteral("Behind"));
  behind.show();
  QFileDialog chooser(&behind);
  chooser.setOption(QFileDialog::DontUseNativeDialog);
  chooser.setAcceptMode(QFileDialog::AcceptSave);
  chooser.setModal(true);
  chooser.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&chooser));
  for (const QString& pick : Picks(4, 100))
    EXPECT_TRUE(pick.endsWith(QStringLiteral("| key Escape"))) << pick.toStdString();
}

TEST(RobotTargets, TheSameSeedPicksTheSameActions) {
  QWidget window;
  Fill(window, QStringLiteral("Only"));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  const QStringList first = Picks(11, 60);
  EXPECT_EQ(first, Picks(11, 60));
  EXPECT_NE(first, Picks(12, 60));
  // Every kind of action comes up in a walk of that length.
  for (const char* kind : {"| click", "| type ", "| key "})
    EXPECT_TRUE(first.filter(QString::fromLatin1(kind)).size() > 0) << kind;
}

}  // namespace
