#pragma once
// Conversions of stored settings texts. A text that does not convert gives no value, so the
// caller keeps its variable unchanged (the marker "Error" of a missing value included).
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// Numeric text (0 is False, any other number True) or the words True and False in any case.
std::optional<bool> TextToBool(const std::wstring& text);
// Numeric text rounded to the nearest integer (a half to the even neighbour) within [lo, hi].
std::optional<std::int64_t> TextToInteger(const std::wstring& text, std::int64_t lo, std::int64_t hi);

}  // namespace platform
