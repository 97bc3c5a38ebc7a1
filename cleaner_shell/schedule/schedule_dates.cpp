#include "cleaner_shell/schedule/schedule_dates.h"

#include <oleauto.h>

#include <cstdio>
#include <cwctype>

#include "platform/text_case.h"

namespace cleaner {

namespace {

// "YYYY-MM-DD", optionally followed by " HH:MM" or " HH:MM:SS"; nothing else.
std::optional<SYSTEMTIME> ReadOwnForm(const std::wstring& text) {
  for (wchar_t c : text)
    if (!(std::iswdigit(c) || c == L'-' || c == L':' || c == L' ')) return std::nullopt;
  unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  int used = 0;
  const int n = std::swscanf(text.c_str(), L"%4u-%2u-%2u%n %2u:%2u%n:%2u%n", &y, &mo, &d, &used, &h, &mi, &used, &s, &used);
  if (n < 3 || n == 4 || static_cast<size_t>(used) != text.size() || text.size() < 10 || text[4] != L'-' ||
      (text.size() > 10 && text[10] != L' '))
    return std::nullopt;
  if (h > 23 || mi > 59 || s > 59) return std::nullopt;
  SYSTEMTIME t{};
  t.wYear = static_cast<WORD>(y);
  t.wMonth = static_cast<WORD>(mo);
  t.wDay = static_cast<WORD>(d);
  t.wHour = static_cast<WORD>(h);
  t.wMinute = static_cast<WORD>(mi);
  t.wSecond = static_cast<WORD>(s);
  return Normalised(t);
}

// The system's text-to-date conversion, as the locale form was written by its date-to-text one.
std::optional<SYSTEMTIME> ReadLocaleForm(const std::wstring& text, LCID locale) {
  DATE date = 0;
  if (FAILED(VarDateFromStr(const_cast<OLECHAR*>(text.c_str()), locale, 0, &date))) return std::nullopt;
  SYSTEMTIME t{};
  if (!VariantTimeToSystemTime(date, &t)) return std::nullopt;
  return Normalised(t);
}

}  // namespace

std::optional<SYSTEMTIME> Normalised(const SYSTEMTIME& moment) {
  SYSTEMTIME in = moment;
  in.wDayOfWeek = 0;
  in.wMilliseconds = 0;
  FILETIME ft{};
  SYSTEMTIME out{};
  if (in.wYear < 1601 || !SystemTimeToFileTime(&in, &ft) || !FileTimeToSystemTime(&ft, &out)) return std::nullopt;
  // The conversion also accepts some days past a month's end on some systems: take only exact dates.
  if (out.wYear != in.wYear || out.wMonth != in.wMonth || out.wDay != in.wDay) return std::nullopt;
  return out;
}

std::wstring DateTimeText(const SYSTEMTIME& t) {
  wchar_t buf[32];
  std::swprintf(buf, 32, L"%04u-%02u-%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond);
  return buf;
}

std::optional<SYSTEMTIME> ReadDateTime(const std::wstring& raw, LCID locale) {
  const std::wstring text = platform::TrimBlanks(raw);
  if (text.empty()) return std::nullopt;
  // A text that starts as the own form is read by it alone: a damaged one ("3881-07-14:26") is no
  // date, never whatever day the locale reader makes of it.
  const bool ownShape = text.size() >= 5 && std::iswdigit(text[0]) && std::iswdigit(text[1]) && std::iswdigit(text[2]) &&
                        std::iswdigit(text[3]) && text[4] == L'-';
  if (ownShape) return ReadOwnForm(text);
  return ReadLocaleForm(text, locale);
}

std::optional<long> GetDateYMD(const std::wstring& text) {
  const auto t = ReadDateTime(text);
  if (!t) return std::nullopt;
  return t->wYear * 10000L + t->wMonth * 100L + t->wDay;
}

std::optional<int> GetMonthDay(const std::wstring& text) {
  const auto t = ReadDateTime(text);
  if (!t) return std::nullopt;
  return t->wDay;
}

std::optional<std::wstring> GetWeekDayName(const std::wstring& text) {
  const auto t = ReadDateTime(text);
  if (!t) return std::nullopt;
  wchar_t name[80] = {};
  if (!GetDateFormatEx(LOCALE_NAME_USER_DEFAULT, 0, &*t, L"dddd", name, 80, nullptr)) return std::nullopt;
  return std::wstring(name);
}

std::optional<int> GetTimeHHNN(const std::wstring& text) {
  const auto t = ReadDateTime(text);
  if (!t) return std::nullopt;
  return t->wHour * 100 + t->wMinute;
}

std::wstring DayStamp(const SYSTEMTIME& t) {
  wchar_t buf[16];
  std::swprintf(buf, 16, L"%04u%02u%02u", t.wYear, t.wMonth, t.wDay);
  return buf;
}

}  // namespace cleaner
