// The windows of later subsystems that a page opening makes on first use and
// closes when they show: the actors list, the photo albums, the account's
// details and the album pictures.
#pragma once

namespace zr::social::page {

class IPageWindow {
 public:
  virtual ~IPageWindow() = default;
  virtual bool Visible() const = 0;
  virtual void Close() = 0;
};

}  // namespace zr::social::page
