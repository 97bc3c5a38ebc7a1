/*
 * Loads and saves the schedule as text values under one settings key, using tables that pair value
 * names with accessors into ScheduleSettings and the engine's switches. Loading reads the six
 * flags, then the kinds' flags and date-time texts, the three last-run stamps and the scan type.
 * It then makes sure a view is chosen and replaces texts the registry wrapper reported as
 * unreadable with the current time. Saving writes the scan type and both tables; the last-run
 * stamps are only loaded here.
 */
#include "cleaner_shell/schedule/schedule_store.h"

#include "cleaner_shell/schedule/schedule_dates.h"
#include "engine/auto_mode.h"
#include "engine/product_info.h"
#include "platform/advanced_registry.h"
#include "platform/services.h"
#include "platform/settings_text.h"

namespace cleaner {

namespace {

constexpr const wchar_t* kError = L"Error";  // the wrapper's text for a value it could not read

// Gives a reference into the shared schedule, so the table's lambdas can both read and assign
// through one accessor.
bool& Flag(bool ScheduleSettings::*m) { return Schedule().*m; }

// variable is a function returning a reference because two of the flags live in the engine's
// switches, not in ScheduleSettings, where a member pointer cannot reach.
struct FlagRow {
  const wchar_t* name;
  bool& (*variable)();
};

// The flags in the order the dialog's values are written.
const FlagRow kSavedFlags[] = {
    {L"SChScanEnabled", []() -> bool& { return Flag(&ScheduleSettings::SChScanEnabled); }},
    {L"SChAutoRepair", []() -> bool& { return engine::Switches().SChAutoRepair; }},
    {L"SChAutoTurnOff", []() -> bool& { return engine::Switches().SChAutoTurnOff; }},
    {L"SChScanTray", []() -> bool& { return Flag(&ScheduleSettings::SChScanTray); }},
    {L"SChLoadScanWin", []() -> bool& { return Flag(&ScheduleSettings::SChLoadScanWin); }},
    {L"SChFixedDateTimeScan", []() -> bool& { return Flag(&ScheduleSettings::SChFixedDateTimeScan); }},
};

// In every row exactly one of flag and text is non-null; load and save test text first.
struct SavedValue {
  const wchar_t* name;
  bool ScheduleSettings::*flag;       // either a flag ...
  std::wstring ScheduleSettings::*text;  // ... or a date-time text
};

// After the six flags above, in the stored order.
const SavedValue kSavedKinds[] = {
    {L"SChFixedDate", nullptr, &ScheduleSettings::SChFixedDate},
    {L"SchFixedTime", nullptr, &ScheduleSettings::SchFixedTime},
    {L"SChDailyScan", &ScheduleSettings::SChDailyScan, nullptr},
    {L"SChDailyTime", nullptr, &ScheduleSettings::SChDailyTime},
    {L"SChDailyAnyTime", &ScheduleSettings::SChDailyAnyTime, nullptr},
    {L"SChWeeklyScan", &ScheduleSettings::SChWeeklyScan, nullptr},
    {L"SChWeeklyTime", nullptr, &ScheduleSettings::SChWeeklyTime},
    {L"SChWeeklyDay", nullptr, &ScheduleSettings::SChWeeklyDay},
    {L"SChWeeklyAnyTime", &ScheduleSettings::SChWeeklyAnyTime, nullptr},
    {L"SChMonthlyScan", &ScheduleSettings::SChMonthlyScan, nullptr},
    {L"SChMonthlyTime", nullptr, &ScheduleSettings::SChMonthlyTime},
    {L"SChMonthlyDay", nullptr, &ScheduleSettings::SChMonthlyDay},
    {L"SChMonthlyAnyTime", &ScheduleSettings::SChMonthlyAnyTime, nullptr},
};

// The two arrays are parallel: index 0 is daily, 1 weekly, 2 monthly.
const wchar_t* const kLastRunNames[] = {L"SchLastDailyScanDate", L"SchLastWeeklyScanDate", L"SchLastMonthlyScanDate"};
std::wstring ScheduleSettings::*const kLastRuns[] = {&ScheduleSettings::SchLastDailyScanDate,
                                                    &ScheduleSettings::SchLastWeeklyScanDate,
                                                    &ScheduleSettings::SchLastMonthlyScanDate};

}  // namespace

std::wstring ScheduleKeyPath() { return engine::SettingsKeyPath(kScheduleSection); }

void LoadSchScanSettings() {
  platform::AdvancedRegistryCM reg;
  const std::wstring key = ScheduleKeyPath();
  ScheduleSettings& s = Schedule();
  for (const FlagRow& row : kSavedFlags)
    if (const auto value = platform::TextToBool(reg.GetStringValue(key, row.name))) row.variable() = *value;
  for (const SavedValue& v : kSavedKinds) {
    const std::wstring text = reg.GetStringValue(key, v.name);
    // Texts are copied as read, even the error text, which the pass at the end replaces.
    if (v.text)
      s.*v.text = text;
    else if (const auto value = platform::TextToBool(text))
      s.*v.flag = *value;
  }
  for (size_t i = 0; i < std::size(kLastRuns); ++i) s.*kLastRuns[i] = reg.GetStringValue(key, kLastRunNames[i]);
  // Any 32-bit integer is taken as the scan type.
  if (const auto type = platform::TextToInteger(reg.GetStringValue(key, L"SChScanType"), INT32_MIN, INT32_MAX))
    s.SChScanType = static_cast<std::int32_t>(*type);

  // With neither view stored, the tray is chosen.
  if (!s.SChScanTray && !s.SChLoadScanWin) s.SChScanTray = true;
  const std::wstring now = DateTimeText(platform::Services().LocalTime());
  // Only the wrapper's error text is replaced; an empty or malformed text is kept, and
  // ReadDateTime later reads it as no date.
  for (std::wstring* text : {&s.SChFixedDate, &s.SchFixedTime, &s.SChDailyTime, &s.SChWeeklyTime, &s.SChWeeklyDay,
                             &s.SChMonthlyTime, &s.SChMonthlyDay})
    if (*text == kError) *text = now;
}

void SaveSchScanSettings() {
  platform::AdvancedRegistryCM reg;
  const std::wstring key = ScheduleKeyPath();
  const ScheduleSettings& s = Schedule();
  // The key is created before any value is written.
  reg.CreateKey(key);
  reg.SetStringValue(key, L"SChScanType", std::to_wstring(s.SChScanType));
  // Flags are written as the words True and False.
  for (const FlagRow& row : kSavedFlags) reg.SetStringValue(key, row.name, row.variable() ? L"True" : L"False");
  for (const SavedValue& v : kSavedKinds)
    reg.SetStringValue(key, v.name, v.text ? s.*v.text : (s.*v.flag ? L"True" : L"False"));
}

}  // namespace cleaner
