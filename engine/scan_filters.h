#pragma once
// Built-in exclusion lists of the whole-root deep scan: (exact root name, key path without case).
#include <string>

namespace engine {

bool IsSystemKey(const std::wstring& rootName, const std::wstring& keyPath);
bool IsUserKey(const std::wstring& rootName, const std::wstring& keyPath);
bool IsCategoryKey(const std::wstring& rootName, const std::wstring& keyPath);

}  // namespace engine
