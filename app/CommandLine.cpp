// Options and the display check, before the application object exists.
#include "app/CommandLine.h"

#include <QByteArray>
#include <cstdio>
#include <cstring>

#include "core/signin/QrPoll.h"

namespace {

// Answers the command line before a QApplication exists, so it relies on argv, the C streams and
// environment reads alone. Help is tried first, then the version, then the display check. The
// first one that applies gives the exit code; an empty optional lets the start-up go on.
constexpr const char* kUsage =
    "Usage: zandorel [options]\n"
    "  --data-dir DIR   the local data folder (else ZR_DATA_DIR, else the user's data folder)\n"
    "  --config FILE    the settings file (default: Config.ini in the data folder)\n"
    "  --help           print these options and exit\n"
    "  --version        print the version and exit\n"
    "Deployment values may also come from ZR_<KEY> environment variables.\n";

// Compares whole arguments, wherever they stand: `--data-dir --help` prints the options, while
// `--help=x` does not match.
bool Asked(int argc, char** argv, const char* option) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], option) == 0) return true;
  return false;
}

// Qt's own platform choice would need a display: without one it aborts.
bool DisplayMissing() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  // The prefix test also takes in `xcb` followed by plugin options. An unset platform counts as
  // needing a display; `offscreen` does not.
  const bool needsDisplay = platform.isEmpty() || platform.startsWith("xcb");
  return needsDisplay && qEnvironmentVariableIsEmpty("DISPLAY") &&
         qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

}  // namespace

std::optional<int> AnswerBeforeWindows(int argc, char** argv) {
  if (Asked(argc, argv, "--help") || Asked(argc, argv, "-h")) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (Asked(argc, argv, "--version")) {
    std::printf("zandorel %s\n", zr::core::signin::kClientBuildVersion);
    return 0;
  }
  if (DisplayMissing()) {
    std::fputs(
        "zandorel: no display: set DISPLAY (for example under Xvfb), or "
        "QT_QPA_PLATFORM=offscreen to run without one.\n",
        stderr);
    return 1;
  }
  return std::nullopt;
}
