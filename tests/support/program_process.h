// A program the test starts for real, and the top-level windows it owns.
#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

// Ended by its destructor if it still runs, whatever the test's outcome.
struct ProgramProcess {
  PROCESS_INFORMATION pi{};
  bool Start(const std::wstring& exe, const std::wstring& args, const std::wstring& folder) {
    std::wstring cmd = L"\"" + exe + L"\" " + args;
    STARTUPINFOW si{};
    si.cb = sizeof(si);
    return CreateProcessW(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(), &si, &pi) !=
           FALSE;
  }
  bool WaitEnd(DWORD ms) const { return pi.hProcess && WaitForSingleObject(pi.hProcess, ms) == WAIT_OBJECT_0; }
  DWORD ExitCode() const {
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    return code;
  }
  ~ProgramProcess() {
    if (!pi.hProcess) return;
    if (!WaitEnd(0)) {
      TerminateProcess(pi.hProcess, 1);
      WaitForSingleObject(pi.hProcess, 5000);
    }
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
  }
};

// The top-level windows of one class that a process owns, visible or not.
inline std::vector<HWND> WindowsOf(DWORD pid, const std::wstring& cls) {
  struct Search {
    DWORD pid;
    const std::wstring* cls;
    std::vector<HWND> found;
  } s{pid, &cls, {}};
  EnumWindows(
      [](HWND h, LPARAM lp) -> BOOL {
        auto* s = reinterpret_cast<Search*>(lp);
        DWORD owner = 0;
        GetWindowThreadProcessId(h, &owner);
        wchar_t name[64] = {};
        GetClassNameW(h, name, 64);
        if (owner == s->pid && *s->cls == name) s->found.push_back(h);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&s));
  return s.found;
}

}  // namespace testsupport
