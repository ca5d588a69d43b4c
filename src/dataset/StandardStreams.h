// The three standard streams (0 input, 1 output, 2 error output) as the shell gave them to the program.
#pragma once

namespace zv {

// Opens /dev/null over each standard stream the shell closed ("1>&-", "2>&-", "<&-"), first thing in
// main, so that no file the program opens afterwards takes the number 0, 1 or 2: a message said on the
// error output would otherwise be written into a file of the program's, and "/dev/stdout" would name one
// of its own files. A stream so held stays no stream of the program's (ClosedAtStart).
void HoldClosedStandardStreams();

// Whether the shell gave the program no stream `stream` (0 to 2): it was closed when
// HoldClosedStandardStreams ran, and what stands under its number is the program's own /dev/null.
bool ClosedAtStart(int stream);

// Closes the streams HoldClosedStandardStreams opened, right before the process is replaced by another
// program, which then finds the standard streams as the shell gave them.
void ReleaseClosedStandardStreams();

}  // namespace zv
