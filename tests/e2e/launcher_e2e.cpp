// End to end, in a fresh prefix (tools/run-e2e.sh): the real Hubrane.exe from a copy of the program
// folder in which a stub, copied under the tools' names, logs how it was started. Clicks on the
// launcher's controls give the stub's log lines; a tool that is not there gets the shell's own
// box and the launcher runs on; a second launcher ends by itself; the desktop locker ends it.
#include <gtest/gtest.h>
#include <windows.h>

#include <iostream>
#include <string>
#include <vector>

#include "e2e/e2e_program.h"
#include "launcher/launcher_layout.h"
#include "launcher/launcher_window.h"
#include "support/program_process.h"

using namespace e2e;
using launcher::RowControl;
using launcher::RowPart;

namespace {

constexpr DWORD kWaitMs = 30000;

template <typename Pred>
bool WaitFor(Pred done, DWORD ms = kWaitMs) {
  const ULONGLONG end = GetTickCount64() + ms;
  while (!done()) {
    if (GetTickCount64() > end) return false;
    Sleep(50);
  }
  return true;
}

// Top-level dialog boxes of a process (the shell's error box among them).
std::vector<HWND> BoxesOf(DWORD pid) { return WindowsOf(pid, L"#32770"); }

std::wstring TextsOf(HWND box) {
  std::wstring all;
  EnumChildWindows(
      box,
      [](HWND c, LPARAM l) {
        wchar_t text[512] = {};
        GetWindowTextW(c, text, 512);
        if (*text) *reinterpret_cast<std::wstring*>(l) += std::wstring(text) + L" / ";
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&all));
  return all;
}

class LauncherEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    folder = std::wstring(temp) + L"HubE2EProgram";
    RemoveTree(folder);
    ASSERT_TRUE(CopyTree(SUITE_DIST_DIR, folder));
    for (const wchar_t* tool : {L"Clerovan.exe", L"DiskVelmora.exe", L"Gandrel.exe", L"Pimsel.exe", L"Dremwick.exe",
                                L"drova.exe"})
      ASSERT_TRUE(CopyFileW(SUITE_TOOL_STUB, (folder + L"\\" + tool).c_str(), FALSE)) << tool;
  }
  void TearDown() override { RemoveTree(folder); }

  // Starts a launcher and waits for its window.
  HWND Start(ProgramProcess& p) {
    if (!p.Start(folder + L"\\Hubrane.exe", L"", folder)) return nullptr;
    HWND found = nullptr;
    WaitFor([&] {
      const auto w = WindowsOf(p.pi.dwProcessId, launcher::LauncherWindow::kClassName);
      found = w.empty() ? nullptr : w[0];
      return found != nullptr && IsWindowVisible(found);
    });
    return found;
  }
  HWND ControlOf(HWND main, int id) const {
    const launcher::Row* row = launcher::RowOf(id);
    if (!row) return nullptr;
    const HWND parent = row->parent == launcher::kWindow ? main : ControlOf(main, row->parent);
    return parent ? GetDlgItem(parent, id) : nullptr;
  }
  // Posted, not sent: a box the click opens must not hold the test.
  void Click(HWND main, int id) const {
    const HWND c = ControlOf(main, id);
    ASSERT_TRUE(c) << id;
    wchar_t cls[64] = {};
    GetClassNameW(c, cls, 64);
    if (std::wstring(cls) == L"KitButton") {
      PostMessageW(c, BM_CLICK, 0, 0);
    } else {
      PostMessageW(c, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
      PostMessageW(c, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    }
  }
  std::vector<std::wstring> Log() const {
    std::vector<std::wstring> lines;
    HANDLE f = CreateFileW((folder + L"\\tool_stub.log").c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE) return lines;
    std::wstring all;
    wchar_t buf[1024];
    DWORD got = 0;
    while (ReadFile(f, buf, sizeof(buf), &got, nullptr) && got) all.append(buf, got / sizeof(wchar_t));
    CloseHandle(f);
    size_t start = 0;
    for (size_t nl; (nl = all.find(L'\n', start)) != std::wstring::npos; start = nl + 1)
      lines.push_back(all.substr(start, nl - start));
    return lines;
  }

  std::wstring folder;
};

}  // namespace

TEST_F(LauncherEndToEnd, ClicksStartTheirToolsAndAMissingToolLeavesTheLauncherRunning) {
  ProgramProcess first;
  const HWND main = Start(first);
  ASSERT_TRUE(main);
  using launcher::kPageClean, launcher::kPageSpeed, launcher::kPageTweak;
  const struct {
    int id;
    const wchar_t* line;  // nullptr: starts nothing
  } clicks[] = {
      {launcher::kScanServices, L"Gandrel.exe|opt"},
      {launcher::kCat1, nullptr},
      {RowControl(kPageClean, 1, RowPart::Area), L"Clerovan.exe|/NoSplash"},
      {RowControl(kPageClean, 1, RowPart::Description), L"Clerovan.exe|/NoSplash"},
      {RowControl(kPageClean, 0, RowPart::Area), L"DiskVelmora.exe|@"},
      {launcher::kCat2, nullptr},
      {RowControl(kPageSpeed, 1, RowPart::ModeAll), L"Gandrel.exe|full"},
      {launcher::kCat3, nullptr},
      {RowControl(kPageTweak, 0, RowPart::Description), L"Pimsel.exe|"},
      {launcher::kCat8, L"Dremwick.exe|"},
      {launcher::kTurboLink, L"drova.exe|"},
  };
  std::vector<std::wstring> expected;
  for (const auto& c : clicks) {
    Click(main, c.id);
    if (!c.line) continue;
    expected.push_back(c.line);
    EXPECT_TRUE(WaitFor([&] { return Log().size() >= expected.size(); })) << "no start for control " << c.id;
  }
  EXPECT_EQ(Log(), expected);

  // Internet Cleaner is not installed: the shell's own box, and the launcher goes on.
  Click(main, launcher::kCat1);
  Click(main, RowControl(kPageClean, 2, RowPart::Area));
  HWND box = nullptr;
  EXPECT_TRUE(WaitFor([&] {
    const auto boxes = BoxesOf(first.pi.dwProcessId);
    box = boxes.empty() ? nullptr : boxes[0];
    return box != nullptr;
  })) << "no box for a missing tool";
  if (box) {
    std::wcout << L"The shell's box for a missing tool: " << TextsOf(box) << std::endl;
    PostMessageW(box, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(box); }));
  }
  EXPECT_FALSE(first.WaitEnd(0));
  Click(main, RowControl(kPageClean, 0, RowPart::Description));
  expected.push_back(L"DiskVelmora.exe|@");
  EXPECT_TRUE(WaitFor([&] { return Log().size() >= expected.size(); }));
  EXPECT_EQ(Log(), expected);

  // A second launcher shows its window and ends; the first runs on.
  ProgramProcess second;
  ASSERT_TRUE(second.Start(folder + L"\\Hubrane.exe", L"", folder));
  EXPECT_TRUE(second.WaitEnd(kWaitMs));
  EXPECT_EQ(second.ExitCode(), 0u);
  EXPECT_FALSE(first.WaitEnd(0));
  EXPECT_TRUE(IsWindow(main));

  // The desktop locker starts and the launcher ends.
  ASSERT_TRUE(CopyFileW(SUITE_TOOL_STUB, (folder + L"\\Hespel.exe").c_str(), FALSE));
  Click(main, launcher::kCat4);
  Click(main, RowControl(launcher::kPagePrivacy, 3, RowPart::Area));
  EXPECT_TRUE(first.WaitEnd(kWaitMs));
  expected.push_back(L"Hespel.exe|");
  EXPECT_TRUE(WaitFor([&] { return Log().size() >= expected.size(); }));
  EXPECT_EQ(Log(), expected);
}
