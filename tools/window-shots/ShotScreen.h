// The screen the shots are taken on: an offscreen one of the size asked, and
// whether a shown window stays on it.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace zr::shots {

struct TShotWindow;

// Before the application starts: with no platform named, or the offscreen one
// without a screen file, the offscreen platform gets one screen of the size
// `--screen WxH` asks (1366x768 without it), described in a file written to
// `folder`. Another platform keeps its own screens. False for a size that
// does not read as WxH.
bool UseOffscreenScreen(int argc, char** argv, const QString& folder);

// One line when the window is larger than its screen's free area or lies
// partly off it; composite shots may be larger.
QStringList OffScreen(const QWidget& window, const TShotWindow& entry);

}  // namespace zr::shots
