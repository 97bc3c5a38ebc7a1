#pragma once
// The user's ignore list (IgnoreList.txt in the program folder): keys by prefix, value names and
// value data by whole text, all without regard to case. One line per entry: kind word, separator,
// text, CR LF.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class IgnoreKind { SubKey, ValueName, ValueData };

struct IgnoreEntry {
  IgnoreKind kind;
  std::wstring text;
  bool operator==(const IgnoreEntry&) const = default;
};

// Between the kind word and the text of a line; a text holding it is cut there on reading.
inline constexpr wchar_t kIgnoreSeparator[] = L"'/@\\'";

// The English kind word the file stores, whatever the display language.
const wchar_t* IgnoreKindWord(IgnoreKind kind);
// Program folder + "\IgnoreList.txt".
std::wstring IgnoreListPath();
// One line of the file, without its line break.
std::wstring IgnoreLine(const IgnoreEntry& entry);
// The entry a line of the file reads as: the kind word (any case) and the text after the first
// separator up to the next one, both without surrounding blanks; nullopt for another kind word.
std::optional<IgnoreEntry> ParseIgnoreLine(const std::wstring& line);
// The file's bytes: ANSI when every line fits the code page, else UTF-16LE with a byte-order mark.
std::string IgnoreFileBytes(const std::vector<IgnoreEntry>& entries);

struct IgnoreLists {
  bool exists = false;  // false until the first load that finds the file
  std::vector<std::wstring> SubKeys, ValueNames, ValueData;
};

// The one instance for the process, kept in engine::State().
IgnoreLists& Ignore();
// Reads IgnoreList.txt; a missing or unreadable file leaves the lists as they were.
void LoadIgnoreList();
// The editor's Apply: the three lists become the entries in their order, and the file is replaced
// as a whole, or left as it was when it cannot be (false then; the lists change all the same).
bool SaveIgnoreList(const std::vector<IgnoreEntry>& entries);
// Replaces the three lists as a whole.
void ReplaceIgnoreLists(std::vector<std::wstring> subKeys, std::vector<std::wstring> valueNames,
                        std::vector<std::wstring> valueData);
// At exit: the lists no longer exist.
void DropIgnoreLists();

bool IsIgnoredSubKey(const std::wstring& keyPathWithRoot);
// The same test against a copy of the sub-key list (a walk's reading thread uses its own copy).
bool IsIgnoredSubKeyIn(const std::vector<std::wstring>& subKeys, const std::wstring& keyPathWithRoot);
bool IsIgnoredValueName(const std::wstring& valueName);
bool IsIgnoredValueData(const std::wstring& dataText);
// A value's data, by its text as the scan renders it (platform::GetDataText); data of a type with no
// text rendering is never ignored.
bool IsIgnoredValueData(DWORD type, const BYTE* data, DWORD size);

}  // namespace engine
