// A look-up asked by the text of a box (the suggestions under an edit): its
// reply is applied only while the box still holds the text it answers, since
// the replies of fast typing may land in any order.
#pragma once

#include <QPointer>
#include <QString>
#include <utility>

#include "core/login/SessionRequestTask.h"

namespace zr::core {

// Work(TServerObject&, asked) -> Result on the pool; Always(Window&) for every
// reply (a busy state's end), then Apply(Window&, Result) when it still fits.
template <class Window, class Box, class Work, class Apply, class Always>
void StartTextLookup(Window* window, Box& box, Work work, Apply apply, Always always) {
  const QString asked = box.text();
  StartRequestTask(
      window,
      [work = std::move(work), asked](TServerObject& server) { return work(server, asked); },
      [box = QPointer<Box>(&box), asked, apply = std::move(apply), always = std::move(always)](
          Window& self, auto result) mutable {
        always(self);
        if (box && box->text() == asked) apply(self, std::move(result));
      });
}

template <class Window, class Box, class Work, class Apply>
void StartTextLookup(Window* window, Box& box, Work work, Apply apply) {
  StartTextLookup(window, box, std::move(work), std::move(apply), [](Window&) {});
}

}  // namespace zr::core
