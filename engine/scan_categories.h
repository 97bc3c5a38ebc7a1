#pragma once
// The keys each scan category searches, in their fixed order, with the walker settings and the
// count event that drives the category's progress. The walker runs them; the key pre-counter
// counts the same keys to size the bars, so both read this one table.
#include <windows.h>

#include <cstdint>
#include <span>

namespace engine {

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

// The searches of a category in the order they run; empty for a code no category has.
std::span<const CategorySearch> CategorySearches(std::int32_t code);

// False for a 32-bit view search whose key both views share: the native search covers it.
bool SearchesOwnKey(const CategorySearch& search);

// The key below HKEY_CURRENT_USER whose subkeys the file-extension scanner examines.
inline constexpr const wchar_t* kFileExtsKey = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\FileExts";

}  // namespace engine
