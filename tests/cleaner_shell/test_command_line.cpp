/*
 * Table-driven tests of how a command line becomes switch flags and a scan mode, and of how the
 * program path is cut off the arguments. Each row gives one line and the values ParseSwitches must
 * return for it. The loop labels any failure with its line.
 */
#include <gtest/gtest.h>

#include "cleaner_shell/start/command_line.h"

using cleaner::ParseSwitches;

TEST(Switches, TableOfCommandLines) {
  struct Case {
    const wchar_t* line;
    // Expected CmdScanMode: the rows give 0 without a scan switch, 1 for /F, 2 for /C and 3 for
    // /Q.
    int scanMode;
    // Expected flags, in the order checked below: /Auto, /Shut, /NoSplash or /HideSplash,
    // /HideMain, /HideScan and /T.
    bool autoMode, shut, hideSplash, hideMain, hideScan, tray;
  };
  // When several scan switches appear, /Q beats /F and /F beats /C: "/C /F /Q" gives 3, while "/C
  // /F" gives 1.
  const Case cases[] = {
      {L"", 0, false, false, false, false, false, false},
      {L"/T", 0, false, false, false, false, false, true},  // the autostart command's switch
      {L"/t /Q", 3, false, false, false, false, false, true},
      {L"\"C:\\Program Files\\X\\Clerovan.exe\"/T", 0, false, false, false, false, false, true},  // no blank
      {L"/NoSplash C:/temp/x", 0, false, false, true, false, false, false},  // "/t" inside a word is no switch
      {L"/Tray", 0, false, false, false, false, false, false},
      {L"/Q/T", 3, false, false, false, false, false, true},  // joined switches each count
      {L"/NoSplash", 0, false, false, true, false, false, false},
      {L"/HideSplash", 0, false, false, true, false, false, false},
      {L"/q /auto", 3, true, false, false, false, false, false},  // any letter case
      {L"/Q/AUTO", 3, true, false, false, false, false, false},
      {L"/Auto", 0, true, false, false, false, false, false},
      {L"/F /Auto", 1, true, false, false, false, false, false},
      {L"/C", 2, false, false, false, false, false, false},
      {L"/C /F /Q", 3, false, false, false, false, false, false},  // "/Q" wins, then "/F"
      {L"/C /F", 1, false, false, false, false, false, false},
      // Only whole switch names count: a path or a longer word that holds one is no switch.
      {L"/Quick", 0, false, false, false, false, false, false},
      {L"/Shutdown", 0, false, false, false, false, false, false},
      {L"C:/Automation/Quick", 0, false, false, false, false, false, false},
      {L"C:/Qtools/x", 0, false, false, false, false, false, false},
      {L"C:/Shutters", 0, false, false, false, false, false, false},
      {L"\"D:/Auto /Q\" x", 0, false, false, false, false, false, false},  // a quoted path with blanks
      {L"\"C:\\Program Files\\X\\Clerovan.exe\"/Auto /Q", 3, true, false, false, false, false, false},
      {L"/Auto/Q/HideScan", 3, true, false, false, false, true, false},
      {L"/auto", 0, true, false, false, false, false, false},
      {L"//Auto", 0, true, false, false, false, false, false},
      {L"/Shut", 0, false, true, false, false, false, false},
      {L"/Q /Auto /HideScan /HideMain /NoSplash /Shut", 3, true, true, true, true, true, false},
      {L"hello world", 0, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    const auto f = ParseSwitches(c.line);
    // Builds the trace text by converting each wchar_t to char, which reads correctly for the
    // ASCII lines used here.
    SCOPED_TRACE(testing::Message() << "command line: " << std::string(c.line, c.line + wcslen(c.line)));
    EXPECT_EQ(f.CmdScanMode, c.scanMode);
    EXPECT_EQ(f.AutoMode, c.autoMode);
    EXPECT_EQ(f.ShutDownAfterScan, c.shut);
    EXPECT_EQ(f.HideSplash, c.hideSplash);
    EXPECT_EQ(f.HideMain, c.hideMain);
    EXPECT_EQ(f.HideScan, c.hideScan);
    EXPECT_EQ(f.TraySwitch, c.tray);
    // Parsing never sets StartInTray, not even for /T, so every row expects false.
    EXPECT_FALSE(f.StartInTray) << "the setting AddTray decides at start";
  }
}

TEST(Switches, ArgumentsAfterTheProgramPath) {
  // The quoted path is cut off together with its closing quote, and the blank before the first
  // switch stays in the result.
  EXPECT_EQ(cleaner::ArgumentsOf(L"\"C:\\Program Files\\X\\Clerovan.exe\" /Q /Auto"), L" /Q /Auto");
  EXPECT_EQ(cleaner::ArgumentsOf(L"\"C:\\a b\\Clerovan.exe\"/T"), L"/T");
  EXPECT_EQ(cleaner::ArgumentsOf(L"Clerovan.exe /NoSplash"), L" /NoSplash");
  // A program name with no arguments leaves an empty string.
  EXPECT_EQ(cleaner::ArgumentsOf(L"Clerovan.exe"), L"");
  EXPECT_EQ(cleaner::TrimCommandLine(L"  /Q \t"), L"/Q");
  // A line of blanks only trims to an empty string.
  EXPECT_EQ(cleaner::TrimCommandLine(L"   "), L"");
}
