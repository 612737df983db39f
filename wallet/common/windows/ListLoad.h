// A list window's load in the shared request task: the outcome shown only
// when no later load started meanwhile, the busy state ended in every case.
#pragma once

#include <QtGlobal>

#include "core/login/SessionRequestTask.h"
#include "core/windows/BusyState.h"
#include "wallet/common/windows/ListWindowParts.h"

namespace zr::wallet {

// The grid, busy state and counter belong to `window`: its task reaches
// them only while the window lives. Work(TServerObject&) -> TListOutcome.
template <class Window, class Work>
void RunListLoad(Window* window, apps::TPagedGrid* grid, core::windows::TBusyState* busy,
                 quint64* generation, Work work, bool alert = true) {
  core::StartRequestTask(
      window, std::move(work),
      [grid, generation, mine = ++*generation, alert](Window&, TListOutcome outcome) {
        if (mine == *generation) ShowListOutcome(*grid, std::move(outcome), alert);
      },
      [busy](Window&) { busy->End(); });
}

}  // namespace zr::wallet
