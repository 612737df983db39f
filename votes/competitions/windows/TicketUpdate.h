// "Ticket": the administrative state of one bet ticket (archived, disabled,
// completed, refunded) beside its read-only outcome.
#pragma once

#include <QDialog>
#include <memory>
#include <optional>

#include "core/windows/BusyState.h"

namespace Ui {
class TTicketUpdate;
}

namespace zr::apps {
struct TOperationReply;
}

namespace zr::votes {

struct TTicketState;

class TTicketUpdate final : public QDialog {
  Q_OBJECT

 public:
  explicit TTicketUpdate(QWidget* parent = nullptr);
  ~TTicketUpdate() override;

  // Prepares, shows modally and returns Validated.
  bool Open(qint64 TicketID);
  void Prepare(qint64 TicketID);

  Ui::TTicketUpdate& Form() { return *ui_; }
  bool Busy() const { return busy_.Busy(); }
  bool Validated() const { return validated_; }

  void ActionLoad();
  void ActionSave();

 private:
  void Loaded(const std::optional<TTicketState>& state);
  void Saved(const apps::TOperationReply& reply);

  std::unique_ptr<Ui::TTicketUpdate> ui_;
  core::windows::TBusyState busy_;
  qint64 ticketID_ = 0;
  bool validated_ = false;
};

}  // namespace zr::votes
