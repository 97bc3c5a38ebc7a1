/*
 * Converts registry data to and from the text of backup files and reads those files. Registry
 * values are read into TypedData, written as "type:hex", "val;…" or "key;…" fields by
 * AppendTypedField and read back by ParseTypedField. BackupLineReader turns a UTF-16LE (with
 * byte-order mark) or ANSI file into lines; BackupFileReader takes those lines, settles the format
 * once from the header or the first entry line, and parses each later line into a BackupEntry. The
 * digests let two TypedData values be compared by 64-bit FNV-1a hashes.
 */
#include "engine/backup_format.h"

#include <algorithm>

#include "platform/advanced_registry.h"
#include "platform/reg_key.h"
#include "platform/reg_read.h"
#include "platform/text_case.h"
#include "platform/text_codec.h"

namespace engine {

namespace {

const wchar_t kHexDigits[] = L"0123456789abcdef";

// Two lowercase digits per byte, high half first: byte 0x3A becomes "3a". out grows once by size*2
// and is then written in place.
void AppendHex(std::wstring* out, const BYTE* data, size_t size) {
  const size_t at = out->size();
  out->resize(at + size * 2);
  wchar_t* p = out->data() + at;
  for (size_t i = 0; i < size; ++i) {
    *p++ = kHexDigits[data[i] >> 4];
    *p++ = kHexDigits[data[i] & 0x0F];
  }
}

int HexValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

// An odd length fails at once; a bad digit fails after out was already resized and partly filled.
// "0aFF" gives {0x0A, 0xFF}; an empty string gives true and no bytes.
bool FromHex(std::wstring_view hex, std::vector<BYTE>* out) {
  if (hex.size() % 2 != 0) return false;
  out->resize(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexValue(hex[i]), lo = HexValue(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    (*out)[i / 2] = static_cast<BYTE>(hi * 16 + lo);
  }
  return true;
}

// "type:hex" into a value.
bool ParseTypeAndData(const std::wstring& text, RawValue* value) {
  // The type is 1 to 10 plain decimal digits before the first colon, with no sign or blanks:
  // "4:01000000" gives type 4 and four bytes.
  const size_t colon = text.find(L':');
  if (colon == 0 || colon == std::wstring::npos || colon > 10) return false;
  unsigned long long type = 0;
  for (size_t i = 0; i < colon; ++i) {
    if (text[i] < L'0' || text[i] > L'9') return false;
    type = type * 10 + static_cast<unsigned>(text[i] - L'0');
  }
  // Ten digits can reach 9,999,999,999, so values above the DWORD range are rejected here rather
  // than truncated.
  if (type > 0xFFFFFFFFull) return false;
  value->type = static_cast<DWORD>(type);
  return FromHex(std::wstring_view(text).substr(colon + 1), &value->data);
}

void AppendTypeAndData(std::wstring* out, const RawValue& v) {
  *out += std::to_wstring(v.type);
  *out += L':';
  AppendHex(out, v.data.data(), v.data.size());
}

bool ReadValue(HKEY key, const std::wstring& name, RawValue* out) {
  platform::RawValue raw;
  if (platform::ReadRawValue(key, name, &raw) != ERROR_SUCCESS) return false;
  out->type = raw.type;
  out->data = std::move(raw.data);
  out->name = name;
  return true;
}

// Buffers start at the key's reported maximum name and data sizes with a little room; values found
// before a failure stay appended to values.
bool ReadAllValues(HKEY key, std::vector<RawValue>* values) {
  DWORD count = 0, maxName = 0, maxData = 0;
  if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &maxName, &maxData,
                       nullptr, nullptr) != ERROR_SUCCESS)
    return false;
  std::vector<wchar_t> name(maxName + 2);
  std::vector<BYTE> data(maxData + 2);
  for (DWORD index = 0;; ++index) {
    // RegEnumValueW overwrites the lengths, so they are reset to the full buffer sizes before
    // every call.
    DWORD nameLen = static_cast<DWORD>(name.size()), dataLen = static_cast<DWORD>(data.size()), type = 0;
    const LSTATUS rc = RegEnumValueW(key, index, name.data(), &nameLen, nullptr, &type, data.data(), &dataLen);
    if (rc == ERROR_NO_MORE_ITEMS) return true;
    if (rc == ERROR_MORE_DATA) {  // a value grew while we read: make room and read it again
      name.resize(name.size() * 2 + 256);
      data.resize(std::max<size_t>(data.size() * 2, dataLen + 2));
      --index;
      continue;
    }
    if (rc != ERROR_SUCCESS) return false;
    // nameLen is in characters without the terminator and dataLen in bytes, so the copies hold
    // exactly what was read.
    values->push_back(RawValue{std::wstring(name.data(), nameLen), type,
                               std::vector<BYTE>(data.begin(), data.begin() + dataLen)});
  }
}

}  // namespace

// One value without its name gives "type:hex"; with its name it gives "val;" + the hex of its
// UTF-16 name bytes + "," + "type:hex"; a whole key gives "key" and one ";name,type:hex" item per
// value. Value "A" of type 1 with data 00 gives "val;4100,1:00"; an empty whole key gives just
// "key"; no values outside a whole key give nothing.
void AppendTypedField(std::wstring* out, const TypedData& typed, bool withName) {
  auto named = [out](const RawValue& v) {
    *out += L';';
    AppendHex(out, reinterpret_cast<const BYTE*>(v.name.data()), v.name.size() * sizeof(wchar_t));
    *out += L',';
    AppendTypeAndData(out, v);
  };
  if (!typed.wholeKey) {
    if (typed.values.empty()) return;
    if (!withName) return AppendTypeAndData(out, typed.values.front());
    *out += L"val";
    return named(typed.values.front());
  }
  *out += L"key";
  for (const RawValue& v : typed.values) named(v);
}

std::wstring FormatTypedField(const TypedData& typed, bool withName) {
  std::wstring out;
  AppendTypedField(&out, typed, withName);
  return out;
}

// After trimming, "val;" means exactly one named value, "key" a whole key with any number of
// values, and anything else a plain "type:hex" with nameKnown left as it is by default.
std::optional<TypedData> ParseTypedField(const std::wstring& rawField) {
  const std::wstring field = platform::TrimBlanks(rawField);
  TypedData typed;
  const bool namedValue = field.rfind(L"val;", 0) == 0;
  if (field.rfind(L"key", 0) == 0 || namedValue) {
    typed.wholeKey = !namedValue;
    typed.nameKnown = namedValue;
    // Both prefixes are three letters, so pos lands on the first ';' or on the end of the field.
    size_t pos = 3;
    while (pos < field.size()) {
      if (field[pos] != L';') return std::nullopt;
      // An item runs to the next ';' or the end of the field; each must contain a comma, and its
      // name hex must decode to whole UTF-16 units.
      const size_t end = std::min(field.find(L';', pos + 1), field.size());
      const std::wstring item = field.substr(pos + 1, end - pos - 1);
      const size_t comma = item.find(L',');
      if (comma == std::wstring::npos) return std::nullopt;
      std::vector<BYTE> nameBytes;
      RawValue v;
      if (!FromHex(item.substr(0, comma), &nameBytes) || nameBytes.size() % 2 != 0 ||
          !ParseTypeAndData(item.substr(comma + 1), &v))
        return std::nullopt;
      v.name.assign(reinterpret_cast<const wchar_t*>(nameBytes.data()), nameBytes.size() / 2);
      typed.values.push_back(std::move(v));
      pos = end;
    }
    // "val;" with no item fails on the missing comma, and with two or more items fails here.
    if (namedValue && typed.values.size() != 1) return std::nullopt;
    return typed;
  }
  RawValue v;
  if (!ParseTypeAndData(field, &v)) return std::nullopt;
  typed.values.push_back(std::move(v));
  return typed;
}

BackupLineReader::BackupLineReader(const std::wstring& path)
    : file_(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                        nullptr)) {
  // Opening with read sharing only; a file that cannot be opened counts as failed, and Next then
  // returns nothing.
  failed_ = !IsOpen();
}

BackupLineReader::~BackupLineReader() {
  if (IsOpen()) CloseHandle(file_);
}

// Appends 64 KiB reads to bytes_, moves only whole characters into text_, and returns true once
// new text was added; false at the end of the file, after a failed read, or when the file is not
// open.
bool BackupLineReader::Refill() {
  // Small pieces: the heap hands the same blocks back each time, where large ones would be fresh
  // memory every time.
  constexpr DWORD kChunk = 1u << 16;
  while (!atEnd_ && IsOpen() && !failed_) {
    const size_t at = bytes_.size();
    bytes_.resize(at + kChunk);
    DWORD got = 0;
    failed_ = !ReadFile(file_, bytes_.data() + at, kChunk, &got, nullptr);
    // A failed read keeps none of the chunk and ends reading.
    bytes_.resize(at + (failed_ ? 0 : got));
    atEnd_ = failed_ || got == 0;
    // The encoding is chosen once, only after two bytes or the end, so a short first read cannot
    // hide an FF FE mark; the mark itself is removed.
    if (!started_ && (bytes_.size() >= 2 || atEnd_)) {
      started_ = true;
      unicode_ = bytes_.size() >= 2 && static_cast<unsigned char>(bytes_[0]) == 0xFF &&
                 static_cast<unsigned char>(bytes_[1]) == 0xFE;
      if (unicode_) bytes_.erase(0, 2);
    }
    if (!started_) continue;
    // Whole characters only: in UTF-16LE an even count of bytes; in the ANSI code page up to a
    // line end, which no double-byte character contains. At the end, whatever is left.
    size_t take = 0;
    if (unicode_) {
      take = bytes_.size() & ~size_t{1};
    } else if (atEnd_) {
      take = bytes_.size();
    } else {
      const size_t lf = bytes_.rfind('\n');
      take = lf == std::string::npos ? 0 : lf + 1;
    }
    // ANSI bytes with no line end yet stay in bytes_ until one arrives or the file ends.
    if (take == 0) continue;
    // Text before pos_ has been handed out already and is dropped only when new text is added,
    // keeping text_ from growing with the file.
    text_.erase(0, pos_);
    pos_ = 0;
    if (unicode_) {
      text_.append(reinterpret_cast<const wchar_t*>(bytes_.data()), take / 2);
    } else {
      text_ += platform::FromAnsi(bytes_.substr(0, take));
    }
    bytes_.erase(0, take);
    return true;
  }
  return false;
}

// Lines come without "\n" and without one "\r" before it: "a\r\nb" gives "a" and "b"; a final "\n"
// gives no extra empty line.
bool BackupLineReader::Next(std::wstring* line) {
  size_t lf = 0;
  while ((lf = text_.find(L'\n', pos_)) == std::wstring::npos) {
    if (!Refill()) {
      if (pos_ >= text_.size()) return false;
      lf = text_.size();  // the last line has no line end
      break;
    }
  }
  const size_t stop = lf > pos_ && text_[lf - 1] == L'\r' ? lf - 1 : lf;
  line->assign(text_, pos_, stop - pos_);
  // The clamp covers the last line, whose lf is text_.size().
  pos_ = std::min(lf + 1, text_.size());
  return true;
}

// lines is cleared only once the file opened; after a failed read the lines read so far stay, but
// the result is false.
bool ReadBackupLines(const std::wstring& path, std::vector<std::wstring>* lines) {
  BackupLineReader reader(path);
  if (!reader.IsOpen()) return false;
  lines->clear();
  std::wstring line;
  while (reader.Next(&line)) lines->push_back(line);
  return !reader.Failed();
}

namespace {

// Where a separator (its letters in either case) begins at or after start. The separators are
// short and their letters plain ASCII, so a letter's other case is a fixed step away.
size_t FindSeparator(const std::wstring& line, const wchar_t* separator, size_t start) {
  const size_t length = std::char_traits<wchar_t>::length(separator);
  // Folds the wanted character to lower and upper case, so each later separator character matches
  // in either case.
  auto same = [](wchar_t got, wchar_t want) {
    const wchar_t lower = want >= L'A' && want <= L'Z' ? want + (L'a' - L'A') : want;
    const wchar_t upper = lower >= L'a' && lower <= L'z' ? lower - (L'a' - L'A') : lower;
    return got == lower || got == upper;
  };
  // Candidates come from exact matches of the separator's first character, and the scan stops once
  // too few characters remain for a whole separator.
  for (size_t at = line.find(separator[0], start); at != std::wstring::npos && at + length <= line.size();
       at = line.find(separator[0], at + 1)) {
    size_t i = 1;
    while (i < length && same(line[at + i], separator[i])) ++i;
    if (i == length) return at;
  }
  return std::wstring::npos;
}

// n separators give n+1 fields: "a<sep>b<sep>" gives "a", "b" and "", and a line without one gives
// the whole line as one field.
std::vector<std::wstring> SplitAt(const std::wstring& line, const wchar_t* separator) {
  const size_t sepLength = std::char_traits<wchar_t>::length(separator);
  std::vector<std::wstring> fields;
  size_t start = 0;
  for (size_t at = FindSeparator(line, separator, 0); at != std::wstring::npos; at = FindSeparator(line, separator, start)) {
    fields.push_back(line.substr(start, at - start));
    start = at + sepLength;
  }
  fields.push_back(line.substr(start));
  return fields;
}

bool StartsWithNoCase(const std::wstring& text, const std::wstring& prefix) {
  return text.size() >= prefix.size() && platform::LowerText(text.substr(0, prefix.size())) == platform::LowerText(prefix);
}

// The prefix of a 7th field that carries the entry's exact key path, for a key path the text
// field cannot hold: "path;" and the path in UTF-16LE hex, then ";".
const wchar_t kKeyPathTag[] = L"path;";

}  // namespace

std::vector<std::wstring> SplitBackupEntryLine(const std::wstring& line) {
  return SplitAt(line, kBackupFieldSeparator);
}

// Either separator inside a field's text would split the line at the wrong place when it is read
// back.
bool ContainsSeparator(const std::wstring& text) {
  return FindSeparator(text, kBackupFieldSeparator, 0) != std::wstring::npos ||
         FindSeparator(text, kOldFieldSeparator, 0) != std::wstring::npos;
}

// ParseSeventhField reads this back and takes the decoded path in place of the text field's key.
void AppendExactKeyPath(std::wstring* out, const std::wstring& subKey) {
  *out += kKeyPathTag;
  AppendHex(out, reinterpret_cast<const BYTE*>(subKey.data()), subKey.size() * sizeof(wchar_t));
  *out += L';';
}

// Empty for an unknown root name, a key that cannot be opened for reading, or a value or key that
// cannot be read.
std::optional<TypedData> ReadTypedData(const std::wstring& rootName, const std::wstring& subKey,
                                       const std::wstring& valueName, bool wholeKey) {
  const HKEY root = platform::RootNameToHKey(rootName);
  if (!root) return std::nullopt;
  platform::RegKey key;
  if (key.Open(root, subKey, KEY_READ) != ERROR_SUCCESS) return std::nullopt;
  return wholeKey ? ReadTypedKey(key.get()) : ReadTypedValue(key.get(), valueName);
}

// Only the values of the key itself are read, not those of its subkeys; a key with no values gives
// an empty whole key.
std::optional<TypedData> ReadTypedKey(HKEY key) {
  TypedData typed;
  typed.wholeKey = true;
  if (!key || !ReadAllValues(key, &typed.values)) return std::nullopt;
  return typed;
}

std::optional<TypedData> ReadTypedValue(HKEY key, const std::wstring& valueName) {
  RawValue v;
  if (!key || !ReadValue(key, valueName, &v)) return std::nullopt;
  TypedData typed;
  typed.values.push_back(std::move(v));
  // The name is known exactly here because it is the one the value was read under.
  typed.nameKnown = true;
  return typed;
}

// "@" with blanks around it means the unnamed value and gives ""; any other field comes back
// untrimmed.
std::wstring ValueNameFromField(const std::wstring& field) {
  return platform::TrimBlanks(field) == L"@" ? std::wstring() : field;
}

std::wstring BackupEntry::ValueName() const {
  // The name decoded from the typed field wins over the text field, which may not hold it exactly.
  if (typed && typed->nameKnown && !typed->wholeKey && !typed->values.empty()) return typed->values.front().name;
  return ValueNameFromField(name);
}

bool BackupEntry::WholeKey() const {
  if (hasTypedField) return typed && typed->wholeKey;
  // Without a typed field only the description "file extensions", in any case, marks a whole-key
  // entry.
  return platform::LowerText(description) == L"file extensions";
}

bool IsCommentLine(const std::wstring& line) {
  if (line.empty()) return false;
  return line[0] == L';' || line[0] == L'\'' || line.rfind(L"//", 0) == 0 || StartsWithNoCase(line, L"rem");
}

bool IsKeyLine(const std::wstring& line) { return StartsWithNoCase(line, L"HKEY"); }

// Needs a line starting with "//" that contains "keyscount" in any case; the number sits between
// the first '=' and the next one or the end. "// KeysCount = 42" gives 42; any sign beyond one,
// other character or out-of-range value gives 0.
std::int32_t ReadKeysCount(const std::wstring& line) {
  if (line.rfind(L"//", 0) != 0 || platform::LowerText(line).find(L"keyscount") == std::wstring::npos) return 0;
  const size_t eq = line.find(L'=');
  if (eq == std::wstring::npos) return 0;
  const size_t next = line.find(L'=', eq + 1);
  const std::wstring number =
      platform::TrimBlanks(line.substr(eq + 1, next == std::wstring::npos ? std::wstring::npos : next - eq - 1));
  size_t i = 0;
  bool negative = false;
  if (!number.empty() && (number[0] == L'-' || number[0] == L'+')) {
    negative = number[0] == L'-';
    i = 1;
  }
  if (i >= number.size()) return 0;
  long long value = 0;
  for (; i < number.size(); ++i) {
    if (number[i] < L'0' || number[i] > L'9') return 0;
    value = value * 10 + (number[i] - L'0');
    // Stopping just past 2^31 keeps value far from long long overflow and still lets -2147483648
    // through.
    if (value > 0x7FFFFFFFll + 1) return 0;
  }
  if (negative) value = -value;
  if (value > 0x7FFFFFFFll || value < -0x7FFFFFFFll - 1) return 0;
  return static_cast<std::int32_t>(value);
}

namespace {

// Moves the field out, so each index must be read once; a missing field gives "".
std::wstring FieldAt(std::vector<std::wstring>& fields, size_t index) {
  return index < fields.size() ? std::move(fields[index]) : std::wstring();
}

// Root and key split at the first backslash: "HKEY_CURRENT_USER\Software\X" gives
// "HKEY_CURRENT_USER" and "Software\X"; without a backslash both stay empty. Fields after the
// third are ignored.
BackupEntry ParseOldLine(const std::wstring& line) {
  std::vector<std::wstring> f = SplitAt(line, kOldFieldSeparator);
  BackupEntry e;
  if (f.size() < 2) return e;  // no separator: every field empty
  const std::wstring keyPath = FieldAt(f, 0);
  const size_t slash = keyPath.find(L'\\');
  if (slash != std::wstring::npos) {
    e.root = keyPath.substr(0, slash);
    e.subKey = keyPath.substr(slash + 1);
  }
  e.name = FieldAt(f, 1);
  e.data = FieldAt(f, 2);
  return e;
}

// The 7th field: an exact key path first when it has one, then the typed data. False when it
// does not parse.
bool ParseSeventhField(const std::wstring& rawField, BackupEntry* e) {
  std::wstring field = platform::TrimBlanks(rawField);
  if (field.rfind(kKeyPathTag, 0) == 0) {
    const size_t at = std::char_traits<wchar_t>::length(kKeyPathTag);
    const size_t end = field.find(L';', at);
    std::vector<BYTE> bytes;
    if (end == std::wstring::npos || !FromHex(field.substr(at, end - at), &bytes) || bytes.size() % 2 != 0) return false;
    e->subKey.assign(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / 2);
    // What follows the path's ';' is the typed data; nothing there means no typed field and
    // success.
    field.erase(0, end + 1);
  }
  if (field.empty()) return true;
  e->hasTypedField = true;
  e->typed = ParseTypedField(field);
  return e->typed.has_value();
}

BackupEntry ParseCurrentLine(const std::wstring& line) {
  std::vector<std::wstring> f = SplitAt(line, kBackupFieldSeparator);
  BackupEntry e{FieldAt(f, 0), FieldAt(f, 1), FieldAt(f, 2), FieldAt(f, 3), FieldAt(f, 4), FieldAt(f, 5)};
  // A line cut short, with an unknown root, without a key, or with a 7th field that does not
  // parse would put something else back than what was there: it is not restored at all.
  e.unreadable = f.size() < 6 || !platform::RootNameToHKey(e.root);
  // Parsed before the empty-key check, because a path tag can supply the key.
  if (f.size() > 6 && !ParseSeventhField(f[6], &e)) e.unreadable = true;
  if (platform::TrimBlanks(e.subKey).empty()) e.unreadable = true;
  return e;
}

// A line already trimmed of blanks.
std::optional<BackupEntry> ParseTrimmedLine(const std::wstring& line, BackupFormat format) {
  // Only non-comment lines starting with "HKEY", in any case, become entries.
  if (line.empty() || IsCommentLine(line) || !IsKeyLine(line)) return std::nullopt;
  switch (format) {
    case BackupFormat::Old: return ParseOldLine(line);
    case BackupFormat::Current: return ParseCurrentLine(line);
    case BackupFormat::None: break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<BackupEntry> ParseBackupEntryLine(const std::wstring& line, BackupFormat format) {
  return ParseTrimmedLine(platform::TrimBlanks(line), format);
}

// true means one line was used, with entry empty for blank, comment, non-key lines and lines
// before the format is known; false at the end, on a read failure, or once no format could be
// found.
bool BackupFileReader::Next(std::optional<BackupEntry>* entry) {
  entry->reset();
  if (decided_ && format_ == BackupFormat::None) return false;
  if (!lines_.Next(&line_)) return false;
  // Trimmed in place: the one buffer serves every line.
  line_.erase(std::min(line_.find_last_not_of(L' ') + 1, line_.size()));
  line_.erase(0, std::min(line_.find_first_not_of(L' '), line_.size()));
  const std::wstring& line = line_;
  if (line.empty()) return true;
  // Any line, comment or not, may carry the count; the first nonzero one is kept.
  if (keysCount_ == 0) keysCount_ = ReadKeysCount(line);
  if (!decided_) {
    if (IsCommentLine(line)) {
      if (StartsWithNoCase(line, kOwnFormatHeaderLine)) ownHeader_ = true;
      return true;
    }
    // The writer's header settles it: what an entry holds never turns the file into another format.
    decided_ = true;
    // The old separator is checked first, so a line holding both separators makes the file Old.
    if (ownHeader_)
      format_ = BackupFormat::Current;
    else if (FindSeparator(line, kOldFieldSeparator, 0) != std::wstring::npos)
      format_ = BackupFormat::Old;
    else if (FindSeparator(line, kBackupFieldSeparator, 0) != std::wstring::npos)
      format_ = BackupFormat::Current;
    if (format_ == BackupFormat::None) return false;
  }
  *entry = ParseTrimmedLine(line, format_);
  return true;
}

namespace {
// The 64-bit FNV-1a offset basis; Mix folds in each byte with xor and then the FNV prime.
constexpr std::uint64_t kDigestBasis = 14695981039346656037ull;
std::uint64_t Mix(std::uint64_t h, const void* p, size_t n) {
  const auto* b = static_cast<const BYTE*>(p);
  for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  return h;
}
// Hashing the type and the 64-bit length before the data keeps equal bytes under another type, or
// split differently, apart.
std::uint64_t MixValue(std::uint64_t h, DWORD type, const BYTE* data, size_t size) {
  const std::uint64_t n = size;
  h = Mix(h, &type, sizeof type);
  h = Mix(h, &n, sizeof n);
  return Mix(h, data, size);
}
}  // namespace

std::uint64_t ValueDigest(DWORD type, const BYTE* data, size_t size) {
  return MixValue(kDigestBasis, type, data, size);
}

std::uint64_t TypedDigest(const TypedData& typed) {
  // A single value's digest ignores its name, and no value gives 0; a whole key mixes in each name
  // with its length, in enumeration order, so the same values in another order digest differently.
  if (!typed.wholeKey)
    return typed.values.empty() ? 0
                                : ValueDigest(typed.values.front().type, typed.values.front().data.data(),
                                              typed.values.front().data.size());
  std::uint64_t h = kDigestBasis;
  for (const RawValue& v : typed.values) {
    const std::uint64_t n = v.name.size();
    h = Mix(h, &n, sizeof n);
    h = Mix(h, v.name.data(), v.name.size() * sizeof(wchar_t));
    h = MixValue(h, v.type, v.data.data(), v.data.size());
  }
  return h;
}

}  // namespace engine
