// The application style sheet: one definition per style name, applied by name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <algorithm>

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

// A window's dark header or footer shows its "Close" switch as light as its
// titles, with the keyboard on the switch or not.
TEST(StyleSheet, ASwitchOnADarkPanelReadsLight) {
  const QString previous = qApp->styleSheet();
  qApp->setStyleSheet(ApplicationStyleSheet());
  QFrame panel;
  ApplyStyleName(&panel, "ZRPanelStyle7");
  auto* layout = new QHBoxLayout(&panel);
  auto* other = new QPushButton("Save");
  auto* close = new QCheckBox("Close");
  close->setChecked(true);
  layout->addWidget(other);
  layout->addWidget(close);
  panel.show();
  for (QWidget* focused : {static_cast<QWidget*>(other), static_cast<QWidget*>(close)}) {
    focused->setFocus();
    QApplication::processEvents();
    QStyleOptionButton option;
    option.initFrom(close);
    const QRect text = close->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, close);
    // Through the panel, which paints the dark ground under the switch.
    const QImage shot = panel.grab(text.translated(close->pos())).toImage();
    int lightest = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x) lightest = std::max(lightest, qGray(shot.pixel(x, y)));
    EXPECT_GE(lightest, 200) << "keyboard on " << focused->metaObject()->className();
  }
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
