#pragma once
// The thirteen scan categories in their fixed order: which keys each one searches, with which
// walker settings, and which count event drives its progress.
#include <windows.h>

#include <cstdint>
#include <span>
#include <string>

namespace wizard {

// Which walker count event advances the bars during a search.
enum ProgressSourceCode : std::int32_t {
  kProgressMainKeys = 0,     // MainKeysCount: one step per first-level subkey (per extension key)
  kProgressTotalValues = 1,  // TotalValuesCount: one step per value
  kProgressTotalKeys = 2,    // TotalKeysCount: one step per key
};


// Category codes as ScanCategory holds them.
enum CategoryCode : std::int32_t {
  kCatStartup = 1,
  kCatSharedDlls = 2,
  kCatInstall = 3,
  kCatAddRemove = 4,
  kCatFileExt = 5,
  kCatFonts = 6,
  kCatHelp = 7,
  kCatAppPath = 8,
  kCatAppEvents = 9,
  kCatSharedTools = 10,
  kCatShellFolders = 11,
  kCatActiveX = 12,
  kCatWholeRoot = 13,  // the walker's whole-root deep scan; no category of a run uses it
  kCatSoftLoc = 14,
};

struct CategorySearch {
  HKEY root;
  const wchar_t* subKey;        // as the walker receives it
  std::int32_t searchFlags;
  const wchar_t* searchString;
  std::int32_t progressSource;  // ProgressSourceCode
  // The key is the 32-bit registry view of a machine-wide key, reached through its
  // Wow6432Node alias so that every row names the key it really lives in.
  bool wow64View;
};

struct ScanCategoryInfo {
  std::int32_t code;             // ScanCategory
  int titleEntry;                // row title and error description (language entry)
  const wchar_t* procedure;      // the set-up procedure of the scan window
  const wchar_t* rowPrefix;      // status row: <prefix>ICO, <prefix>TitL, <prefix>ResL
  const wchar_t* areaCountName;  // the pre-counter's count that sizes the category bar
  bool fileExtScanner;           // searched by the file-extension scanner, not the walker
  std::span<const CategorySearch> searches;
};

// The categories in run order (codes 1..12, then 14).
std::span<const ScanCategoryInfo> ScanCategories();
// nullptr for a code no category has (0, 13, ...).
const ScanCategoryInfo* FindCategory(std::int32_t code);
// 0-based position of the category in run order; -1 for an unknown code.
int CategoryIndex(std::int32_t code);

// The key below HKEY_CURRENT_USER whose subkeys the file-extension scanner examines.
inline constexpr const wchar_t* kFileExtsKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts";

}  // namespace wizard
