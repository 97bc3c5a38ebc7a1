/*
 * Converts settings text to a bool or a bounded integer through one strict decimal reader.
 * TextToNumber trims the text and checks that all of it is a sign, digits, an optional fraction
 * and an optional exponent. It calls wcstod only after that check passes. TextToBool accepts True
 * or False first; TextToInteger rounds the number and checks its range.
 */
#include "platform/settings_text.h"

#include <cmath>
#include <cwchar>
#include <cwctype>

namespace platform {

namespace {

std::wstring Trimmed(const std::wstring& text) {
  // Only spaces and tabs are trimmed; a newline or other white space makes the conversion fail.
  const auto first = text.find_first_not_of(L" \t");
  if (first == std::wstring::npos) return {};
  const auto last = text.find_last_not_of(L" \t");
  return text.substr(first, last - first + 1);
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// Plain decimal notation only: sign, digits, a decimal point, an exponent. No hex, inf or nan.
std::optional<double> TextToNumber(const std::wstring& raw) {
  const std::wstring t = Trimmed(raw);
  size_t i = 0;
  if (i < t.size() && (t[i] == L'+' || t[i] == L'-')) ++i;
  size_t digits = 0;
  while (i < t.size() && IsDigit(t[i])) { ++i; ++digits; }
  if (i < t.size() && t[i] == L'.') {
    ++i;
    while (i < t.size() && IsDigit(t[i])) { ++i; ++digits; }
  }
  // At least one digit on either side of the point: ".5" and "5." pass, while "." or "+" alone
  // fails.
  if (digits == 0) return std::nullopt;
  if (i < t.size() && (t[i] == L'e' || t[i] == L'E')) {
    ++i;
    if (i < t.size() && (t[i] == L'+' || t[i] == L'-')) ++i;
    size_t expDigits = 0;
    while (i < t.size() && IsDigit(t[i])) { ++i; ++expDigits; }
    // An exponent mark needs digits, so "1e" and "1e+" fail.
    if (expDigits == 0) return std::nullopt;
  }
  if (i != t.size()) return std::nullopt;
  // Every character has been checked above, so wcstod reads the whole text.
  const double value = std::wcstod(t.c_str(), nullptr);
  // Overflow such as "1e999" gives infinity and is rejected.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

bool EqualsNoCase(const std::wstring& a, const wchar_t* b) {
  const size_t n = std::wcslen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::towlower(a[i]) != std::towlower(b[i])) return false;
  return true;
}

}  // namespace

std::optional<bool> TextToBool(const std::wstring& text) {
  const std::wstring t = Trimmed(text);
  if (EqualsNoCase(t, L"True")) return true;
  if (EqualsNoCase(t, L"False")) return false;
  const auto number = TextToNumber(t);
  if (!number) return std::nullopt;
  // "0.0" and "-0" give false; "0.4" gives true, since no rounding happens here.
  return *number != 0.0;
}

std::optional<std::int64_t> TextToInteger(const std::wstring& text, std::int64_t lo, std::int64_t hi) {
  const auto number = TextToNumber(text);
  if (!number) return std::nullopt;
  const double rounded = std::nearbyint(*number);  // default rounding mode: half to even
  // The range is checked after rounding: with lo 0, "-0.4" rounds to zero and passes, and "2.5"
  // rounds to 2.
  if (rounded < static_cast<double>(lo) || rounded > static_cast<double>(hi)) return std::nullopt;
  return static_cast<std::int64_t>(rounded);
}

}  // namespace platform
