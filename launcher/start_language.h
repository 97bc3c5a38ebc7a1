#pragma once
// Which language file the launcher loads at start: the machine-wide "Language", then the per-user
// "Lang" that the language dialog writes, then "English.lng". Only a bare "*.lng" file name that
// exists in the Lang folder is taken; anything else is passed over, never opened.
#include <functional>
#include <string>

namespace launcher {

inline constexpr const wchar_t* kDefaultLanguageFile = L"English.lng";

// The file of the first usable candidate; exists(name) tells whether Lang\name is there.
std::wstring ChooseLanguageFile(const std::wstring& machineValue, const std::wstring& userValue,
                                const std::function<bool(const std::wstring&)>& exists);

// Reads both choices, stores "English.lng" machine-wide when that value is empty (the write does
// not create the key and may fail unnoticed), and fills the language table from the chosen file.
// Returns the file name it loaded.
std::wstring LoadStartLanguage();

}  // namespace launcher
