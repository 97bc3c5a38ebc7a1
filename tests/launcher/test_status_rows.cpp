// The start page's rows without the window: the freshness verdict as one table, where each row
// reads its date, and the registry value reader the registry row uses.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "launcher/reg_query.h"
#include "launcher/status_rows.h"
#include "platform/scan_date.h"
#include "support/predef_override.h"
#include "support/scratch_key.h"

using launcher::SpecOf;
using launcher::StatusRow;

namespace {

// Thursday 5 March 2026, mid-afternoon: the time of today never counts.
const SYSTEMTIME kToday{2026, 3, 4, 5, 15, 45, 0, 0};

// The day of week is left 0. Seconds and milliseconds are 0, so the minute is the finest unit a
// case can set.
SYSTEMTIME At(WORD year, WORD month, WORD day, WORD hour, WORD minute = 0) {
  return SYSTEMTIME{year, month, 0, day, hour, minute, 0, 0};
}
// Produces the same text the scan writer stores, so cases test the parser against its real input.
std::wstring Written(const SYSTEMTIME& when) { return platform::ScanDateText(when); }

// LOCALE_IDATE gives '0' for month-day-year order. The call's result is not checked, so on failure
// the zeroed buffer reports false.
bool MonthFirstLocale() {
  wchar_t order[4] = {};
  GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_IDATE, order, 4);
  return order[0] == L'0';
}

}  // namespace

// The registry row counts as fresh below 7 days, services below 30 and shortcuts below 20. Per the
// row names, the date's time of day is rounded to a whole day first, with a half day going to the
// even one, so 18:00 seven days back counts as six days.
TEST(StatusRows, FreshnessTable) {
  // The cleaner's writer puts the day first; a month-first locale would read 01/03 as 3 January.
  ASSERT_TRUE(MonthFirstLocale()) << "the table's day-first case needs a month-first test locale";
  const std::wstring placeholder = L"No date";
  const struct {
    const wchar_t* name;
    StatusRow row;
    std::wstring caption;
    bool fresh;
  } cases[] = {
      {L"scan today", StatusRow::Registry, Written(At(2026, 3, 5, 9, 10)), true},
      {L"day <= 12 from the writer: 1 March, not 3 January", StatusRow::Registry, Written(At(2026, 3, 1, 8)), true},
      {L"midnight seven days ago: 0", StatusRow::Registry, Written(At(2026, 2, 26, 0)), false},
      {L"12 AM is the first hour of the day", StatusRow::Registry, Written(At(2026, 2, 26, 0, 30)), false},
      {L"18:00 seven days ago: 0.75 rounds to 1", StatusRow::Registry, Written(At(2026, 2, 26, 18)), true},
      {L"noon seven days ago: 0.5 rounds to the even 0", StatusRow::Registry, Written(At(2026, 2, 26, 12)), false},
      {L"13:00 seven days ago: 0.54 rounds to 1", StatusRow::Registry, Written(At(2026, 2, 26, 13)), true},
      {L"services 29 days ago", StatusRow::Services, L"2026-02-04", true},
      {L"services 30 days ago", StatusRow::Services, L"2026-02-03", false},
      {L"shortcuts 19 days ago", StatusRow::Shortcuts, L"2026-02-14", true},
      {L"shortcuts 20 days ago", StatusRow::Shortcuts, L"2026-02-13", false},
      {L"disk: only the text before the first comma", StatusRow::Disk, L" 2026-03-04 , 12 files, 3 MB", true},
      {L"disk: a text without a comma whole", StatusRow::Disk, L"2026-03-04", true},
      {L"disk: no date before the comma", StatusRow::Disk, L"cleaned, 2026-03-04", false},
      {L"another row keeps its comma", StatusRow::Shortcuts, L"2026-03-04, later", false},
      {L"the placeholder", StatusRow::Registry, placeholder, false},
      {L"no date at all", StatusRow::Services, L"yesterday", false},
      {L"the reset's word", StatusRow::Registry, L"Never", false},
      {L"tomorrow, late", StatusRow::Registry, Written(At(2026, 3, 6, 23, 59)), true},
      {L"the day after tomorrow is no date", StatusRow::Shortcuts, L"2026-03-07", false},
      {L"far ahead is no date", StatusRow::Registry, Written(At(9999, 12, 31, 0)), false},
      {L"long ago", StatusRow::Registry, L"1899-12-20", false},
  };
  // Today's time is passed in but, per the table, ignored. A caption equal to the placeholder, a
  // word, or a date beyond tomorrow is never fresh.
  for (const auto& c : cases)
    EXPECT_EQ(launcher::IsFresh(SpecOf(c.row), c.caption, placeholder, kToday), c.fresh) << c.name << ": " << c.caption;
}

// Each writer-form text must parse to the same OLE automation date that SystemTimeToVariantTime
// gives for the source time.
TEST(StatusRows, ParserReadsTheWritersFormThenTheLocalesRules) {
  // Hours 0, 11, 12, 13 and 23 cover the AM/PM turnovers, where a 12-hour text is easiest to
  // misread.
  for (WORD hour : {0, 1, 11, 12, 13, 23}) {
    const SYSTEMTIME when = At(2026, 11, 7, hour, 59);
    double expected = 0;
    // The API takes a non-const pointer but only reads it, so the const_cast leaves `when`
    // unchanged.
    ASSERT_TRUE(SystemTimeToVariantTime(const_cast<SYSTEMTIME*>(&when), &expected));
    const auto parsed = platform::ParseDateText(Written(when));
    ASSERT_TRUE(parsed) << hour;
    EXPECT_DOUBLE_EQ(*parsed, expected) << hour;
  }
  EXPECT_FALSE(platform::ParseDateText(L""));
  // An impossible day in the writer's form is rejected rather than rolled over into the next
  // month.
  EXPECT_FALSE(platform::ParseDateText(L"31/02/2026 01:00 AM"));  // the writer's form names no such day
  // A text not in the writer's form falls through to the locale's rules and still parses.
  EXPECT_TRUE(platform::ParseDateText(L"3/5/2026"));
}

TEST(StatusRows, EachRowReadsItsOwnPlace) {
  testsupport::ScratchKey scratch;
  const std::wstring newer = std::wstring(L"CU\\") + platform::kScanStaticsKey;
  const std::wstring older = std::wstring(L"CU\\") + platform::kOlderScanStaticsKey;
  const std::wstring placeholder = L"-";
  // HKEY_CURRENT_USER is redirected only while one caption is read. The scratch writes in between
  // go through the real key, under the "CU" sub key.
  auto caption = [&](StatusRow row) {
    testsupport::PredefOverride cu{HKEY_CURRENT_USER, scratch.SubKey() + L"\\CU"};
    return launcher::ReadRowCaption(SpecOf(row), placeholder, kToday);
  };
  scratch.CreateKey(L"CU");
  // With the key present but no values, both rows show the placeholder.
  EXPECT_EQ(caption(StatusRow::Registry), placeholder);
  EXPECT_EQ(caption(StatusRow::Disk), placeholder);

  // Expected dates rank march, then feb by age. The 9999 date is later but lies past tomorrow, so
  // the registry row must ignore it.
  const std::wstring march = Written(At(2026, 3, 4, 10)), feb = Written(At(2026, 2, 1, 10));
  scratch.SetString(older, platform::kLastScanValue, feb);
  EXPECT_EQ(caption(StatusRow::Registry), feb) << "the older product's key is still read";
  scratch.SetString(newer, platform::kLastScanValue, march);
  EXPECT_EQ(caption(StatusRow::Registry), march) << "the later date wins";
  // The older key now holds the later date, so it wins over the newer key. This shows the choice
  // is made by date, not by which key is read.
  scratch.SetString(older, platform::kLastScanValue, Written(At(2026, 3, 5, 1)));
  EXPECT_EQ(caption(StatusRow::Registry), Written(At(2026, 3, 5, 1)));
  scratch.SetString(older, platform::kLastScanValue, Written(At(9999, 12, 31, 23, 59)));
  EXPECT_EQ(caption(StatusRow::Registry), march) << "a date later than tomorrow does not win";
  scratch.SetString(older, platform::kLastScanValue, L"");
  // An empty older value drops out. The newer value's word is shown unchanged instead of the
  // placeholder.
  scratch.SetString(newer, platform::kLastScanValue, L"Never");
  EXPECT_EQ(caption(StatusRow::Registry), L"Never") << "the reset's text shows, and is stale";

  // Each of the other rows reads its own key and value. The disk caption keeps the text after its
  // comma, even though only the part before the comma is dated.
  scratch.SetString(L"CU\\Software\\olvaren\\LastScan", L"LS", L"2026-03-01, 3 MB");
  scratch.SetString(L"CU\\Software\\olvaren\\OptimizeServices", L"lastOptimize", L"2026-02-20");
  scratch.SetString(L"CU\\Software\\olvaren\\scLastScan", L"scLS", L"2026-02-21");
  EXPECT_EQ(caption(StatusRow::Disk), L"2026-03-01, 3 MB");
  EXPECT_EQ(caption(StatusRow::Services), L"2026-02-20");
  EXPECT_EQ(caption(StatusRow::Shortcuts), L"2026-02-21");
}

// QueryRegValue gives a string for REG_SZ, an int32 for REG_DWORD and monostate for everything
// else, including a missing key or value.
TEST(QueryRegValue, Table) {
  testsupport::ScratchKey scratch;
  const wchar_t noTerminator[] = {L'a', L'b', L'c'};
  const wchar_t innerNul[] = {L'a', L'\0', L'b', L'\0'};
  const BYTE binary[] = {1, 2, 3};
  scratch.SetString(L"", L"text", L"2026-03-05 10:00");
  scratch.SetString(L"", L"empty", L"");
  // Stored with no terminating NUL. The expected result shows the three characters are taken
  // whole.
  scratch.SetRaw(L"", L"unterminated", REG_SZ, noTerminator, sizeof noTerminator);
  scratch.SetRaw(L"", L"inner nul", REG_SZ, innerNul, sizeof innerNul);
  // Three bytes form one whole wchar and one spare byte. The bytes 'a' (0x61) and 'b' (0x62)
  // combine little-endian into 0x6261, and the spare byte is dropped.
  scratch.SetRaw(L"", L"odd size", REG_SZ, "abc", 3);
  // The DWORD is reinterpreted as signed, so 0xFFFFFFFE reads back as -2.
  scratch.SetDword(L"", L"number", 0xFFFFFFFEu);
  scratch.SetRaw(L"", L"binary", REG_BINARY, binary, sizeof binary);
  // REG_EXPAND_SZ is not read as text: the table expects monostate, with no expansion and no raw
  // string.
  scratch.SetString(L"", L"expand", L"%windir%", REG_EXPAND_SZ);
  const struct {
    const wchar_t* key;
    const wchar_t* value;
    launcher::RegValue expected;
  } cases[] = {
      {L"", L"text", std::wstring(L"2026-03-05 10:00")},
      {L"", L"empty", std::wstring()},
      {L"", L"unterminated", std::wstring(L"abc")},
      {L"", L"inner nul", std::wstring(L"a")},
      {L"", L"odd size", std::wstring(L"\x6261")},
      {L"", L"number", std::int32_t{-2}},
      {L"", L"binary", std::monostate{}},
      {L"", L"expand", std::monostate{}},
      {L"", L"missing", std::monostate{}},
      {L"\\no such key", L"text", std::monostate{}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(launcher::QueryRegValue(HKEY_CURRENT_USER, scratch.SubKey() + c.key, c.value), c.expected) << c.value;
  // RegValueText gives decimal for a number and an empty text for monostate.
  EXPECT_EQ(launcher::RegValueText(std::int32_t{-2}), L"-2");
  EXPECT_EQ(launcher::RegValueText(std::monostate{}), L"");
}
