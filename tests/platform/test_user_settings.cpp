// The per-user settings store, under an application name of this test program's own.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>

#include "platform/user_settings.h"
#include "platform/reg_key.h"

using platform::DeleteSetting;
using platform::GetSetting;
using platform::SaveSetting;

// Each test works under an application name built from the process id, so the registry keys of
// concurrent test programs never meet.
class UserSettingsTest : public testing::Test {
 protected:
  // Deletes the whole Software\app tree after each test, so the next test starts with no sections
  // and no values.
  void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, (L"Software\\" + app).c_str()); }
  // The stored type and size in bytes of a value; type 0 when it is missing.
  std::pair<DWORD, DWORD> Raw(const std::wstring& section, const std::wstring& name) const {
    platform::RegKey k;
    DWORD type = 0, size = 0;
    // When the section key cannot be opened the type stays 0 and the size 0, which the checks read
    // as a missing value.
    if (k.Open(HKEY_CURRENT_USER, L"Software\\" + app + L"\\" + section, KEY_READ) == ERROR_SUCCESS)
      RegQueryValueExW(k.get(), name.c_str(), nullptr, &type, nullptr, &size);
    return {type, size};
  }
  // Writes a value of any type and size straight to the registry, to set up data that SaveSetting
  // itself never writes.
  void Put(const std::wstring& section, const std::wstring& name, DWORD type, const void* data, DWORD size) {
    platform::RegKey k;
    ASSERT_EQ(k.Create(HKEY_CURRENT_USER, L"Software\\" + app + L"\\" + section, KEY_WRITE), ERROR_SUCCESS);
    RegSetValueExW(k.get(), name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
  }
  const std::wstring app = L"SuiteTestsSettings" + std::to_wstring(GetCurrentProcessId());
};

TEST_F(UserSettingsTest, SavedTextsReadBackAsRegSzUnderSoftwareAppSection) {
  EXPECT_EQ(GetSetting(app, L"PC_Velmora2007", L"Lang", L"none"), L"none");
  EXPECT_EQ(GetSetting(app, L"PC_Velmora2007", L"Lang"), L"");
  ASSERT_TRUE(SaveSetting(app, L"PC_Velmora2007", L"Lang", L"German.lng"));
  EXPECT_EQ(GetSetting(app, L"PC_Velmora2007", L"Lang", L"none"), L"German.lng");
  // sizeof of the literal counts its terminating nul: 11 wide characters, 22 bytes, stored as
  // REG_SZ.
  EXPECT_EQ(Raw(L"PC_Velmora2007", L"Lang"), std::make_pair(DWORD{REG_SZ}, DWORD{sizeof(L"German.lng")}));

  // Long and non-ANSI texts, and an empty one, come back unchanged.
  const std::wstring long_text(5000, L'\x0416');
  ASSERT_TRUE(SaveSetting(app, L"PC_Velmora2007", L"Long", long_text));
  EXPECT_EQ(GetSetting(app, L"PC_Velmora2007", L"Long"), long_text);
  // An empty text is stored and read back as empty; it is not replaced by the fallback.
  ASSERT_TRUE(SaveSetting(app, L"PC_Velmora2007", L"Lang", L""));
  EXPECT_EQ(GetSetting(app, L"PC_Velmora2007", L"Lang", L"none"), L"");

  EXPECT_TRUE(DeleteSetting(app, L"PC_Velmora2007", L"Lang"));
  // Deleting a value that is already gone still reports success, as does deleting from a section
  // that does not exist.
  EXPECT_TRUE(DeleteSetting(app, L"PC_Velmora2007", L"Lang"));
  EXPECT_TRUE(DeleteSetting(app, L"NoSuchSection", L"Lang"));
  EXPECT_EQ(GetSetting(app, L"PC_Velmora2007", L"Lang", L"none"), L"none");
}

TEST_F(UserSettingsTest, OtherTypesAndBadAddressesGiveTheFallback) {
  const DWORD seven = 7;
  Put(L"Sec", L"Number", REG_DWORD, &seven, sizeof(seven));
  Put(L"Sec", L"Expand", REG_EXPAND_SZ, L"%windir%", sizeof(L"%windir%"));
  Put(L"Sec", L"NoNul", REG_SZ, L"abc", 3 * sizeof(wchar_t));  // stored without its terminator
  // A REG_DWORD value is not text, so the fallback comes back instead of the number.
  EXPECT_EQ(GetSetting(app, L"Sec", L"Number", L"fb"), L"fb");
  EXPECT_EQ(GetSetting(app, L"Sec", L"Expand", L"fb"), L"%windir%");  // never expanded
  // A REG_SZ stored as 6 bytes without its nul still reads back as the three characters.
  EXPECT_EQ(GetSetting(app, L"Sec", L"NoNul", L"fb"), L"abc");

  // An empty application name, an empty section, or an application name holding a backslash are
  // each refused with false.
  EXPECT_FALSE(SaveSetting(L"", L"Sec", L"k", L"v"));
  EXPECT_FALSE(SaveSetting(app, L"", L"k", L"v"));
  EXPECT_FALSE(SaveSetting(app + L"\\Other", L"Sec", L"k", L"v"));
  EXPECT_EQ(GetSetting(L"", L"Sec", L"k", L"fb"), L"fb");
  // Nothing was written by the refused saves: the value k is absent under the application key
  // itself.
  EXPECT_EQ(Raw(L"", L"k").first, 0u);
}
