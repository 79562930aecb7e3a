// discmover from the command line: the move list or one position as text,
// with no window and no display.
#pragma once

#include <QStringList>

namespace discmover {

// Runs the command line (arguments[0] is the program) and returns the exit
// status: 0 done, 1 output could not be written, 2 bad usage.  Output goes to
// standard output, a complaint as one line plus a hint to standard error.
int RunCommandLine(const QStringList& arguments);

}  // namespace discmover
