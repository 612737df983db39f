// The application style sheet: one definition per style name, applied by name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QRegularExpression>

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

}  // namespace
}  // namespace zr::core::windows
