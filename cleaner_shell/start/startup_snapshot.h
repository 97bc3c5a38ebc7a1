#pragma once
// The startup-entries snapshot: the values of the six Run-type keys of the user and the machine,
// one line each, written once into SupOrgKeys.dat in the program folder. Nothing reads it back.
#include <windows.h>

#include <string>
#include <vector>

namespace cleaner {

// Between the four fields of a line: root name, subkey, value name, data text.
inline constexpr const wchar_t* kSnapshotSeparator = L"<^*.*^>";

// Appends one line per value directly under the key; a key that does not open adds nothing.
void ReadRunKeyValues(HKEY root, const std::wstring& subKey, std::vector<std::wstring>& lines);
// The lines of the six keys, in their fixed order.
std::vector<std::wstring> CollectStartupEntries();
// Writes the lines as ANSI text with CR LF ends, replacing the file. A file not written whole is
// removed again, so the next start takes the snapshot anew; false then.
bool WriteStartupSnapshot(const std::wstring& path, const std::vector<std::wstring>& lines);
// CollectStartupEntries into Globals().SnapshotFilePath.
void TakeStartupSnapshot();
// Makes TakeStartupSnapshot the start-up's snapshot step.
void InstallStartupSnapshot();

}  // namespace cleaner
