#pragma once
// The user's ignore list (IgnoreList.txt in the program folder): keys by prefix, value names and
// value data by whole text, all without regard to case.
#include <string>
#include <vector>

namespace engine {

struct IgnoreLists {
  bool exists = false;  // false until the first load that finds the file
  std::vector<std::wstring> SubKeys, ValueNames, ValueData;
};

// The one instance for the process, kept in engine::State().
IgnoreLists& Ignore();
// Reads IgnoreList.txt; a missing or unreadable file leaves the lists as they were.
void LoadIgnoreList();
// The editor's Apply: replaces the three lists as a whole.
void ReplaceIgnoreLists(std::vector<std::wstring> subKeys, std::vector<std::wstring> valueNames,
                        std::vector<std::wstring> valueData);
// At exit: the lists no longer exist.
void DropIgnoreLists();

bool IsIgnoredSubKey(const std::wstring& keyPathWithRoot);
bool IsIgnoredValueName(const std::wstring& valueName);
bool IsIgnoredValueData(const std::wstring& dataText);

}  // namespace engine
