#pragma once
// A folder of fixture files under the temp folder, unique to the test program, removed (with its
// files and one level of sub-folders) when the fixture ends.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace shelltest {

class TempFolder {
 public:
  explicit TempFolder(const std::wstring& name) {
    wchar_t temp[MAX_PATH + 1];
    GetTempPathW(MAX_PATH + 1, temp);
    dir_ = std::wstring(temp) + L"suite-shell-" + std::to_wstring(GetCurrentProcessId()) + L"-" + name;
    Remove(dir_);
    CreateDirectoryW(dir_.c_str(), nullptr);
  }
  ~TempFolder() { Remove(dir_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::wstring& Dir() const { return dir_; }
  std::wstring Path(const std::wstring& rel) const { return dir_ + L"\\" + rel; }
  void MakeDir(const std::wstring& rel) const { CreateDirectoryW(Path(rel).c_str(), nullptr); }
  // Writes the bytes as they stand; the file's path.
  std::wstring Write(const std::wstring& rel, const std::string& bytes) const {
    const std::wstring path = Path(rel);
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(h, INVALID_HANDLE_VALUE) << "cannot write fixture file";
    DWORD written = 0;
    if (!bytes.empty()) WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
    return path;
  }
  // The file's bytes; "<missing>" when it cannot be read.
  std::string Read(const std::wstring& rel) const {
    HANDLE h = CreateFileW(Path(rel).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE) return "<missing>";
    std::string bytes;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(h, chunk, sizeof chunk, &got, nullptr) && got) bytes.append(chunk, got);
    CloseHandle(h);
    return bytes;
  }

 private:
  static void Remove(const std::wstring& dir) {
    WIN32_FIND_DATAW fd;
    HANDLE h = FindFirstFileW((dir + L"\\*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring name = fd.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring f = dir + L"\\" + name;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
          Remove(f);
        } else {
          SetFileAttributesW(f.c_str(), FILE_ATTRIBUTE_NORMAL);
          DeleteFileW(f.c_str());
        }
      } while (FindNextFileW(h, &fd));
      FindClose(h);
    }
    RemoveDirectoryW(dir.c_str());
  }
  std::wstring dir_;
};

}  // namespace shelltest
