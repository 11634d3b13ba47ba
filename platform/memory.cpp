/*
 * Hands freed heap memory back to the system through glibc's malloc_trim.
 */
#include "platform/memory.h"

#include <malloc.h>

namespace rv::platform {

void ReleaseFreedMemory() { malloc_trim(0); }

}  // namespace rv::platform
