// Where every load and action of the social page lands: a code -> handler
// table behind one guard; a failure (100011 with 100010) goes to the handler
// of the failed code's text.
#pragma once

#include <QString>
#include <functional>
#include <map>

#include "social/page/PageCodes.h"

namespace zr::social::page {

class TSocialDispatcher final {
 public:
  using THandler = std::function<void(const TPageMessage&)>;

  void OnCode(int code, THandler handler);
  void OnFailure(const QString& failedCode, THandler handler);
  // Unknown codes do nothing; an exception ends the call, logged only.
  void Dispatch(const TPageMessage& message) const noexcept;

  // The platform said "OK".
  static bool OkTest(const TPageMessage& message);
  // The server's text under "Alert".
  static void ShowRefusal(const TPageMessage& message);

 private:
  std::map<int, THandler> codes_;
  std::map<QString, THandler> failures_;
};

}  // namespace zr::social::page
