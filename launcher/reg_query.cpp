/*
 * Reads one registry value into a text, a 32-bit number or nothing, and turns that result into a
 * caption.
 */
#include "launcher/reg_query.h"

#include <cstring>

#include "platform/reg_key.h"
#include "platform/reg_read.h"

namespace launcher {

RegValue QueryRegValue(HKEY root, const std::wstring& keyPath, const std::wstring& valueName) {
  platform::RegKey key;
  if (key.Open(root, keyPath, KEY_QUERY_VALUE) != ERROR_SUCCESS) return {};
  platform::RawValue value;
  if (platform::ReadRawValue(key.get(), valueName, &value) != ERROR_SUCCESS) return {};
  if (value.type == REG_DWORD) {
    DWORD number = 0;
    // A REG_DWORD value must hold exactly four bytes; any other size gives nothing rather than a
    // partial number.
    if (value.data.size() != sizeof number) return {};
    memcpy(&number, value.data.data(), sizeof number);
    // The unsigned value is reinterpreted as signed, so 0xFFFFFFFF comes back as -1.
    return static_cast<std::int32_t>(number);
  }
  if (value.type != REG_SZ) return {};
  return platform::TextOfData(value.data.data(), value.data.size());
}

std::wstring RegValueText(const RegValue& value) {
  if (const auto* text = std::get_if<std::wstring>(&value)) return *text;
  if (const auto* number = std::get_if<std::int32_t>(&value)) return std::to_wstring(*number);
  // Both nothing and an empty text give "", so the caption cannot tell them apart.
  return L"";
}

}  // namespace launcher
