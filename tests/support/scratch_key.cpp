/*
 * Builds a registry key path under HKEY_CURRENT_USER from the process id and the running test's
 * suite and name. The constructor clears that path and creates the key empty, and the destructor
 * deletes the key with everything below it. Each setter and reader resolves its relative path
 * through Sub and opens its own RegKey, so no handle is held between calls.
 */
#include "support/scratch_key.h"

#include <gtest/gtest.h>

#include "platform/reg_key.h"

namespace testsupport {

ScratchKey::ScratchKey() {
  const auto* info = testing::UnitTest::GetInstance()->current_test_info();
  std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "fixture";
  // Slashes become underscores so the test name adds one key level, not several; backslash is the
  // registry's separator.
  for (auto& c : name) if (c == '/' || c == '\\') c = '_';
  sub_ = L"Software\\SuiteTests\\" + std::to_wstring(GetCurrentProcessId()) + L"-" +
         std::wstring(name.begin(), name.end());
  // Clears anything left by an earlier run with the same process id and test name before the key
  // is created again.
  RegDeleteTreeW(HKEY_CURRENT_USER, sub_.c_str());
  CreateKey(L"");
}

ScratchKey::~ScratchKey() { RegDeleteTreeW(HKEY_CURRENT_USER, sub_.c_str()); }

void ScratchKey::SetRaw(const std::wstring& rel, const std::wstring& name, DWORD type, const void* data, DWORD size) {
  platform::RegKey k;
  ASSERT_EQ(k.Create(HKEY_CURRENT_USER, Sub(rel), KEY_WRITE), ERROR_SUCCESS);
  ASSERT_EQ(RegSetValueExW(k.get(), name.c_str(), 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
}

void ScratchKey::SetString(const std::wstring& rel, const std::wstring& name, const std::wstring& value, DWORD type) {
  // The size counts the terminating null, so a 5-character value writes 12 bytes.
  SetRaw(rel, name, type, value.c_str(), static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
}

void ScratchKey::SetDword(const std::wstring& rel, const std::wstring& name, DWORD value) {
  SetRaw(rel, name, REG_DWORD, &value, sizeof value);
}

void ScratchKey::CreateKey(const std::wstring& rel) {
  platform::RegKey k;
  ASSERT_EQ(k.Create(HKEY_CURRENT_USER, Sub(rel), KEY_WRITE), ERROR_SUCCESS);
}

bool ScratchKey::KeyExists(const std::wstring& rel) const {
  platform::RegKey k;
  return k.Open(HKEY_CURRENT_USER, Sub(rel), KEY_READ) == ERROR_SUCCESS;
}

bool ScratchKey::ValueExists(const std::wstring& rel, const std::wstring& name) const {
  DWORD type;
  std::string bytes;
  return GetRaw(rel, name, &type, &bytes);
}

bool ScratchKey::GetRaw(const std::wstring& rel, const std::wstring& name, DWORD* type, std::string* bytes) const {
  platform::RegKey k;
  if (k.Open(HKEY_CURRENT_USER, Sub(rel), KEY_READ) != ERROR_SUCCESS) return false;
  DWORD size = 0;
  // The first query, with no buffer, returns only the size; the second fills a string resized to
  // that size.
  if (RegQueryValueExW(k.get(), name.c_str(), nullptr, type, nullptr, &size) != ERROR_SUCCESS) return false;
  bytes->assign(size, '\0');
  return RegQueryValueExW(k.get(), name.c_str(), nullptr, type, reinterpret_cast<BYTE*>(bytes->data()), &size) ==
         ERROR_SUCCESS;
}

}  // namespace testsupport
