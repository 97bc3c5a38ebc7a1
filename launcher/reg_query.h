#pragma once
// One registry value read as the start page needs it: a text, a 32-bit number, or nothing.
#include <windows.h>

#include <cstdint>
#include <string>
#include <variant>

namespace launcher {

using RegValue = std::variant<std::monostate, std::wstring, std::int32_t>;

// Opens the key with query rights only. REG_SZ gives its text up to the first NUL within the
// stored size; REG_DWORD its number; any other type, a missing key or value gives nothing.
RegValue QueryRegValue(HKEY root, const std::wstring& keyPath, const std::wstring& valueName);

// The value as a caption: a text as it stands, a number in decimal, nothing as "".
std::wstring RegValueText(const RegValue& value);

}  // namespace launcher
