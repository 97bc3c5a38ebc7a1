/*
 * Gives the start page its row captions and their freshness. ReadRowCaption picks a row's stored
 * date text, and IsFresh parses that text back through DaysLeft against today's midnight.
 * UsableDate drops dates later than tomorrow, both when the registry row chooses between its two
 * sources and when days are counted.
 */
#include "launcher/status_rows.h"

#include <cfenv>
#include <cmath>
#include <limits>

#include "launcher/reg_query.h"
#include "platform/scan_date.h"
#include "platform/user_settings.h"

namespace launcher {

namespace {

// SpecOf indexes this table by the enum's value, so the rows must stay in StatusRow's order.
const StatusRowSpec kSpecs[] = {
    {StatusRow::Registry, 7, 1377, 1378, false, nullptr, nullptr, nullptr},
    {StatusRow::Disk, 7, 1375, 1376, true, L"olvaren", L"LastScan", L"LS"},
    {StatusRow::Services, 30, 1381, 1382, false, L"olvaren", L"OptimizeServices", L"lastOptimize"},
    {StatusRow::Shortcuts, 20, 1379, 1380, false, L"olvaren", L"scLastScan", L"scLS"},
};

// Strips only blanks, not tabs; an all-blank text gives "".
std::wstring Trim(const std::wstring& s) {
  const size_t a = s.find_first_not_of(L' ');
  if (a == std::wstring::npos) return L"";
  return s.substr(a, s.find_last_not_of(L' ') - a + 1);
}

// Midnight of today as an automation date.
std::optional<double> Midnight(const SYSTEMTIME& today) {
  SYSTEMTIME midnight = today;
  midnight.wHour = midnight.wMinute = midnight.wSecond = midnight.wMilliseconds = 0;
  double now = 0;
  if (!SystemTimeToVariantTime(&midnight, &now)) return std::nullopt;
  return now;
}

// A date later than tomorrow cannot be a run that happened: it is taken as no date, so it can
// neither stay fresh for ever nor, as the later date, hide the real one.
std::optional<double> UsableDate(const std::wstring& text, const SYSTEMTIME& today) {
  const auto date = platform::ParseDateText(text);
  const auto now = Midnight(today);
  // Midnight plus 2 is the start of the day after tomorrow, so any time tomorrow still passes.
  if (!date || !now || *date >= *now + 2) return std::nullopt;
  return date;
}

}  // namespace

const StatusRowSpec& SpecOf(StatusRow row) { return kSpecs[static_cast<int>(row)]; }

std::optional<short> DaysLeft(const std::wstring& dateText, int days, const SYSTEMTIME& today) {
  const auto date = UsableDate(dateText, today);
  const auto midnight = Midnight(today);
  if (!date || !midnight) return std::nullopt;
  const double now = *midnight;
  // Before 1900 the automation date counts the time of day away from day 0; make it linear.
  auto linear = [](double d) { return d >= 0 ? d : std::ceil(d) - (d - std::ceil(d)); };
  const double difference = linear(*date) + days - linear(now);
  // The caller's rounding mode is saved and restored, so the halves-to-even rounding here leaves
  // it untouched: 0.5 gives 0 and 1.5 gives 2.
  const int saved = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double whole = std::nearbyint(difference);
  std::fesetround(saved);
  if (whole < std::numeric_limits<short>::min() || whole > std::numeric_limits<short>::max()) return std::nullopt;
  return static_cast<short>(whole);
}

bool IsFresh(const StatusRowSpec& rowSpec, const std::wstring& caption, const std::wstring& placeholder,
             const SYSTEMTIME& today) {
  if (caption == placeholder) return false;
  std::wstring date = caption;
  // Without a comma, find gives npos and the whole caption is used.
  if (rowSpec.firstPartOnly) date = Trim(date.substr(0, date.find(L',')));
  const auto left = DaysLeft(date, rowSpec.days, today);
  // Example: a 7-day row run exactly 7 days ago at midnight leaves 0, which is stale; run 6 days
  // ago it leaves 1, which is fresh.
  return left && *left >= 1;
}

std::wstring ReadRowCaption(const StatusRowSpec& rowSpec, const std::wstring& placeholder, const SYSTEMTIME& today) {
  std::wstring text;
  if (rowSpec.row == StatusRow::Registry) {
    const std::wstring now = RegValueText(QueryRegValue(HKEY_CURRENT_USER, platform::kScanStaticsKey, platform::kLastScanValue));
    const std::wstring older =
        RegValueText(QueryRegValue(HKEY_CURRENT_USER, platform::kOlderScanStaticsKey, platform::kLastScanValue));
    const auto a = UsableDate(now, today), b = UsableDate(older, today);
    // The older key wins only when its date is usable and either later or the only usable one.
    // Otherwise the current text is used even when it does not parse, unless it is empty.
    if (b && (!a || *b > *a))
      text = older;
    else
      text = now.empty() ? older : now;
  } else {
    text = platform::GetSetting(rowSpec.app, rowSpec.section, rowSpec.key);
  }
  // An empty read from either source becomes the placeholder, which IsFresh then reports as stale.
  return text.empty() ? placeholder : text;
}

}  // namespace launcher
