/*
 * Loads, saves and queries the user's ignore list. LoadIgnoreList reads IgnoreList.txt whole,
 * splits it into lines, parses each with ParseIgnoreLine and hands the three per-kind lists to
 * ReplaceIgnoreLists; SaveIgnoreList sorts the editor's entries the same way and then writes the
 * file through a staged copy. The query functions read the shared Ignore() instance and give false
 * until a load or save has set its exists flag. Text comparisons lower both sides with
 * platform::LowerText.
 */
#include "engine/scan_ignore_list.h"

#include <windows.h>

#include <optional>

#include "platform/check_path.h"
#include "platform/program_folder.h"
#include "platform/pstring.h"
#include "platform/reg_enum.h"
#include "platform/text_case.h"
#include "platform/text_codec.h"

namespace engine {

namespace {

// The whole file as text, or nothing when it cannot be opened or read. The editor writes ANSI;
// a file with a UTF-16LE or UTF-8 byte-order mark is read as Unicode so names beyond the code
// page survive.
std::optional<std::wstring> ReadWholeFile(const std::wstring& path) {
  // OPEN_EXISTING makes a missing file fail here instead of being created; the share flags let the
  // file open while another handle writes it.
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes;
  LARGE_INTEGER size{};
  // A file of 64 MiB or more counts as unreadable, which also keeps the DWORD cast below in range.
  bool ok = GetFileSizeEx(file, &size) && size.QuadPart < 64 * 1024 * 1024;
  if (ok && size.QuadPart > 0) {
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD read = 0;
    ok = ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr) != 0;
    // A short read keeps only the bytes that arrived; an empty file skips the read and yields
    // empty text.
    bytes.resize(read);
  }
  CloseHandle(file);
  if (!ok) return std::nullopt;

  // The byte-order mark is dropped and the rest copied as wchar_t; an odd trailing byte is lost,
  // e.g. 7 bytes give (7 - 2) / 2 = 2 characters.
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE) {
    std::wstring text((bytes.size() - 2) / 2, L'\0');
    if (!text.empty()) memcpy(text.data(), bytes.data() + 2, text.size() * sizeof(wchar_t));
    return text;
  }
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
    // The first call measures, the second converts; a file that is only the mark gives n = 0 and
    // empty text.
    const int n = MultiByteToWideChar(CP_UTF8, 0, bytes.data() + 3, static_cast<int>(bytes.size() - 3), nullptr, 0);
    std::wstring text(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes.data() + 3, static_cast<int>(bytes.size() - 3), text.data(), n);
    return text;
  }
  // Without a mark the bytes are decoded through the ANSI code page.
  return platform::FromAnsi(bytes);
}

bool StartsWithNoCase(const std::wstring& text, const std::wstring& prefix) {
  if (text.size() < prefix.size()) return false;
  return platform::LowerText(text.substr(0, prefix.size())) == platform::LowerText(prefix);
}

bool ContainsNoCase(const std::vector<std::wstring>& list, const std::wstring& text) {
  const std::wstring lower = platform::LowerText(text);
  for (const auto& entry : list)
    if (entry.size() == text.size() && platform::LowerText(entry) == lower) return true;
  return false;
}

// Writes the bytes under a name of their own beside path, then puts that file in path's place:
// the old file stays whole until the new one is complete.
bool ReplaceFile(const std::wstring& path, const std::string& bytes) {
  // The staged file sits beside the target so the move below stays on one volume; on any failure
  // it is deleted.
  const std::wstring staged = path + L".new";
  HANDLE file = CreateFileW(staged.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  // Empty bytes write nothing and still replace the file with an empty one.
  bool ok = bytes.empty() || (WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                              written == bytes.size());
  // The flush runs even after a failed write, and a failed flush fails the save, so a partial file
  // is never moved in.
  ok = FlushFileBuffers(file) && ok;
  CloseHandle(file);
  if (ok) ok = MoveFileExW(staged.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  if (!ok) DeleteFileW(staged.c_str());
  return ok;
}

}  // namespace

// An enum value outside the three yields an empty word, which ParseIgnoreLine never accepts.
const wchar_t* IgnoreKindWord(IgnoreKind kind) {
  switch (kind) {
    case IgnoreKind::SubKey: return L"Sub Key";
    case IgnoreKind::ValueName: return L"Value Name";
    case IgnoreKind::ValueData: return L"Value Data";
  }
  return L"";
}

std::wstring IgnoreListPath() { return platform::ProgramFolder() + L"\\IgnoreList.txt"; }

// Parenthesised so the separator and text form a wstring before the kind word's pointer is added;
// e.g. ValueName "Foo" gives "Value Name", the separator, then "Foo".
std::wstring IgnoreLine(const IgnoreEntry& entry) { return IgnoreKindWord(entry.kind) + (kIgnoreSeparator + entry.text); }

std::optional<IgnoreEntry> ParseIgnoreLine(const std::wstring& line) {
  // The kind is lowered and trimmed, so " SUB KEY " reads as SubKey.
  const std::wstring kind = platform::TrimBlanks(platform::LowerText(platform::PNSplit(line, kIgnoreSeparator, 0, true)));
  std::wstring text = platform::TrimBlanks(platform::PNSplit(line, kIgnoreSeparator, 1, true));
  for (IgnoreKind k : {IgnoreKind::SubKey, IgnoreKind::ValueName, IgnoreKind::ValueData})
    if (kind == platform::LowerText(IgnoreKindWord(k))) return IgnoreEntry{k, std::move(text)};
  return std::nullopt;
}

std::string IgnoreFileBytes(const std::vector<IgnoreEntry>& entries) {
  std::wstring text;
  for (const IgnoreEntry& entry : entries) text += IgnoreLine(entry) + L"\r\n";
  bool lossless = true;
  // ToAnsi clears lossless when any character has no code-page form.
  std::string bytes = platform::ToAnsi(text, &lossless);
  if (lossless) return bytes;
  // A name beyond the code page: the reader takes UTF-16LE by its byte-order mark.
  bytes.assign("\xFF\xFE", 2);
  // Raw wchar_t bytes, which on Windows are UTF-16LE, matching the first branch of ReadWholeFile.
  bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
  return bytes;
}

bool SaveIgnoreList(const std::vector<IgnoreEntry>& entries) {
  std::vector<std::wstring> subKeys, valueNames, valueData;
  for (const IgnoreEntry& entry : entries) {
    switch (entry.kind) {
      case IgnoreKind::SubKey: subKeys.push_back(entry.text); break;
      case IgnoreKind::ValueName: valueNames.push_back(entry.text); break;
      case IgnoreKind::ValueData: valueData.push_back(entry.text); break;
    }
  }
  // The lists change before the file is written, so the return value tells only whether the file
  // was replaced.
  ReplaceIgnoreLists(std::move(subKeys), std::move(valueNames), std::move(valueData));
  return ReplaceFile(IgnoreListPath(), IgnoreFileBytes(entries));
}

void LoadIgnoreList() {
  const std::wstring path = IgnoreListPath();
  // A missing file leaves the lists and the exists flag exactly as they were.
  if (!platform::CheckPathExist(path)) return;
  // Read first: a file that cannot be read leaves the lists in force.
  const auto text = ReadWholeFile(path);
  if (!text) return;

  std::vector<std::wstring> subKeys, valueNames, valueData;
  size_t pos = 0;
  // Each line ends at CR, LF or CR LF, one break being consumed per line; "a\r\n\r\nb" gives "a",
  // "" and "b", and the empty line fails to parse.
  while (pos < text->size()) {
    size_t end = text->find_first_of(L"\r\n", pos);
    if (end == std::wstring::npos) end = text->size();
    const std::wstring line = text->substr(pos, end - pos);
    pos = end;
    if (pos < text->size() && (*text)[pos] == L'\r') ++pos;
    if (pos < text->size() && (*text)[pos] == L'\n') ++pos;

    auto entry = ParseIgnoreLine(line);
    // Lines with an unknown kind word, empty ones included, are skipped without error.
    if (!entry) continue;
    switch (entry->kind) {
      case IgnoreKind::SubKey: subKeys.push_back(std::move(entry->text)); break;
      case IgnoreKind::ValueName: valueNames.push_back(std::move(entry->text)); break;
      case IgnoreKind::ValueData: valueData.push_back(std::move(entry->text)); break;
    }
  }
  // A readable file with no valid line still sets exists and empties all three lists.
  ReplaceIgnoreLists(std::move(subKeys), std::move(valueNames), std::move(valueData));
}

void ReplaceIgnoreLists(std::vector<std::wstring> subKeys, std::vector<std::wstring> valueNames,
                        std::vector<std::wstring> valueData) {
  IgnoreLists& lists = Ignore();
  lists.SubKeys = std::move(subKeys);
  lists.ValueNames = std::move(valueNames);
  lists.ValueData = std::move(valueData);
  // Setting exists here turns every query on after any load or save.
  lists.exists = true;
}

// Back to defaults: exists is false, so every query gives false afterwards.
void DropIgnoreLists() { Ignore() = IgnoreLists{}; }

bool IsIgnoredSubKeyIn(const std::vector<std::wstring>& subKeys, const std::wstring& keyPathWithRoot) {
  // A pure prefix test: an entry also covers sibling keys whose names begin with its last name.
  for (const auto& entry : subKeys)
    if (StartsWithNoCase(keyPathWithRoot, entry)) return true;
  return false;
}

// Unlike IsIgnoredSubKeyIn, this gives false while no list exists.
bool IsIgnoredSubKey(const std::wstring& keyPathWithRoot) {
  const IgnoreLists& lists = Ignore();
  return lists.exists && IsIgnoredSubKeyIn(lists.SubKeys, keyPathWithRoot);
}

bool IsIgnoredValueName(const std::wstring& valueName) {
  return Ignore().exists && ContainsNoCase(Ignore().ValueNames, valueName);
}

bool IsIgnoredValueData(const std::wstring& dataText) {
  return Ignore().exists && ContainsNoCase(Ignore().ValueData, dataText);
}

// Types without a text rendering are rejected before GetDataText runs.
bool IsIgnoredValueData(DWORD type, const BYTE* data, DWORD size) {
  return platform::HasDataText(type) && IsIgnoredValueData(platform::GetDataText(type, data, size));
}

}  // namespace engine
