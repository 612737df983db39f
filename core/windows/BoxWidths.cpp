// Set as each list is polished: its form has set its own rule by then. Qt
// keeps the least width a list asks for from its first measure, so a list
// measured empty could still be squeezed back to an empty list's width; once
// its entries change, the least width follows them too.
#include "core/windows/BoxWidths.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <algorithm>

#include "core/windows/WidgetFilter.h"

namespace zr::core::windows {
namespace {

constexpr auto kFormLeast = "zrFormLeastWidth";

void FollowEntries(QComboBox& box) {
  const int form = box.property(kFormLeast).toInt();
  box.setMinimumWidth(std::max(form, box.sizeHint().width()));
}

void WatchEntries(QComboBox& box) {
  box.setProperty(kFormLeast, box.minimumWidth());
  box.setSizeAdjustPolicy(QComboBox::AdjustToContents);
  QAbstractItemModel* model = box.model();
  const auto follow = [box = QPointer<QComboBox>(&box)] {
    if (box) FollowEntries(*box);
  };
  QObject::connect(model, &QAbstractItemModel::rowsInserted, &box, follow);
  QObject::connect(model, &QAbstractItemModel::rowsRemoved, &box, follow);
  QObject::connect(model, &QAbstractItemModel::modelReset, &box, follow);
  QObject::connect(model, &QAbstractItemModel::dataChanged, &box, follow);
}

class TBoxWidths final : public TWidgetFilter {
 public:
  using TWidgetFilter::TWidgetFilter;

 protected:
  void WidgetEvent(QWidget* widget, QEvent* event) override {
    if (event->type() != QEvent::Polish) return;
    auto* box = qobject_cast<QComboBox*>(widget);
    if (box && box->sizeAdjustPolicy() == QComboBox::AdjustToContentsOnFirstShow)
      WatchEntries(*box);
  }
};

}  // namespace

QObject* FitBoxesToTheirEntries(QCoreApplication& app) {
  auto* watcher = new TBoxWidths(&app);
  app.installEventFilter(watcher);
  return watcher;
}

}  // namespace zr::core::windows
