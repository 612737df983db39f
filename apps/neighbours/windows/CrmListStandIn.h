// A plain window naming the CRM list and its file until the CRM subsystem
// arrives.
#pragma once

#include <QDialog>
#include <QPointer>

#include "apps/neighbours/CrmList.h"

namespace zr::apps::neighbours {

class TCrmListStandIn final : public ICrmList {
 public:
  ~TCrmListStandIn() override;
  bool Open(qint64 FileID) override;
  // The window once shown; for tests.
  QDialog* Window() const { return window_; }

 private:
  QPointer<QDialog> window_;
};

}  // namespace zr::apps::neighbours
