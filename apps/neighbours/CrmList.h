// What the inquiry editor opens of the CRM subsystem: the customer records
// list of a CRM file. The CRM subsystem registers its window at start-up;
// until then a stand-in shows the class name.
#pragma once

#include <QtGlobal>
#include <memory>

namespace zr::apps::neighbours {

class ICrmList {
 public:
  virtual ~ICrmList() = default;
  // TZRCrmList.Open, modal: the file chosen first (all files for 0); false.
  virtual bool Open(qint64 FileID) = 0;
};

// Main thread only. Until one is set, none: callers skip.
std::shared_ptr<ICrmList> CrmList();
void SetCrmList(std::shared_ptr<ICrmList> list);

}  // namespace zr::apps::neighbours
