#include "launcher/reg_query.h"

#include <algorithm>
#include <vector>

#include "platform/reg_key.h"

namespace launcher {

RegValue QueryRegValue(HKEY root, const std::wstring& keyPath, const std::wstring& valueName) {
  platform::RegKey key;
  if (key.Open(root, keyPath, KEY_QUERY_VALUE) != ERROR_SUCCESS) return {};
  DWORD type = 0, size = 0;
  if (RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) return {};
  if (type == REG_DWORD) {
    DWORD number = 0, bytes = sizeof number;
    if (RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&number), &bytes) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || bytes != sizeof number)
      return {};
    return static_cast<std::int32_t>(number);
  }
  if (type != REG_SZ) return {};
  // The value may change between the two calls: read into what was asked for, and trust no NUL.
  std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 1, L'\0');
  DWORD bytes = size;
  if (RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &bytes) !=
          ERROR_SUCCESS ||
      type != REG_SZ)
    return {};
  const size_t chars = std::min<size_t>(bytes / sizeof(wchar_t), buffer.size() - 1);
  std::wstring text(buffer.data(), chars);
  if (const size_t nul = text.find(L'\0'); nul != std::wstring::npos) text.resize(nul);
  return text;
}

std::wstring RegValueText(const RegValue& value) {
  if (const auto* text = std::get_if<std::wstring>(&value)) return *text;
  if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_wstring(*number);
  return L"";
}

}  // namespace launcher
