#pragma once
// The title of the program's own message boxes when no window supplies one.
#include <string>

namespace platform {

// The title set at start-up; until then the running program's file name without its extension.
std::wstring ProgramTitle();
// Empty text: back to the file name.
void SetProgramTitle(const std::wstring& title);

}  // namespace platform
