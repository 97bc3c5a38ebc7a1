#pragma once
// The one place where text crosses between Unicode and the system's ANSI code page; only
// file formats that say ANSI go through here.
#include <string>

namespace platform {

// Converts to the ANSI code page; *lossless (when given) says whether every character fit.
std::string ToAnsi(const std::wstring& text, bool* lossless = nullptr);
std::wstring FromAnsi(const std::string& bytes);
// True when the text survives a round trip through the ANSI code page unchanged.
bool FitsAnsi(const std::wstring& text);

}  // namespace platform
