/*
 * Reads and writes the registry by path text. SplitKeyPath checks the "HKEY_..." form and maps the
 * root name through kRoots, which RootNameToHKey and HKeyToRootName search in both directions.
 * Every member of AdvancedRegistryCM calls it first and fails without a registry call when no root
 * results. Writes and deletes pass their status through Succeeded, which in the Cleaner revision
 * also accepts ERROR_FILE_NOT_FOUND. GetStringValue chooses its failure text by revision instead,
 * and RegErrorText turns a status into a message.
 */
#include "platform/advanced_registry.h"

#include <new>
#include <vector>

#include "platform/program_title.h"
#include "platform/reg_key.h"
#include "platform/services.h"

namespace platform {

namespace {

struct RootName {
  const wchar_t* name;
  HKEY key;
};

const RootName kRoots[] = {
    {L"HKEY_CLASSES_ROOT", HKEY_CLASSES_ROOT},         {L"HKEY_CURRENT_USER", HKEY_CURRENT_USER},
    {L"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},       {L"HKEY_USERS", HKEY_USERS},
    {L"HKEY_PERFORMANCE_DATA", HKEY_PERFORMANCE_DATA}, {L"HKEY_CURRENT_CONFIG", HKEY_CURRENT_CONFIG},
    {L"HKEY_DYN_DATA", HKEY_DYN_DATA},
};

// A stored text is read into a buffer of this many characters, its terminating NUL included, so
// the longest value that reads back is one character shorter.
constexpr DWORD kReadBufferChars = 255;

}  // namespace

KeyPathParts SplitKeyPath(const std::wstring& path) {
  KeyPathParts out;
  // An empty path fails the prefix test first, so back() is never reached on it.
  if (path.compare(0, 5, L"HKEY_") != 0 || path.back() == L'\\') {
    platform::Services().ShowMessage(nullptr, L"Incorrect Format: \n\n" + path, platform::ProgramTitle(), MB_OK);
    return out;
  }
  // Only the first backslash splits the path: "HKEY_CURRENT_USER\Software\X" gives
  // HKEY_CURRENT_USER and "Software\X". A root name alone gives an empty subKey, and an unknown
  // root name gives nullptr without a box.
  const size_t slash = path.find(L'\\');
  if (slash == std::wstring::npos) {
    out.root = RootNameToHKey(path);
  } else {
    out.root = RootNameToHKey(path.substr(0, slash));
    out.subKey = path.substr(slash + 1);
  }
  return out;
}

HKEY RootNameToHKey(const std::wstring& rootName) {
  for (const auto& r : kRoots)
    if (rootName == r.name) return r.key;
  return nullptr;
}

std::wstring HKeyToRootName(HKEY root) {
  for (const auto& r : kRoots)
    if (root == r.key) return r.name;
  return {};
}

std::wstring RegErrorText(LONG code) {
  switch (code) {
    case 2: case 1010: return L"Bad Key Name";
    case 4: case 1012: return L"Can't Read Key";
    case 5: return L"Access To this key Is Denied";
    case 8: case 14: return L"Out Of memory";
    case 87: return L"Invalid Parameter";
    case 234: return L"There Is More Data Than The Buffer Has Been Allocated To Hold";
    case 1009: case 1015: return L"The Registry Database Is Corrupt!";
    case 1011: return L"Can't Open Key";
    case 1013: return L"Can't Write Key";
    default: break;
  }
  // A blank stands where a minus sign would.
  return L"Undefined Error Code : " + std::wstring(code < 0 ? L"" : L" ") + std::to_wstring(code);
}

bool AdvancedRegistryCM::Succeeded(LSTATUS code) const {
  // Example: deleting a value that is absent returns 2, which counts as true for the Cleaner
  // revision and false for the Launcher revision.
  return code == ERROR_SUCCESS || (revision_ == RegistryRevision::Cleaner && code == ERROR_FILE_NOT_FOUND);
}

bool AdvancedRegistryCM::SetStringValue(const std::wstring& keyPath, const std::wstring& valueName,
                                        const std::wstring& text) {
  const KeyPathParts p = SplitKeyPath(keyPath);
  if (!p.root) return false;
  RegKey key;
  if (key.Open(p.root, p.subKey, KEY_WRITE) != ERROR_SUCCESS) return false;
  // The byte count includes the terminating NUL, as REG_SZ expects: "abc" gives (3 + 1) * 2 = 8
  // bytes.
  const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
  return Succeeded(RegSetValueExW(key.get(), valueName.c_str(), 0, REG_SZ,
                                  reinterpret_cast<const BYTE*>(text.c_str()), bytes));
}

std::wstring AdvancedRegistryCM::GetStringValue(const std::wstring& keyPath, const std::wstring& valueName) {
  // Only a failed open or query gives this text; a bad path or unknown root returns the empty text
  // in both revisions.
  const std::wstring failed = revision_ == RegistryRevision::Cleaner ? L"Error" : L"";
  try {
    const KeyPathParts p = SplitKeyPath(keyPath);
    if (!p.root) return {};
    RegKey key;
    if (key.Open(p.root, p.subKey, KEY_READ) != ERROR_SUCCESS) return failed;
    // The buffer holds one wchar more than the query is allowed to fill, so it always ends in a
    // NUL.
    std::vector<wchar_t> buffer(kReadBufferChars + 1, L'\0');
    DWORD type = REG_SZ;
    // A larger value makes the query return ERROR_MORE_DATA, which is reported as failed.
    DWORD size = kReadBufferChars * sizeof(wchar_t);
    if (RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                         &size) != ERROR_SUCCESS)
      return failed;
    // Example: "abc" stored with its NUL reports 8 bytes, which gives 4 characters; the NUL is
    // then dropped, leaving "abc".
    std::wstring text(buffer.data(), size / sizeof(wchar_t));
    if (!text.empty() && text.back() == L'\0') text.pop_back();
    // Same limit whether or not the value was stored with its terminating NUL.
    if (text.size() >= kReadBufferChars) return failed;
    return text;
  } catch (...) {
    // An allocation failure from the buffer or the strings also ends here.
    return failed;
  }
}

bool AdvancedRegistryCM::CreateKey(const std::wstring& keyPath) {
  const KeyPathParts p = SplitKeyPath(keyPath);
  if (!p.root) return false;
  RegKey key;
  return Succeeded(key.Create(p.root, p.subKey, MAXIMUM_ALLOWED));
}

std::optional<LSTATUS> DeleteKeyAtPath(const std::wstring& path) {
  const KeyPathParts p = SplitKeyPath(path);
  // An empty subKey would name the root itself, so no delete is tried. RegDeleteKeyW fails on a
  // key that has subkeys, and that status is returned unchanged.
  if (!p.root || p.subKey.empty()) return std::nullopt;
  return RegDeleteKeyW(p.root, p.subKey.c_str());
}

std::optional<LSTATUS> DeleteValueAtPath(const std::wstring& path, const std::wstring& valueName) {
  const KeyPathParts p = SplitKeyPath(path);
  if (!p.root) return std::nullopt;
  RegKey key;
  if (key.Open(p.root, p.subKey, KEY_WRITE) != ERROR_SUCCESS) return std::nullopt;
  return RegDeleteValueW(key.get(), valueName.c_str());
}

bool AdvancedRegistryCM::DeleteKey(const std::wstring& keyPath) {
  const std::optional<LSTATUS> code = DeleteKeyAtPath(keyPath);
  return code && Succeeded(*code);
}

bool AdvancedRegistryCM::DeleteKeyValue(const std::wstring& keyPath, const std::wstring& valueName) {
  const std::optional<LSTATUS> code = DeleteValueAtPath(keyPath, valueName);
  return code && Succeeded(*code);
}

bool AdvancedRegistryCM::KeyExist(const std::wstring& keyPath) {
  const KeyPathParts p = SplitKeyPath(keyPath);
  if (!p.root) return false;
  RegKey key;
  // A key that exists but cannot be opened for reading also reports false.
  return key.Open(p.root, p.subKey, KEY_READ) == ERROR_SUCCESS;
}

bool AdvancedRegistryCM::KeyValueExist(const std::wstring& keyPath, const std::wstring& valueName) {
  const KeyPathParts p = SplitKeyPath(keyPath);
  if (!p.root) return false;
  RegKey key;
  if (key.Open(p.root, p.subKey, KEY_READ) != ERROR_SUCCESS) return false;
  // Null type, data and size ask only whether the value exists.
  return RegQueryValueExW(key.get(), valueName.c_str(), nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS;
}

}  // namespace platform
