/*
 * Gives this process's identifier from getpid, widened to a long.
 */
#include "platform/process.h"

#include <unistd.h>

namespace rv::process {

long Id() { return static_cast<long>(getpid()); }

}  // namespace rv::process
