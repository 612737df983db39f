// The sponsoring total of an item, by operator; the platform names no
// request for it yet, so the table stays empty.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TSporsoredItemTotal;
}

namespace zr::social::actors {

class TSporsoredItemTotal final : public QDialog {
  Q_OBJECT

 public:
  explicit TSporsoredItemTotal(QWidget* parent = nullptr);
  ~TSporsoredItemTotal() override;

 private:
  std::unique_ptr<Ui::TSporsoredItemTotal> ui_;
};

}  // namespace zr::social::actors
