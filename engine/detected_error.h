#pragma once
// One detected registry error: the six texts the result lists, the backup files and the Restore
// Manager carry, plus the scan category it came from.
#include <cstdint>
#include <string>

namespace engine {

struct DetectedError {
  std::wstring Risk_Level;         // one of the three risk texts
  std::wstring HKEY_Root;          // "HKEY_LOCAL_MACHINE", ...
  std::wstring Sub_Key;            // key path below the root, no leading backslash
  std::wstring Value_Name;         // empty for a whole-key error
  std::wstring Value_Data;         // the data text as the walker reported it
  std::wstring Error_Description;  // the category's text from the language table
  // ScanCategory of the rule that found it. The repair decides whole key or value by it, never by
  // comparing translated texts.
  std::int32_t Category = 0;

  // The file-extension category reports keys; every other category reports values.
  bool IsWholeKey() const { return Category == kFileExtCategory; }
  static constexpr std::int32_t kFileExtCategory = 5;
};

}  // namespace engine
