// discmover from the command line: the move list or one position as text,
// or the graph of all positions as a picture file, with no window and no
// display.
#pragma once

namespace discmover {

// Runs the command line (argv[0] is the program), before any QApplication
// exists, and returns the exit status: 0 done, 1 output could not be
// written, 2 bad usage.  Output goes to standard output, a complaint as one
// line plus a hint to standard error.
int RunCommandLine(int argc, char* argv[]);

}  // namespace discmover
