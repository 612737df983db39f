// What both uploader windows do with their rows' widgets: placing a new row
// (the window grows with it), wiring its buttons, showing its end, and the
// close switch put back on.
#pragma once

#include <functional>

class QCheckBox;
class QDialog;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

namespace zr::apps {

struct TUploadRowControls {
  QWidget* Row = nullptr;
  QPushButton* Reload = nullptr;
  QPushButton* Cancel = nullptr;
  QCheckBox* Hd = nullptr;
};

struct TUploadRowActions {
  std::function<void(int)> Reload;
  std::function<void(int)> Cancel;
  std::function<void(int)> ChangeHd;
};

// Inserts row `index` before the closing stretch of `host`'s list and
// connects its buttons; from the second row on, a window lower than 650
// grows by the row's height, moving up when it is more than 100 from the
// top of the screen.
void PlaceUploadRow(QDialog& window, QWidget& host, const TUploadRowControls& row, int index,
                    const TUploadRowActions& actions);
// "OK" or "Failed" with its picture; "Reload" after a failure.
void ShowUploadEnd(QLabel& end, QPushButton& reload, bool arrived);
// `box` shows its list's last row, the rows just added laid out first (the
// scroll range is stale right after adding them).
void ScrollToLastRow(QScrollArea& box);
// The window's "close" switch on again without its handler running.
void KeepSwitchOn(QCheckBox& box);

}  // namespace zr::apps
