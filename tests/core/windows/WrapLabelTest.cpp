// A wrapping label keeps to the width its layout gives it whatever its text:
// lines break at spaces, and inside a word only when the word is longer than
// a line; every line fits and together they are the whole text.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/windows/WrapLabel.h"

namespace zr::core::windows {
namespace {

constexpr int kLine = 120;

struct TextCase {
  const char* name;
  QString text;
};

const TextCase kCases[] = {
    {"short", QStringLiteral("Shelves")},
    {"long with spaces", QStringLiteral("Fresh mangoes ").repeated(8).trimmed()},
    {"long unbroken", QString(40, u'W')},
    {"unbroken lines", QString(30, u'W') + u'\n' + QString(30, u'i')},
};

TEST(WrapLabel, EveryLineFitsAndTheLinesAreTheText) {
  for (const auto& [name, text] : kCases) {
    TWrapLabel label;
    label.setText(text);
    const QFontMetrics metrics(label.font());
    const QStringList lines = label.Lines(kLine);
    QString joined;
    for (const QString& line : lines) {
      EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), kLine)
          << name << ": " << line.toStdString();
      joined += line;
    }
    EXPECT_EQ(joined.replace(QChar::LineSeparator, u'\n'), text) << name;
    EXPECT_GE(label.heightForWidth(kLine), int(lines.size()) * metrics.height()) << name;
  }
}

// A word that fits a line is not cut.
TEST(WrapLabel, SpacedWordsStayWhole) {
  TWrapLabel label;
  label.setText(kCases[1].text);
  const QStringList lines = label.Lines(kLine);
  ASSERT_GT(lines.size(), 1);
  for (const QString& line : lines)
    for (const QString& word : line.split(u' ', Qt::SkipEmptyParts))
      EXPECT_TRUE(word == QStringLiteral("Fresh") || word == QStringLiteral("mangoes"))
          << word.toStdString();
}

// In a row beside a button, in a list that scrolls up and down: the row keeps
// to the list's width and the button stays in sight.
TEST(WrapLabel, ARowInAListKeepsToTheListsWidth) {
  for (const auto& [name, text] : kCases) {
    QScrollArea list;
    list.setWidgetResizable(true);
    auto* rows = new QWidget;
    auto* row = new QHBoxLayout;
    auto* label = new TWrapLabel;
    label->setText(text);
    auto* button = new QPushButton(QStringLiteral("Edit"));
    row->addWidget(label, 1);
    row->addWidget(button);
    auto* column = new QVBoxLayout(rows);
    column->addLayout(row);
    column->addStretch();
    list.setWidget(rows);
    list.resize(240, 300);
    list.show();
    QCoreApplication::processEvents();
    QWidget* view = list.viewport();
    EXPECT_LE(rows->width(), view->width()) << name;
    EXPECT_TRUE(view->rect().contains(QRect(button->mapTo(view, QPoint()), button->size())))
        << name;
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
  }
}

}  // namespace
}  // namespace zr::core::windows
