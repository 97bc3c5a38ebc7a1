// A stand-in for the tools the launcher starts: copied under a tool's file name, it appends that
// name and its argument text to tool_stub.log beside itself, and ends.
#include <windows.h>

#include <string>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR args, int) {
  wchar_t path[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  const std::wstring exe(path, n);
  const size_t slash = exe.rfind(L'\\');
  const std::wstring folder = exe.substr(0, slash), name = exe.substr(slash + 1);
  const std::wstring line = name + L"|" + (args ? args : L"") + L"\n";
  HANDLE log = CreateFileW((folder + L"\\tool_stub.log").c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (log == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(log, line.data(), static_cast<DWORD>(line.size() * sizeof(wchar_t)), &written, nullptr);
  CloseHandle(log);
  return 0;
}
