/*
 * Checks that the exit routine clears the shared state and that the engine reset restores every
 * part of the engine's state. The exit test fills every part first: product constants, restore
 * selection, language file, scan statics, ignore lists, counters, sound paths and system paths. It
 * then installs a tray recorder as the shell services and calls the exit. Afterwards it checks
 * that each value is empty or zero, that the tray icon was removed once, and that exactly one exit
 * code was recorded. The reset test compares the result against a value-initialised EngineState
 * and checks that the accessors point into that single instance.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "cleaner_shell/common/app_exit.h"
#include "engine/engine_state.h"
#include "platform/sounds.h"
#include "restore/backup_selection.h"
#include "support/fake_services.h"
#include "wizard/shell_services.h"

using engine::Paths;
using engine::Product;
using engine::Switches;
using engine::Statics;
using testsupport::Fake;

namespace {
// Overrides only RemoveTrayIcon and counts the calls, so the test can see that the exit removed
// the icon exactly once.
struct TrayRecorder : wizard::ShellServices {
  int removed = 0;
  void RemoveTrayIcon() override { ++removed; }
};
}  // namespace

TEST(AppExit, ExitClearsTheStateRemovesTheTrayIconAndEndsThroughTheSeam) {
  // Fills the product strings so the exit has something to clear; the loop at the end of the test
  // expects every one of them to be empty.
  engine::SetProductConstants();
  restore::Selection().SelectedBackupFile = L"Backup (2026-03-05 14,30,15).reg";
  restore::Selection().BackupKeysCount = 70000;
  Paths().LangFileName = L"German.lng";
  // Gives the operation text and both error counts non-default values, so each check below has
  // something the exit must clear.
  Statics() = engine::ScanStatics{L"x", 3, 4};
  // A single subkey entry makes the ignore lists exist, so the exit has to reset the exists flag
  // and empty SubKeys.
  engine::ReplaceIgnoreLists({L"HKEY_CURRENT_USER\\A"}, {}, {});
  engine::Counters().FullScanKeysCount = 5;
  engine::Counters().HKCCKeysCount = 6;
  engine::Counters().CustomDeepKeysCount = 7;
  // Loads the sound paths; after the exit the click sound must be empty while the finish sound
  // keeps its path.
  platform::LoadSoundPaths();
  engine::SystemPaths().WindowsDir = L"C:\\windows";
  engine::SystemPaths().WindowsDrive = L"C:";
  TrayRecorder tray;
  // The exit reaches the tray only through this shell-services pointer.
  wizard::SetShellServices(&tray);

  cleaner::ExitApplication();
  const engine::ScanCounters zero{};

  // Detaches the recorder before any assertion, because a failing ASSERT returns early and would
  // leave the pointer to the local tray dangling.
  wizard::SetShellServices(nullptr);
  EXPECT_EQ(tray.removed, 1);
  // The fake services record exit codes instead of ending the process, so a size of one means the
  // exit ended through the seam exactly once.
  ASSERT_EQ(Fake().exitCodes.size(), 1u);
  // A byte comparison with value-initialised counters catches any counter the exit left non-zero,
  // including the three set above.
  EXPECT_EQ(std::memcmp(&engine::Counters(), &zero, sizeof zero), 0);
  EXPECT_TRUE(engine::SystemPaths().WindowsDir.empty());
  EXPECT_TRUE(engine::SystemPaths().WindowsDrive.empty());
  EXPECT_TRUE(platform::Sounds().ClickWav.empty());
  EXPECT_FALSE(platform::Sounds().ScanDoneWav.empty());  // the finish sound keeps its path
  for (const std::wstring* text : {&Product().CompanyName, &Product().AppName, &Product().AppTitle, &Product().AppVersion,
                                   &Product().AppBuild, &Product().ScanEngineVersion, &Product().CompanyWebSite,
                                   &Product().CompanyEmail, &Paths().RegBackupsPath, &restore::Selection().SelectedBackupFile,
                                   &Paths().LangFileName, &Statics().LastScanOperation})
    EXPECT_TRUE(text->empty());
  EXPECT_EQ(restore::Selection().BackupKeysCount, 0);
  EXPECT_EQ(Statics().LastDetectedErrors, 0);
  EXPECT_EQ(Statics().TotalDetectedErrors, 0);
  EXPECT_FALSE(engine::Ignore().exists);
  EXPECT_TRUE(engine::Ignore().SubKeys.empty());
  // Refills the product constants that the exit cleared, so later tests in the same process find
  // them set.
  engine::SetProductConstants();
}

// The one reset the tests and the exit share: every part of the engine's state is back at its start.
TEST(EngineState, ResetBringsEveryPartBackToItsStart) {
  // Fills AppName and the other product strings so the reset has values to clear.
  engine::SetProductConstants();
  Switches().AutoMode = Switches().SChAutoRepair = true;
  engine::Scan().ScanMode = engine::kScanQuick;
  engine::Scan().StopScanRequest = true;
  Statics().TotalDetectedErrors = 9;
  engine::CustomScan() = engine::CustomScanFlags::All(true);
  engine::Counters().DeepScanKeysCount = 3;
  engine::RiskLevels().High = L"High";
  engine::SystemPaths().MediaFolder = L"C:\\windows\\media";
  engine::ReplaceIgnoreLists({}, {L"name"}, {});

  engine::ResetState();

  // The value-initialised state is the reference for both byte comparisons below.
  const engine::EngineState fresh{};
  const engine::EngineState& now = engine::State();
  EXPECT_TRUE(now.product.AppName.empty());
  EXPECT_FALSE(now.switches.AutoMode || now.switches.SChAutoRepair);
  EXPECT_EQ(now.scan.ScanMode, engine::kScanNone);
  EXPECT_FALSE(now.scan.StopScanRequest);
  EXPECT_EQ(now.statics.TotalDetectedErrors, 0);
  EXPECT_EQ(std::memcmp(&now.customScan, &fresh.customScan, sizeof fresh.customScan), 0);
  EXPECT_EQ(std::memcmp(&now.counters, &fresh.counters, sizeof fresh.counters), 0);
  EXPECT_TRUE(now.riskTexts.High.empty());
  EXPECT_TRUE(now.systemPaths.MediaFolder.empty());
  EXPECT_FALSE(now.ignore.exists);
  EXPECT_TRUE(now.ignore.ValueNames.empty());
  // The accessors name the parts of the one instance.
  EXPECT_EQ(&engine::Product(), &now.product);
  EXPECT_EQ(&engine::Ignore(), &now.ignore);
}
