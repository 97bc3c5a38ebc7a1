/*
 * Turns a control's Tag into the language entry it names, following the caption rule.
 */
#include "launcher/caption_rule.h"

namespace launcher {

std::optional<int> TagEntry(std::wstring_view tag, int bound) {
  while (!tag.empty() && tag.front() == L' ') tag.remove_prefix(1);
  while (!tag.empty() && tag.back() == L' ') tag.remove_suffix(1);
  // Allowing nine digits at most keeps n below 1,000,000,000, so the sum cannot overflow an int.
  // Example: " 42 " gives 42 unless bound is below 42.
  if (tag.empty() || tag.size() > 9) return std::nullopt;
  int n = 0;
  for (wchar_t c : tag) {
    if (c < L'0' || c > L'9') return std::nullopt;
    n = n * 10 + (c - L'0');
  }
  if (n > bound) return std::nullopt;
  return n;
}

}  // namespace launcher
