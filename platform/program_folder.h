#pragma once
// The installed program folder (where the .exe, Lang, Graphics, Sounds and the data files live).
#include <string>

namespace platform {

// Without a trailing backslash; the running program's own folder unless overridden.
std::wstring ProgramFolder();
// For tests and tools: makes ProgramFolder() return this folder (empty text: back to the real one).
void SetProgramFolder(const std::wstring& folder);

}  // namespace platform
