#pragma once
// Puts one backup entry back into the registry, or deletes it again.
#include <string>

#include "engine/backup_format.h"

namespace engine {

// A key-only entry (keyOnly, or empty name and data after trimming) creates the key; any other
// entry writes its value, creating a missing key first; a name "@" is the default value. With
// typed data the value (for a whole key: every value) is written with its recorded type and
// bytes (a string without its closing NUL stays without), under its recorded exact name when the
// typed data has one, otherwise as a string. An entry whose sub key is empty or holds a NUL is
// refused: a root or a parent key is never written. True when the registry reported success.
bool RestoreRegEntry(const std::wstring& root, const std::wstring& subKey, const std::wstring& valueName,
                     const std::wstring& valueData, bool keyOnly, const TypedData* typed = nullptr);

// A key-only entry (keyOnly, or empty name and data after trimming) deletes the key, not its
// sub-keys; any other entry deletes its value, a name "@" being the default value. An entry
// whose sub key is empty or holds a NUL is refused. True when the registry reported success.
// With typed data that carries the value's exact name, that value is deleted.
bool DeleteRegEntry(const std::wstring& root, const std::wstring& subKey, const std::wstring& valueName,
                    const std::wstring& valueData, bool keyOnly, const TypedData* typed = nullptr);

}  // namespace engine
