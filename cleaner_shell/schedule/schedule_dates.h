#pragma once
// The schedule's date-time texts. Written as "YYYY-MM-DD HH:MM:SS" (24-hour, alike in every
// locale); a text that starts as that form is read in it alone, any other in the user's locale
// form that older settings used. A text that reads as no date gives no value, so the scheduler
// never takes it as due.
#include <windows.h>

#include <optional>
#include <string>

namespace cleaner {

std::wstring DateTimeText(const SYSTEMTIME& moment);
// The stored text as a moment (seconds kept, milliseconds dropped; a date alone is midnight).
// `locale` is the fallback form's locale.
std::optional<SYSTEMTIME> ReadDateTime(const std::wstring& text, LCID locale = LOCALE_USER_DEFAULT);
// The moment with its weekday filled in, or nothing when it is no real date.
std::optional<SYSTEMTIME> Normalised(const SYSTEMTIME& moment);

// Year * 10000 + month * 100 + day.
std::optional<long> GetDateYMD(const std::wstring& text);
// 1..31.
std::optional<int> GetMonthDay(const std::wstring& text);
// The weekday's full name in the user's language.
std::optional<std::wstring> GetWeekDayName(const std::wstring& text);
// Hour * 100 + minute (14:05 -> 1405).
std::optional<int> GetTimeHHNN(const std::wstring& text);

// Eight digits, YYYYMMDD: the scheduler's last-run stamps.
std::wstring DayStamp(const SYSTEMTIME& moment);

}  // namespace cleaner
