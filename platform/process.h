// Facts about the running process that the headless runs need.
#pragma once

namespace rv::process {

// The identifier of this process, to name scratch files that no other run shares.
long Id();

}  // namespace rv::process
