#pragma once
// Reading one value of an open key: its type, its data whole, or into a caller's buffer; and the
// text of string data.
#include <windows.h>

#include <string>
#include <vector>

namespace platform {

struct RawValue {
  DWORD type = REG_NONE;
  std::vector<BYTE> data;
};

// The value's type and all its data; asks again when the value grows between the size query
// and the read. The status of the last read.
LSTATUS ReadRawValue(HKEY key, const std::wstring& name, RawValue* out);

// Reads into `buffer` of *size bytes (type may be null); *size becomes the bytes stored.
LSTATUS ReadValueInto(HKEY key, const std::wstring& name, void* buffer, DWORD* size, DWORD* type = nullptr);

// The value's type without its data (type may be null: whether it exists).
LSTATUS QueryValueType(HKEY key, const std::wstring& name, DWORD* type);

// String data as text: up to the first NUL within `bytes` (taken whole when stored without one).
std::wstring TextOfData(const void* data, size_t bytes);

}  // namespace platform
