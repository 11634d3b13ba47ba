// The process's memory as the system sees it.
#pragma once

namespace rv::platform {

// Hands the heap memory freed by a large piece of work (an import) back to the system, so
// that the resident size reflects what the program still holds.
void ReleaseFreedMemory();

}  // namespace rv::platform
