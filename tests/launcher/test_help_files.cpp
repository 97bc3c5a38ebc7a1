// The help files in the program folder: each exists where its program looks for it, is a compiled
// help file, and the shell opens it. Its pages are not rendered: that needs a browser engine the
// test prefix does not load.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "launcher/launcher_layout.h"
#include "launcher/tool_start.h"
#include "platform/program_folder.h"

namespace {

std::string FirstBytes(const std::wstring& path, DWORD count) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return "<missing>";
  std::string bytes(count, '\0');
  DWORD got = 0;
  ReadFile(h, bytes.data(), count, &got, nullptr);
  CloseHandle(h);
  bytes.resize(got);
  return bytes;
}

}  // namespace

TEST(HelpFiles, EachIsWhereItsProgramLooksAndTheShellOpensIt) {
  const std::wstring folder = platform::ProgramFolder();
  const auto launcherHelp = launcher::ToolOf(launcher::kHelp);
  ASSERT_TRUE(launcherHelp);
  // The launcher's Help button, and the cleaner's Help for each language it names by its file.
  const std::wstring files[] = {launcher::ToolPath(launcherHelp->file), folder + L"\\Help\\English.chm",
                                folder + L"\\Help\\German.chm"};
  for (const std::wstring& path : files) {
    SCOPED_TRACE(testing::PrintToString(path));
    EXPECT_EQ(FirstBytes(path, 4), "ITSF") << "a compiled help file";
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    info.lpFile = path.c_str();
    info.nShow = SW_SHOWMINNOACTIVE;
    EXPECT_TRUE(ShellExecuteExW(&info)) << GetLastError();
    EXPECT_GT(reinterpret_cast<INT_PTR>(info.hInstApp), 32);
    // The viewer this test started is ended by it.
    if (info.hProcess) {
      WaitForInputIdle(info.hProcess, 5000);
      TerminateProcess(info.hProcess, 0);
      WaitForSingleObject(info.hProcess, 5000);
      CloseHandle(info.hProcess);
    }
  }
}
