#pragma once
// What the language chooser does apart from its window: the language files and flag pictures of
// the program folder, loading a chosen language, and storing it as the user's default.
#include <windows.h>

#include <string>
#include <vector>

namespace cleaner {

// File names (no folder) in the folder that match the pattern, sorted by name without regard to
// case: the system lists a folder in no fixed order, and flags pair with languages by position.
std::vector<std::wstring> SortedFileNames(const std::wstring& folder, const std::wstring& pattern);
// The program folder's "Lang\*.lng" and "Lang\Flags\*.gif".
std::vector<std::wstring> LanguageFiles();
std::vector<std::wstring> FlagFiles();
// A language's name: its file name up to the first "." ("Chinese.Simplified.lng" is Chinese).
std::wstring LanguageNameOf(const std::wstring& fileName);

// Loads Lang\<fileName> as the language in use. A file the loader refuses changes nothing (the
// table, LangFileName and LangName stay) and shows the could-not-load message; false then.
bool ApplyChosenLang(HWND owner, const std::wstring& fileName);
// Stores LangFileName as "Default Language" under HiddenUserKey; nothing when no language was
// picked in this run.
void SaveLang();

}  // namespace cleaner
