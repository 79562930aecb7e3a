// binomgrid's command line: --help, --version, and --parity or --modulus N
// with --output FILE and --size WxH, which draw that picture into a file
// with no window; --cell Q,J [--modulus N] prints what a cell holds.
#pragma once

#include <optional>

namespace binomgrid {

// Reads the arguments and does what they ask for short of the windows:
// prints the help, the version or a cell (exit status 0), tells bad usage
// (2), or writes the picture (0, or 1 when the file cannot be written or the
// picture does not fit in memory).  Returns nothing when the program goes
// on to open its windows.  Call before any QApplication exists.
[[nodiscard]] std::optional<int> RunCommandLine(int argc, char** argv);

}  // namespace binomgrid
