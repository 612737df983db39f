// A page row that is itself a widget in one of the page's panels: the panel
// owns it, and the session's slot only reaches it, freeing it while it is
// still there.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "social/page/ZRSession.h"

namespace zr::social::page {

class TPanelRow final : public IPageRow {
 public:
  template <class TWidgetRow>
  explicit TPanelRow(TWidgetRow* row) : row_(row), object_(row) {}
  ~TPanelRow() override {
    if (object_) delete row_;
  }
  TPanelRow(const TPanelRow&) = delete;
  TPanelRow& operator=(const TPanelRow&) = delete;

  void Hide() override {
    if (object_) row_->Hide();
  }
  // The row while its panel still holds it.
  template <class TWidgetRow>
  TWidgetRow* As() const {
    return object_ ? dynamic_cast<TWidgetRow*>(row_) : nullptr;
  }

 private:
  IPageRow* row_;
  QPointer<QObject> object_;
};

template <class TWidgetRow>
TRowPtr PanelRow(TWidgetRow* row) {
  return std::make_unique<TPanelRow>(row);
}

}  // namespace zr::social::page
