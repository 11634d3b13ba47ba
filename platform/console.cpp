/*
 * Asks the C library whether standard error is a terminal.
 */
#include "platform/console.h"

#include <unistd.h>

namespace rv::console {

bool StandardErrorIsTerminal() { return isatty(STDERR_FILENO) == 1; }

}  // namespace rv::console
