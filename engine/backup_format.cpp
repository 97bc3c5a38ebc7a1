#include "engine/backup_format.h"

#include <algorithm>

#include "platform/advanced_registry.h"
#include "platform/reg_key.h"
#include "platform/text_case.h"
#include "platform/text_codec.h"

namespace engine {

namespace {

const wchar_t kHexDigits[] = L"0123456789abcdef";

std::wstring ToHex(const BYTE* data, size_t size) {
  std::wstring out;
  out.reserve(size * 2);
  for (size_t i = 0; i < size; ++i) {
    out += kHexDigits[data[i] >> 4];
    out += kHexDigits[data[i] & 0x0F];
  }
  return out;
}

int HexValue(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  return -1;
}

bool FromHex(const std::wstring& hex, std::vector<BYTE>* out) {
  if (hex.size() % 2 != 0) return false;
  out->clear();
  out->reserve(hex.size() / 2);
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexValue(hex[i]), lo = HexValue(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out->push_back(static_cast<BYTE>(hi * 16 + lo));
  }
  return true;
}

// "type:hex" into a value.
bool ParseTypeAndData(const std::wstring& text, RawValue* value) {
  const size_t colon = text.find(L':');
  if (colon == 0 || colon == std::wstring::npos || colon > 10) return false;
  unsigned long long type = 0;
  for (size_t i = 0; i < colon; ++i) {
    if (text[i] < L'0' || text[i] > L'9') return false;
    type = type * 10 + static_cast<unsigned>(text[i] - L'0');
  }
  if (type > 0xFFFFFFFFull) return false;
  value->type = static_cast<DWORD>(type);
  return FromHex(text.substr(colon + 1), &value->data);
}

std::wstring TypeAndData(const RawValue& v) {
  return std::to_wstring(v.type) + L":" + ToHex(v.data.data(), v.data.size());
}

bool ReadValue(HKEY key, const std::wstring& name, RawValue* out) {
  // Most values fit the first buffer, so one call reads them and the value gets its exact size;
  // a bigger one is asked again.
  BYTE first[512];
  DWORD type = 0, size = sizeof first;
  LSTATUS rc = RegQueryValueExW(key, name.c_str(), nullptr, &type, first, &size);
  if (rc == ERROR_SUCCESS) {
    out->data.assign(first, first + size);
    out->type = type;
    out->name = name;
    return true;
  }
  for (int attempt = 0; attempt < 5 && rc == ERROR_MORE_DATA; ++attempt) {
    size = std::max<DWORD>(size, sizeof first * 2);
    out->data.assign(size, 0);
    DWORD got = size;
    rc = RegQueryValueExW(key, name.c_str(), nullptr, &type, out->data.data(), &got);
    if (rc == ERROR_SUCCESS) {
      out->data.resize(got);
      out->type = type;
      out->name = name;
      return true;
    }
    size = got > size ? got : size * 2;
  }
  return false;
}

bool ReadAllValues(HKEY key, std::vector<RawValue>* values) {
  DWORD count = 0, maxName = 0, maxData = 0;
  if (RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, &maxName, &maxData,
                       nullptr, nullptr) != ERROR_SUCCESS)
    return false;
  std::vector<wchar_t> name(maxName + 2);
  std::vector<BYTE> data(maxData + 2);
  for (DWORD index = 0;; ++index) {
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
    values->push_back(RawValue{std::wstring(name.data(), nameLen), type,
                               std::vector<BYTE>(data.begin(), data.begin() + dataLen)});
  }
}

}  // namespace

std::wstring FormatTypedField(const TypedData& typed, bool withName) {
  auto named = [](const RawValue& v) {
    return L";" + ToHex(reinterpret_cast<const BYTE*>(v.name.data()), v.name.size() * sizeof(wchar_t)) + L"," +
           TypeAndData(v);
  };
  if (!typed.wholeKey) {
    if (typed.values.empty()) return std::wstring();
    return withName ? L"val" + named(typed.values.front()) : TypeAndData(typed.values.front());
  }
  std::wstring out = L"key";
  for (const RawValue& v : typed.values) out += named(v);
  return out;
}

std::optional<TypedData> ParseTypedField(const std::wstring& rawField) {
  const std::wstring field = platform::TrimBlanks(rawField);
  TypedData typed;
  const bool namedValue = field.rfind(L"val;", 0) == 0;
  if (field.rfind(L"key", 0) == 0 || namedValue) {
    typed.wholeKey = !namedValue;
    typed.nameKnown = namedValue;
    size_t pos = 3;
    while (pos < field.size()) {
      if (field[pos] != L';') return std::nullopt;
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
    if (namedValue && typed.values.size() != 1) return std::nullopt;
    return typed;
  }
  RawValue v;
  if (!ParseTypeAndData(field, &v)) return std::nullopt;
  typed.values.push_back(std::move(v));
  return typed;
}

bool ReadBackupText(const std::wstring& path, std::wstring* text) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  std::string bytes;
  char buffer[65536];
  DWORD got = 0;
  bool ok = true;
  while ((ok = ReadFile(file, buffer, sizeof(buffer), &got, nullptr) != FALSE) && got > 0) bytes.append(buffer, got);
  CloseHandle(file);
  if (!ok) return false;
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE) {
    text->assign(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
  } else {
    *text = platform::FromAnsi(bytes);
  }
  return true;
}

bool NextBackupLine(const std::wstring& text, size_t* pos, std::wstring* line) {
  if (*pos >= text.size()) return false;
  size_t end = text.find(L'\n', *pos);
  if (end == std::wstring::npos) end = text.size();
  size_t stop = end;
  if (stop > *pos && text[stop - 1] == L'\r') --stop;
  line->assign(text, *pos, stop - *pos);
  *pos = end + 1;
  return true;
}

bool ReadBackupLines(const std::wstring& path, std::vector<std::wstring>* lines) {
  std::wstring text;
  if (!ReadBackupText(path, &text)) return false;
  lines->clear();
  size_t pos = 0;
  std::wstring line;
  while (NextBackupLine(text, &pos, &line)) lines->push_back(line);
  return true;
}

std::vector<std::wstring> SplitBackupEntryLine(const std::wstring& line) {
  const std::wstring sep = kBackupFieldSeparator;
  const std::wstring hay = platform::LowerText(line), needle = platform::LowerText(sep);
  std::vector<std::wstring> fields;
  size_t start = 0;
  for (;;) {
    const size_t at = hay.find(needle, start);
    if (at == std::wstring::npos) break;
    fields.push_back(line.substr(start, at - start));
    start = at + needle.size();
  }
  fields.push_back(line.substr(start));
  return fields;
}

std::optional<TypedData> ReadTypedData(const std::wstring& rootName, const std::wstring& subKey,
                                       const std::wstring& valueName, bool wholeKey) {
  const HKEY root = platform::RootNameToHKey(rootName);
  if (!root) return std::nullopt;
  platform::RegKey key;
  if (key.Open(root, subKey, KEY_READ) != ERROR_SUCCESS) return std::nullopt;
  TypedData typed;
  typed.wholeKey = wholeKey;
  if (wholeKey) {
    if (!ReadAllValues(key.get(), &typed.values)) return std::nullopt;
    return typed;
  }
  return ReadTypedValue(key.get(), valueName);
}

std::optional<TypedData> ReadTypedValue(HKEY key, const std::wstring& valueName) {
  RawValue v;
  if (!key || !ReadValue(key, valueName, &v)) return std::nullopt;
  TypedData typed;
  typed.values.push_back(std::move(v));
  typed.nameKnown = true;
  return typed;
}

std::wstring ValueNameFromField(const std::wstring& field) {
  return platform::TrimBlanks(field) == L"@" ? std::wstring() : field;
}

std::wstring BackupEntry::ValueName() const {
  if (typed && typed->nameKnown && !typed->wholeKey && !typed->values.empty()) return typed->values.front().name;
  return ValueNameFromField(name);
}

std::optional<BackupEntry> ParseBackupEntryLine(const std::wstring& line) {
  if (line.empty() || line[0] == L';' || line.rfind(L"//", 0) == 0) return std::nullopt;
  std::vector<std::wstring> f = SplitBackupEntryLine(line);
  if (f.size() < 6) return std::nullopt;
  BackupEntry e{f[0], f[1], f[2], f[3], f[4], f[5], std::nullopt};
  if (f.size() > 6) e.typed = ParseTypedField(f[6]);
  return e;
}

namespace {
constexpr std::uint64_t kDigestBasis = 14695981039346656037ull;
std::uint64_t Mix(std::uint64_t h, const void* p, size_t n) {
  const auto* b = static_cast<const BYTE*>(p);
  for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
  return h;
}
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
