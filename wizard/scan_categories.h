#pragma once
// The thirteen scan categories in their fixed order as the scan window shows and runs them. Their
// searches live in the engine's table, which the key pre-counter reads too.
#include <cstdint>
#include <span>

#include "engine/scan_categories.h"

namespace wizard {

using enum engine::ProgressSourceCode;
using enum engine::CategoryCode;
using engine::CategorySearch;
using engine::kFileExtsKey;
using engine::ProgressSourceCode;
using engine::CategoryCode;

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

}  // namespace wizard
