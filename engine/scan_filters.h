#pragma once
// Built-in exclusion lists of the whole-root deep scan: (exact root name, key path without case).
#include <cstdint>
#include <string>

namespace engine {

bool IsSystemKey(const std::wstring& rootName, const std::wstring& keyPath);
bool IsUserKey(const std::wstring& rootName, const std::wstring& keyPath);
bool IsCategoryKey(const std::wstring& rootName, const std::wstring& keyPath);

// During the whole-root deep scan (category 13) the built-in exclusion lists pass over a key and
// its sub-tree.
bool IsExcludedInDeepScan(const std::wstring& rootName, const std::wstring& keyPath);
// The whole-root deep scan's category.
bool IsDeepScanCategory(std::int32_t category);
// The same while category runs, whatever the running category is now.
bool IsExcludedInDeepScan(std::int32_t category, const std::wstring& rootName, const std::wstring& keyPath);

}  // namespace engine
