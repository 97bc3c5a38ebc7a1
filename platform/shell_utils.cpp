/*
 * Hands a file and optional parameters to Services().ShellOpen.
 */
#include "platform/shell_utils.h"

#include <windows.h>

#include "platform/services.h"

namespace platform {

void ShellOpen(const std::wstring& file, const std::wstring& parameters) {
  // The empty verb reaches the shell as null.
  if (parameters.empty())
    platform::Services().ShellOpen(nullptr, L"", file, L"", L"", SW_SHOWNORMAL);
  else
    platform::Services().ShellOpen(nullptr, L"open", file, parameters, L"", SW_SHOWNORMAL);
}

}  // namespace platform
