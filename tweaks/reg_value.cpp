#include "tweaks/reg_value.h"

#include <vector>

#include "platform/reg_key.h"

namespace tweaks {

bool WriteRegValue(HKEY root, const std::wstring& subKey, const std::wstring& name, const std::wstring& text) {
  platform::RegKey key;
  if (key.Create(root, subKey, KEY_READ | KEY_WRITE) != ERROR_SUCCESS) return false;
  DWORD type = REG_NONE;
  if (RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS ||
      type != REG_EXPAND_SZ)
    type = REG_SZ;
  const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(key.get(), name.c_str(), 0, type, reinterpret_cast<const BYTE*>(text.c_str()), bytes) ==
         ERROR_SUCCESS;
}

std::wstring ReadRegValue(HKEY root, const std::wstring& subKey, const std::wstring& name, bool* readable) {
  if (readable) *readable = false;
  platform::RegKey key;
  LSTATUS code = key.Open(root, subKey, KEY_READ);
  if (code != ERROR_SUCCESS) {
    if (readable) *readable = code == ERROR_FILE_NOT_FOUND;
    return {};
  }
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
  DWORD size = 0;
  // The value may grow between the size query and the read; ask again then.
  for (int attempt = 0; attempt < 4; ++attempt) {
    code = RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, nullptr, &size);
    if (code != ERROR_SUCCESS) break;
    data.assign(size + sizeof(wchar_t), 0);
    code = RegQueryValueExW(key.get(), name.c_str(), nullptr, &type, data.data(), &size);
    if (code != ERROR_MORE_DATA) break;
  }
  if (code != ERROR_SUCCESS) {
    if (readable) *readable = code == ERROR_FILE_NOT_FOUND;
    return {};
  }
  if (readable) *readable = true;
  if (type == REG_SZ || type == REG_EXPAND_SZ) {
    std::wstring text(reinterpret_cast<const wchar_t*>(data.data()), size / sizeof(wchar_t));
    const size_t nul = text.find(L'\0');
    if (nul != std::wstring::npos) text.resize(nul);
    return text;
  }
  if (type == REG_DWORD && size >= sizeof(DWORD)) {
    DWORD number = 0;
    memcpy(&number, data.data(), sizeof(number));
    return std::to_wstring(number);
  }
  return {};
}

}  // namespace tweaks
