// End to end, in a fresh prefix seeded from schedule.reg (tools/run-e2e.sh): the real
// Clerovan.exe with a stored daily schedule at any time of the day, in the tray. The scheduler's
// first tick after the start scans with the scan window hidden, writes today's stamp and adds the
// tray icon; the scan statistics show the scan ran.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "e2e/e2e_program.h"
#include "platform/advanced_registry.h"

using namespace e2e;

namespace {

const std::wstring kProduct = L"HKEY_CURRENT_USER\\Software\\Olvaren\\Registry Velmora 2012";
constexpr DWORD kRunLimitMs = 300000;

std::wstring Today() {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  wchar_t stamp[16];
  std::swprintf(stamp, 16, L"%04u%02u%02u", t.wYear, t.wMonth, t.wDay);
  return stamp;
}

TEST(ScheduleEndToEnd, ADailyAnyTimeTrayScheduleScansAtStartRecordsTodayAndAddsTheIcon) {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folder = std::wstring(temp) + L"ClvE2ESchedule";
  RemoveTree(folder);
  ASSERT_TRUE(CopyTree(SUITE_DIST_DIR, folder));
  ProgramProcess program;
  ASSERT_TRUE(program.Start(folder + L"\\Clerovan.exe", L"/NoSplash /HideMain", folder));

  platform::AdvancedRegistryCM reg;
  const std::wstring before = Today();
  bool scanned = false, windowShown = false;
  for (DWORD waited = 0; waited < kRunLimitMs && !scanned; waited += 250) {
    ASSERT_FALSE(program.WaitEnd(250)) << "the program ended";
    for (HWND form : WindowsOf(program.pi.dwProcessId, L"QScanForm")) windowShown = windowShown || IsWindowVisible(form);
    const std::wstring last = reg.GetStringValue(kProduct + L"\\Scan Statics", L"Last Scan Operation");
    scanned = !last.empty() && last != L"Error";
  }
  ASSERT_TRUE(scanned) << "no scheduled scan ran in time";
  EXPECT_FALSE(windowShown) << "a tray schedule scans without the scan window";
  const std::wstring stamp = reg.GetStringValue(kProduct + L"\\Scan Schedule Settings", L"SchLastDailyScanDate");
  EXPECT_TRUE(stamp == before || stamp == Today()) << "stamp " << std::string(stamp.begin(), stamp.end());
  // The icon's marker is the tray window's caption.
  const auto trays = WindowsOf(program.pi.dwProcessId, L"ClerovanTrayHost");
  ASSERT_EQ(trays.size(), 1u);
  EXPECT_EQ(TextOf(trays[0]), L"1");
  // The values the schedule dialog edits are as stored: the scheduler wrote only its stamp.
  EXPECT_EQ(reg.GetStringValue(kProduct + L"\\Scan Schedule Settings", L"SChDailyScan"), L"True");

  const auto main = WindowsOf(program.pi.dwProcessId, L"ClerovanMainForm");
  ASSERT_EQ(main.size(), 1u);
  PostMessageW(main[0], WM_CLOSE, 0, 0);
  EXPECT_TRUE(program.WaitEnd(30000)) << "closing the main window did not end the program";
  RemoveTree(folder);
}

}  // namespace
