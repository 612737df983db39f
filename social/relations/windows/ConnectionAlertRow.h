// One toast of the connection alerts window, built from its row form: a
// relation logging on or off, or an arriving message.
#pragma once

#include <QFrame>
#include <memory>

#include "core/records/ReferenceLists.h"

namespace Ui {
class ConnectionAlertRow;
}

namespace zr::social::relations {

class TDataRepeaterConnection final : public QFrame {
  Q_OBJECT

 public:
  TDataRepeaterConnection(const core::TZRUserHeader& header, int DisplayIndex, QWidget* parent);
  ~TDataRepeaterConnection() override;

  const core::TZRUserHeader& ZRUserHeader() const { return header_; }
  int DisplayIndex() const { return displayIndex_; }
  Ui::ConnectionAlertRow& Form() const { return *ui_; }
  // The height the window stacks for this row: its height and bottom margin.
  int StackedHeight() const;

  // The row's delay is over: it is only hidden.
  void TimerDelayTimer();

 signals:
  void Clicked(zr::social::relations::TDataRepeaterConnection* row);

 private:
  std::unique_ptr<Ui::ConnectionAlertRow> ui_;
  core::TZRUserHeader header_;
  int displayIndex_;
};

}  // namespace zr::social::relations
