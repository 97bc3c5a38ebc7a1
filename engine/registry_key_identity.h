#pragma once
// Whether two key paths lead to the same registry key: on 64-bit Windows some keys are shared by
// both registry views, so their Wow6432Node alias is the native key itself.
#include <windows.h>

#include <string>

namespace engine {

// The registry's own name of the key ("\REGISTRY\Machine\Software\..."); the empty text when the
// key cannot be opened or its name cannot be told.
std::wstring KeyObjectName(HKEY root, const std::wstring& path);
// The same of a key the caller holds open.
std::wstring KeyObjectName(HKEY key);
// The same into *name, reusing its storage; false (name empty) when it cannot be told.
bool KeyObjectName(HKEY key, std::wstring* name);
// True only when both keys exist and are one key.
bool IsSameKey(HKEY root, const std::wstring& path1, const std::wstring& path2);
// True when a path component of the key is Wow6432Node (the 32-bit view of a machine-wide key).
bool IsWow64ViewKey(const std::wstring& subKey);
// The key path with its first Wow6432Node component removed.
std::wstring WithoutWow64Node(const std::wstring& subKey);

}  // namespace engine
