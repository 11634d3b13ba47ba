// What the headless runs need to know of the console they run in.
#pragma once

namespace rv::console {

// True when standard error is a terminal that a person reads, so that a progress line may be
// drawn there; false for a file, a pipe or nothing.
bool StandardErrorIsTerminal();

}  // namespace rv::console
