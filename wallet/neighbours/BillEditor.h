// What the published bills list opens of the CRM subsystem: the bill editor.
// The CRM subsystem registers it at start-up; until then a stand-in shows
// the class name.
#pragma once

#include <QtGlobal>
#include <memory>

namespace zr::wallet::neighbours {

class IBillEditor {
 public:
  virtual ~IBillEditor() = default;
  // TNewBill.LoadBillInfos, modal: a new bill for 0; true when saved.
  virtual bool LoadBillInfos(qint64 BillID) = 0;
};

// Main thread only. Until one is set, none: callers skip.
std::shared_ptr<IBillEditor> BillEditor();
void SetBillEditor(std::shared_ptr<IBillEditor> editor);

}  // namespace zr::wallet::neighbours
