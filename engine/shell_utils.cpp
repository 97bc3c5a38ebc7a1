/*
 * Opens a file or address through the UI's shell service, passing the "open" verb only when there
 * are parameters.
 */
#include "engine/shell_utils.h"

#include <windows.h>

#include "ui/services.h"

namespace engine {

void ShellOpen(const std::wstring& file, const std::wstring& parameters) {
  if (parameters.empty())
    ui::Services().ShellOpen(nullptr, L"", file, L"", L"", SW_SHOWNORMAL);
  else
    ui::Services().ShellOpen(nullptr, L"open", file, parameters, L"", SW_SHOWNORMAL);
}

}  // namespace engine
