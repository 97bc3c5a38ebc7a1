// The real Clerovan.exe in this test prefix: the first run writes its defaults once, and a second
// instance brings the first one's main window to the front and ends. It asks which window is in
// front, so it runs alone on the display (RUN_ALONE_ON_DISPLAY).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "platform/advanced_registry.h"
#include "platform/check_path.h"
#include "support/program_process.h"

namespace {

const std::wstring kDist = SUITE_DIST_DIR;
const std::wstring kProductKey = L"Software\\Olvaren\\Registry Velmora 2012";
const std::wstring kProductPath = L"HKEY_CURRENT_USER\\" + kProductKey;
const std::wstring kHidden =
    kProductPath + L"\\{QZT482913-QXR7730561842-QPNX9958146-VZT937264-VXR8815092637-VPNX5527619}";
const std::wstring kRunPath = L"HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const std::wstring kRunValue = L"Olvaren - Registry Velmora 2009";
const std::wstring kMachineKey = L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Olvaren\\PC Velmora 2012";

std::wstring Get(const std::wstring& key, const std::wstring& name) {
  return platform::AdvancedRegistryCM().GetStringValue(key, name);
}

void Set(const std::wstring& key, const std::wstring& name, const std::wstring& value) {
  platform::AdvancedRegistryCM reg;
  reg.CreateKey(key);
  reg.SetStringValue(key, name, value);
}

void Forget() {
  RegDeleteTreeW(HKEY_CURRENT_USER, kProductKey.c_str());
  platform::AdvancedRegistryCM().DeleteKeyValue(kRunPath, kRunValue);
}

struct Program : testsupport::ProgramProcess {
  bool Start(const std::wstring& args) { return ProgramProcess::Start(kDist + L"\\Clerovan.exe", args, kDist); }
};

// The main windows (visible or not) of one process.
std::vector<HWND> MainWindows(DWORD pid) { return testsupport::WindowsOf(pid, L"ClerovanMainForm"); }

// Polls until the process shows its main window; nullptr after the time is up.
HWND WaitForVisibleMain(DWORD pid, DWORD ms) {
  for (DWORD waited = 0; waited < ms; waited += 100) {
    for (HWND h : MainWindows(pid))
      if (IsWindowVisible(h)) return h;
    Sleep(100);
  }
  return nullptr;
}

class ProgramStart : public testing::Test {
 protected:
  void SetUp() override {
    Forget();
    Set(kMachineKey, L"Language", L"");
    backups = kDist + L"\\RegBackups";
    RemoveDirectoryW(backups.c_str());
  }
  void TearDown() override {
    Forget();
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Olvaren\\PC Velmora 2012");
  }
  std::wstring backups;
};

}  // namespace

TEST_F(ProgramStart, FirstRunWritesDefaultsOnceAndASecondInstanceBringsTheFirstToTheFront) {
  Program first;
  ASSERT_TRUE(first.Start(L""));
  HWND main = WaitForVisibleMain(first.pi.dwProcessId, 60000);
  ASSERT_NE(main, nullptr) << "the main window did not show";

  // First run: ten main settings, eighteen custom-scan flags, the autostart entry, the marker.
  const wchar_t* on[] = {L"RunStartUP", L"AutoStartMonitor", L"AddTray", L"MainTrayClose", L"ScanTrayMin"};
  const wchar_t* off[] = {L"MainTrayMin", L"MainEndClose", L"ScanTrayClose", L"AutoRepair", L"AutoShutDown"};
  for (const wchar_t* n : on) EXPECT_EQ(Get(kProductPath + L"\\Main Settings", n), L"True") << n;
  for (const wchar_t* n : off) EXPECT_EQ(Get(kProductPath + L"\\Main Settings", n), L"False") << n;
  EXPECT_EQ(Get(kProductPath + L"\\Custom Scan Settings", L"Check System Startup"), L"1");
  EXPECT_EQ(Get(kProductPath + L"\\Custom Scan Settings", L"Check HKU"), L"1");
  EXPECT_EQ(Get(kHidden, L"KVLDMPRZ"), L"1");
  const std::wstring command = Get(kRunPath, kRunValue);
  EXPECT_EQ(command.substr(command.size() - 3), L"\"/T");
  EXPECT_NE(command.find(L"Clerovan.exe"), std::wstring::npos);
  EXPECT_EQ(Get(kMachineKey, L"Language"), L"German.lng");
  EXPECT_TRUE(platform::CheckPathExist(backups));

  // A second start, with switches, touches nothing: it restores the running instance's minimised
  // main window, brings it to the front and ends.
  ShowWindow(main, SW_MINIMIZE);
  ASSERT_TRUE(IsIconic(main));
  Set(kHidden, L"KVLDMPRZ", L"0");
  Program second;
  ASSERT_TRUE(second.Start(L"/NoSplash /Q /Auto"));
  ASSERT_TRUE(second.WaitEnd(30000)) << "the second instance did not end";
  EXPECT_EQ(second.ExitCode(), 0u);
  EXPECT_TRUE(MainWindows(second.pi.dwProcessId).empty());
  EXPECT_EQ(Get(kHidden, L"KVLDMPRZ"), L"0");
  EXPECT_EQ(MainWindows(first.pi.dwProcessId).size(), 1u);
  EXPECT_FALSE(IsIconic(main)) << "the second start did not restore the main window";
  EXPECT_TRUE(IsWindowVisible(main));
  EXPECT_EQ(GetForegroundWindow(), main);

  // Closing the main window ends the program.
  PostMessageW(main, WM_CLOSE, 0, 0);
  ASSERT_TRUE(first.WaitEnd(30000)) << "closing the main window did not end the program";
  EXPECT_EQ(first.ExitCode(), 0u);

  // The next start is no first run: a changed setting stays as it is. The autostart command's
  // "/T" starts in the tray: the icon is there, the main window comes on a double click.
  Set(kHidden, L"KVLDMPRZ", L"1");
  Set(kProductPath + L"\\Main Settings", L"MainTrayClose", L"False");
  Program third;
  ASSERT_TRUE(third.Start(L"/T"));
  HWND tray = nullptr;
  for (int i = 0; i < 600 && !tray; ++i) {
    tray = FindWindowW(L"ClerovanTrayHost", L"1");
    if (!tray) Sleep(100);
  }
  ASSERT_NE(tray, nullptr) << "no tray icon after a start with /T";
  Sleep(2500);  // past the splash
  ASSERT_EQ(MainWindows(third.pi.dwProcessId).size(), 1u);
  EXPECT_FALSE(IsWindowVisible(MainWindows(third.pi.dwProcessId)[0]));
  EXPECT_EQ(Get(kProductPath + L"\\Main Settings", L"MainTrayClose"), L"False");
  PostMessageW(tray, WM_MOUSEMOVE, 0, WM_LBUTTONDBLCLK);
  HWND again = WaitForVisibleMain(third.pi.dwProcessId, 30000);
  ASSERT_NE(again, nullptr) << "a double click on the tray icon did not bring the main window";
  PostMessageW(again, WM_CLOSE, 0, 0);
  EXPECT_TRUE(third.WaitEnd(30000));
}
