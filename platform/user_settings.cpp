/*
 * Reads, writes and deletes per-user text values in the registry under a key built from
 * application and section names. Each call first checks the names with Addressable, then opens or
 * creates the section key through RegKey with only the access it needs. Failure reaches the caller
 * as the fallback or as false, never as an error code.
 */
#include "platform/user_settings.h"

#include <windows.h>

#include <vector>

#include "platform/reg_key.h"

namespace platform {

namespace {

bool Addressable(const std::wstring& app, const std::wstring& section) {
  // A backslash would reach into another program's key.
  return !app.empty() && !section.empty() && app.find(L'\\') == std::wstring::npos;
}

}  // namespace

std::wstring SettingsSectionKey(const std::wstring& app, const std::wstring& section) {
  return L"Software\\" + app + L"\\" + section;
}

std::wstring GetSetting(const std::wstring& app, const std::wstring& section, const std::wstring& key,
                        const std::wstring& fallback) {
  if (!Addressable(app, section)) return fallback;
  RegKey k;
  if (k.Open(HKEY_CURRENT_USER, SettingsSectionKey(app, section), KEY_QUERY_VALUE) != ERROR_SUCCESS) return fallback;
  // The value may grow between the size query and the read: ask again then.
  for (int attempt = 0; attempt < 4; ++attempt) {
    DWORD type = 0, size = 0;
    // With no buffer this call only reports the type and the byte size, which includes any
    // terminating NUL that was stored.
    if (RegQueryValueExW(k.get(), key.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return fallback;
    if (type != REG_SZ && type != REG_EXPAND_SZ) return fallback;
    // One wchar_t more than the reported size, zero-filled, so the text ends in a NUL even when
    // the stored value has none; an odd byte count rounds down and then gains the spare slot.
    std::vector<wchar_t> buf(size / sizeof(wchar_t) + 1, L'\0');
    DWORD got = static_cast<DWORD>(buf.size() * sizeof(wchar_t));
    const LSTATUS rc = RegQueryValueExW(k.get(), key.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &got);
    // ERROR_MORE_DATA means the value grew after the size query; after four such rounds the
    // fallback is returned.
    if (rc == ERROR_MORE_DATA) continue;
    if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ)) return fallback;
    // got holds the bytes actually copied; stored trailing NULs are stripped below.
    std::wstring text(buf.data(), got / sizeof(wchar_t));
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return text;
  }
  return fallback;
}

bool SaveSetting(const std::wstring& app, const std::wstring& section, const std::wstring& key,
                 const std::wstring& value) {
  if (!Addressable(app, section)) return false;
  RegKey k;
  if (k.Create(HKEY_CURRENT_USER, SettingsSectionKey(app, section), KEY_SET_VALUE) != ERROR_SUCCESS) return false;
  // Size in bytes including the terminating NUL, as REG_SZ expects: "ab" gives 3 * 2 = 6.
  const DWORD bytes = static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(k.get(), key.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()), bytes) ==
         ERROR_SUCCESS;
}

bool DeleteSetting(const std::wstring& app, const std::wstring& section, const std::wstring& key) {
  if (!Addressable(app, section)) return false;
  RegKey k;
  const LSTATUS open = k.Open(HKEY_CURRENT_USER, SettingsSectionKey(app, section), KEY_SET_VALUE);
  // A missing section key means the value cannot exist either, so this counts as already deleted.
  if (open == ERROR_FILE_NOT_FOUND) return true;
  if (open != ERROR_SUCCESS) return false;
  const LSTATUS rc = RegDeleteValueW(k.get(), key.c_str());
  return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
}

}  // namespace platform
