// Grid columns fitted to their texts: the header's when made, the cells' as
// rows arrive; never narrowed.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>

#include "core/windows/WindowGeometry.h"

namespace zr::core::windows {
namespace {

int TextWidth(const QTableView& view, const QString& text) {
  return view.fontMetrics().horizontalAdvance(text);
}

TEST(GridColumns, ColumnsWidenToTheTextsOfRowsThatArriveLater) {
  QStandardItemModel model(0, 3);
  model.setHorizontalHeaderLabels({"Buyer", "Amount", "Informations"});
  QTableView view;
  view.setModel(&model);
  FitSectionsToHeaders(&view);
  view.horizontalHeader()->resizeSection(1, 400);  // widened by the user
  const QString buyer = QStringLiteral("kofi (Kofi Mensah Trading Company of Accra)");
  model.appendRow(
      {new QStandardItem(buyer), new QStandardItem("19,500.0"), new QStandardItem("Cold please")});
  EXPECT_GT(view.columnWidth(0), TextWidth(view, buyer));
  EXPECT_EQ(view.columnWidth(1), 400);
  model.setItem(0, 2, new QStandardItem(buyer + buyer));
  EXPECT_GT(view.columnWidth(2), TextWidth(view, buyer + buyer));
}

}  // namespace
}  // namespace zr::core::windows
