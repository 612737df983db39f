// Test support: a box placed by hand in a window, scrolling a column of
// controls laid out top to bottom.
#pragma once

#include <QList>
#include <QRect>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

namespace zr::test {

inline QScrollArea* ScrollingColumn(QWidget& window, const QRect& at,
                                    const QList<QWidget*>& controls) {
  auto* box = new QScrollArea(&window);
  box->setGeometry(at);
  auto* column = new QWidget;
  auto* layout = new QVBoxLayout(column);
  for (QWidget* control : controls) layout->addWidget(control);
  box->setWidget(column);
  box->setWidgetResizable(true);
  return box;
}

}  // namespace zr::test
