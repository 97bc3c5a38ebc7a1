/*
 * Checks that ExitApplication tears down the shared program state. The test fills the app texts,
 * scan statics, ignore lists, scan counters, sound paths and system paths, and installs a
 * shell-services recorder. It then exits once and checks which state was cleared, which was kept,
 * that the tray icon went, and that the end was recorded through the fake services. Product
 * constants are set again at the end because the exit empties them and later tests read the same
 * globals.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/app_exit.h"
#include "engine/app_globals.h"
#include "engine/ignore_list.h"
#include "engine/scan_counters.h"
#include "engine/scan_settings.h"
#include "engine/shell_services.h"
#include "engine/system_paths.h"
#include "platform/sounds.h"
#include "support/fake_services.h"

using engine::App;
using engine::Statics;
using testsupport::Fake;

namespace {
// Counts tray removals so the test can show that exit removes the icon exactly once.
struct TrayRecorder : engine::ShellServices {
  int removed = 0;
  void RemoveTrayIcon() override { ++removed; }
};
}  // namespace

TEST(AppExit, ExitClearsTheStateRemovesTheTrayIconAndEndsThroughTheSeam) {
  engine::SetProductConstants();
  App().SelectedBackupFile = L"Backup (2026-03-05 14,30,15).reg";
  App().BackupKeysCount = 70000;
  App().LangFileName = L"German.lng";
  // Gives the statics an operation text and two nonzero error counts, which the exit must bring
  // back to empty and zero.
  Statics() = engine::ScanStatics{L"x", 3, 4};
  engine::ReplaceIgnoreLists({L"HKEY_CURRENT_USER\\A"}, {}, {});
  engine::Counters().FullScanKeysCount = 5;
  engine::Counters().HKCCKeysCount = 6;
  engine::Counters().CustomDeepKeysCount = 7;
  // Both sound paths get values here, so the checks after exit can tell the cleared click sound
  // from the finish sound, which keeps its path.
  platform::LoadSoundPaths();
  engine::SystemPaths().WindowsDir = L"C:\\windows";
  engine::SystemPaths().WindowsDrive = L"C:";
  TrayRecorder tray;
  engine::SetShellServices(&tray);

  // The exit ends through the fake services, which record one exit code and return, so the checks
  // below still run.
  engine::ExitApplication();
  // Value-initialized counters, compared byte for byte with memcmp so that no counter can stay set
  // unnoticed.
  const engine::ScanCounters zero{};

  // Uninstalls the recorder before it leaves scope, so no later call reaches a dead stack object.
  engine::SetShellServices(nullptr);
  EXPECT_EQ(tray.removed, 1);
  ASSERT_EQ(Fake().exitCodes.size(), 1u);
  EXPECT_EQ(std::memcmp(&engine::Counters(), &zero, sizeof zero), 0);
  EXPECT_TRUE(engine::SystemPaths().WindowsDir.empty());
  EXPECT_TRUE(engine::SystemPaths().WindowsDrive.empty());
  EXPECT_TRUE(platform::Sounds().ClickWav.empty());
  EXPECT_FALSE(platform::Sounds().ScanDoneWav.empty());  // the finish sound keeps its path
  for (const std::wstring* text : {&App().CompanyName, &App().AppName, &App().AppTitle, &App().AppVersion,
                                   &App().AppBuild, &App().ScanEngineVersion, &App().CompanyWebSite,
                                   &App().CompanyEmail, &App().RegBackupsPath, &App().SelectedBackupFile,
                                   &Statics().LastScanOperation})
    EXPECT_TRUE(text->empty());
  EXPECT_EQ(App().LangFileName, L"German.lng");  // not among the cleared texts
  EXPECT_EQ(App().BackupKeysCount, 0);
  EXPECT_EQ(Statics().LastDetectedErrors, 0);
  EXPECT_EQ(Statics().TotalDetectedErrors, 0);
  EXPECT_FALSE(engine::Ignore().exists);
  EXPECT_TRUE(engine::Ignore().SubKeys.empty());
  // Puts the product constants back for the tests that run after this one.
  engine::SetProductConstants();
}
