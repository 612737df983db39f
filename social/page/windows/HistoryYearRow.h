// One year entry of the feed navigator, built from its row description.
#pragma once

#include <QFrame>
#include <functional>
#include <memory>

#include "social/page/ZRSession.h"

namespace Ui {
class HistoryYearRow;
}

namespace zr::social::page {

class THistoryYearRow final : public QFrame, public IPageRow {
  Q_OBJECT

 public:
  THistoryYearRow(int year, std::function<void()> onClick, QWidget* parent);
  ~THistoryYearRow() override;

  void Hide() override { hide(); }
  void SetSelected(bool selected);
  int Year() const { return year_; }

 private:
  std::unique_ptr<Ui::HistoryYearRow> ui_;
  int year_;
  std::function<void()> onClick_;
};

}  // namespace zr::social::page
