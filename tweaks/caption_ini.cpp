/*
 * Keeps one INI file name in file_ and sends every read, write and delete through the Win32
 * private-profile calls for that file, so SetFileName must run before any other member. Reads copy
 * into fixed-size wide buffers and trim spaces from the result. Listing splits the NUL-separated
 * names that the API returns into a vector. The file also holds the single instance kept in the
 * tool state, the check of the stored language name, and the path builder for the caption file.
 */
#include "tweaks/caption_ini.h"

#include <windows.h>

#include "platform/language.h"
#include "tweaks/tool_state.h"

namespace tweaks {

namespace {

// The API copies at most 499 characters plus the NUL into this buffer, so longer values come back
// cut short.
constexpr DWORD kValueChars = 500;
// All section or key names together, with their separating NULs, share these 255 characters, so
// names past that point are cut off.
constexpr DWORD kListChars = 255;

// Only spaces are trimmed, not tabs. Example: "  ab  " gives first 2 and last 3, so substr(2, 2)
// is "ab". A text of nothing but spaces gives the empty text.
std::wstring Trim(const std::wstring& s) {
  const size_t first = s.find_first_not_of(L' ');
  if (first == std::wstring::npos) return {};
  return s.substr(first, s.find_last_not_of(L' ') - first + 1);
}

}  // namespace

void CaptionIni::SetFileName(const std::wstring& path) {
  // The file is created only when it is missing. A failed create is ignored, and the name is still
  // kept.
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    HANDLE made = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (made != INVALID_HANDLE_VALUE) CloseHandle(made);
  }
  file_ = path;
}

std::wstring CaptionIni::GetValue(const std::wstring& section, const std::wstring& key,
                                  const std::wstring& fallback) const {
  std::wstring buffer(kValueChars, L'\0');
  // n is the number of characters copied, without the NUL. It is also the fallback's length when
  // the key or section is missing.
  const DWORD n = GetPrivateProfileStringW(section.c_str(), key.c_str(), fallback.c_str(), buffer.data(),
                                           kValueChars, file_.c_str());
  // The unused tail of the buffer is dropped before trimming.
  buffer.resize(n);
  return Trim(buffer);
}

bool CaptionIni::WriteValue(const std::wstring& section, const std::wstring& key, const std::wstring& value) const {
  return WritePrivateProfileStringW(section.c_str(), key.c_str(), value.c_str(), file_.c_str()) != FALSE;
}

std::vector<std::wstring> CaptionIni::List(const wchar_t* section) const {
  std::wstring buffer(kListChars, L'\0');
  // A null section asks for all section names and a null key for all key names. The names come
  // back NUL-separated in the one buffer.
  const DWORD n = GetPrivateProfileStringW(section, nullptr, L"", buffer.data(), kListChars, file_.c_str());
  buffer.resize(n);
  std::vector<std::wstring> out;
  size_t start = 0;
  // Example: "a\0 b \0" gives "a" and "b". Empty pieces between consecutive NULs are skipped, and
  // a last name with no NUL after it ends at the buffer's end.
  while (start < buffer.size()) {
    size_t end = buffer.find(L'\0', start);
    if (end == std::wstring::npos) end = buffer.size();
    std::wstring part = Trim(buffer.substr(start, end - start));
    if (!part.empty()) out.push_back(std::move(part));
    start = end + 1;
  }
  return out;
}

std::vector<std::wstring> CaptionIni::GetAllSections() const { return List(nullptr); }

std::vector<std::wstring> CaptionIni::GetAllKeys(const std::wstring& section) const { return List(section.c_str()); }

bool CaptionIni::DeleteSection(const std::wstring& section) const {
  // A null key removes the whole section with all its keys.
  return WritePrivateProfileStringW(section.c_str(), nullptr, nullptr, file_.c_str()) != FALSE;
}

bool CaptionIni::DeleteKey(const std::wstring& section, const std::wstring& key) const {
  // A null value removes just this key.
  return WritePrivateProfileStringW(section.c_str(), key.c_str(), nullptr, file_.c_str()) != FALSE;
}

CaptionIni& Captions() { return ThisTool().captions; }

std::wstring SafeLanguageFile(const std::wstring& stored) {
  constexpr wchar_t kEnglish[] = L"English.lng";
  // A bare name: nothing that leads out of the Lang folder or names a device or stream.
  return platform::IsBareLanguageFileName(stored) ? stored : kEnglish;
}

std::wstring CaptionFileFor(const std::wstring& programFolder, const std::wstring& languageFile) {
  // Example: "C:\P" and "English.lng" give "C:\P\Lang\English.lng.t". A folder ending in a
  // backslash would give a doubled separator.
  return programFolder + L"\\Lang\\" + languageFile + L".t";
}

}  // namespace tweaks
