#pragma once
// The cleaner's scan date: where it is stored, the text the cleaner writes and the reader of it.
// The cleaner writes it and the launcher reads it, so both take the key and the form from here.
#include <windows.h>

#include <optional>
#include <string>

namespace platform {

// Below HKEY_CURRENT_USER: the key the cleaner writes today, and the older product's key.
inline constexpr const wchar_t* kScanStaticsKey = L"Software\\Olvaren\\Registry Velmora 2012\\Scan Statics";
inline constexpr const wchar_t* kOlderScanStaticsKey = L"Software\\Olvaren\\Registry Velmora 2009\\Scan Statics";
inline constexpr const wchar_t* kLastScanValue = L"Last Scan Operation";

// "dd/mm/yyyy hh:mm AM/PM" with the user's date and time separators.
std::wstring ScanDateText(const SYSTEMTIME& when);

// A date text as a day count with the time of day as its fraction (the automation date: day 0 is
// 30 December 1899). The writer's own form is tried first, day first whatever the locale; then the
// locale's own rules. nullopt when neither reads it.
std::optional<double> ParseDateText(const std::wstring& text);

}  // namespace platform
