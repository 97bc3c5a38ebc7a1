/*
 * Keeps one numbered table of display texts per process and fills it from a language file. The
 * file is read whole, decoded with FromAnsi and split into CR-ended lines. Each line's first four
 * characters give the entry number and the rest gives its text. Load overlays entries without
 * clearing and returns 1 on any malformed line or when entry 0 is not the banner. FillPlaceholders
 * and IsBareLanguageFileName work on their own, for texts and file names.
 */
#include "platform/language.h"

#include <windows.h>

#include <optional>

#include "platform/text_codec.h"

namespace platform {

const wchar_t* const kLanguageBanner =
    L"OLVAREN File LANGUAGE ENGINE VERSION 1.3 == Translators: keep this line exactly as it is. Every other "
    L"line is an entry number, padded with spaces to four characters, followed by its text; an underscore "
    L"stands for a line break.";

namespace {

constexpr size_t kMaxLineChars = 32767;

std::wstring StripSpaces(const std::wstring& s) {
  const size_t first = s.find_first_not_of(L' ');
  if (first == std::wstring::npos) return {};
  return s.substr(first, s.find_last_not_of(L' ') - first + 1);
}

// A 16-bit signed decimal number, or nothing.
std::optional<int> ParseKey(const std::wstring& s) {
  size_t i = 0;
  bool negative = false;
  if (i < s.size() && (s[i] == L'+' || s[i] == L'-')) negative = s[i++] == L'-';
  if (i == s.size()) return std::nullopt;
  long value = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < L'0' || s[i] > L'9') return std::nullopt;
    value = value * 10 + (s[i] - L'0');
    // Stopping at 32768 keeps the long from growing and still admits -32768. The sign decides at
    // the later check, so 32768 itself is rejected and -32768 is kept.
    if (value > 32768) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > 32767) return std::nullopt;
  return static_cast<int>(value);
}

// An ordinary file: not a folder, not hidden, not a system file.
bool IsOrdinaryFile(const std::wstring& path) {
  const DWORD attrs = GetFileAttributesW(path.c_str());
  return attrs != INVALID_FILE_ATTRIBUTES &&
         (attrs & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) == 0;
}

// The file's bytes; *complete is false when a read failed part-way.
bool ReadAllBytes(const std::wstring& path, std::string* bytes, bool* complete) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  *complete = true;
  char chunk[64 * 1024];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(file, chunk, sizeof chunk, &got, nullptr)) {
      *complete = false;
      break;
    }
    if (got == 0) break;
    bytes->append(chunk, got);
  }
  CloseHandle(file);
  return true;
}

}  // namespace

// texts_ is declared after bound_, so it is built after it and already sees the clamped value. A
// bound of -5 gives the single entry 0.
LanguageTable::LanguageTable(int bound) : bound_(bound < 0 ? 0 : bound), texts_(static_cast<size_t>(bound_) + 1) {}

const std::wstring& LanguageTable::operator[](int n) const {
  // A static empty text, so an out-of-range lookup still returns a reference that outlives the
  // call.
  static const std::wstring empty;
  if (n < 0 || n > bound_) return empty;
  return texts_[static_cast<size_t>(n)];
}

void LanguageTable::Set(int n, std::wstring text) {
  if (n < 0 || n > bound_) return;
  texts_[static_cast<size_t>(n)] = std::move(text);
}

void LanguageTable::SetBound(int bound) {
  bound_ = bound < 0 ? 0 : bound;
  texts_.resize(static_cast<size_t>(bound_) + 1);
}

short LanguageTable::Load(const std::wstring& path) {
  if (path.empty() || !IsOrdinaryFile(path)) return 1;
  std::string bytes;
  bool complete = true;
  if (!ReadAllBytes(path, &bytes, &complete)) return 1;
  bool error = false;
  if (!complete) {
    // Only whole lines count: drop what follows the last line end that was read.
    error = true;
    const size_t lastCr = bytes.rfind('\r');
    // Example: a read that stopped partway through the third line keeps the bytes up to and
    // including the second line's CR.
    bytes.resize(lastCr == std::string::npos ? 0 : lastCr + 1);
  }
  const std::wstring text = FromAnsi(bytes);

  int key = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    // A line ends at CR or CR LF; a lone LF stays in the line.
    size_t end = text.find(L'\r', pos);
    if (end == std::wstring::npos) end = text.size();
    const std::wstring raw = text.substr(pos, end - pos);
    pos = end + 1;
    // Skips the LF of a CR LF pair so it does not start the next line.
    if (pos < text.size() && text[pos] == L'\n') ++pos;

    if (raw.size() > kMaxLineChars) {
      error = true;
      continue;
    }
    const std::wstring line = StripSpaces(raw);
    if (line.empty() || line[0] == L';' || line == L"\t" || line == L"\n") continue;

    // If the first four characters do not parse, the load is marked failed and the line's text
    // goes to the last number read, which is 0 before any.
    if (auto parsed = ParseKey(StripSpaces(line.substr(0, 4))))
      key = *parsed;
    else
      error = true;

    std::wstring entry = line.size() > 4 ? line.substr(4) : std::wstring();
    for (auto& c : entry)
      if (c == L'_') c = L'\r';
    entry = StripSpaces(entry);

    if (key >= 0 && key <= bound_)
      texts_[static_cast<size_t>(key)] = std::move(entry);
    else
      error = true;
  }
  // Entry 0 must hold the banner, whether from this load or an earlier one, because the table is
  // never cleared.
  return error || texts_[0] != kLanguageBanner ? 1 : 0;
}

LanguageTable& LanguageTexts() {
  // Made on first use with the cleaner's bound; InitLanguageTable resizes it later.
  static LanguageTable table(kCleanerLanguageBound);
  return table;
}

void InitLanguageTable(int bound) { LanguageTexts().SetBound(bound); }

short LoadLanguageFile(const std::wstring& path) { return LanguageTexts().Load(path); }

const std::wstring& Lang(int n) { return LanguageTexts()[n]; }

std::wstring FillPlaceholders(const std::wstring& text, std::initializer_list<std::wstring_view> args) {
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const wchar_t next = i + 1 < text.size() ? text[i + 1] : L'\0';
    // Example: with the arguments a and b, "%1 to %2" gives "a to b" and "%3" stays as written.
    // The digit test runs before the index is used, so the unsigned wrap for smaller characters
    // never matters.
    const size_t index = static_cast<size_t>(next - L'1');
    if (text[i] == L'%' && next >= L'1' && next <= L'9' && index < args.size()) {
      out += args.begin()[index];
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

bool IsBareLanguageFileName(const std::wstring& name) {
  const size_t n = name.size();
  // n <= 4 rejects a name that is only ".lng"; the suffix compare ignores case.
  if (n <= 4 || n > 200 || _wcsicmp(name.c_str() + n - 4, L".lng") != 0) return false;
  if (name.find_first_of(L"\\/:*?\"<>|") != std::wstring::npos || name.find(L"..") != std::wstring::npos) return false;
  if (name.front() == L'.' || name.front() == L' ') return false;
  for (wchar_t c : name)
    if (c < 32) return false;
  return true;
}

}  // namespace platform
