// "My Access Codes": the account's access codes by service type, paged;
// buying and renewing go through the service activation.
#pragma once

#include <memory>

#include "apps/common/windows/PagedListWindow.h"

namespace Ui {
class TUssdListCodes;
}

namespace zr::apps {

struct TOperationReply;

class TUssdListCodes final : public TPagedListWindow {
  Q_OBJECT

 public:
  explicit TUssdListCodes(QWidget* parent = nullptr);
  ~TUssdListCodes() override;

  Ui::TUssdListCodes& Form() { return *ui_; }

  void ActionLoad(int block) override;
  void Add() override;
  void Edit() override;
  void Delete() override;

 protected:
  // Every showing empties the grid and loads the first block.
  void showEvent(QShowEvent* event) override;

 private:
  void Deleted(const TOperationReply& reply);

  std::unique_ptr<Ui::TUssdListCodes> ui_;
};

// The shared window, made on first use, shown modally.
void ShowUssdListCodes();

}  // namespace zr::apps
