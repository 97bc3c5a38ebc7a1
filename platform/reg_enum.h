#pragma once
// Enumeration of one key's sub-keys and values into buffers that are reused for every call and
// grow when an entry does not fit, so a long name or a big value never ends an enumeration.
#include <windows.h>

#include <string>
#include <vector>

namespace platform {

class RegEnumBuffers {
 public:
  RegEnumBuffers();

  // The sub-key name at the index into Name(): ERROR_SUCCESS, ERROR_NO_MORE_ITEMS or the failure.
  LSTATUS EnumKey(HKEY key, DWORD index);
  // The value at the index: its name into Name(), its type, and (withData) its data.
  // ERROR_MORE_DATA only when the data could not be fetched whole even with a grown buffer.
  LSTATUS EnumValue(HKEY key, DWORD index, bool withData);

  const wchar_t* Name() const { return name_.data(); }
  DWORD NameLength() const { return nameLength_; }
  DWORD Type() const { return type_; }
  const BYTE* Data() const { return data_.data(); }
  DWORD DataSize() const { return dataSize_; }

 private:
  std::vector<wchar_t> name_;
  std::vector<BYTE> data_;
  DWORD nameLength_ = 0;
  DWORD type_ = REG_NONE;
  DWORD dataSize_ = 0;
};

// The text a value's data is matched as: strings up to their first NUL (the first string of a
// multi-string, an expandable string unexpanded), a DWORD as "0x0000001A(26)", anything else "".
std::wstring GetDataText(DWORD type, const BYTE* data, DWORD size);
// Whether GetDataText reads the type as text. Data of any other type is unknown, not empty.
bool HasDataText(DWORD type);

// The predefined roots in path-notation order (HKEY_CLASSES_ROOT ... HKEY_DYN_DATA).
extern const HKEY kRegistryRoots[7];

}  // namespace platform
