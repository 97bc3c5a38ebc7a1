/*
 * Reads and writes one registry value as text through the platform key wrapper. A write creates
 * the key if needed and keeps an existing REG_EXPAND_SZ type, otherwise REG_SZ. A read turns
 * string and DWORD data into text and, through `readable`, separates a missing key or value from
 * one that could not be read.
 */
#include "tweaks/reg_value.h"

#include <cstring>

#include "platform/reg_key.h"
#include "platform/reg_read.h"

namespace tweaks {

bool WriteRegValue(HKEY root, const std::wstring& subKey, const std::wstring& name, const std::wstring& text) {
  platform::RegKey key;
  if (key.Create(root, subKey, KEY_READ | KEY_WRITE) != ERROR_SUCCESS) return false;
  DWORD type = REG_NONE;
  // A missing value, or a value of any type other than REG_EXPAND_SZ, is written as REG_SZ.
  if (platform::QueryValueType(key.get(), name, &type) != ERROR_SUCCESS ||
      type != REG_EXPAND_SZ)
    type = REG_SZ;
  // The size in bytes includes the NUL: "ab" gives 3 × 2 = 6.
  const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  return RegSetValueExW(key.get(), name.c_str(), 0, type, reinterpret_cast<const BYTE*>(text.c_str()), bytes) ==
         ERROR_SUCCESS;
}

std::wstring ReadRegValue(HKEY root, const std::wstring& subKey, const std::wstring& name, bool* readable) {
  if (readable) *readable = false;
  platform::RegKey key;
  LSTATUS code = key.Open(root, subKey, KEY_READ);
  if (code != ERROR_SUCCESS) {
    // A missing key counts as readable, because there is simply nothing there.
    if (readable) *readable = code == ERROR_FILE_NOT_FOUND;
    return {};
  }
  platform::RawValue value;
  code = platform::ReadRawValue(key.get(), name, &value);
  if (code != ERROR_SUCCESS) {
    if (readable) *readable = code == ERROR_FILE_NOT_FOUND;
    return {};
  }
  if (readable) *readable = true;
  if (value.type == REG_SZ || value.type == REG_EXPAND_SZ) return platform::TextOfData(value.data.data(), value.data.size());
  // A REG_DWORD shorter than four bytes falls through to the empty text.
  if (value.type == REG_DWORD && value.data.size() >= sizeof(DWORD)) {
    DWORD number = 0;
    memcpy(&number, value.data.data(), sizeof(number));
    return std::to_wstring(number);
  }
  return {};
}

}  // namespace tweaks
