#include "restore/backup_reader.h"

#include <cwctype>

#include "platform/text_case.h"

namespace restore {

namespace {

bool StartsWithNoCase(const std::wstring& text, const std::wstring& prefix) {
  return text.size() >= prefix.size() && platform::LowerText(text.substr(0, prefix.size())) == platform::LowerText(prefix);
}

bool EndsWithNoCase(const std::wstring& text, const std::wstring& suffix) {
  return text.size() >= suffix.size() &&
         platform::LowerText(text.substr(text.size() - suffix.size())) == platform::LowerText(suffix);
}

bool ContainsNoCase(const std::wstring& text, const std::wstring& needle) {
  return platform::LowerText(text).find(platform::LowerText(needle)) != std::wstring::npos;
}

// Fields of a line at a separator (any case); a line without it has no fields at all, so every
// field reads empty.
std::vector<std::wstring> Fields(const std::wstring& line, const std::wstring& separator) {
  std::vector<std::wstring> fields;
  const std::wstring hay = platform::LowerText(line), needle = platform::LowerText(separator);
  size_t start = 0, at = hay.find(needle);
  if (at == std::wstring::npos) return fields;
  for (; at != std::wstring::npos; at = hay.find(needle, start)) {
    fields.push_back(line.substr(start, at - start));
    start = at + needle.size();
  }
  fields.push_back(line.substr(start));
  return fields;
}

std::wstring FieldAt(const std::vector<std::wstring>& fields, size_t index) {
  return index < fields.size() ? fields[index] : std::wstring();
}

}  // namespace

bool BackupRow::WholeKey() const {
  if (hasTypedField) return typed && typed->wholeKey;
  return platform::LowerText(description) == L"file extensions";
}

std::wstring OwnFormatPath(const std::wstring& folder, const std::wstring& regFileName) {
  std::wstring name = regFileName;
  if (EndsWithNoCase(name, L".reg")) name = name.substr(0, name.size() - 4) + L".rvreg";
  return folder + L"\\" + name;
}

std::wstring PairBasePath(const std::wstring& ownFormatPath) {
  if (EndsWithNoCase(ownFormatPath, L".rvreg")) return ownFormatPath.substr(0, ownFormatPath.size() - 6);
  return ownFormatPath;
}

bool IsCommentLine(const std::wstring& line) {
  if (line.empty()) return false;
  return line[0] == L';' || line[0] == L'\'' || line.rfind(L"//", 0) == 0 || StartsWithNoCase(line, L"rem");
}

bool IsKeyLine(const std::wstring& line) { return StartsWithNoCase(line, L"HKEY"); }

std::int32_t ReadKeysCount(const std::wstring& line) {
  if (line.rfind(L"//", 0) != 0 || !ContainsNoCase(line, L"KeysCount")) return 0;
  const size_t eq = line.find(L'=');
  if (eq == std::wstring::npos) return 0;
  const size_t next = line.find(L'=', eq + 1);
  const std::wstring number = platform::TrimBlanks(line.substr(eq + 1, next == std::wstring::npos ? std::wstring::npos : next - eq - 1));
  if (number.empty()) return 0;
  size_t i = 0;
  bool negative = false;
  if (number[0] == L'-' || number[0] == L'+') {
    negative = number[0] == L'-';
    i = 1;
  }
  if (i >= number.size()) return 0;
  long long value = 0;
  for (; i < number.size(); ++i) {
    if (!std::iswdigit(number[i])) return 0;
    value = value * 10 + (number[i] - L'0');
    if (value > 0x7FFFFFFFll + 1) return 0;
  }
  if (negative) value = -value;
  if (value > 0x7FFFFFFFll || value < -0x7FFFFFFFll - 1) return 0;
  return static_cast<std::int32_t>(value);
}

BackupFormat DetectBackupFormat(const std::vector<std::wstring>& lines) {
  for (const std::wstring& raw : lines) {
    const std::wstring line = platform::TrimBlanks(raw);
    if (line.empty() || IsCommentLine(line)) continue;
    if (ContainsNoCase(line, kOldFieldSeparator)) return BackupFormat::Old;
    if (ContainsNoCase(line, engine::kBackupFieldSeparator)) return BackupFormat::Current;
    return BackupFormat::None;
  }
  return BackupFormat::None;
}

BackupRow ParseOldLine(const std::wstring& line) {
  const std::vector<std::wstring> f = Fields(line, kOldFieldSeparator);
  BackupRow row;
  const std::wstring keyPath = FieldAt(f, 0);
  const size_t slash = keyPath.find(L'\\');
  if (slash != std::wstring::npos) {
    row.root = keyPath.substr(0, slash);
    row.subKey = keyPath.substr(slash + 1);
  }
  row.name = FieldAt(f, 1);
  row.data = FieldAt(f, 2);
  return row;
}

BackupRow ParseCurrentLine(const std::wstring& line) {
  const std::vector<std::wstring> f = Fields(line, engine::kBackupFieldSeparator);
  BackupRow row{FieldAt(f, 0), FieldAt(f, 1), FieldAt(f, 2), FieldAt(f, 3), FieldAt(f, 4), FieldAt(f, 5), false, std::nullopt};
  // An empty 7th field carries nothing; any other must parse, or the row cannot be given back.
  if (f.size() > 6 && !platform::TrimBlanks(f[6]).empty()) {
    row.hasTypedField = true;
    row.typed = engine::ParseTypedField(f[6]);
  }
  return row;
}

std::optional<BackupFile> ReadBackupFile(const std::wstring& path, const ReadStep& step) {
  std::vector<std::wstring> lines;
  if (!engine::ReadBackupLines(path, &lines)) return std::nullopt;
  BackupFile file;
  file.format = DetectBackupFormat(lines);
  if (file.format == BackupFormat::None) return std::nullopt;
  for (const std::wstring& raw : lines) {
    const std::wstring line = platform::TrimBlanks(raw);
    if (file.format == BackupFormat::Current && !line.empty() && file.keysCount == 0) file.keysCount = ReadKeysCount(line);
    if (!line.empty() && !IsCommentLine(line) && IsKeyLine(line))
      file.rows.push_back(file.format == BackupFormat::Old ? ParseOldLine(line) : ParseCurrentLine(line));
    if (step) step(file);
  }
  return file;
}

}  // namespace restore
