#pragma once
// A file's bytes as they lie on disk, for checks of what a writer wrote.
#include <windows.h>

#include <string>

namespace testsupport {

// "<missing>" when the file cannot be opened.
inline std::string FileBytes(const std::wstring& path) {
  std::string out;
  HANDLE f = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return "<missing>";
  char buf[4096];
  DWORD got = 0;
  while (ReadFile(f, buf, sizeof buf, &got, nullptr) && got) out.append(buf, got);
  CloseHandle(f);
  return out;
}

}  // namespace testsupport
