#pragma once
// One registry value by root, sub key and name, as text: the owner and logon-notice values.
#include <windows.h>

#include <string>

namespace tweaks {

// Creates the key when missing and writes the text as REG_SZ ("1" and "0" too: an owner called
// "1" stays a name). A value stored as REG_EXPAND_SZ keeps that type. True when written.
bool WriteRegValue(HKEY root, const std::wstring& subKey, const std::wstring& name, const std::wstring& text);

// The text of a REG_SZ or REG_EXPAND_SZ value (unexpanded, up to its first NUL, any length) or
// the decimal number of a REG_DWORD; the empty text for other types and for anything that
// cannot be read. `readable` (when given) tells a value that is missing or was read from one
// that is there but could not be read.
std::wstring ReadRegValue(HKEY root, const std::wstring& subKey, const std::wstring& name, bool* readable = nullptr);

}  // namespace tweaks
