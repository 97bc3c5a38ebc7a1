#pragma once
// Case folding for the comparisons that ignore case (ignore lists, exclusion lists, path rules).
#include <string>

namespace platform {

// The text in lower case, character by character, as the system folds it.
std::wstring LowerText(std::wstring text);
// Blanks (spaces) removed at both ends; other white space stays.
std::wstring TrimBlanks(const std::wstring& text);

}  // namespace platform
