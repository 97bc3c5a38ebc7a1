#pragma once
// Files the classification tests point valid entries at. Each test program passes its own folder
// and file names, since test programs run in parallel in the same prefix.
#include <windows.h>

#include <string>

#include "engine/scan_system_paths.h"
#include "platform/language.h"
#include "platform/program_folder.h"
#include "wizard/hit_classifier.h"

namespace wizardtest {

// A folder that never exists.
inline const std::wstring kGone = L"C:\\ClvFixGone";

inline std::wstring WowDir() { return engine::SystemPaths().WindowsDir + L"\\SysWOW64"; }

inline void WriteFile(const std::wstring& path) {
  HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h != INVALID_HANDLE_VALUE) {
    DWORD n = 0;
    ::WriteFile(h, "x", 1, &n, nullptr);
    CloseHandle(h);
  }
}

inline const wchar_t* const kHereFiles[] = {L"present.exe", L"present.dll", L"font.ttf", L"clvfix_valid.hlp",
                                            L"clvfix_valid.chm", L"ding.wav"};

// here: a folder that exists with the files above; wowOnly: a file only SysWOW64 holds.
struct FixtureFiles {
  std::wstring here, wowOnly;

  void SetUp() const {
    platform::LoadLanguageFile(std::wstring(SUITE_DIST_DIR) + L"\\Lang\\English.lng");
    wizard::LoadRiskLevelTexts();
    engine::LoadSystemPaths();
    CreateDirectoryW(here.c_str(), nullptr);
    for (const wchar_t* f : kHereFiles) WriteFile(here + L"\\" + f);
    CreateDirectoryW(WowDir().c_str(), nullptr);
    WriteFile(WowDir() + L"\\" + wowOnly);
  }
  void TearDown() const {
    for (const wchar_t* f : kHereFiles) DeleteFileW((here + L"\\" + f).c_str());
    RemoveDirectoryW(here.c_str());
    DeleteFileW((WowDir() + L"\\" + wowOnly).c_str());
  }
};

}  // namespace wizardtest
