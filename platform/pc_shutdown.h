#pragma once
// Shutting Windows down at the end of an automatic repair.

namespace platform {

// Enables SeShutdownPrivilege in the process token; a failure passes silently.
void EnableShutdownPrivilege();

// Asks Windows to shut down and returns while it does; a refusal passes silently.
void ShutDownPC();

}  // namespace platform
