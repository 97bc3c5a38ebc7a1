#pragma once
// Jump from a registry entry shown by the program to the same key in the registry editor.
#include <string>

namespace engine {

// Brings up the registry editor (starting it when none is open) and selects the key, given in
// path notation ("HKEY_LOCAL_MACHINE\SOFTWARE\Classes"; names compared without regard to case).
// An empty path leaves the tree at its top with the top node expanded; a trailing backslash
// also expands the key reached; a missing key stops at its deepest existing parent. The value
// name is not used yet (no caller passes one). When the editor cannot be brought up, language
// entry 143 is shown with the title "Error". Every wait is bounded.
void OpenRegEditAtKey(const std::wstring& keyPath, const std::wstring& valueName);

}  // namespace engine
