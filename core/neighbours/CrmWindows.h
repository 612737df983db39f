// What the client core opens of the CRM and campaign windows.
#pragma once

namespace zr::core::neighbours {

class ICrmWindows {
 public:
  virtual ~ICrmWindows() = default;
  // TCRMFiles, modeless.
  virtual void ShowCRMFiles() = 0;
  // TCustomersFiles, modeless.
  virtual void ShowCustomersFiles() = 0;
  // TEvenSchedulerList, modal.
  virtual void ShowEvenSchedulerList() = 0;
  // TSMSBuilder, modal.
  virtual void ShowSMSBuilder() = 0;
};

}  // namespace zr::core::neighbours
