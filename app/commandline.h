// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

namespace cirranox {

// Reads the command line before any window exists, so that --version and
// --help answer without a display. Returns the exit status when the program
// ends here (0 after --version or --help, 2 after an unknown option or an
// argument); nothing when the windows should start. Qt's own options
// (-platform, -style, -display, ...) are let through for QApplication.
std::optional<int> handleCommandLine(int argc, char* argv[]);

} // namespace cirranox
