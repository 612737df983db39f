// The application style sheet: one definition per style name, applied by name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

#include "core/windows/StyleNames.h"

namespace zr::core::windows {
namespace {

TEST(StyleSheet, EveryStyleNameHasExactlyOneDefinition) {
  const QString sheet = ApplicationStyleSheet();
  ASSERT_FALSE(sheet.isEmpty());
  for (const QString& name : KnownStyleNames()) {
    const QRegularExpression rule(QStringLiteral("\\[zrStyle=\"%1\"\\]\\s*\\{").arg(name));
    EXPECT_EQ(sheet.count(rule), 1) << name.toStdString();
  }
}

TEST(StyleSheet, AStyleNamePaintsItsPanel) {
  const QString previous = qApp->styleSheet();
  qApp->setStyleSheet(ApplicationStyleSheet());
  QFrame panel;
  panel.resize(60, 40);
  auto* title = new QLabel("Alert", &panel);
  ApplyStyleName(&panel, "ZRPanelStyle7");
  EXPECT_EQ(StyleNameOf(&panel), "ZRPanelStyle7");
  panel.show();
  const QImage shot = panel.grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(55, 35)), QColor("#1f4e79"));
  EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor("#ffffff"));
  qApp->setStyleSheet(previous);
}

// A scroll box showing its top has its thumb at the top, and the thumb is
// what stands out of the bar: darker than the empty track below it.
TEST(StyleSheet, ScrollBarThumbStandsOutOfItsTrack) {
  const QString previous = qApp->styleSheet();
  qApp->setStyleSheet(ApplicationStyleSheet());
  QScrollArea box;
  box.resize(200, 300);
  auto* content = new QWidget;
  content->setMinimumSize(150, 900);
  box.setWidget(content);
  box.show();
  QScrollBar* bar = box.verticalScrollBar();
  ASSERT_EQ(bar->value(), 0);
  const QImage shot = bar->grab().toImage();
  const int x = shot.width() / 2;
  const int thumb = qGray(shot.pixel(x, shot.height() / 6));
  const int track = qGray(shot.pixel(x, shot.height() * 5 / 6));
  qApp->setStyleSheet(previous);
  EXPECT_LT(thumb + 40, track) << "thumb " << thumb << ", track " << track;
}

}  // namespace
}  // namespace zr::core::windows
