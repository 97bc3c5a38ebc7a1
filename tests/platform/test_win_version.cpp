/*
 * ConfiguredVersion answers the version source's basic and extended queries from one System row,
 * and SetWinVersionSource makes the GetWin functions read from it. The table test checks name,
 * edition, version, build and service pack for each row, then sets the source back to nullptr. The
 * second test compares GetWinVersion and GetWinBuild with what the source returned by WinVersion
 * reports for the real system, and checks that language and country are not empty.
 */
#include <gtest/gtest.h>

#include "platform/win_version.h"

namespace {

// One configured system: platform id, major and minor version, the service-pack text, the suite
// mask, and whether the extended query succeeds.
struct System {
  DWORD platform, major, minor;
  const wchar_t* service;
  WORD suite;
  bool extendedOk;
};

class ConfiguredVersion : public platform::WinVersionSource {
 public:
  explicit ConfiguredVersion(System s) : s_(s) {}
  bool Basic(OSVERSIONINFOW* info) override {
    info->dwPlatformId = s_.platform;
    info->dwMajorVersion = s_.major;
    info->dwMinorVersion = s_.minor;
    // The build is fixed at 1234 so that every row able to report numbers shows "1234".
    info->dwBuildNumber = 1234;
    wcscpy(info->szCSDVersion, s_.service);
    return true;
  }
  bool Extended(OSVERSIONINFOEXW* info) override {
    // A failed extended query leaves the info untouched; the last table row shows all texts then
    // come back empty or zero.
    if (!s_.extendedOk) return false;
    // OSVERSIONINFOEXW begins with the fields of OSVERSIONINFOW, so the basic fill serves for the
    // first part.
    Basic(reinterpret_cast<OSVERSIONINFOW*>(info));
    // Every successful extended answer carries service pack 2.1, which the NT rows expect as
    // "2.1".
    info->wServicePackMajor = 2;
    info->wServicePackMinor = 1;
    info->wSuiteMask = s_.suite;
    return true;
  }

 private:
  System s_;
};

}  // namespace

TEST(WinVersion, NameEditionAndNumbersFollowTheTables) {
  const DWORD k9x = VER_PLATFORM_WIN32_WINDOWS, kNt = VER_PLATFORM_WIN32_NT;
  struct Case {
    System system;
    // The Windows 95, 98 and ME rows show that the edition follows the service-pack text and that
    // their version, build and service pack read zero; numbers appear only for NT rows.
    const wchar_t *name, *edition, *version, *build, *servicePack;
  } cases[] = {
      {{k9x, 4, 0, L" C", 0, true}, L"95", L"OSR2", L"0.0", L"0", L"0.0"},
      {{k9x, 4, 10, L" A ", 0, true}, L"98", L"Second Edition", L"0.0", L"0", L"0.0"},
      {{k9x, 4, 90, L"", 0, true}, L"ME", L"", L"0.0", L"0", L"0.0"},
      {{kNt, 4, 0, L"", 0, true}, L"NT 4.0", L"", L"4.0", L"1234", L"2.1"},
      {{kNt, 5, 0, L"", 0x0200, true}, L"2000", L"Home Edition", L"5.0", L"1234", L"2.1"},
      {{kNt, 5, 1, L"", 0x0200, true}, L"XP", L"Home Edition", L"5.1", L"1234", L"2.1"},
      {{kNt, 5, 1, L"", 0x0300, true}, L"XP", L"Professional", L"5.1", L"1234", L"2.1"},  // whole mask
      {{kNt, 5, 2, L"", 0x0010, true}, L"2003", L"", L"5.2", L"1234", L"2.1"},
      {{kNt, 6, 1, L"", 0x0100, true}, L"", L"Professional", L"6.1", L"1234", L"2.1"},
      {{kNt, 10, 0, L"", 0x0100, true}, L"", L"", L"10.0", L"1234", L"2.1"},
      {{kNt, 5, 1, L"", 0x0200, false}, L"", L"", L"0.0", L"0", L"0.0"},  // extended query failed
  };
  for (const Case& c : cases) {
    ConfiguredVersion source(c.system);
    platform::SetWinVersionSource(&source);
    SCOPED_TRACE(testing::Message() << c.system.major << "." << c.system.minor);
    EXPECT_EQ(platform::GetWinName(), c.name);
    EXPECT_EQ(platform::GetWinEdition(), c.edition);
    EXPECT_EQ(platform::GetWinVersion(), c.version);
    EXPECT_EQ(platform::GetWinBuild(), c.build);
    EXPECT_EQ(platform::GetWinServicePack(), c.servicePack);
  }
  // Sets the source back to nullptr so later tests, such as the real-system test below, read the
  // real system.
  platform::SetWinVersionSource(nullptr);
}

TEST(WinVersion, TheRealSystemAnswers) {
  OSVERSIONINFOEXW info{};
  info.dwOSVersionInfoSize = sizeof info;
  ASSERT_TRUE(platform::WinVersion().Extended(&info));
  // The version text is major and minor joined by a dot, for example 10 and 0 give "10.0".
  EXPECT_EQ(platform::GetWinVersion(), std::to_wstring(info.dwMajorVersion) + L"." + std::to_wstring(info.dwMinorVersion));
  EXPECT_EQ(platform::GetWinBuild(), std::to_wstring(info.dwBuildNumber));
  EXPECT_FALSE(platform::GetWinLanguage().empty());
  EXPECT_FALSE(platform::GetWinCountry().empty());
}
