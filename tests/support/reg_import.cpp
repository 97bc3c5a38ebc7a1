/*
 * Runs the system's reg.exe import on a .reg file as a child process with no console window and
 * returns the importer's exit code.
 */
#include "support/reg_import.h"

namespace testsupport {

DWORD ImportRegFile(const std::wstring& file) {
  wchar_t sys[MAX_PATH];
  GetSystemDirectoryW(sys, MAX_PATH);
  const std::wstring exe = std::wstring(sys) + L"\\reg.exe";
  std::wstring cmd = L"\"" + exe + L"\" import \"" + file + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi))
    return 1;
  DWORD code = 1;
  // A run longer than a minute is killed and reported as 1, the value code starts with.
  if (WaitForSingleObject(pi.hProcess, 60000) == WAIT_OBJECT_0)
    GetExitCodeProcess(pi.hProcess, &code);
  else
    TerminateProcess(pi.hProcess, 1);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return code;
}

}  // namespace testsupport
