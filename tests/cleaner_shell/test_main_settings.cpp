/*
 * Checks how the main settings are loaded, saved and checked against autostart, and how the
 * first-run marker and first-run defaults work. Each test writes values under the fixture's
 * scratch registry key, calls one cleaner function, and then reads the result back through Read,
 * Settings(), Globals() or engine::Switches(). Table-driven cases run in sequence against the same
 * key, so each case first sets or deletes the value it depends on.
 */
#include "cleaner_shell/shell_fixture.h"
#include "cleaner_shell/start/main_settings.h"
#include "cleaner_shell/start/startup.h"
#include "engine/auto_mode.h"
#include "engine/scan_settings.h"
#include "platform/language.h"

using cleaner::Settings;

TEST_F(ShellSettingsTest, LoadConvertsTextsAndKeepsWhatDoesNotConvert) {
  struct Case {
    const wchar_t* stored;  // nullptr: missing
    bool before, after;
  };
  // Case-blind "true"/"false" and any integer convert; "-3" counts as on because it is non-zero.
  // Text that does not convert ("yes", "") leaves the flag as it was, so "yes" is tried with both
  // starting values.
  const Case cases[] = {{L"true", false, true}, {L"FALSE", true, false}, {L"1", false, true}, {L"0", true, false},
                        {L"-3", false, true},   {L"yes", true, true},    {L"yes", false, false}, {L"", true, true},
                        {nullptr, true, true},  {nullptr, false, false}};
  for (const Case& c : cases) {
    // A missing value is made by deleting it, so the text left by the previous case cannot carry
    // over.
    if (c.stored)
      scratch.SetString(L"Main Settings", L"MainTrayMin", c.stored);
    else
      RegDeleteKeyValueW(HKEY_CURRENT_USER, (scratch.SubKey() + L"\\Main Settings").c_str(), L"MainTrayMin");
    // The starting value is set every round so a kept value can be told apart from a converted
    // one.
    Settings().MainTrayMin = c.before;
    cleaner::LoadMainSettings();
    EXPECT_EQ(Settings().MainTrayMin, c.after) << (c.stored ? c.stored : L"(missing)");
  }
  // AutoRepair loads into the engine's switches, not into Settings().
  scratch.SetString(L"Main Settings", L"AutoRepair", L"True");
  cleaner::LoadMainSettings();
  EXPECT_TRUE(engine::Switches().AutoRepair);  // the scan window reads it there
}

TEST_F(ShellSettingsTest, SaveWritesTheTenTextsAndFollowsRunStartUpWithTheAutostartValue) {
  Settings().RunStartUP = true;
  Settings().ScanTrayMin = true;
  engine::Switches().AutoShutDown = true;
  cleaner::SaveMainSettings();
  const wchar_t* names[] = {L"RunStartUP",   L"AutoStartMonitor", L"AddTray",       L"MainTrayClose", L"MainTrayMin",
                            L"MainEndClose", L"ScanTrayClose",    L"ScanTrayMin",   L"AutoRepair",    L"AutoShutDown"};
  for (const wchar_t* n : names) {
    const std::wstring v = Read(L"Main Settings", n);
    // These are exactly the three switched on above; every other name must be stored as "False".
    const bool on = std::wstring(n) == L"RunStartUP" || std::wstring(n) == L"ScanTrayMin" ||
                    std::wstring(n) == L"AutoShutDown";
    EXPECT_EQ(v, on ? L"True" : L"False") << n;
  }
  // The autostart value lives under the scratch Run key and is exactly AutostartCommand(): a
  // quoted path with the "/T" switch directly after the closing quote.
  const std::wstring command = Read(L"Run", L"Olvaren - Registry Velmora 2009");
  EXPECT_EQ(command, cleaner::AutostartCommand());
  EXPECT_EQ(command.front(), L'"');
  EXPECT_EQ(command.substr(command.size() - 3), L"\"/T");  // no blank before the switch
  EXPECT_NE(command.find(L".exe\"/T"), std::wstring::npos);

  // With RunStartUP off, the save deletes the Run value but still writes the flag itself as
  // "False".
  Settings().RunStartUP = false;
  cleaner::SaveMainSettings();
  EXPECT_FALSE(scratch.ValueExists(L"Run", L"Olvaren - Registry Velmora 2009"));
  EXPECT_EQ(Read(L"Main Settings", L"RunStartUP"), L"False");
}

TEST_F(ShellSettingsTest, CheckStartUpComparesWithoutCaseAndNeverRemovesTheValue) {
  const std::wstring command = cleaner::AutostartCommand();
  std::wstring upper = command;
  for (auto& ch : upper) ch = towupper(ch);
  struct Case {
    std::wstring stored;  // empty: missing
    bool stays;
  };
  // Upper case still matches; another path or a missing value clears RunStartUP. The stored value
  // is read back unchanged in every case.
  const Case cases[] = {{command, true}, {upper, true}, {L"\"C:\\Elsewhere\\Clerovan.exe\"/T", false}, {L"", false}};
  for (const Case& c : cases) {
    if (c.stored.empty())
      RegDeleteKeyValueW(HKEY_CURRENT_USER, (scratch.SubKey() + L"\\Run").c_str(), L"Olvaren - Registry Velmora 2009");
    else
      scratch.SetString(L"Run", L"Olvaren - Registry Velmora 2009", c.stored);
    Settings().RunStartUP = true;
    cleaner::CheckStartUP();
    EXPECT_EQ(Settings().RunStartUP, c.stays) << c.stored;
    // A dialog that is cancelled after this check must find the entry as it was.
    if (!c.stored.empty()) EXPECT_EQ(Read(L"Run", L"Olvaren - Registry Velmora 2009"), c.stored);
  }
}

TEST_F(ShellSettingsTest, FirstRunMarkerCountsOnlyTheNumberOne) {
  struct Case {
    const wchar_t* stored;  // nullptr: missing
    bool firstRun;
  };
  // Only a value that reads as the number one ("1", "1.0") marks an earlier run. Missing, empty,
  // zero, other numbers and text all count as a first run.
  const Case cases[] = {{nullptr, true}, {L"", true}, {L"0", true}, {L"abc", true}, {L"2", true},
                        {L"1", false},   {L"1.0", false}};
  // The hidden key's path relative to the scratch root: the scratch path plus its separator is cut
  // off the front.
  const std::wstring rel = cleaner::HiddenUserKey().substr(scratch.Path().size() + 1);
  for (const Case& c : cases) {
    // The whole hidden key goes each round, so a missing marker really is missing.
    RegDeleteTreeW(HKEY_CURRENT_USER, (scratch.SubKey() + L"\\" + rel).c_str());
    if (c.stored) scratch.SetString(rel, L"KVLDMPRZ", c.stored);
    cleaner::CheckFirstRun();
    EXPECT_EQ(cleaner::Globals().FirstRun, c.firstRun) << (c.stored ? c.stored : L"(missing)");
  }
}

TEST_F(ShellSettingsTest, FirstRunDefaultsAreStoredAndMarked) {
  engine::Switches().AutoRepair = true;  // not touched by the first run
  // The defaults store AutoRepair from the current engine switch rather than a fixed value, which
  // is why it reads back "True".
  cleaner::SetFirstRunDefaults();
  EXPECT_EQ(Read(L"Main Settings", L"RunStartUP"), L"True");
  EXPECT_EQ(Read(L"Main Settings", L"AutoStartMonitor"), L"True");
  EXPECT_EQ(Read(L"Main Settings", L"AddTray"), L"True");
  EXPECT_EQ(Read(L"Main Settings", L"MainTrayClose"), L"True");
  EXPECT_EQ(Read(L"Main Settings", L"MainEndClose"), L"False");
  EXPECT_EQ(Read(L"Main Settings", L"ScanTrayClose"), L"False");
  EXPECT_EQ(Read(L"Main Settings", L"ScanTrayMin"), L"True");
  EXPECT_EQ(Read(L"Main Settings", L"MainTrayMin"), L"False");
  EXPECT_EQ(Read(L"Main Settings", L"AutoRepair"), L"True");
  EXPECT_EQ(Read(L"Custom Scan Settings", L"Check HKU"), L"1");
  EXPECT_EQ(Read(L"Run", L"Olvaren - Registry Velmora 2009"), cleaner::AutostartCommand());
  // The defaults also write the marker, so the next check no longer sees a first run.
  cleaner::CheckFirstRun();
  EXPECT_FALSE(cleaner::Globals().FirstRun);
}
