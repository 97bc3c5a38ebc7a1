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
// Separator of the three fields of the older own format, which is only read.
inline constexpr const wchar_t* kOldFieldSeparator = L"*_P@T_*";
// The first line the writer puts in every own-format file: a file that carries it is read in the
// program's own format whatever its entries hold.
inline constexpr const wchar_t* kOwnFormatHeaderLine = L";Registry Velmora Backup File Version 2.2.0";

// 0 none recognised; 1 the older three-field format; 2 the six-field format (with an optional
// 7th field of typed data).
enum class BackupFormat : int { None = 0, Old = 1, Current = 2 };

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

// One entry of a pair: what the writer takes and what the reader gets from an entry line.
struct BackupEntry {
  std::wstring root, subKey, name, data, risk, description;  // the six text fields
  std::optional<TypedData> typed;                             // the 7th field, when present and sound
  // From the reader: the line had typed data in its 7th field (sound or not).
  bool hasTypedField = false;
  // From the reader: the line cannot give its entry back (too few fields, an unknown root, an
  // empty key path, a 7th field that does not parse); nothing may be written for it.
  bool unreadable = false;

  // The registry name of the entry's value: the exact name of the typed field when it has one.
  std::wstring ValueName() const;
  // A whole key for restore and delete: by its typed field when it has one ("key..."), otherwise
  // by its description ("File Extensions" in any case, the fixed English text).
  bool WholeKey() const;
};

// ";", "//", "'" or "rem" (any case) at the start.
bool IsCommentLine(const std::wstring& line);
// "HKEY" (any case) at the start.
bool IsKeyLine(const std::wstring& line);
// The number of a "//...KeysCount...= n" line; 0 for any other line, a number that is not one, or
// one outside 32 bits.
std::int32_t ReadKeysCount(const std::wstring& line);

// The one reading of a backup line: the entry of an entry line ("HKEY" at its start, blanks
// around the line ignored) in the given format; nothing for an empty, comment or other line. In
// the own format a line that cannot give its entry back comes marked unreadable; a line of the
// older format is split into key path, name and data, missing fields empty.
std::optional<BackupEntry> ParseBackupEntryLine(const std::wstring& line, BackupFormat format = BackupFormat::Current);

// Reads a backup's own-format file entry by entry, telling its format on the way: a file with the
// writer's header line is in the own format; otherwise the first line that is neither empty nor
// a comment decides (the older separator tested first), and a line with neither separator means
// no format at all. Every consumer of a pair reads it through this.
class BackupFileReader {
 public:
  explicit BackupFileReader(const std::wstring& path) : lines_(path) {}
  bool IsOpen() const { return lines_.IsOpen(); }
  // The next line; *entry holds its entry when it is an entry line of the file's format. False
  // at the end of the file, when it cannot be read (then Failed()) or once a line showed that it
  // has no format.
  bool Next(std::optional<BackupEntry>* entry);
  bool Failed() const { return lines_.Failed(); }
  BackupFormat Format() const { return format_; }
  // What the file's count line announces (0 when none is known); only the own format has one.
  std::int32_t KeysCount() const { return format_ == BackupFormat::Old ? 0 : keysCount_; }

 private:
  BackupLineReader lines_;
  std::wstring line_;
  BackupFormat format_ = BackupFormat::None;
  bool decided_ = false, ownHeader_ = false;
  std::int32_t keysCount_ = 0;
};

// A short fingerprint of a value's type and bytes, or of a whole key's values, to tell whether
// an entry changed between the scan and its repair.
std::uint64_t ValueDigest(DWORD type, const BYTE* data, size_t size);
std::uint64_t TypedDigest(const TypedData& typed);

// All lines of a backup file at once; false when the file cannot be read.
bool ReadBackupLines(const std::wstring& path, std::vector<std::wstring>* lines);

// The fields of an own-format entry line, split at the separator (any letter case).
std::vector<std::wstring> SplitBackupEntryLine(const std::wstring& line);
// Whether a text holds either format's separator (any letter case).
bool ContainsSeparator(const std::wstring& text);
// Whether a key path holds a NUL: the registry's calls would take it as cut there, a parent key.
inline bool KeyPathHoldsNul(const std::wstring& subKey) { return subKey.find(L'\0') != std::wstring::npos; }
// Appends the start of a 7th field that carries an exact key path the text field cannot hold.
void AppendExactKeyPath(std::wstring* out, const std::wstring& subKey);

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
