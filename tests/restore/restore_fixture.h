#pragma once
// A backup folder of its own per test program, and small helpers to write backup files into it.
#include <windows.h>

#include <string>

#include "engine/backup_format.h"
#include "support/file_bytes.h"

namespace restoretest {

// An HKEY_CURRENT_USER entry as a repair hands it to the backup writer: the shown texts, and what
// the registry holds for it now (exact value name; wholeKey: the key with all its values).
inline engine::BackupEntry RecordedEntry(const std::wstring& subKey, const std::wstring& name,
                                         const std::wstring& risk, const std::wstring& description,
                                         bool wholeKey = false) {
  const std::wstring root = L"HKEY_CURRENT_USER";
  return {root, subKey, name, L"shown", risk, description, engine::ReadTypedData(root, subKey, name, wholeKey)};
}

class BackupFolder {
 public:
  BackupFolder() {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    path_ = std::wstring(temp) + L"RestoreTest" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(path_.c_str(), nullptr);
  }
  ~BackupFolder() { Remove(path_); }
  BackupFolder(const BackupFolder&) = delete;
  BackupFolder& operator=(const BackupFolder&) = delete;

  const std::wstring& Path() const { return path_; }
  std::wstring File(const std::wstring& name) const { return path_ + L"\\" + name; }

  // Writes lines joined by CR LF: in the ANSI code page, or UTF-16LE with its byte-order mark.
  void Write(const std::wstring& name, const std::wstring& text, bool utf16 = false) const {
    std::string bytes;
    if (utf16) {
      bytes.assign("\xFF\xFE", 2);
      bytes.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    } else {
      const int n = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
      bytes.resize(static_cast<size_t>(n));
      WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(), n, nullptr, nullptr);
    }
    HANDLE f = CreateFileW(File(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(f);
  }

  std::string Bytes(const std::wstring& name) const { return testsupport::FileBytes(File(name)); }

 private:
  static void Remove(const std::wstring& dir) {
    WIN32_FIND_DATAW found{};
    HANDLE h = FindFirstFileW((dir + L"\\*").c_str(), &found);
    if (h != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring full = dir + L"\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
          Remove(full);
        else
          DeleteFileW(full.c_str());
      } while (FindNextFileW(h, &found));
      FindClose(h);
    }
    RemoveDirectoryW(dir.c_str());
  }

  std::wstring path_;
};

// A format-2 file: a comment header with its count line, then the entry lines.
inline std::wstring CurrentFile(const std::wstring& entries, const std::wstring& countLine = L"//KeysCount = 2") {
  return L";Registry Velmora Backup File Version 2.2.0\r\n;=====\r\n\r\n" + countLine + L"\r\n;=====\r\n" + entries;
}

}  // namespace restoretest
