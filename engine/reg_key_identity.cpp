/*
 * Asks the kernel for the full object name of a key reached by root and path, and treats two paths
 * as one key when those names match without regard to case.
 */
#include "engine/reg_key_identity.h"

#include <winternl.h>

#include "engine/reg_key.h"

namespace engine {

std::wstring KeyObjectName(HKEY root, const std::wstring& path) {
  using NtQueryKeyFn = LONG(NTAPI*)(HANDLE, int, PVOID, ULONG, PULONG);
  // NtQueryKey is looked up in ntdll once; when absent, every call returns empty.
  static const auto query = reinterpret_cast<NtQueryKeyFn>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryKey")));
  RegKey key;
  if (!query || key.Open(root, path, KEY_QUERY_VALUE) != ERROR_SUCCESS) return std::wstring();
  constexpr int kKeyNameInformation = 3;
  alignas(ULONG) BYTE buffer[4096];
  ULONG size = 0;
  if (query(key.get(), kKeyNameInformation, buffer, sizeof(buffer), &size) != 0) return std::wstring();
  // The reply starts with a ULONG byte count, then the name without terminator; a count beyond the
  // buffer is refused.
  ULONG bytes = *reinterpret_cast<ULONG*>(buffer);
  if (bytes > sizeof(buffer) - sizeof(ULONG)) return std::wstring();
  return std::wstring(reinterpret_cast<const wchar_t*>(buffer + sizeof(ULONG)), bytes / sizeof(wchar_t));
}

bool IsSameKey(HKEY root, const std::wstring& path1, const std::wstring& path2) {
  std::wstring a = KeyObjectName(root, path1);
  std::wstring b = KeyObjectName(root, path2);
  return !a.empty() && !b.empty() && _wcsicmp(a.c_str(), b.c_str()) == 0;
}

}  // namespace engine
