#include "platform/reg_read.h"

#include <algorithm>

namespace platform {

LSTATUS ReadRawValue(HKEY key, const std::wstring& name, RawValue* out) {
  out->type = REG_NONE;
  out->data.clear();
  LSTATUS code = ERROR_SUCCESS;
  for (int attempt = 0; attempt < 4; ++attempt) {
    DWORD size = 0;
    code = RegQueryValueExW(key, name.c_str(), nullptr, &out->type, nullptr, &size);
    if (code != ERROR_SUCCESS) break;
    out->data.assign(size, 0);
    code = RegQueryValueExW(key, name.c_str(), nullptr, &out->type, out->data.empty() ? nullptr : out->data.data(),
                            &size);
    if (code == ERROR_SUCCESS) {
      out->data.resize(std::min<size_t>(size, out->data.size()));
      break;
    }
    if (code != ERROR_MORE_DATA) break;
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
