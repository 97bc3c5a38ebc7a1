#pragma once
// The tool's language at start: the per-user setting "Lang" names the language file in the
// program's Lang folder; its caption-texts file lies beside it.
#include <string>

namespace tweaks {

inline constexpr wchar_t kSettingsApp[] = L"Olvaren";
inline constexpr wchar_t kSettingsSection[] = L"PC_Velmora2007";
inline constexpr wchar_t kLanguageSetting[] = L"Lang";

// Reads "Lang" (an empty one is set to "English.lng"), loads the language table from that file
// and remembers the caption-texts file. A name that is not a bare "*.lng", or whose language file
// or caption-texts file is missing from Lang, is not used: English is.
void ChooseLanguage();
// The caption-texts file ChooseLanguage chose; empty before.
const std::wstring& LangIniPath();

}  // namespace tweaks
