/*
 * Enables the shutdown privilege in the process token, then asks the services layer to end the
 * session with EWX_SHUTDOWN. No step reports a failure.
 */
#include "platform/pc_shutdown.h"

#include <windows.h>

#include "platform/services.h"

namespace platform {

void EnableShutdownPrivilege() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) return;
  TOKEN_PRIVILEGES wanted{};
  wanted.PrivilegeCount = 1;
  wanted.Privileges[0].Attributes = SE_PRIVILEGE_ENABLED;
  if (LookupPrivilegeValueW(nullptr, SE_SHUTDOWN_NAME, &wanted.Privileges[0].Luid)) {
    TOKEN_PRIVILEGES previous{};
    DWORD previousSize = 0;
    AdjustTokenPrivileges(token, FALSE, &wanted, sizeof(previous), &previous, &previousSize);
  }
  CloseHandle(token);
}

void ShutDownPC() {
  // Windows needs SeShutdownPrivilege in the token before a shutdown request, so it is enabled
  // first.
  EnableShutdownPrivilege();
  platform::Services().EndSession(EWX_SHUTDOWN, 0xFFFFFFFF);
}

}  // namespace platform
