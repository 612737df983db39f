// What the program answers before any window system is touched: its options,
// its version, and a missing display named in one line.
#pragma once

#include <optional>

// The exit code when the program ends here; none when the windows may start.
std::optional<int> AnswerBeforeWindows(int argc, char** argv);
