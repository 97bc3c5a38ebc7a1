#pragma once
// Searching, counting, splitting and replacing with 1-based positions, overlapping occurrences
// and an optional case-insensitive comparison that keeps the caller's letter case in results.
// Failures the functions detect show a stop box (through platform::Services) and give the empty result.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Side results of the last PContains call.
struct PContainsHits {
  double HitCount = 0;
  std::int32_t FirstHitPos = 0;
  std::int32_t LastHitPos = 0;
};
const PContainsHits& LastPContainsHits();

bool PContains(const std::wstring& find, const std::wstring& text, bool caseSensitive);
// start is raised from 0 to 1 in the caller's variable; limit <= 0: no limit; first <= 1: from the first.
std::wstring PReplace(const std::wstring& text, const std::wstring& find, const std::wstring& replacement,
                      std::int32_t& start, std::int32_t limit, std::int32_t firstOccurrence, bool caseSensitive);
// Every occurrence, from the start: what nearly every caller wants.
std::wstring PReplaceAll(const std::wstring& text, const std::wstring& find, const std::wstring& replacement,
                         bool caseSensitive);
// code -1 first position, -2 last position, 0 count, n > 0 n-th position.
std::int32_t PFind(const std::wstring& text, const std::wstring& find, std::int16_t code, std::int32_t start,
                   bool caseSensitive);
// Field index counted from 0.
std::wstring PNSplit(const std::wstring& text, const std::wstring& delimiter, std::int64_t index, bool caseSensitive);
// direction 1 counts from the end, any other value from the start; part -1 before, 1 after, 0 between.
std::wstring PSplit(const std::wstring& text, const std::wstring& delimiter, std::int32_t n, std::int32_t direction,
                    std::int32_t part, bool caseSensitive);
std::wstring CutAtNull(const std::wstring& text);

// The parts of text between separators, empty ones left out ("a//b/" at "/": "a", "b").
std::vector<std::wstring> SplitNonEmpty(const std::wstring& text, wchar_t separator);

}  // namespace platform
