// TEMPORARY: stand-ins for the ignore lists, exclusion lists, path filters and root names until
// the branches that implement them are merged. Delete this file at that merge.
#include <algorithm>

#include "engine/advanced_registry.h"
#include "engine/ignore_list.h"
#include "engine/path_rules.h"
#include "engine/reg_enum.h"
#include "engine/scan_filters.h"

namespace engine {

namespace {
// Upper-cases only the leading prefix-length slice, so an empty prefix matches every text.
bool StartsWithNoCase(const std::wstring& text, const std::wstring& prefix) {
  return text.size() >= prefix.size() && UpperText(text.substr(0, prefix.size())) == UpperText(prefix);
}
bool InList(const std::vector<std::wstring>& list, const std::wstring& text) {
  // Whole-text equality without case: a list entry "Run" does not match "RunOnce".
  return std::any_of(list.begin(), list.end(), [&](const std::wstring& e) { return UpperText(e) == UpperText(text); });
}
bool ContainsNoCase(const std::wstring& text, const std::wstring& part) {
  // An empty part always matches, since find of an empty string returns 0.
  return UpperText(text).find(UpperText(part)) != std::wstring::npos;
}
}  // namespace

IgnoreLists& Ignore() {
  static IgnoreLists lists;
  return lists;
}
void LoadIgnoreList() {}
void ReplaceIgnoreLists(std::vector<std::wstring> subKeys, std::vector<std::wstring> valueNames,
                        std::vector<std::wstring> valueData) {
  // Aggregate initialization: true fills the first member and the three lists the following ones
  // in declaration order; the vectors are moved in.
  Ignore() = IgnoreLists{true, std::move(subKeys), std::move(valueNames), std::move(valueData)};
}
// Back to a value-initialized IgnoreLists: all three lists empty and the leading flag at its
// default.
void DropIgnoreLists() { Ignore() = IgnoreLists{}; }
bool IsIgnoredSubKey(const std::wstring& path) {
  // Each entry acts as a prefix with no separator required, so "Software\X" ignores "Software\Xyz"
  // as well as "Software\X\Sub".
  return std::any_of(Ignore().SubKeys.begin(), Ignore().SubKeys.end(),
                     [&](const std::wstring& e) { return StartsWithNoCase(path, e); });
}
bool IsIgnoredValueName(const std::wstring& name) { return InList(Ignore().ValueNames, name); }
bool IsIgnoredValueData(const std::wstring& text) { return InList(Ignore().ValueData, text); }

bool IsSystemKey(const std::wstring& root, const std::wstring& path) {
  // The root is compared with case, and the path matches only this one key, not its subkeys.
  return root == L"HKEY_LOCAL_MACHINE" && UpperText(path) == L"SYSTEM\\CURRENTCONTROLSET\\SERVICES";
}
bool IsUserKey(const std::wstring& root, const std::wstring& path) {
  return root == L"HKEY_CURRENT_USER" && UpperText(path) == L"CONSOLE";
}
bool IsCategoryKey(const std::wstring& root, const std::wstring& path) {
  return root == L"HKEY_CURRENT_USER" && UpperText(path) == L"APPEVENTS";
}

bool IsProtectedName(const std::wstring& text) {
  // Substring test without case, so "C:\Windows\SvcHost.exe" counts.
  for (const wchar_t* name : {L"svchost", L"rundll32", L"pagefile.sys"})
    if (ContainsNoCase(text, name)) return true;
  return false;
}
bool HasEnvToken(const std::wstring& text) {
  for (const wchar_t* token : {L"%windir%", L"%SystemRoot%", L"%ProgramFiles%"})
    if (ContainsNoCase(text, token)) return true;
  return false;
}
bool IsSkippedValueName(const std::wstring& name) {
  // No trimming here: " Directory" with a leading blank does not match.
  return UpperText(name) == L"DIRECTORY" || UpperText(name) == L"SOURCEPATH";
}

std::wstring HKeyToRootName(HKEY root) {
  static const wchar_t* const names[] = {L"HKEY_CLASSES_ROOT",     L"HKEY_CURRENT_USER",   L"HKEY_LOCAL_MACHINE",
                                         L"HKEY_USERS",            L"HKEY_PERFORMANCE_DATA", L"HKEY_CURRENT_CONFIG",
                                         L"HKEY_DYN_DATA"};
  // The i-th of the first seven kRegistryRoots handles pairs with names[i]; any other handle gives
  // an empty name.
  for (int i = 0; i < 7; ++i)
    if (kRegistryRoots[i] == root) return names[i];
  return std::wstring();
}

}  // namespace engine
