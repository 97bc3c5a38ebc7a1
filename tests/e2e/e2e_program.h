// The real program in an end-to-end test: a copy of the program folder to run it from, and its
// scan window's final report.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

#include "support/program_process.h"
#include "wizard/qscan_form.h"

namespace e2e {

using testsupport::ProgramProcess;
using testsupport::WindowsOf;

inline bool CopyTree(const std::wstring& from, const std::wstring& to) {
  if (!CreateDirectoryW(to.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
  WIN32_FIND_DATAW fd;
  HANDLE find = FindFirstFileW((from + L"\\*").c_str(), &fd);
  if (find == INVALID_HANDLE_VALUE) return false;
  bool ok = true;
  do {
    const std::wstring name = fd.cFileName;
    if (name == L"." || name == L"..") continue;
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
      ok = CopyTree(from + L"\\" + name, to + L"\\" + name) && ok;
    else
      ok = CopyFileW((from + L"\\" + name).c_str(), (to + L"\\" + name).c_str(), FALSE) && ok;
  } while (FindNextFileW(find, &fd));
  FindClose(find);
  return ok;
}

inline void RemoveTree(const std::wstring& dir) {
  WIN32_FIND_DATAW fd;
  HANDLE find = FindFirstFileW((dir + L"\\*").c_str(), &fd);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = fd.cFileName;
      if (name == L"." || name == L"..") continue;
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveTree(dir + L"\\" + name);
      else
        DeleteFileW((dir + L"\\" + name).c_str());
    } while (FindNextFileW(find, &fd));
    FindClose(find);
  }
  RemoveDirectoryW(dir.c_str());
}

inline std::vector<std::wstring> FilesIn(const std::wstring& dir) {
  std::vector<std::wstring> names;
  WIN32_FIND_DATAW fd;
  HANDLE find = FindFirstFileW((dir + L"\\*").c_str(), &fd);
  if (find == INVALID_HANDLE_VALUE) return names;
  do {
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(fd.cFileName);
  } while (FindNextFileW(find, &fd));
  FindClose(find);
  return names;
}

inline HWND Control(HWND parent, wizard::QCtl id) { return GetDlgItem(parent, static_cast<int>(id)); }

inline std::wstring TextOf(HWND h) {
  wchar_t text[256] = {};
  GetWindowTextW(h, text, 256);
  return text;
}

// The scan window of the process once it shows its final report, or nullptr when the process ends
// or the time is up first.
inline HWND WaitForFinalReport(const ProgramProcess& program, DWORD ms) {
  for (DWORD waited = 0; waited < ms; waited += 200) {
    for (HWND form : WindowsOf(program.pi.dwProcessId, L"QScanForm"))
      if (IsWindowVisible(Control(form, wizard::QCtl::FinalReport_Frame))) return form;
    if (program.WaitEnd(200)) return nullptr;
  }
  return nullptr;
}

}  // namespace e2e
