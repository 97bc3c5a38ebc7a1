#pragma once
// Shared pieces of the backup pair: the typed data recorded with an entry, its text form in the
// own-format file, and reading a backup file in either of its encodings.
#include <windows.h>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Separator of the fields of an own-format entry line.
inline constexpr const wchar_t* kBackupFieldSeparator = L"^_P@T_^";

struct RawValue {
  std::wstring name;  // empty: the key's default value
  DWORD type = REG_SZ;
  std::vector<BYTE> data;
};

// What the registry really held for one entry: one value, or a whole key with all its values.
struct TypedData {
  bool wholeKey = false;
  std::vector<RawValue> values;  // a value entry: exactly one, its name unused
};

// The 7th field of an own-format entry line: "type:hex" for a value ("4:2a000000"); "key" followed
// by ";namehex,type:hex" per value for a whole key. Names are UTF-16LE in hex, so the field is
// plain ASCII in every encoding of the file.
std::wstring FormatTypedField(const TypedData& typed);
std::optional<TypedData> ParseTypedField(const std::wstring& field);

// The lines of a backup file without their line ends: UTF-16LE when it starts with the byte-order
// mark, otherwise the ANSI code page. False when the file cannot be read.
bool ReadBackupLines(const std::wstring& path, std::vector<std::wstring>* lines);

// The fields of an own-format entry line, split at the separator (any letter case).
std::vector<std::wstring> SplitBackupEntryLine(const std::wstring& line);

// What the registry holds now for a value (or, for wholeKey, a key with all its values);
// nothing when it cannot be read. A value name "@" is the default value.
std::optional<TypedData> ReadTypedData(const std::wstring& rootName, const std::wstring& subKey,
                                       const std::wstring& valueName, bool wholeKey);

}  // namespace engine
