#pragma once
// The registry wrapper addressed by path texts ("HKEY_CURRENT_USER\Software\X"): string
// values, key creation and deletion, existence tests. One instance serves one task.
#include <windows.h>

#include <optional>
#include <string>

namespace platform {

// The cleaner's revision: 0 or 2 count as success for writes and deletes; a failed read gives "Error".
// The launcher's revision: only 0 counts; a failed read gives the empty text; a missing key is
// not "deleted".
enum class RegistryRevision { Cleaner, Launcher };

// A path in the wrong form (not beginning with "HKEY_", or ending with a backslash) shows the
// "Incorrect Format: " box with the program's title, and the member fails without a registry call.
class AdvancedRegistryCM {
 public:
  explicit AdvancedRegistryCM(RegistryRevision revision = RegistryRevision::Cleaner) : revision_(revision) {}

  void SetDisplayErrorMsg(bool show) { display_ = show; }
  bool SetStringValue(const std::wstring& keyPath, const std::wstring& valueName, const std::wstring& text);
  // The value's text, read whole up to 254 characters; a longer or missing value or a key that does
  // not open gives "Error" (launcher: empty); an unknown root gives the empty text.
  std::wstring GetStringValue(const std::wstring& keyPath, const std::wstring& valueName);
  bool CreateKey(const std::wstring& keyPath);
  bool DeleteKey(const std::wstring& keyPath);
  bool DeleteKeyValue(const std::wstring& keyPath, const std::wstring& valueName);
  bool KeyExist(const std::wstring& keyPath);
  bool KeyValueExist(const std::wstring& keyPath, const std::wstring& valueName);

 private:
  // Whether a registry result counts as success for a write or delete in this revision.
  bool Succeeded(LSTATUS code) const;

  RegistryRevision revision_;
  bool display_ = true;  // kept as set; the format box shows regardless
};

// "ROOT\sub\key" split into root and sub key. A path in the wrong form shows the "Incorrect
// Format: " box and gives no root; so does an unknown root name, without a box.
struct KeyPathParts {
  HKEY root = nullptr;
  std::wstring subKey;
};
KeyPathParts SplitKeyPath(const std::wstring& path);
// Deletes the key a path names (a root key never) or a value of it. The status of the delete;
// nothing when none was tried (no root, root alone, or the key would not open for the value).
std::optional<LSTATUS> DeleteKeyAtPath(const std::wstring& path);
std::optional<LSTATUS> DeleteValueAtPath(const std::wstring& path, const std::wstring& valueName);
// "HKEY_LOCAL_MACHINE" -> HKEY_LOCAL_MACHINE, exact case; nullptr for any other text.
HKEY RootNameToHKey(const std::wstring& rootName);
// HKEY_LOCAL_MACHINE -> "HKEY_LOCAL_MACHINE"; "" for any other handle.
std::wstring HKeyToRootName(HKEY root);
// The error text of a registry result code.
std::wstring RegErrorText(LONG code);

}  // namespace platform
