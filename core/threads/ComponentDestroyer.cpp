// Errors of a cycle start the next one; only the program's end stops it.
#include "core/threads/ComponentDestroyer.h"

#include "core/login/Login.h"

namespace zr::core {

TZRComponentDestroyer::TZRComponentDestroyer(TComponentDestroyerTiming timing,
                                             std::function<void()> markReleasedControls)
    : timing_(timing), markReleasedControls_(std::move(markReleasedControls)) {}

TZRComponentDestroyer::~TZRComponentDestroyer() {
  Stop();
}

void TZRComponentDestroyer::run() {
  while (Pause(timing_.FirstPauseMs)) {
    try {
      if (markReleasedControls_) markReleasedControls_();
      if (!Pause(timing_.SecondPauseMs)) break;
      Login().WritePertinentCache();  // nothing while no account is signed in
    } catch (...) {
    }
    ++cycles_;
  }
}

}  // namespace zr::core
