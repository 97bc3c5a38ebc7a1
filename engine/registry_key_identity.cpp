/*
 * Decides whether two key paths name one registry key by comparing the kernel's object names of
 * the opened keys, and strips the first Wow6432Node component from a path. The path and handle
 * overloads of KeyObjectName both end in the out-parameter form, which alone performs the query.
 * IsSameKey opens both paths under one root, and IsWow64ViewKey is true exactly when stripping
 * shortens the path.
 */
#include "engine/registry_key_identity.h"

#include <winternl.h>

#include "platform/reg_key.h"

namespace engine {

std::wstring KeyObjectName(HKEY root, const std::wstring& path) {
  platform::RegKey key;
  if (key.Open(root, path, KEY_QUERY_VALUE) != ERROR_SUCCESS) return std::wstring();
  return KeyObjectName(key.get());
}

std::wstring KeyObjectName(HKEY key) {
  std::wstring name;
  KeyObjectName(key, &name);
  return name;
}

bool KeyObjectName(HKEY key, std::wstring* name) {
  name->clear();
  using NtQueryKeyFn = LONG(NTAPI*)(HANDLE, int, PVOID, ULONG, PULONG);
  static const auto query = reinterpret_cast<NtQueryKeyFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryKey")));
  if (!query || !key) return false;
  constexpr int kKeyNameInformation = 3;
  alignas(ULONG) BYTE buffer[4096];
  ULONG size = 0;
  if (query(key, kKeyNameInformation, buffer, sizeof(buffer), &size) != 0) return false;
  ULONG bytes = *reinterpret_cast<ULONG*>(buffer);
  // A byte count larger than the space after the count field is refused rather than read past the
  // buffer.
  if (bytes > sizeof(buffer) - sizeof(ULONG)) return false;
  name->assign(reinterpret_cast<const wchar_t*>(buffer + sizeof(ULONG)), bytes / sizeof(wchar_t));
  return true;
}

bool IsSameKey(HKEY root, const std::wstring& path1, const std::wstring& path2) {
  std::wstring a = KeyObjectName(root, path1);
  std::wstring b = KeyObjectName(root, path2);
  // A path that cannot be opened yields an empty name, so a missing key never matches, not even
  // itself.
  return !a.empty() && !b.empty() && _wcsicmp(a.c_str(), b.c_str()) == 0;
}

bool IsWow64ViewKey(const std::wstring& subKey) { return WithoutWow64Node(subKey).size() != subKey.size(); }

std::wstring WithoutWow64Node(const std::wstring& subKey) {
  static const std::wstring node = L"Wow6432Node";
  size_t start = 0;
  while (start <= subKey.size()) {
    size_t end = subKey.find(L'\\', start);
    if (end == std::wstring::npos) end = subKey.size();
    // Component match without regard to case. Example: "SOFTWARE\Wow6432Node\Microsoft" has start
    // 9 and end 20, giving "SOFTWARE\" + "Microsoft"; "SOFTWARE\Wow6432Node" ends at the string's
    // end and gives "SOFTWARE", dropping the separator before it.
    if (end - start == node.size() && _wcsnicmp(subKey.c_str() + start, node.c_str(), node.size()) == 0) {
      if (end < subKey.size()) return subKey.substr(0, start) + subKey.substr(end + 1);
      return start == 0 ? std::wstring() : subKey.substr(0, start - 1);
    }
    start = end + 1;
  }
  return subKey;
}

}  // namespace engine
