#include "platform/reg_read.h"

#include <algorithm>

namespace platform {

LSTATUS ReadRawValue(HKEY key, const std::wstring& name, RawValue* out) {
  // Most values fit a small buffer, so one call reads them at their exact size; a bigger one is
  // asked again with the size the registry gave, and again if it grew meanwhile.
  out->type = REG_NONE;
  out->data.clear();
  BYTE first[512];
  DWORD size = sizeof first;
  LSTATUS code = RegQueryValueExW(key, name.c_str(), nullptr, &out->type, first, &size);
  if (code == ERROR_SUCCESS) {
    out->data.assign(first, first + size);
    return code;
  }
  for (int attempt = 0; attempt < 4 && code == ERROR_MORE_DATA; ++attempt) {
    out->data.assign(std::max<DWORD>(size, 2 * sizeof first), 0);
    size = static_cast<DWORD>(out->data.size());
    code = RegQueryValueExW(key, name.c_str(), nullptr, &out->type, out->data.data(), &size);
    if (code == ERROR_SUCCESS) out->data.resize(std::min<size_t>(size, out->data.size()));
  }
  if (code != ERROR_SUCCESS) out->data.clear();
  return code;
}

LSTATUS ReadValueInto(HKEY key, const std::wstring& name, void* buffer, DWORD* size, DWORD* type) {
  return RegQueryValueExW(key, name.c_str(), nullptr, type, static_cast<BYTE*>(buffer), size);
}

LSTATUS QueryValueType(HKEY key, const std::wstring& name, DWORD* type) {
  return RegQueryValueExW(key, name.c_str(), nullptr, type, nullptr, nullptr);
}

std::wstring TextOfData(const void* data, size_t bytes) {
  if (!data || bytes < sizeof(wchar_t)) return {};
  std::wstring text(static_cast<const wchar_t*>(data), bytes / sizeof(wchar_t));
  if (const size_t nul = text.find(L'\0'); nul != std::wstring::npos) text.resize(nul);
  return text;
}

}  // namespace platform
