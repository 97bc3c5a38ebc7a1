#pragma once
// The per-user settings store that the launcher and the tweak tool share: text values addressed by
// application, section and key, kept as REG_SZ values under
// HKEY_CURRENT_USER\Software\<application>\<section>. A missing value reads as the fallback.
//
//   platform::SaveSetting(L"Olvaren", L"PC_Velmora2007", L"Lang", L"German.lng");
//   std::wstring lang = platform::GetSetting(L"Olvaren", L"PC_Velmora2007", L"Lang", L"English.lng");
#include <string>

namespace platform {

// The stored text (REG_SZ or REG_EXPAND_SZ, unexpanded, any length); the fallback when the key or
// value is missing, holds another type, or the application or section name is empty.
std::wstring GetSetting(const std::wstring& app, const std::wstring& section, const std::wstring& key,
                        const std::wstring& fallback = L"");

// Stores value as REG_SZ, creating the section's key; false when it could not be written (or the
// application or section name is empty: nothing is written straight under Software).
bool SaveSetting(const std::wstring& app, const std::wstring& section, const std::wstring& key,
                 const std::wstring& value);

// The key of a section below HKEY_CURRENT_USER: "Software\<application>\<section>".
std::wstring SettingsSectionKey(const std::wstring& app, const std::wstring& section);

// Removes one value; true when it is gone afterwards (also when it never existed).
bool DeleteSetting(const std::wstring& app, const std::wstring& section, const std::wstring& key);

}  // namespace platform
