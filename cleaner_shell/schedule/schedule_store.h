#pragma once
// The scan schedule: 23 per-user string values under "Scan Schedule Settings", held in memory for
// the whole run. The load reads all of them, the dialog's save writes the 20 it edits, and the
// scheduler writes the fixed-date flag and the three last-run stamps itself.
#include <cstdint>
#include <string>

namespace cleaner {

struct ScheduleSettings {
  bool SChScanEnabled = false;
  // SChAutoRepair and SChAutoTurnOff live in engine::Switches(), where the scan window reads them.
  bool SChScanTray = false;
  bool SChLoadScanWin = false;
  bool SChFixedDateTimeScan = false;
  std::wstring SChFixedDate;
  std::wstring SchFixedTime;
  bool SChDailyScan = false;
  std::wstring SChDailyTime;
  bool SChDailyAnyTime = false;
  std::wstring SchLastDailyScanDate;
  bool SChWeeklyScan = false;
  std::wstring SChWeeklyTime;
  std::wstring SChWeeklyDay;
  bool SChWeeklyAnyTime = false;
  std::wstring SchLastWeeklyScanDate;
  bool SChMonthlyScan = false;
  std::wstring SChMonthlyTime;
  std::wstring SChMonthlyDay;
  bool SChMonthlyAnyTime = false;
  std::wstring SchLastMonthlyScanDate;
  std::int32_t SChScanType = 0;  // 3 quick; 1 full and 2 custom do not exist; 0 starts nothing
};

ScheduleSettings& Schedule();

inline constexpr const wchar_t* kScheduleSection = L"\\Scan Schedule Settings";
std::wstring ScheduleKeyPath();

// Reads the 23 values; what does not convert keeps its variable. Neither tray nor window chosen
// means tray; a missing date-time text ("Error") becomes the present moment. Nothing is written.
void LoadSchScanSettings();
// Creates the key and writes the 20 values the dialog edits; the last-run stamps are left alone.
void SaveSchScanSettings();

}  // namespace cleaner
