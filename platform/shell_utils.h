#pragma once
// Opening a file, folder, program or web address the way the shell does.
#include <string>

namespace platform {

// Without parameters the target's default action runs; with parameters the verb "open" is used.
// Shown normally, no owner window; a failure passes silently.
void ShellOpen(const std::wstring& file, const std::wstring& parameters);

}  // namespace platform
