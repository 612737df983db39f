// X tells the window with the keyboard when another client grabs it (FocusOut, mode Grab) and
// when it lets go (FocusIn, mode Ungrab); the focus itself does not move meanwhile.
#include "tests/app/TourKeyboardGrab.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

namespace zr::tour {
namespace {

class TGrabWatch final : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
      case XCB_FOCUS_OUT:
        if (static_cast<const xcb_focus_out_event_t*>(message)->mode == XCB_NOTIFY_MODE_GRAB)
          grabbed = true;
        break;
      case XCB_FOCUS_IN: {
        // A plain focus change (no grab) says the same as the grab's end: focus moved while a
        // grab is on comes with the mode WhileGrabbed.
        const auto mode = static_cast<const xcb_focus_in_event_t*>(message)->mode;
        if (mode == XCB_NOTIFY_MODE_UNGRAB || mode == XCB_NOTIFY_MODE_NORMAL) grabbed = false;
        break;
      }
      default:
        break;
    }
    return false;
  }

  bool grabbed = false;
};

TGrabWatch& Watch() {
  static TGrabWatch watch;
  return watch;
}

}  // namespace

void WatchKeyboardGrabs() {
  static const bool installed =
      (QCoreApplication::instance()->installNativeEventFilter(&Watch()), true);
  (void)installed;
}

bool KeyboardGrabbed() {
  return Watch().grabbed;
}

}  // namespace zr::tour
