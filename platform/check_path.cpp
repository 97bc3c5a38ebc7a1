#include "platform/check_path.h"

#include <windows.h>

namespace platform {

bool CheckPathExist(const std::wstring& path) {
  bool notFound = false;
  return CheckPathExist(path, notFound);
}

bool CheckPathExist(const std::wstring& path, bool& notFound) {
  notFound = false;
  if (path.empty() || path.find(L'\0') != std::wstring::npos) return false;
  // No "insert a disk" box for an empty drive: the answer is simply no.
  const UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  std::wstring query = path;
  // Beyond MAX_PATH a plain drive path needs the long-path prefix to be found at all.
  if (query.size() >= MAX_PATH && query.size() > 2 && query[1] == L':' && query.rfind(L"\\\\", 0) != 0) {
    for (auto& c : query) if (c == L'/') c = L'\\';
    query = L"\\\\?\\" + query;
  }
  const DWORD attrs = GetFileAttributesW(query.c_str());
  const DWORD error = attrs == INVALID_FILE_ATTRIBUTES ? GetLastError() : ERROR_SUCCESS;
  SetErrorMode(oldMode);
  notFound = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
  return attrs != INVALID_FILE_ATTRIBUTES;
}

}  // namespace platform
