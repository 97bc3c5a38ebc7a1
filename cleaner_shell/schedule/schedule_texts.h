/*
 * Names the language-entry numbers the schedule dialog looks its texts up by, so the dialog code
 * never carries bare numbers. Several numbers are shared with the shell's own table: 10 and 11
 * (quick and custom scan), 8 (here reset, there reset counter) and 1193 (here the title, there the
 * schedule command).
 */
#pragma once
// The language entries of the schedule dialog, by name.

namespace cleaner::texts::schedule {

inline constexpr int kReset = 8;
inline constexpr int kQuickScan = 10;
inline constexpr int kCustomScan = 11;
inline constexpr int kCancel = 108;
inline constexpr int kOk = 316;
inline constexpr int kScanInTray = 1191;
inline constexpr int kTitle = 1193;
inline constexpr int kAutoRepair = 1213;
inline constexpr int kAutoShutDown = 1215;
inline constexpr int kScanMode = 1306;
inline constexpr int kFullScan = 1307;
inline constexpr int kDateTimeFrame = 1308;
inline constexpr int kOnceAt = 1309;
// Each schedule has two separate entries, one for its frame and one for its check box; the daily,
// weekly and monthly pairs are distinct numbers.
inline constexpr int kDailyFrame = 1310;
inline constexpr int kDailyBox = 1311;
inline constexpr int kWeeklyBox = 1312;
inline constexpr int kWeeklyFrame = 1314;
inline constexpr int kAutoRepairTip = 1315;
inline constexpr int kAutoShutDownTip = 1316;
inline constexpr int kMonthlyFrame = 1317;
inline constexpr int kMonthlyBox = 1318;
inline constexpr int kCustomAction = 1319;
inline constexpr int kScanWindow = 1320;
inline constexpr int kTime = 1321;
inline constexpr int kDate = 1322;
inline constexpr int kWeekday = 1323;
inline constexpr int kAnyTime = 1325;
inline constexpr int kMonthDay = 1326;

}  // namespace cleaner::texts::schedule
