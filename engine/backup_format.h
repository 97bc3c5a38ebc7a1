#pragma once
// Shared pieces of the backup pair: the typed data recorded with an entry, its text form in the
// own-format file, and reading a backup file in either of its encodings.
#include <windows.h>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Separator of the fields of an own-format entry line.
inline constexpr const wchar_t* kBackupFieldSeparator = L"^_P@T_^";

struct RawValue {
  std::wstring name;  // empty: the key's default value; "@" is a value of that name
  DWORD type = REG_SZ;
  std::vector<BYTE> data;
  bool operator==(const RawValue&) const = default;
};

// What the registry really held for one entry: one value, or a whole key with all its values.
struct TypedData {
  bool wholeKey = false;
  std::vector<RawValue> values;  // a value entry: exactly one
  // A value entry whose name is its exact registry name. Otherwise the name comes from the
  // entry's name field, where "@" stands for the default value.
  bool nameKnown = false;
  bool operator==(const TypedData&) const = default;
};

// The 7th field of an own-format entry line: "type:hex" for a value ("4:2a000000"); with withName
// "val;namehex,type:hex", carrying the value's exact name; "key" followed by ";namehex,type:hex"
// per value for a whole key. Names are UTF-16LE in hex, so the field is plain ASCII in every
// encoding of the file.
std::wstring FormatTypedField(const TypedData& typed, bool withName = false);
// The same field appended to *out: a writer of many entries builds its text in one buffer.
void AppendTypedField(std::wstring* out, const TypedData& typed, bool withName = false);
std::optional<TypedData> ParseTypedField(const std::wstring& field);

// The registry name an entry's name field stands for: "@" (blanks around it allowed) is the
// default value, any other text the name itself.
std::wstring ValueNameFromField(const std::wstring& field);

// One entry of a pair: what the writer takes and what a reader gets from an own-format line.
struct BackupEntry {
  std::wstring root, subKey, name, data, risk, description;  // the six text fields
  std::optional<TypedData> typed;                             // the 7th field, when present and sound
  // The registry name of the entry's value: the exact name of the typed field when it has one.
  std::wstring ValueName() const;
};
// Nothing for a header or comment line, or a line with fewer than six fields.
std::optional<BackupEntry> ParseBackupEntryLine(const std::wstring& line);

// A short fingerprint of a value's type and bytes, or of a whole key's values, to tell whether
// an entry changed between the scan and its repair.
std::uint64_t ValueDigest(DWORD type, const BYTE* data, size_t size);
std::uint64_t TypedDigest(const TypedData& typed);

// The lines of a backup file one at a time, without their line ends: UTF-16LE when the file starts
// with the byte-order mark, otherwise the ANSI code page. The file is read a piece at a time, so
// a reader of a large pair holds little of it.
class BackupLineReader {
 public:
  explicit BackupLineReader(const std::wstring& path);
  ~BackupLineReader();
  BackupLineReader(const BackupLineReader&) = delete;
  BackupLineReader& operator=(const BackupLineReader&) = delete;
  bool IsOpen() const { return file_ != INVALID_HANDLE_VALUE; }
  // The next line; false at the end of the file, or when it cannot be read (then Failed()).
  bool Next(std::wstring* line);
  bool Failed() const { return failed_; }

 private:
  // Decodes the next piece of the file onto the text; false when nothing more came.
  bool Refill();

  HANDLE file_;
  std::string bytes_;  // read but not yet decoded
  std::wstring text_;  // decoded; from pos_ on not yet handed out
  size_t pos_ = 0;
  bool started_ = false, unicode_ = false, atEnd_ = false, failed_ = false;
};

// All lines of a backup file at once; false when the file cannot be read.
bool ReadBackupLines(const std::wstring& path, std::vector<std::wstring>* lines);

// The fields of an own-format entry line, split at the separator (any letter case).
std::vector<std::wstring> SplitBackupEntryLine(const std::wstring& line);

// What an open key holds now for the value of exactly that name (empty: the default value), with
// nameKnown set; nothing when it cannot be read. One registry call for a value of common size.
std::optional<TypedData> ReadTypedValue(HKEY key, const std::wstring& valueName);
// What an open key holds now: all its values, as a whole-key entry; nothing when it cannot be read.
std::optional<TypedData> ReadTypedKey(HKEY key);

// What the registry holds now for the value of exactly that name (empty: the default value), or
// for wholeKey a key with all its values; nothing when it cannot be read. A value's data comes
// with nameKnown set.
std::optional<TypedData> ReadTypedData(const std::wstring& rootName, const std::wstring& subKey,
                                       const std::wstring& valueName, bool wholeKey);

}  // namespace engine
