/*
 * ScanDateText writes a SYSTEMTIME as day, month, four-digit year and a 12-hour clock, joined by
 * the user's locale separators. ParseDateText reads such text back into an automation date. It
 * first tries that exact form through ParseWriterForm, which is built from the Number and Literal
 * scanners. Only when that fails does it hand the text to VarDateFromStr with the user's locale,
 * so the writer's form is always read day first.
 */
#include "platform/scan_date.h"

#include <oleauto.h>

#include <cwchar>
#include <cwctype>

namespace platform {

namespace {

std::wstring LocaleText(LCTYPE type, const wchar_t* fallback) {
  wchar_t buffer[16] = {};
  // When the locale query fails, the fallback is used. A separator too long for the 16-character
  // buffer also fails the query.
  return GetLocaleInfoW(LOCALE_USER_DEFAULT, type, buffer, 16) > 0 ? std::wstring(buffer) : std::wstring(fallback);
}

// Reads digits at pos (at least one, at most max); advances pos.
std::optional<unsigned> Number(const std::wstring& s, size_t& pos, size_t max) {
  size_t n = 0;
  unsigned value = 0;
  while (pos < s.size() && n < max && iswdigit(s[pos])) value = value * 10 + (s[pos++] - L'0'), ++n;
  // With no digit at pos, this fails and pos does not move. Reading stops after max digits: "2024"
  // read with max 2 gives 20 and leaves pos at the second '2'.
  if (n == 0) return std::nullopt;
  return value;
}

bool Literal(const std::wstring& s, size_t& pos, const std::wstring& lit) {
  // An empty literal never matches, so an empty separator fails the parse rather than matching
  // nothing.
  if (lit.empty() || s.compare(pos, lit.size(), lit) != 0) return false;
  pos += lit.size();
  return true;
}

// The writer's form exactly: two-digit day and month, four-digit year, 12-hour clock.
std::optional<double> ParseWriterForm(const std::wstring& text) {
  const std::wstring date = LocaleText(LOCALE_SDATE, L"/"), time = LocaleText(LOCALE_STIME, L":");
  size_t pos = 0;
  const auto day = Number(text, pos, 2);
  if (!day || !Literal(text, pos, date)) return std::nullopt;
  const auto month = Number(text, pos, 2);
  if (!month || !Literal(text, pos, date)) return std::nullopt;
  const auto year = Number(text, pos, 4);
  if (!year || !Literal(text, pos, L" ")) return std::nullopt;
  const auto hour = Number(text, pos, 2);
  if (!hour || !Literal(text, pos, time)) return std::nullopt;
  const auto minute = Number(text, pos, 2);
  if (!minute || !Literal(text, pos, L" ")) return std::nullopt;
  const bool pm = Literal(text, pos, L"PM");
  if (!pm && !Literal(text, pos, L"AM")) return std::nullopt;
  // The whole text must be consumed. Hour and minute are range-checked here; day, month and year
  // are left to SystemTimeToFileTime below.
  if (pos != text.size() || *hour < 1 || *hour > 12 || *minute > 59) return std::nullopt;
  // 12 AM is midnight, 12 PM is noon.
  SYSTEMTIME st{};
  st.wYear = static_cast<WORD>(*year);
  st.wMonth = static_cast<WORD>(*month);
  st.wDay = static_cast<WORD>(*day);
  // 7 PM gives 7 % 12 + 12 = 19; 12 AM gives 0.
  st.wHour = static_cast<WORD>(*hour % 12 + (pm ? 12 : 0));
  st.wMinute = static_cast<WORD>(*minute);
  FILETIME check;
  // SystemTimeToFileTime rejects impossible month and day values, such as day 31 in month 02.
  if (!SystemTimeToFileTime(&st, &check)) return std::nullopt;  // no such day
  double value = 0;
  if (!SystemTimeToVariantTime(&st, &value)) return std::nullopt;
  return value;
}

}  // namespace

std::wstring ScanDateText(const SYSTEMTIME& when) {
  const std::wstring date = LocaleText(LOCALE_SDATE, L"/"), time = LocaleText(LOCALE_STIME, L":");
  // Hours 0 and 12 both show as 12, and 13 shows as 1.
  const unsigned hour12 = when.wHour % 12 == 0 ? 12 : when.wHour % 12;
  wchar_t d[16], h[8], m[8], y[8], mo[8];
  swprintf(d, 16, L"%02u", when.wDay);
  swprintf(mo, 8, L"%02u", when.wMonth);
  swprintf(y, 8, L"%04u", when.wYear);
  swprintf(h, 8, L"%02u", hour12);
  swprintf(m, 8, L"%02u", when.wMinute);
  // Hours below 12 get AM: hour 14, minute 5 gives "02:05 PM" with ':' as the separator.
  return std::wstring(d) + date + mo + date + y + L" " + h + time + m + (when.wHour < 12 ? L" AM" : L" PM");
}

std::optional<double> ParseDateText(const std::wstring& text) {
  // Empty text is rejected before either reader sees it.
  if (text.empty()) return std::nullopt;
  if (const auto own = ParseWriterForm(text)) return own;
  DATE value = 0;
  std::wstring copy = text;
  // Flags 0 leave the locale's default rules; any failure gives nullopt.
  if (FAILED(VarDateFromStr(copy.data(), LOCALE_USER_DEFAULT, 0, &value))) return std::nullopt;
  return value;
}

}  // namespace platform
