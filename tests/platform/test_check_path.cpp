/*
 * Tests platform::CheckPathExist against real files and folders made under the temp folder. A
 * fixture creates a folder whose name lies outside the ANSI code page, with one empty file in it,
 * and removes both afterwards. The second test builds a chain of folders deeper than MAX_PATH to
 * check that long paths are still found.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "platform/check_path.h"

namespace {

// GetTempPathW returns the folder with a trailing backslash, so names can be appended straight
// onto it.
std::wstring TempDir() {
  wchar_t buf[MAX_PATH];
  GetTempPathW(MAX_PATH, buf);
  return buf;
}

// A scratch folder with one file in it, removed at the end.
class CheckPathExistTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps concurrent runs apart, and the two escaped letters put the name outside
    // the ANSI code page, which the first test case relies on.
    dir_ = TempDir() + L"chkpath-" + std::to_wstring(GetCurrentProcessId()) + L"-\x0416\x4E2D";
    ASSERT_TRUE(CreateDirectoryW(dir_.c_str(), nullptr));
    file_ = dir_ + L"\\f\x00E9.txt";
    // With CREATE_ALWAYS and no sharing this leaves an empty file, closed at once so the checks
    // can open it.
    HANDLE h = CreateFileW(file_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    CloseHandle(h);
  }
  // The file goes first because RemoveDirectoryW only removes an empty folder.
  void TearDown() override {
    DeleteFileW(file_.c_str());
    RemoveDirectoryW(dir_.c_str());
  }
  std::wstring dir_, file_;
};

TEST_F(CheckPathExistTest, FilesAndFoldersExistOthersDoNot) {
  struct Case { std::wstring path; bool exists; };
  const Case cases[] = {
      {L"", false},
      {dir_, true},                      // a folder, named outside the ANSI code page
      {dir_ + L"\\", true},
      {file_, true},
      {dir_ + L"\\missing.txt", false},
      {dir_ + L"\\missing\\deeper.txt", false},
      {L"C:\\windows", true},
      {L"C:\\windows\\system32\\kernel32.dll", true},
      {std::wstring(L"C:\\windows\0x", 12), false},  // embedded NUL: never cut short to a real path
  };
  // The path is streamed as a C string so a failing case names itself; for the embedded-NUL case
  // that shows only the part before the NUL.
  for (const auto& c : cases) EXPECT_EQ(platform::CheckPathExist(c.path), c.exists) << c.path.c_str();
}

TEST_F(CheckPathExistTest, PathsLongerThanMaxPathAreFound) {
  std::wstring deep = dir_;
  std::wstring made[6];
  for (int i = 0; i < 6; ++i) {
    deep += L"\\" + std::wstring(50, static_cast<wchar_t>(L'a' + i));
    made[i] = deep;
    ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + deep).c_str(), nullptr));
  }
  // Guards the premise: if the path were not longer than MAX_PATH, the checks below would prove
  // nothing about long paths.
  ASSERT_GT(deep.size(), static_cast<size_t>(MAX_PATH));
  EXPECT_TRUE(platform::CheckPathExist(deep));
  EXPECT_FALSE(platform::CheckPathExist(deep + L"\\nothing"));
  // Removed innermost first, since each folder must be empty before it can go.
  for (int i = 5; i >= 0; --i) RemoveDirectoryW((L"\\\\?\\" + made[i]).c_str());
}

}  // namespace
