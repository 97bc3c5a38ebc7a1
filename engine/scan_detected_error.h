#pragma once
// One detected registry error: the six texts the result lists, the backup files and the Restore
// Manager carry, plus the scan category it came from and what the scan saw of the entry, so the
// repair touches exactly that entry and only while it is unchanged.
#include <cstdint>
#include <string>

namespace engine {

struct DetectedError {
  std::wstring Risk_Level;         // one of the three risk texts
  std::wstring HKEY_Root;          // "HKEY_LOCAL_MACHINE", ...
  std::wstring Sub_Key;            // key path below the root, no leading backslash
  std::wstring Value_Name;         // as the rules read it (a leading backslash dropped); empty for a whole-key error
  std::wstring Value_Data;         // the data text as the walker reported it
  std::wstring Error_Description;  // the category's text from the language table
  // ScanCategory of the rule that found it. The repair decides whole key or value by it, never by
  // comparing translated texts.
  std::int32_t Category = 0;
  // The registry name began with the backslash that Value_Name drops: "\Tool" and "Tool" are two
  // values, and the backup and the delete take the one that was found.
  bool Name_Had_Backslash = false;
  // The entry's type and data when the scan judged it (for a whole key: all its values), as a
  // digest; without it the repair only checks that the entry is still there.
  bool Has_Snapshot = false;
  std::uint64_t Snapshot_Digest = 0;

  // The file-extension category reports keys; every other category reports values.
  bool IsWholeKey() const { return Category == kFileExtCategory; }
  static constexpr std::int32_t kFileExtCategory = 5;
  // The value's registry name exactly as read; empty is the key's default value.
  std::wstring ExactName() const { return Name_Had_Backslash ? L"\\" + Value_Name : Value_Name; }
};

}  // namespace engine
