#pragma once
// A file's length as a short text for lists: "512 Byte", "14 KB", "3.25 MB".
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The length text of the file, or nothing when it cannot be opened for reading.
std::optional<std::wstring> GetFileSizeText(const std::wstring& path);

// The text for a length in bytes: below 1024 in bytes; below 1 MB in whole KB (rounded, a half
// to the even neighbour); else in MB with at most two decimals, without trailing zeros, with
// the user's decimal separator.
std::wstring FileSizeText(std::uint64_t bytes);

}  // namespace platform
