#pragma once
// A scratch registry key under HKEY_CURRENT_USER of the test prefix, unique to the running test
// program and removed with everything below it when the fixture ends.
#include <windows.h>
#include <string>

namespace testsupport {

class ScratchKey {
 public:
  ScratchKey();
  ~ScratchKey();
  ScratchKey(const ScratchKey&) = delete;
  ScratchKey& operator=(const ScratchKey&) = delete;

  // Below HKEY_CURRENT_USER, e.g. "Software\SuiteTests\1234-Name".
  const std::wstring& SubKey() const { return sub_; }
  // In path notation: "HKEY_CURRENT_USER\Software\SuiteTests\1234-Name".
  std::wstring Path() const { return L"HKEY_CURRENT_USER\\" + sub_; }

  void SetString(const std::wstring& rel, const std::wstring& name, const std::wstring& value, DWORD type = REG_SZ);
  void SetDword(const std::wstring& rel, const std::wstring& name, DWORD value);
  void SetRaw(const std::wstring& rel, const std::wstring& name, DWORD type, const void* data, DWORD size);
  void CreateKey(const std::wstring& rel);
  bool KeyExists(const std::wstring& rel) const;
  bool ValueExists(const std::wstring& rel, const std::wstring& name) const;
  // Type and raw bytes of a value; false when it is missing.
  bool GetRaw(const std::wstring& rel, const std::wstring& name, DWORD* type, std::string* bytes) const;

 private:
  std::wstring Sub(const std::wstring& rel) const { return rel.empty() ? sub_ : sub_ + L"\\" + rel; }
  std::wstring sub_;
};

}  // namespace testsupport
